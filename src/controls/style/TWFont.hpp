#pragma once
// The editor's four text roles, each a dynamic text style of the toolkit, and its shared fonts.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWFont {
    enum class Raw : std::uint8_t { accent = 0, title = 1, label1 = 2, label2 = 3 };

public:
    static const TWFont accent, title, label1, label2;
    // Control labels, toggle titles, menus and the player picker.
    static const TWFont defaultLabelFont;
    // Base size of the dynamic scrubber's value, scaled with body text.
    static constexpr double scrubberFontSize = 13;

    // Body-style fonts of the empty-selection prompt and legacy notice, built once.
    static const ui::Font& bodyFont();
    static const ui::Font& beveledButtonFont();

    constexpr std::uint8_t rawValue() const { return static_cast<std::uint8_t>(raw_); }
    ui::Font font() const;

    friend constexpr bool operator==(TWFont, TWFont) = default;

private:
    constexpr TWFont(Raw raw) : raw_(raw) {}
    Raw raw_;
};

inline constexpr TWFont TWFont::accent{Raw::accent};
inline constexpr TWFont TWFont::title{Raw::title};
inline constexpr TWFont TWFont::label1{Raw::label1};
inline constexpr TWFont TWFont::label2{Raw::label2};
inline constexpr TWFont TWFont::defaultLabelFont = TWFont::label1;

// A text (or any view holding text) in the role's font; further text styling chains on the result.
ui::View font(const ui::View& text, TWFont role);

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWFont> {
    std::size_t operator()(ZRTonewrightUI::TWFont value) const noexcept {
        return std::hash<std::uint8_t>{}(value.rawValue());
    }
};
