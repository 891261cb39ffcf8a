#pragma once
// What a view tree draws, as data independent of any renderer: outlines filled or stroked with a
// paint, text, images, and groups that clip, fade, blend, transform or cast a shadow of what they
// hold. Shapes and canvases share the vocabulary. Coordinates are points in the picture;
// `description()` is the stable text that tests compare.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "render/Outline.hpp"
#include "ui/Color.hpp"
#include "ui/Font.hpp"
#include "ui/Shapes.hpp"
#include "ui/Text.hpp"
#include "ui/TextLayout.hpp"

namespace render {

struct ResolvedImage;

struct FillItem {
    Outline outline;
    ui::Paint paint;
    ui::FillStyle style = {};
    ui::Rect paintBox = {}; // where a gradient's unit points lie
};

struct StrokeItem {
    Outline outline;
    ui::Paint paint;
    ui::StrokeStyle style = {};
    ui::Rect paintBox = {};
};

// A text laid out in a box whose top-left corner is `origin`; drawn from the same shaping that
// measured it, so it shows exactly the lines `layout` holds.
struct TextItem {
    ui::Point origin;
    ui::TextLayoutRequest request;  // a run's font and colour win over the item's
    ui::Color color = ui::Color::black();
    ui::TextLayoutResult layout = {};
};

// An image scaled to fit `frame`, centred; a template image draws its shape in `tint`.
struct ImageItem {
    ui::Rect frame;
    std::shared_ptr<const ResolvedImage> image;
    bool isTemplate = false;
    ui::Color tint = ui::Color::black();
};

struct Transform {
    enum class Kind : std::uint8_t { offset, scale, rotation };
    Kind kind = Kind::offset;
    double x = 0; // offset, or scale factor
    double y = 0;
    ui::Angle angle = {};
    ui::Point anchor = {};

    static Transform offset(double dx, double dy) { return {Kind::offset, dx, dy, {}, {}}; }
    static Transform scale(double sx, double sy, ui::Point anchor = {}) { return {Kind::scale, sx, sy, {}, anchor}; }
    // Clockwise as seen on screen.
    static Transform rotation(ui::Angle angle, ui::Point anchor = {}) { return {Kind::rotation, 0, 0, angle, anchor}; }
    // Mirrored about the box's centre lines.
    static Transform flip(bool horizontally, bool vertically, ui::Rect box);

    std::string description() const;
};

struct ClipEffect {
    Outline outline;
    bool antialiased = true;
};
struct OpacityEffect {
    double opacity = 1;
};
struct BlendEffect {
    ui::BlendMode mode = ui::BlendMode::normal;
};
struct TransformEffect {
    Transform transform;
};
// A drop shadow of everything the group draws, beneath it.
struct ShadowEffect {
    ui::Color color = ui::Color::black();
    double radius = 0;
    double x = 0;
    double y = 0;
};

using Effect = std::variant<ClipEffect, OpacityEffect, BlendEffect, TransformEffect, ShadowEffect>;

struct Item;

struct Group {
    Effect effect;
    std::vector<Item> items;
};

struct Item {
    std::variant<FillItem, StrokeItem, TextItem, ImageItem, Group> value;
};

struct DisplayList {
    ui::Size size; // the picture's size in points
    std::vector<Item> items;

    // One line per item, groups indented under their effect.
    std::string description() const;
};

// Builds a display list front to back; groups opened with push… close with pop(), and finish()
// closes any still open, so a list is always balanced.
class DisplayListBuilder {
public:
    explicit DisplayListBuilder(ui::Size size);

    // The paint box defaults to the outline's bounds.
    void fill(Outline outline, ui::Paint paint, ui::FillStyle style = {}, std::optional<ui::Rect> paintBox = {});
    void stroke(Outline outline, ui::Paint paint, ui::StrokeStyle style = {}, std::optional<ui::Rect> paintBox = {});
    // Lays the text out as measurement does.
    void text(ui::Point origin, ui::TextLayoutRequest request, ui::Color color);
    // Nothing is drawn for no image.
    void image(ui::Rect frame, std::shared_ptr<const ResolvedImage> image, bool isTemplate, ui::Color tint);

    void pushClip(Outline outline, bool antialiased = true);
    void pushOpacity(double opacity);
    void pushBlend(ui::BlendMode mode);
    void pushTransform(Transform transform);
    void pushShadow(ShadowEffect shadow);
    // Closing no group does nothing.
    void pop();
    std::size_t depth() const { return open_.size(); }

    DisplayList finish();

private:
    void push(Effect effect);
    std::vector<Item>& current();

    DisplayList list_;
    std::vector<Group> open_;
};

} // namespace render
