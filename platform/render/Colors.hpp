#pragma once
// Colours to draw with. Component colours are what they say; named colours belong to a bundle and
// are resolved by whoever owns that bundle's palette, through a NamedColorSource handed to the
// renderer; the platform's semantic colours have fixed values of our own (a dark appearance):
//
//   primary #E6E8EC, secondary #E6E8EC99, accentColor #F2C230, red #E5484D, orange #F2883A,
//   yellow #F2C230, green #3DB86A, blue #3E8EF7, gray #8D929B.

#include <optional>
#include <string_view>

#include "ui/Color.hpp"

namespace render {

class NamedColorSource {
public:
    virtual ~NamedColorSource() = default;
    // Straight sRGB components of an asset of a bundle; none when unknown.
    virtual std::optional<ui::Color::Components> components(std::string_view bundle, std::string_view name) const = 0;
};

// The semantic colour of that name; none for a name the platform does not have.
std::optional<ui::Color::Components> semanticComponents(std::string_view name);

// Straight components with the colour's opacity applied; none when a named colour has no source
// or the source does not know it (such paint draws nothing).
std::optional<ui::Color::Components> resolve(const ui::Color& color, const NamedColorSource* named);

} // namespace render
