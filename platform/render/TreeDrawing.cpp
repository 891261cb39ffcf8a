/*
 * Turns a placed view tree into display list commands by walking it recursively. Each node is
 * entered at its outermost modifier; the walk peels off one modifier per call until none is left,
 * then paints the node's own content and after it the children, which go through the same steps.
 * All output goes to one shared builder, so order in the code is order on screen: what is appended
 * later lies on top. Clips, opacity, shadows, blends and scales are opened before the inner layers
 * and closed after them, so every push needs its pop on the same path. Frames are read from the
 * nodes, so layout has to come first.
 */
#include "render/TreeDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/CanvasDrawing.hpp"
#include "render/Chrome.hpp"
#include "render/PresentationDrawing.hpp"
#include "ui/Canvas.hpp"
#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Image.hpp"
#include "ui/Modifiers.hpp"
#include "ui/NavigationBar.hpp"
#include "ui/Stacks.hpp"
#include "ui/TextMeasurement.hpp"

namespace render {
namespace {

// What a view without a colour of its own draws with.
ui::Paint foreground(const ui::Node& node) {
    return node.environment().get<ui::ForegroundStyleKey>().value_or(ui::Paint(ui::Color::primary()));
}

} // namespace

// A gradient lends its first colour.
ui::Color foregroundColor(const ui::Node& node) {
    const ui::Paint paint = foreground(node);
    if (const auto* color = paint.color()) return *color;
    // A paint that is not a plain colour is taken to hold a gradient; another kind of paint would
    // need its own case before this dereference.
    const auto& stops = paint.gradient()->stops;
    return stops.empty() ? ui::Color::primary() : stops.front().color;
}

namespace {

// Lives for one appendTree call: it holds references to the builder and the catalog, and one
// divider span serves the whole tree.
class TreeDrawer {
public:
    TreeDrawer(DisplayListBuilder& builder, const ImageCatalog& images, std::optional<std::pair<double, double>> dividerSpan)
        : builder_(builder), images_(images), dividerSpan_(dividerSpan) {}

    void draw(const ui::Node& node) {
        if (!node.isShown()) return;
        // The last modifier is the outermost. With two modifiers `end` runs 2, 1, 0: modifier 1
        // wraps modifier 0, which wraps the content.
        drawLayer(node, node.modifiers().size());
    }

private:
    // The node as seen from outside the modifier below `end`.
    void drawLayer(const ui::Node& node, std::size_t end) {
        if (end == 0) {
            drawContent(node);
            // What scrolls shows only inside the scroll view.
            const bool clips = node.as<ui::ScrollView>() != nullptr;
            if (clips) builder_.pushClip(Outline::rectangle(node.contentFrame()));
            // Children attached to a modifier are left to drawAttached; drawing them here too
            // would paint them twice and in the wrong layer.
            for (const auto& child : node.children()) {
                if (!child->attachingModifier() && isDrawn(child->role())) draw(*child);
            }
            if (clips) builder_.pop();
            // After the pop and the children, so the bar lies over the stack's content.
            if (node.as<ui::NavigationStack>()) drawNavigationBar(node);
            return;
        }
        const std::size_t index = end - 1;
        const ui::Modifier& modifier = node.modifiers()[index];
        const ui::Rect frame = node.frameAtModifier(index);
        // Stops only what lies further in. A background attached outside this modifier is already
        // drawn by now, and an overlay attached outside it still follows.
        if (modifier.as<ui::Hidden>()) return;
        if (modifier.as<ui::Background>()) {
            // Attached views are drawn before the inner layers here and after them for an overlay.
            // Neither case opens a group, so both return before the pop below.
            drawAttached(node, index);
            return drawLayer(node, index);
        }
        if (modifier.as<ui::Overlay>()) {
            drawLayer(node, index);
            return drawAttached(node, index);
        }
        // Each branch of this chain opens exactly one group, closed by the single pop at the end;
        // a new effect has to keep to that.
        if (const auto* clip = modifier.as<ui::ClipShape>()) {
            builder_.pushClip(Outline::of(clip->shape, frame), clip->antialiased);
        } else if (const auto* corners = modifier.as<ui::CornerRadius>()) {
            builder_.pushClip(Outline::roundedRectangle(frame, {corners->radius, corners->radius}), corners->antialiased);
        } else if (const auto* opacity = modifier.as<ui::Opacity>()) {
            builder_.pushOpacity(opacity->value);
        } else if (const auto* shadow = modifier.as<ui::Shadow>()) {
            builder_.pushShadow({shadow->color, shadow->radius, shadow->x, shadow->y});
        } else if (const auto* blend = modifier.as<ui::BlendModeModifier>()) {
            builder_.pushBlend(blend->mode);
        } else if (const auto* scale = modifier.as<ui::ScaleEffect>()) {
            // The anchor is given in fractions of the frame: with an origin at x 10, a width of
            // 100 and an anchor x of 0.5, scaling is about x 60.
            const ui::Point anchor{frame.origin.x + scale->anchor.x * frame.size.width, frame.origin.y + scale->anchor.y * frame.size.height};
            builder_.pushTransform(Transform::scale(scale->x, scale->y, anchor));
        } else {
            // Nothing was pushed for this modifier, so it must return here: the pop below would
            // close a group that belongs to an outer layer.
            return drawLayer(node, index);
        }
        drawLayer(node, index);
        builder_.pop();
    }

    // Draws the children that belong to the modifier at `index`, in child order, so a later one
    // covers an earlier one.
    void drawAttached(const ui::Node& node, std::size_t index) {
        for (const auto& child : node.children()) {
            if (child->attachingModifier() == index) draw(*child);
        }
    }

    // A line under the bar; each item over its content, a button on a box as bar buttons are.
    void drawNavigationBar(const ui::Node& stack) {
        const auto items = ui::navigationBarItems(stack);
        if (items.empty()) return;
        const ui::Rect frame = stack.contentFrame();
        // The line takes the last unit of the bar's height: for a bar 44 high at y 0 it would fill
        // 43 to 44.
        builder_.fill(Outline::rectangle({{frame.origin.x, frame.origin.y + ui::navigationBarHeight - 1}, {frame.size.width, 1}}),
                      chrome::separator());
        for (const auto& item : items) {
            if (item.node->as<ui::Button>()) {
                const ui::Rect bounds = item.node->frame();
                // The padding is full at the sides and half above and below: a button 40 by 20
                // gets a box 52 by 26, starting 6 to the left and 3 higher.
                const ui::Rect padded{{bounds.origin.x - barButtonPadding, bounds.origin.y - barButtonPadding / 2},
                                      {bounds.size.width + 2 * barButtonPadding, bounds.size.height + barButtonPadding}};
                builder_.fill(Outline::roundedRectangle(padded, {chrome::barButtonCornerRadius, chrome::barButtonCornerRadius}),
                              chrome::barButton());
            }
            draw(*item.node);
        }
    }
    static constexpr double barButtonPadding = 6;

    static bool isDrawn(ui::ChildRole role) {
        return role != ui::ChildRole::toolbar && role != ui::ChildRole::accessibilityRepresentation;
    }

    // The first matching type paints and returns. A node that matches none, such as a plain
    // container, paints nothing itself and shows only through its children.
    void drawContent(const ui::Node& node) {
        const ui::Rect frame = node.contentFrame();
        if (const auto* shapeView = node.as<ui::ShapeView>()) return drawShape(node, *shapeView, frame);
        if (const auto* shape = node.as<ui::Shape>()) return builder_.fill(Outline::of(*shape, frame), foreground(node));
        if (const auto* color = node.as<ui::Color>()) return builder_.fill(Outline::rectangle(frame), *color);
        if (const auto* gradient = node.as<ui::LinearGradient>()) return builder_.fill(Outline::rectangle(frame), *gradient);
        if (const auto* text = node.as<ui::Text>()) {
            // Laid out again in the size layout gave it: the same lines, since a text's size is
            // rounded up from what it measured.
            return builder_.text(frame.origin, ui::textLayoutRequest(*text, node.environment(), frame.size.width, frame.size.height),
                                 foregroundColor(node));
        }
        if (const auto* image = node.as<ui::Image>()) {
            return builder_.image(frame, images_.image(*image), ImageCatalog::drawsAsTemplate(*image), foregroundColor(node));
        }
        if (node.as<ui::Divider>()) {
            ui::Rect line = frame;
            // Only a divider wider than it is tall is stretched; a vertical one keeps its frame.
            // With a span of 0 to 320, a line at x 16 and 288 wide becomes one at x 0 and 320
            // wide.
            if (dividerSpan_ && frame.size.width > frame.size.height) {
                line.origin.x = dividerSpan_->first;
                line.size.width = dividerSpan_->second - dividerSpan_->first;
            }
            return builder_.fill(Outline::rectangle(line), chrome::separator());
        }
        if (node.as<ui::Canvas>()) {
            if (const auto* recording = node.resolved<ui::CanvasRecording>()) appendCanvas(builder_, *recording, frame.origin);
        }
        if (const auto* field = node.as<ui::TextField>()) return drawTextField(node, *field, frame);
        if (const auto* slider = node.as<ui::Slider>()) return drawSlider(node, *slider, frame);
        if (const auto* picker = node.as<ui::Picker>()) {
            if (node.environment().get<ui::PickerStyleKey>() == ui::PickerStyle::segmented) drawSegments(node, *picker, frame);
        }
    }

    static ui::Color tint(const ui::Node& node) { return node.environment().get<ui::TintKey>().value_or(ui::Color::accentColor()); }

    // The platform's slider: a thin track, tinted up to the value, under a round thumb.
    void drawSlider(const ui::Node& node, const ui::Slider& slider, ui::Rect frame) {
        constexpr double trackHeight = 4;
        const double thumb = std::min(frame.size.height, 20.0);
        const double span = slider.bounds.upperBound - slider.bounds.lowerBound;
        const double value = slider.value.get();
        // An empty or reversed range would divide by zero or flip the sign, and a NaN would pass
        // through the clamp, so these cases put the thumb at the start.
        double fraction = span > 0 && std::isfinite(value) ? (value - slider.bounds.lowerBound) / span : 0;
        fraction = std::clamp(fraction, 0.0, 1.0);
        // The thumb's centre can move over the width less one thumb, and the track covers just
        // that stretch. With a width of 220, a thumb of 20 and a fraction of 0.25, travel is 200,
        // the tint is 50 long, and both the tint's end and the thumb's centre lie 60 from the left
        // edge.
        const double travel = std::max(0.0, frame.size.width - thumb);
        const double centreY = frame.origin.y + frame.size.height / 2;
        const ui::Rect track{{frame.origin.x + thumb / 2, centreY - trackHeight / 2}, {travel, trackHeight}};
        builder_.fill(Outline::of(ui::Shape::capsule(), track), ui::Color::white().opacity(0.18));
        builder_.fill(Outline::of(ui::Shape::capsule(), ui::Rect{track.origin, {travel * fraction, trackHeight}}), tint(node));
        const ui::Rect knob{{frame.origin.x + travel * fraction, centreY - thumb / 2}, {thumb, thumb}};
        builder_.fill(Outline::of(ui::Shape::circle(), knob), ui::Color::white());
    }

    // A segmented picker: a rounded box with the selected row's segment raised.
    void drawSegments(const ui::Node& node, const ui::Picker& picker, ui::Rect frame) {
        const auto box = ui::Shape::roundedRectangle(chrome::fieldCornerRadius + 2);
        builder_.fill(Outline::of(box, frame), ui::Color::white().opacity(0.08));
        std::vector<const ui::Node*> rows;
        // Drawn before the node's children, so the rows' own labels come out on top of the box and
        // the raised segment.
        collectTagged(node, rows);
        if (rows.empty()) return;
        const double width = frame.size.width / static_cast<double>(rows.size());
        const auto selection = picker.selection();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The tag can be dereferenced because collectTagged lists only nodes that have one.
            // Rows that share the selected value are all raised.
            if (rows[index]->modifier<ui::Tag>()->value != selection) continue;
            // Equal shares, inset by 1 on each side: with a width of 300 and three rows, the
            // second segment starts at 101 and is 98 wide.
            const ui::Rect segment{{frame.origin.x + width * static_cast<double>(index) + 1, frame.origin.y + 1},
                                   {width - 2, frame.size.height - 2}};
            builder_.fill(Outline::of(ui::Shape::roundedRectangle(chrome::fieldCornerRadius), segment), ui::Color::white().opacity(0.3));
        }
    }

    // Collects tagged nodes depth first, in child order, which sets the segment numbers. The
    // search goes through untagged containers but not into a tagged row, so a tag nested there
    // adds no segment.
    static void collectTagged(const ui::Node& node, std::vector<const ui::Node*>& rows) {
        for (const auto& child : node.children()) {
            if (child->role() != ui::ChildRole::content) continue;
            if (child->modifier<ui::Tag>()) rows.push_back(child.get());
            else collectTagged(*child, rows);
        }
    }

    // The platform's field: a box holding one line of its text, or of its prompt while it is empty.
    void drawTextField(const ui::Node& node, const ui::TextField& field, ui::Rect frame) {
        constexpr double inset = 3;
        const auto box = ui::Shape::roundedRectangle(chrome::fieldCornerRadius);
        builder_.fill(Outline::of(box, frame), chrome::field());
        builder_.stroke(Outline::of(box.inset(0.5), frame), chrome::fieldEdge(), ui::StrokeStyle{}, frame);
        const std::string content = field.text.get();
        const bool showsPrompt = content.empty();
        if (showsPrompt && field.title.empty()) return;
        // The line limit is set on a local environment, for this one layout request.
        auto environment = node.environment();
        environment.set<ui::LineLimitKey>(1);
        const ui::Text line(showsPrompt ? field.title : content);
        builder_.pushClip(Outline::rectangle(frame));
        builder_.text({frame.origin.x + inset, frame.origin.y},
                      ui::textLayoutRequest(line, environment, std::max(0.0, frame.size.width - 2 * inset)),
                      showsPrompt ? chrome::placeholder() : foregroundColor(node));
        builder_.pop();
    }

    void drawShape(const ui::Node& node, const ui::ShapeView& view, ui::Rect frame) {
        if (!view.fill && !view.stroke) return builder_.fill(Outline::of(view.shape, frame), foreground(node), view.fillStyle);
        // The fill goes first, so the stroke lies over its edge. It keeps the full outline even
        // when the stroke is moved inside.
        if (view.fill) builder_.fill(Outline::of(view.shape, frame), *view.fill, view.fillStyle, frame);
        if (view.stroke) {
            // A border stays inside the outline: the shape shrunk by half the line.
            const ui::Shape outline = view.strokeInside ? view.shape.inset(view.strokeStyle.lineWidth / 2) : view.shape;
            builder_.stroke(Outline::of(outline, frame), *view.stroke, view.strokeStyle, frame);
        }
    }

    DisplayListBuilder& builder_;
    const ImageCatalog& images_;
    std::optional<std::pair<double, double>> dividerSpan_;
};

} // namespace

void appendTree(DisplayListBuilder& builder, const ui::Node& root, const ImageCatalog& images,
                std::optional<std::pair<double, double>> dividerSpan) {
    TreeDrawer(builder, images, dividerSpan).draw(root);
}

DisplayList displayList(const ui::Node& root, ui::Size size, const ImageCatalog& images) {
    DisplayListBuilder builder(size);
    appendTree(builder, root, images);
    return builder.finish();
}

DisplayList displayList(const ui::ViewHost& host, const ImageCatalog& images) {
    // Without a root this returns before the presentations are appended, so the list has the
    // window's size and no commands.
    if (!host.root()) return DisplayList{host.windowSize(), {}};
    DisplayListBuilder builder(host.windowSize());
    appendTree(builder, *host.root(), images);
    appendPresentations(builder, host, images);
    return builder.finish();
}

} // namespace render
