#pragma once
// A text where its ideal (one-line) size fits the space offered, else its short form; either
// shows on up to two lines. Give both the same text when there is no short form.
//
//   TwoLineTextThatFits(item.title, item.shortTitle.value_or(item.title))
//       .modifier(scaleableFont(ScaleableFont::system(13, ui::FontWeight::medium)))

#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct TwoLineTextThatFits : ui::Modifiable<TwoLineTextThatFits> {
    static constexpr std::string_view name = "TwoLineTextThatFits";
    static constexpr int lineLimit = 2;

    std::string text;
    std::string shortText;

    TwoLineTextThatFits(std::string fullText, std::string shortForm)
        : text(std::move(fullText)), shortText(std::move(shortForm)) {}

    std::string describe() const;
    ui::View body(ui::Context&) const;
};

} // namespace ZRVistaformControls
