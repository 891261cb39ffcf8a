/*
 * Turns pointer events into hover, taps, drags, slider edits and scrolling. handle() passes an
 * event to the method for its phase; press_ holds what the press captured (a slider, or a tap
 * target, a drag target or both) until release, cancel or the loss of its nodes. Handlers run
 * inside these calls and can change the tree, which comes back through nodeDetached() and may
 * clear press_. Code that goes on after such a call therefore works from copies or tests press_
 * again. Typed text goes to the text field last clicked, while treeLaidOut() repeats the hover
 * test at the last known location.
 */
#include "ui/PointerInput.hpp"

#include <algorithm>
#include <cmath>

#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/HitTesting.hpp"
#include "ui/Interaction.hpp"
#include "ui/Modifiers.hpp"

namespace ui {

namespace {

constexpr double doubleClickInterval = 0.5;
constexpr double doubleClickDistance = 4;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool isFinite(Point point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool takesInput(const Node& node) { return node.isAttached() && node.environment().get<IsEnabledKey>(); }

bool chainHolds(const std::vector<NodePtr>& chain, const NodePtr& node) {
    return std::find(chain.begin(), chain.end(), node) != chain.end();
}

// The count of the node's tap gesture that a click of `count` runs: one of that count, else a
// single tap; 0 when it has neither.
int tapGestureCount(const Node& node, int count) {
    // An exact match wins wherever it stands in the list, and gestures without an action do not
    // count. With gestures of 1 and 2, a third click gives 1; with only a gesture of 2, a first
    // click gives 0.
    bool single = false;
    for (const auto* tap : node.modifiersOf<TapGestureModifier>()) {
        if (!tap->gesture.action) continue;
        if (tap->gesture.count == count) return count;
        single = single || tap->gesture.count == 1;
    }
    return single ? 1 : 0;
}

// Controls take a click of any count, but a tap gesture depends on it, so a view with only a
// double tap is passed over by the first press and an outer view may take that one.
bool takesTaps(const Node& node, int count) {
    return node.as<Button>() || node.as<Toggle>() || node.as<TextField>() || node.as<Picker>() || node.as<Menu>() ||
           tapGestureCount(node, count) != 0;
}

// Searches from the end of the modifier list, the outer side, and gives the list's size when there
// is no drag gesture.
std::size_t outermostDragIndex(const Node& node) {
    const auto& modifiers = node.modifiers();
    for (std::size_t index = modifiers.size(); index-- > 0;) {
        if (modifiers[index].as<DragGestureModifier>()) return index;
    }
    return modifiers.size();
}

Point localTo(const Rect& rect, Point point) { return {point.x - rect.origin.x, point.y - rect.origin.y}; }

// Measured against the frame as it is now, so a view that moves during its drag also shifts the
// reported location. With the frame at (100, 50), a pointer at (130, 70) is reported as (30, 20).
Point dragLocation(const Node& node, Point window) { return localTo(node.frameAtModifier(outermostDragIndex(node)), window); }

// The slider's value under `x`: its width spans its range, rounded to its step, never past its ends.
double sliderValueAt(const Node& node, double x) {
    const auto* slider = node.as<Slider>();
    const Rect track = node.contentFrame();
    const double lower = slider->bounds.lowerBound;
    // An inverted range collapses to its lower bound, which also keeps the clamp at the end valid.
    const double upper = std::max(lower, slider->bounds.upperBound);
    // A track without width would divide by zero; it reads as the lower bound.
    const double fraction = track.size.width > 0 ? std::clamp((x - track.origin.x) / track.size.width, 0.0, 1.0) : 0.0;
    double value = lower + fraction * (upper - lower);
    if (slider->step && *slider->step > 0 && std::isfinite(*slider->step)) {
        // Whole steps are counted from the lower bound, and the last one must still fit. For 0 to
        // 11 by 3, the right end rounds to 4 steps but only 3 fit, so the value is 9 and 11 cannot
        // be reached.
        const double steps = std::round((value - lower) / *slider->step);
        const double lastStep = std::floor((upper - lower) / *slider->step);
        value = lower + std::min(steps, lastStep) * *slider->step;
    }
    return std::clamp(value, lower, upper);
}

// ---- A slider's edit, which the pointer holds open from the press to the release

void setSliderEditing(ViewHost& host, const NodePtr& slider, bool editing) {
    // Copied out so that the closure owns the callback and does not reach through the node's view
    // when it runs.
    auto onEditingChanged = slider->as<Slider>()->onEditingChanged;
    if (onEditingChanged) host.perform(slider, [onEditingChanged, editing] { onEditingChanged(editing); });
}

void writeSliderValue(ViewHost& host, const NodePtr& slider, double value) {
    auto binding = slider->as<Slider>()->value;
    host.perform(slider, [binding, value] { binding.set(value); });
}

} // namespace

NodePtr PointerInput::capturedTarget() const {
    if (!press_) return nullptr;
    if (press_->slider) return press_->slider;
    // While both are held and no drag has begun, the tap target is the one reported.
    if (press_->drag != 0 || !press_->tapTarget) return press_->dragTarget;
    return press_->tapTarget;
}

bool PointerInput::handle(const PointerEvent& event) {
    // Dropped before the timestamp, the location or the hover state is touched.
    if (!isFinite(event.location)) return false;
    lastTimestamp_ = event.timestamp;
    // A cancel's location is not kept, so later hover tests stay at the last place the pointer was
    // seen.
    if (event.phase != PointerPhase::cancel) location_ = event.location;
    switch (event.phase) {
    case PointerPhase::down: updateHover(event.location); return press(event);
    case PointerPhase::move: updateHover(event.location); return move(event);
    case PointerPhase::up: {
        // Released first, so that hover is worked out on the tree that the tap or drag end leaves
        // behind.
        const bool taken = release(event);
        updateHover(event.location);
        return taken;
    }
    case PointerPhase::cancel: return cancel();
    case PointerPhase::scroll: {
        // The content moved under the pointer.
        const bool taken = scroll(event);
        updateHover(event.location);
        return taken;
    }
    }
    return false;
}

bool PointerInput::press(const PointerEvent& event) {
    if (event.button != PointerButton::primary) return false;
    // A press while one is held (a release the platform lost) ends the old one first.
    if (press_) cancel();
    // Outside the topmost presentation a press dismisses it (or a modal one swallows it) and
    // reaches nothing below.
    if (host_.handleOutsidePress(event.location)) return true;

    int count = 1;
    if (lastClick_) {
        const double interval = event.timestamp - lastClick_->time;
        // Compared with the previous press, not the first of the series: presses at 1.0, 1.4 and
        // 1.8 s in one place count 1, 2 and 3. A timestamp that runs backwards starts again at 1.
        if (interval >= 0 && interval <= doubleClickInterval && distance(event.location, lastClick_->location) <= doubleClickDistance) {
            count = lastClick_->count + 1;
        }
    }
    lastClick_ = Click{event.location, event.timestamp, count};

    Press held{event.location, event.location, event.modifiers, count, nullptr, nullptr, nullptr, 0, false, std::nullopt};
    bool tapFound = false, dragFound = false;
    for (const auto& node : hitChain(host_, event.location)) {
        // A slider counts only when nothing further in has claimed the press. A disabled one still
        // swallows it, so views behind it do not react.
        if (node->as<Slider>() && !tapFound && !dragFound) {
            if (!takesInput(*node)) return true;
            held.slider = node;
            break;
        }
        if (!tapFound && takesTaps(*node, count)) {
            // Marked as found before asking whether it takes input: this is how a disabled view
            // hides the outer ones of its kind.
            tapFound = true;
            if (takesInput(*node)) held.tapTarget = node;
        }
        if (!dragFound && node->modifier<DragGestureModifier>()) {
            dragFound = true;
            if (takesInput(*node)) held.dragTarget = node;
        }
    }
    // Nothing is held, yet a disabled handler was hit: the press counts as taken, while the moves
    // and release that follow do not.
    if (!held.slider && !held.tapTarget && !held.dragTarget) return tapFound || dragFound;

    // Stored before any handler runs, so that nodeDetached() can clear it if the handler removes a
    // held node.
    press_ = std::move(held);
    if (press_->slider) {
        auto slider = press_->slider;
        setSliderEditing(host_, slider, true);
        // The editing callback may have removed the slider; nodeDetached() has then already queued
        // the editing end.
        if (press_ && press_->slider) slideTo(*press_, event.location);
        return true;
    }
    // Written as a negation so that a distance that is negative or not a number also begins the
    // drag at once.
    if (press_->dragTarget && !(press_->dragTarget->modifier<DragGestureModifier>()->gesture.minimumDistance > 0)) {
        beginDrag(*press_, event.location);
        return true;
    }
    if (press_->tapTarget && press_->tapTarget->as<Button>()) {
        press_->buttonPressed = true;
        auto button = press_->tapTarget;
        ui::setPressed(host_, button, true);
    }
    return true;
}

void PointerInput::beginDrag(Press& held, Point location) {
    // From here the press is a drag: no tap, and the next click counts from 1.
    lastClick_.reset();
    // Remembered before the fields are cleared, because the button's pressed look is only let go
    // once the drag has begun.
    auto button = held.buttonPressed ? held.tapTarget : nullptr;
    held.tapTarget = nullptr;
    held.buttonPressed = false;
    // Copies from here on: `held` is the content of press_ and may be gone after the host's call.
    auto target = held.dragTarget;
    const auto modifiers = held.modifiers;
    // The drag starts where the press was, not where the distance was reached; the change below
    // then brings it to the present location. With a minimum of 5, a press at (10, 10) moved to
    // (14, 13) begins at the first point and changes to the second.
    const Point start = dragLocation(*target, held.start);
    const auto drag = host_.beginDrag(target, start, modifiers);
    // The begin may have ended the press (its node left the tree), and `held` with it.
    if (press_) press_->drag = drag;
    if (button) ui::setPressed(host_, button, false);
    if (press_ && press_->drag != 0 && location != press_->start) {
        host_.changeDrag(press_->drag, dragLocation(*target, location), modifiers);
    }
}

void PointerInput::slideTo(Press& held, Point location) {
    auto slider = held.slider;
    const double value = sliderValueAt(*slider, location.x);
    // After the first write the comparison is with the value last written, not the binding, so a
    // binding that alters or refuses a value is not sent the same one again on each move.
    const double current = held.written ? *held.written : slider->as<Slider>()->value.get();
    if (value == current) return;
    // Set before the write, which may update the tree and end the press that `held` refers to.
    held.written = value;
    writeSliderValue(host_, slider, value);
}

bool PointerInput::move(const PointerEvent& event) {
    if (!press_) return false;
    // Kept for cancel(), which ends a drag at the last location and modifiers seen here.
    press_->last = event.location;
    press_->modifiers = event.modifiers;
    if (press_->slider) {
        slideTo(*press_, event.location);
        return true;
    }
    if (press_->drag != 0) {
        host_.changeDrag(press_->drag, dragLocation(*press_->dragTarget, event.location), event.modifiers);
        return true;
    }
    // Straight-line distance from the press, not the length of the path; reaching the minimum
    // exactly is enough.
    if (press_->dragTarget &&
        distance(event.location, press_->start) >= press_->dragTarget->modifier<DragGestureModifier>()->gesture.minimumDistance) {
        beginDrag(*press_, event.location);
        return true;
    }
    if (press_->tapTarget && press_->tapTarget->as<Button>()) {
        // Over means that the button is the view hit or one of its ancestors. The host is told
        // only when this changes.
        const bool over = chainHolds(hitChain(host_, event.location), press_->tapTarget);
        if (over != press_->buttonPressed) {
            press_->buttonPressed = over;
            auto button = press_->tapTarget;
            ui::setPressed(host_, button, over);
        }
    }
    return true;
}

bool PointerInput::release(const PointerEvent& event) {
    // Another button's release leaves the press held; a release that names no button ends it.
    if (!press_ || (event.button != PointerButton::primary && event.button != PointerButton::none)) return false;
    // Taken first: what the release runs may press again or change the tree.
    Press held = std::move(*press_);
    press_.reset();
    if (held.slider) {
        slideTo(held, event.location);
        // Also when that last value took the slider out of the tree: the press no longer told it.
        setSliderEditing(host_, held.slider, false);
        return true;
    }
    if (held.drag != 0) {
        host_.endDrag(held.drag, dragLocation(*held.dragTarget, event.location), event.modifiers);
        return true;
    }
    // Only a drag was held and it never began, so there is nothing to run.
    if (!held.tapTarget) return true;
    const bool over = chainHolds(hitChain(host_, event.location), held.tapTarget);
    if (held.tapTarget->as<Button>()) {
        // The pressed look goes even when the pointer is off the button; only the action needs it
        // to be over.
        ui::setPressed(host_, held.tapTarget, false);
        // A button acts on every click of a series; tap() runs its action as a single click.
        if (over) ui::tap(host_, held.tapTarget);
    } else if (over) {
        clickTarget(held.tapTarget, held.clickCount);
    }
    return true;
}

void PointerInput::clickTarget(const NodePtr& target, int clickCount) {
    if (target->as<Toggle>()) {
        ui::toggle(host_, target);
    } else if (target->as<TextField>()) {
        // Only a click on another text field or the field leaving the tree moves the focus; clicks
        // elsewhere keep it.
        focusedField_ = target;
    } else if (presentsMenu(*target)) {
        ui::openMenu(host_, target);
    } else if (target->as<Picker>() || target->as<Menu>()) {
        // An inline picker is chosen through its rows.
    } else {
        // The count is that of the press, matched again to the gestures the target has now.
        ui::tap(host_, target, tapGestureCount(*target, clickCount));
    }
}

bool PointerInput::cancel() {
    if (!press_) return false;
    Press held = std::move(*press_);
    // Cleared before the ends are told, so a node leaving the tree because of them does not end
    // the same press twice.
    press_.reset();
    lastClick_.reset();
    if (held.slider) {
        setSliderEditing(host_, held.slider, false);
    } else if (held.drag != 0) {
        host_.endDrag(held.drag, dragLocation(*held.dragTarget, held.last), held.modifiers);
    } else if (held.buttonPressed) {
        ui::setPressed(host_, held.tapTarget, false);
    }
    return true;
}

bool PointerInput::scroll(const PointerEvent& event) {
    for (const auto& node : hitChain(host_, event.location, HitPurpose::scroll)) {
        const auto* scrollView = node->as<ScrollView>();
        if (!scrollView) continue;
        const bool horizontal = contains(scrollView->axes, Axes::horizontal) && event.scrollDelta.width != 0;
        const bool vertical = contains(scrollView->axes, Axes::vertical) && event.scrollDelta.height != 0;
        // A scroll view that cannot move along the delta lets it through: a sideways scroll over a
        // vertical list reaches a horizontal scroll view around it.
        if (!horizontal && !vertical) continue;
        if (!takesInput(*node) || node->environment().get<ScrollDisabledKey>()) return true;
        std::optional<Rect> content;
        for (const auto& child : node->children()) {
            if (child->role() != ChildRole::content) continue;
            const Rect frame = child->frame();
            if (!content) {
                // The first child seeds the union; starting from an empty rectangle would wrongly
                // draw in the point (0, 0).
                content = frame;
                continue;
            }
            // The far edges are taken before the origin moves, since they are computed from the
            // old origin and size.
            const double right = std::max(content->origin.x + content->size.width, frame.origin.x + frame.size.width);
            const double bottom = std::max(content->origin.y + content->size.height, frame.origin.y + frame.size.height);
            content->origin = {std::min(content->origin.x, frame.origin.x), std::min(content->origin.y, frame.origin.y)};
            content->size = {right - content->origin.x, bottom - content->origin.y};
        }
        const Size bounds = node->contentFrame().size;
        const Size overhang = content ? Size{std::max(0.0, content->size.width - bounds.width), std::max(0.0, content->size.height - bounds.height)}
                                      : Size{};
        const Point wanted = node->stateBox<Point>(ScrollView::contentOffsetState, Point{})->value;
        // The stored offset can lie past the end, so it is brought into range before the delta
        // applies. With an overhang of 200, a stored 260 and a delta of 10 give 190; subtracting
        // from 260 would leave the content at 200, as if nothing had moved.
        Point offset{std::clamp(wanted.x, 0.0, overhang.width), std::clamp(wanted.y, 0.0, overhang.height)};
        if (horizontal) offset.x = std::clamp(offset.x - event.scrollDelta.width, 0.0, overhang.width);
        if (vertical) offset.y = std::clamp(offset.y - event.scrollDelta.height, 0.0, overhang.height);
        if (offset != wanted) host_.setContentOffset(node, offset);
        // Taken even at the end of the content, so an outer scroll view does not take over there.
        return true;
    }
    return false;
}

void PointerInput::treeLaidOut() {
    if (location_) updateHover(*location_);
}

void PointerInput::updateHover(Point location) {
    std::vector<NodePtr> now;
    for (const auto& node : hitChain(host_, location, HitPurpose::hover)) {
        if (node->modifier<OnHover>()) now.push_back(node);
    }
    std::vector<NodePtr> left;
    for (const auto& weak : hovered_) {
        auto node = weak.lock();
        if (node && !chainHolds(now, node)) left.push_back(node);
    }
    std::vector<NodePtr> entered;
    // Walked backwards so that views are entered outermost first; those left are told innermost
    // first.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool known = std::any_of(hovered_.begin(), hovered_.end(), [&](const std::weak_ptr<Node>& weak) { return weak.lock() == *it; });
        if (!known) entered.push_back(*it);
    }
    // Replaced before the handlers run: if one causes a layout, the nested updateHover() compares
    // with the new set and tells nobody twice.
    hovered_.assign(now.begin(), now.end());
    for (const auto& node : left) ui::hover(host_, node, false);
    for (const auto& node : entered) ui::hover(host_, node, true);
}

bool PointerInput::typeText(std::string_view text) {
    auto field = focusedField_.lock();
    // Asked at each entry, as the field may have been disabled since it took the focus.
    if (!field || !takesInput(*field)) return false;
    ui::typeText(host_, field, field->as<TextField>()->text.get() + std::string(text));
    return true;
}

bool PointerInput::submitText() {
    auto field = focusedField_.lock();
    if (!field || !takesInput(*field)) return false;
    ui::typeText(host_, field, field->as<TextField>()->text.get(), true);
    return true;
}

void PointerInput::nodeDetached(Node& node) {
    // Needs a node still owned by a shared pointer, so this cannot be called from its destructor.
    auto self = node.shared_from_this();
    if (focusedField_.lock() == self) focusedField_.reset();
    auto found = std::find_if(hovered_.begin(), hovered_.end(), [&](const std::weak_ptr<Node>& weak) { return weak.lock() == self; });
    if (found != hovered_.end()) {
        // Removed here so that the next updateHover() does not report the same leave again. The
        // handler is queued with the host instead of run in the middle of the detach.
        hovered_.erase(found);
        if (const auto* hover = node.modifier<OnHover>(); hover && hover->action) {
            auto action = hover->action;
            host_.enqueue(self, [action] { action(false); });
        }
    }
    if (!press_) return;
    if (press_->slider == self) {
        // The editing end of the slider's latest resolution, once.
        if (auto onEditingChanged = node.as<Slider>()->onEditingChanged) host_.enqueue(self, [onEditingChanged] { onEditingChanged(false); });
        // With the press gone, a later release or cancel finds nothing and cannot send a second
        // editing end.
        press_.reset();
        return;
    }
    // The host ends a drag whose node leaves by itself.
    if (press_->dragTarget == self) {
        press_->dragTarget = nullptr;
        press_->drag = 0;
    }
    if (press_->tapTarget == self) {
        press_->tapTarget = nullptr;
        press_->buttonPressed = false;
    }
    // A press that loses one target lives on for the other. Once a drag has begun the tap target
    // is already empty, so losing the drag target ends the press.
    if (!press_->slider && !press_->tapTarget && !press_->dragTarget) press_.reset();
}

} // namespace ui
