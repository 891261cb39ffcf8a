/*
 * Builds a tree of drawing items and prints it as indented text. The builder holds finished
 * top-level items in one list and the groups still open on a stack; whatever is added goes to the
 * innermost open group, and closing a group moves it into its parent. Text is laid out when it is
 * added, so printing only reads the stored result. The printing side has one overload per kind of
 * item and mostly leaves out settings at their defaults, so a line shows what departs from them.
 */
#include "render/DisplayList.hpp"

#include "render/ResolvedImage.hpp"
#include "ui/AnyEquatable.hpp"

namespace render {
namespace {

// Every number written here passes through this one function, so a change to its format changes
// all the expected texts.
std::string number(double value) { return ui::describe(value); }

std::string point(ui::Point at) { return number(at.x) + " " + number(at.y); }

std::string rect(ui::Rect box) { return point(box.origin) + " " + number(box.size.width) + " " + number(box.size.height); }

// These names are part of the compared text and do not follow a renamed enumerator by themselves.
// The switch has no default, which lets a compiler warn about a missing case; the last return
// serves values outside the enumeration.
std::string_view nameOf(ui::BlendMode mode) {
    switch (mode) {
    case ui::BlendMode::normal: return "normal";
    case ui::BlendMode::multiply: return "multiply";
    case ui::BlendMode::screen: return "screen";
    case ui::BlendMode::overlay: return "overlay";
    case ui::BlendMode::plusLighter: return "plusLighter";
    }
    return "normal";
}

std::string_view nameOf(ui::LineCap cap) {
    switch (cap) {
    case ui::LineCap::butt: return "butt";
    case ui::LineCap::round: return "round";
    case ui::LineCap::square: return "square";
    }
    return "butt";
}

std::string_view nameOf(ui::LineJoin join) {
    switch (join) {
    case ui::LineJoin::miter: return "miter";
    case ui::LineJoin::round: return "round";
    case ui::LineJoin::bevel: return "bevel";
    }
    return "miter";
}

std::string_view nameOf(ui::TextAlignment alignment) {
    switch (alignment) {
    case ui::TextAlignment::leading: return "leading";
    case ui::TextAlignment::center: return "center";
    case ui::TextAlignment::trailing: return "trailing";
    }
    return "leading";
}

std::string_view nameOf(ui::TruncationMode mode) {
    switch (mode) {
    case ui::TruncationMode::head: return "head";
    case ui::TruncationMode::middle: return "middle";
    case ui::TruncationMode::tail: return "tail";
    }
    return "tail";
}

// The gradient box only shows when it differs from the outline's own bounds.
std::string paintBox(const Outline& outline, const ui::Rect& box) {
    // The comparison is exact. The leading space belongs to the result, so callers can append it
    // whether or not it is empty.
    return box == outline.bounds() ? std::string() : " box " + rect(box);
}

// A gradient's direction matters to what is drawn, so the dump shows it.
std::string describe(const ui::Paint& paint) {
    // Paints without a gradient are left to their own description; the gradient branch has to add
    // the shadow itself.
    if (!paint.gradient()) return paint.description();
    const auto& gradient = *paint.gradient();
    std::string text = gradient.description() + " from " + number(gradient.start.x) + " " + number(gradient.start.y) + " to " +
                       number(gradient.end.x) + " " + number(gradient.end.y);
    if (paint.shadow) text += " " + paint.shadow->description();
    return text;
}

std::string describe(const FillItem& item) {
    std::string text = "fill " + item.outline.description() + " " + describe(item.paint) + paintBox(item.outline, item.paintBox);
    if (item.style.evenOdd) text += " evenOdd";
    if (!item.style.antialiased) text += " aliased";
    return text;
}

std::string describe(const StrokeItem& item) {
    const auto& style = item.style;
    std::string text = "stroke " + item.outline.description() + " " + describe(item.paint) +
                       paintBox(item.outline, item.paintBox) + " width " + number(style.lineWidth);
    if (style.lineCap != ui::LineCap::butt) text += " cap " + std::string(nameOf(style.lineCap));
    if (style.lineJoin != ui::LineJoin::miter) text += " join " + std::string(nameOf(style.lineJoin));
    // The limit has no effect on round or bevel joins, so it is shown for miter joins alone, and
    // then only when it is not 10.
    if (style.lineJoin == ui::LineJoin::miter && style.miterLimit != 10) text += " miterLimit " + number(style.miterLimit);
    // The phase shifts the dash pattern, so it is not mentioned for a solid line.
    if (!style.dash.empty()) {
        text += " dash";
        for (const double length : style.dash) text += " " + number(length);
        if (style.dashPhase != 0) text += " phase " + number(style.dashPhase);
    }
    return text;
}

std::string describe(const TextItem& item) {
    const auto& request = item.request;
    std::string joined;
    // The joined text is also what the layout is compared with at the end.
    for (const auto& run : request.runs) joined += run.text;
    std::string text = "text " + ui::describeValue(joined) + " at " + point(item.origin) + " size " + number(item.layout.size.width) +
                       " " + number(item.layout.size.height) + " font " + request.font.description() + " color " +
                       item.color.description();
    if (request.maxWidth != ui::infinity) text += " width " + number(request.maxWidth);
    if (request.lineLimit) text += " limit " + std::to_string(*request.lineLimit);
    if (request.truncation != ui::TruncationMode::tail) text += " truncation " + std::string(nameOf(request.truncation));
    if (request.alignment != ui::TextAlignment::leading) text += " align " + std::string(nameOf(request.alignment));
    // A run without a font or colour of its own adds nothing, as its text is already in the joined
    // string.
    for (const auto& run : request.runs) {
        if (!run.font && !run.color) continue;
        text += " run " + ui::describeValue(run.text);
        if (run.font) text += " font " + run.font->description();
        if (run.color) text += " color " + run.color->description();
    }
    // The lines show when they are not simply the text: wrapped, shortened or broken.
    if (item.layout.lines.size() != 1 || item.layout.lines.front().text != joined) {
        // An empty layout gets here through the size test, which comes before front() is called,
        // and prints the bare word.
        text += " lines";
        for (const auto& line : item.layout.lines) text += " " + ui::describeValue(line.text);
    }
    return text;
}

std::string describe(const ImageItem& item) {
    // An item without an image still gets its line, with an empty name. The builder adds no such
    // item, but a list can be filled by hand.
    std::string text = "image " + ui::describeValue(item.image ? item.image->name : std::string()) + " in " + rect(item.frame);
    if (item.isTemplate) text += " template " + item.tint.description();
    return text;
}

std::string describe(const Effect& effect) {
    // One overload per alternative of Effect: a new effect does not compile until it has its text
    // here.
    struct Describer {
        std::string operator()(const ClipEffect& clip) const {
            return "clip " + clip.outline.description() + (clip.antialiased ? "" : " aliased");
        }
        std::string operator()(const OpacityEffect& layer) const { return "opacity " + number(layer.opacity); }
        std::string operator()(const BlendEffect& layer) const { return "blend " + std::string(nameOf(layer.mode)); }
        std::string operator()(const TransformEffect& layer) const { return "transform " + layer.transform.description(); }
        std::string operator()(const ShadowEffect& shadow) const {
            return "shadow " + shadow.color.description() + " radius " + number(shadow.radius) + " offset " + number(shadow.x) +
                   " " + number(shadow.y);
        }
    };
    return std::visit(Describer{}, effect);
}

// Appends to one shared string while walking the tree depth first. A group's line is its effect,
// and its children follow one level deeper: an item inside two groups has depth 2 and is indented
// by four spaces.
void describe(const std::vector<Item>& items, int depth, std::string& text) {
    for (const auto& item : items) {
        text.append(static_cast<std::size_t>(depth) * 2, ' ');
        if (const auto* group = std::get_if<Group>(&item.value)) {
            text += describe(group->effect) + "\n";
            describe(group->items, depth + 1, text);
            continue;
        }
        // visit instantiates the lambda for Group too, though groups were handled above. The `if
        // constexpr` drops that case, for which no overload of describe exists.
        std::visit(
            [&text](const auto& drawn) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(drawn)>, Group>) text += describe(drawn);
            },
            item.value);
        text += "\n";
    }
}

} // namespace

// An axis that is not mirrored keeps the factor 1. For a box from x = 10 with width 20 the anchor
// is 20, so a horizontal flip sends 10 to 30 and 30 to 10.
Transform Transform::flip(bool horizontally, bool vertically, ui::Rect box) {
    return scale(horizontally ? -1 : 1, vertically ? -1 : 1,
                 {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

std::string Transform::description() const {
    switch (kind) {
    case Kind::offset: return "offset " + number(x) + " " + number(y);
    case Kind::scale: return "scale " + number(x) + " " + number(y) + " at " + point(anchor);
    case Kind::rotation: return "rotate " + number(angle.degrees()) + " at " + point(anchor);
    }
    return {};
}

std::string DisplayList::description() const {
    // The size line comes first even when the list is empty.
    std::string text = "size " + number(size.width) + " " + number(size.height) + "\n";
    describe(items, 0, text);
    return text;
}

DisplayListBuilder::DisplayListBuilder(ui::Size size) { list_.size = size; }

// The reference holds only until a group is opened or closed, since either may move or remove the
// vector it names. Fetch it anew for each addition.
std::vector<Item>& DisplayListBuilder::current() { return open_.empty() ? list_.items : open_.back().items; }

void DisplayListBuilder::fill(Outline outline, ui::Paint paint, ui::FillStyle style, std::optional<ui::Rect> box) {
    // The bounds are read here because the next line moves the outline away.
    const ui::Rect paintBox = box.value_or(outline.bounds());
    current().push_back({FillItem{std::move(outline), std::move(paint), style, paintBox}});
}

void DisplayListBuilder::stroke(Outline outline, ui::Paint paint, ui::StrokeStyle style, std::optional<ui::Rect> box) {
    const ui::Rect paintBox = box.value_or(outline.bounds());
    current().push_back({StrokeItem{std::move(outline), std::move(paint), std::move(style), paintBox}});
}

void DisplayListBuilder::text(ui::Point origin, ui::TextLayoutRequest request, ui::Color color) {
    // The layout must be made before the request is moved into the item. Changing the stored
    // request later does not update it.
    ui::TextLayoutResult layout = ui::layoutText(request);
    current().push_back({TextItem{origin, std::move(request), std::move(color), std::move(layout)}});
}

void DisplayListBuilder::image(ui::Rect frame, std::shared_ptr<const ResolvedImage> image, bool isTemplate, ui::Color tint) {
    // Dropped before it reaches the list, so a missing image leaves no trace in the description.
    if (!image) return;
    current().push_back({ImageItem{frame, std::move(image), isTemplate, std::move(tint)}});
}

// The new group stays on the stack, outside its parent, until pop() closes it.
void DisplayListBuilder::push(Effect effect) { open_.push_back(Group{std::move(effect), {}}); }
void DisplayListBuilder::pushClip(Outline outline, bool antialiased) { push(ClipEffect{std::move(outline), antialiased}); }
void DisplayListBuilder::pushOpacity(double opacity) { push(OpacityEffect{opacity}); }
void DisplayListBuilder::pushBlend(ui::BlendMode mode) { push(BlendEffect{mode}); }
void DisplayListBuilder::pushTransform(Transform transform) { push(TransformEffect{transform}); }
void DisplayListBuilder::pushShadow(ShadowEffect shadow) { push(std::move(shadow)); }

void DisplayListBuilder::pop() {
    if (open_.empty()) return;
    // The group is taken off the stack before current() is asked, so that current() names the
    // parent and not the group itself. Clip, opacity, fill, pop, pop leaves one clip in the list,
    // holding one opacity group, which holds the fill.
    Group group = std::move(open_.back());
    open_.pop_back();
    current().push_back({std::move(group)});
}

DisplayList DisplayListBuilder::finish() {
    while (!open_.empty()) pop();
    // The builder is given a fresh empty list of the same size, because a moved-from vector has no
    // promised content; it can then be used for another picture.
    DisplayList finished = std::move(list_);
    list_ = DisplayList{finished.size, {}};
    return finished;
}

} // namespace render
