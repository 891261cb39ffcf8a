#pragma once
// A canvas draws with a renderer closure into a graphics context. The runtime runs the renderer
// for the size layout gives the canvas and keeps what it drew, so tests can read the recorded
// paths and strokes: node->resolved<ui::CanvasRecording>().

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/Shapes.hpp"
#include "ui/View.hpp"

namespace ui {

enum class ColorRenderingMode : std::uint8_t { nonLinear, linear, extendedLinear };

struct CanvasOptions {
    bool opaque = false;
    ColorRenderingMode colorMode = ColorRenderingMode::nonLinear;
    bool rendersAsynchronously = false;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { fill, stroke };
    Kind kind = Kind::fill;
    Path path;
    Paint paint;
    FillStyle fillStyle = {};
    StrokeStyle strokeStyle = {};
};

class GraphicsContext {
public:
    GraphicsContext(Size size, double displayScale) : size_(size), displayScale_(displayScale) {}

    Size size() const { return size_; }
    // Points per pixel of the display, for snapping lines to pixels.
    double displayScale() const { return displayScale_; }

    void fill(const Path& path, const Paint& paint, FillStyle style = {}) {
        commands_.push_back(DrawCommand{DrawCommand::Kind::fill, path, paint, style, {}});
    }
    void stroke(const Path& path, const Paint& paint, StrokeStyle style = {}) {
        commands_.push_back(DrawCommand{DrawCommand::Kind::stroke, path, paint, {}, std::move(style)});
    }
    void stroke(const Path& path, const Paint& paint, double lineWidth) { stroke(path, paint, StrokeStyle{lineWidth}); }

    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    Size size_ = {};
    double displayScale_;
    std::vector<DrawCommand> commands_ = {};
};

struct CanvasRecording {
    Size size = {};
    double displayScale = 1;
    std::vector<DrawCommand> commands = {};
};

struct Canvas : Modifiable<Canvas> {
    static constexpr std::string_view name = "Canvas";
    CanvasOptions options;
    std::function<void(GraphicsContext&, Size)> renderer = {};

    explicit Canvas(std::function<void(GraphicsContext&, Size)> draw, CanvasOptions canvasOptions = {})
        : options(canvasOptions), renderer(std::move(draw)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    // Takes what it is offered; draws during layout, again whenever its size changes.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

} // namespace ui
