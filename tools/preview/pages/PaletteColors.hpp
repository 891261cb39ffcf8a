#pragma once
// The library's named colours for the renderer: the drawing layer knows no palette, the library
// links no drawing, so the preview joins the two.

#include "render/Colors.hpp"

namespace preview {

class PaletteColors final : public render::NamedColorSource {
public:
    // Colours of the library's bundle from its colour table; none for any other bundle.
    std::optional<ui::Color::Components> components(std::string_view bundle, std::string_view name) const override;
};

} // namespace preview
