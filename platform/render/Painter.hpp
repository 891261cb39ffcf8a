#pragma once
// Draws display-list items into a Cairo context whose user space is the picture's points.

#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "render/Blur.hpp"
#include "render/DisplayList.hpp"
#include "render/ItemBounds.hpp"
#include "render/ScratchSurfaces.hpp"
#include "render/Renderer.hpp"

namespace render {

class Painter {
public:
    Painter(cairo_t* cairo, const RenderOptions& options) : cairo_(cairo), options_(options) {}

    void draw(const std::vector<Item>& items);

private:
    void draw(const Item& item);
    void draw(const FillItem& item);
    void draw(const StrokeItem& item);
    void draw(const TextItem& item);
    void draw(const ImageItem& item);
    void draw(const Group& group);

    // Saves the state, clips to the extent (whole device pixels, inside the clip) and opens a
    // group that large: the caller draws, pops the group, paints it and restores. False, with
    // nothing pushed, when the extent shows nowhere.
    bool pushLayer(std::optional<Extent> extent);
    // Pops the layer pushLayer opened and paints it in the mode (none: over) at the opacity,
    // then restores.
    void paintLayer(std::optional<ui::BlendMode> mode, double opacity);
    // False when the paint has nothing to show.
    bool setSource(const ui::Paint& paint, ui::Rect box);
    bool setSource(const ui::Color& color);
    void appendPath(cairo_t* cairo, const Outline& outline) const;
    struct Shadow {
        ui::Color color;
        double radius, x, y;
        bool inner;
    };
    // A blurred copy of what `coverage` draws, offset and tinted: beneath it (drop), or inside the
    // current clip from its edges (inner). `bounds` (user space) holds the coverage when known.
    template <class Coverage>
    void castShadow(Coverage&& coverage, const Shadow& shadow, std::optional<ui::Rect> bounds);

    cairo_t* cairo_;
    const RenderOptions& options_;
    BlurBuffers blurBuffers_;
    // Layers open for drawing into, innermost last: the context drawn into before (none where
    // the layer is Cairo's group) and the surface it draws into now.
    struct OpenLayer {
        cairo_t* parent;
        std::unique_ptr<ScratchSurface> scratch;
    };
    std::vector<OpenLayer> layers_;
};

} // namespace render
