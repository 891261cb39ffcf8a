#pragma once
// Text shown verbatim (every text reaching this layer is already localized), optionally made of
// runs with their own font and colour; a run's attributes win over the view's.

#include <algorithm>
#include <optional>
#include <span>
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
        const auto a = runs();
        const auto b = other.runs();
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const TextRun& x, const TextRun& y) { return x.text == y.text && x.font == y.font; });
    }

    explicit Text(std::string content) : verbatim_{std::move(content), std::nullopt, std::nullopt} {}
    // A literal is written into the run itself, with no string made to be moved there.
    explicit Text(const char* content) : verbatim_{std::string(content), std::nullopt, std::nullopt} {}
    static Text attributed(std::vector<TextRun> runs) { return Text(std::move(runs)); }

    // The whole text, runs joined.
    std::string string() const;
    // A verbatim text is one run.
    std::span<const TextRun> runs() const {
        return attributed_ ? std::span<const TextRun>(attributedRuns_) : std::span<const TextRun>(&verbatim_, 1);
    }

    std::string attributes() const;
    void expand(detail::Expansion&) const {}
    // Its ideal width up to the width proposed, wrapped and shortened within it (TextLayout.hpp).
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;

private:
    explicit Text(std::vector<TextRun> runs) : attributedRuns_(std::move(runs)), attributed_(true) {}
    // Most texts are verbatim: their one run is kept here, with no list to allocate.
    TextRun verbatim_ = {};
    std::vector<TextRun> attributedRuns_ = {};
    bool attributed_ = false;
};

} // namespace ui
