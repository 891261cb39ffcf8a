#pragma once
// The pointer in the runtime: a platform bridge hands every pointer event to its host's
// pointerInput(), which finds the target by point (HitTesting.hpp) and acts through the element
// actions (Interaction.hpp) and ViewHost::perform, so the tree is updated before handle() returns.
//
// Presses (primary button only):
//   - The target is the innermost view under the press with a handler of its kind: a slider takes
//     the whole press; otherwise the innermost tap handler (button, toggle, text field, picker,
//     menu, tap gesture of the click's count) and the innermost drag gesture are both held. A
//     disabled one takes nothing and hides the ones further out of its kind.
//   - Capture: moves and the release go to what the press held, wherever the pointer is.
//   - A drag gesture begins once the pointer has moved its minimum distance from the press (at the
//     press itself for 0); from then on the press is only that drag, and no tap follows. Before, a
//     release on the tap target (the release hits it or a view inside it) is a tap.
//   - Clicks within 0.5 s and 4 points of the previous press count up (2 is a double click);
//     anything else, or a press that became a drag, starts again at 1. A click of count n runs a
//     tap gesture of count n, else one of count 1: so with both, the first click runs the single
//     tap and the second the double. Buttons and toggles act on every click.
//   - A button reads as pressed while the pointer held by it is over it, and acts on a release
//     over it. A toggle flips. A text field takes the keyboard focus. Pickers and menus take the
//     click but do not open yet.
//   - A slider: editing begins at the press, the value follows the pointer along the slider
//     (its width spans the range, rounded to its step), editing ends at the release.
//   - Cancel (the event, the held view leaving the tree, the host going) ends what the press
//     began exactly once: a drag gets its end, a slider its editing end, a button lets go.
// Locations handed to drag handlers are in the coordinates of the view the gesture is on, its
// rectangle's top leading corner at (0, 0); they carry the modifier keys of the latest event.
// Hover: every view with onHover under the pointer (the view hit and its ancestors) is inside;
// each hears true when the pointer (or content scrolled or laid out under it) enters it, false
// when it leaves, goes hidden or leaves the tree. A still pointer is hit-tested again after each
// layout of an update, at the location of its latest event.
// Scroll: the innermost scroll view under the pointer that scrolls along the delta moves its
// content by it, within the content's overhang; disabled ones do not scroll.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/PointerEvent.hpp"
#include "ui/ViewHost.hpp"

namespace ui {

class PointerInput {
public:
    explicit PointerInput(ViewHost& host) : host_(host) {}
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // Whether a view took the event. Events at a location that is not a finite point are dropped.
    bool handle(const PointerEvent& event);

    // Text typed on the keyboard: appended to the focused text field's text; submit runs its
    // submit action. False when no field has the focus or it takes no input.
    bool typeText(std::string_view text);
    bool submitText();
    NodePtr focusedTextField() const { return focusedField_.lock(); }

    // The view a press holds for its tap or drag, while one is held.
    NodePtr capturedTarget() const;
    bool isDragging() const { return press_ && press_->drag != 0; }
    // The count of the latest press (1 for a single click).
    int clickCount() const { return lastClick_ ? lastClick_->count : 0; }
    double lastTimestamp() const { return lastTimestamp_; }

    // The host tells of every node that leaves its tree.
    void nodeDetached(Node& node);
    // And of every layout in an update: what lies under a still pointer may have changed.
    void treeLaidOut();

private:
    struct Press {
        Point start;
        Point last;
        EventModifiers modifiers = EventModifiers::none;
        int clickCount = 1;
        NodePtr tapTarget;
        NodePtr dragTarget;
        NodePtr slider;
        ViewHost::DragID drag = 0;
        bool buttonPressed = false;
        std::optional<double> written;
    };
    struct Click {
        Point location;
        double time = 0;
        int count = 0;
    };

    bool press(const PointerEvent& event);
    bool move(const PointerEvent& event);
    bool release(const PointerEvent& event);
    bool cancel();
    bool scroll(const PointerEvent& event);
    void updateHover(Point location);
    void beginDrag(Press& press, Point location);
    void slideTo(Press& press, Point location);
    void clickTarget(const NodePtr& target, int clickCount);

    ViewHost& host_;
    std::optional<Press> press_;
    std::optional<Click> lastClick_;
    double lastTimestamp_ = 0;
    std::optional<Point> location_; // of the latest event that had one
    // Innermost first.
    std::vector<std::weak_ptr<Node>> hovered_;
    std::weak_ptr<Node> focusedField_;
};

} // namespace ui
