#pragma once
// Text shown verbatim (every text reaching this layer is already localized), optionally made of
// runs with their own font and colour; a run's attributes win over the view's.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.hpp"
#include "ui/Font.hpp"
#include "ui/View.hpp"

namespace ui {

struct TextRun {
    std::string text = {};
    std::optional<Font> font = {};
    std::optional<Color> color = {};
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class Text : public Modifiable<Text> {
public:
    static constexpr std::string_view name = "Text";
    // Colours aside, the runs decide its size.
    bool sameLayout(const Text& other) const {
        return std::equal(runs_.begin(), runs_.end(), other.runs_.begin(), other.runs_.end(),
                          [](const TextRun& a, const TextRun& b) { return a.text == b.text && a.font == b.font; });
    }

    explicit Text(std::string content) : runs_{TextRun{std::move(content), std::nullopt, std::nullopt}} {}
    static Text attributed(std::vector<TextRun> runs) { return Text(std::move(runs)); }

    // The whole text, runs joined.
    std::string string() const;
    const std::vector<TextRun>& runs() const { return runs_; }

    std::string attributes() const;
    void expand(detail::Expansion&) const {}
    // Its ideal width up to the width proposed, wrapped and shortened within it (TextLayout.hpp).
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;

private:
    explicit Text(std::vector<TextRun> runs) : runs_(std::move(runs)) {}
    std::vector<TextRun> runs_ = {};
};

} // namespace ui
