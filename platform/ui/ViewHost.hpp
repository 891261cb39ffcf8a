#pragma once
// Hosts a root view for a window size: resolves it into a retained node tree, keeps view state
// while a view's identity (parent, child slot, view type, explicit ids) holds, and on update()
// re-resolves the views that state changes or observed objects marked.
//
// Re-resolving a view re-evaluates every body below it; siblings and ancestors are untouched.
// Every update ends with layout (Layout.hpp): frames on the nodes, in window coordinates. After a
// change only the re-resolved views, and the ancestors whose size it changes, are measured again;
// a new window size lays the tree out again without resolving it. Geometry readers and canvases
// resolve during layout, and again only when the size they are given changes.
//
// Input goes through perform(): the handler runs with its node and a copy of itself kept alive;
// the tree changes it causes are applied after it returns. onAppear and onDisappear actions,
// onChange and onReceive deliveries run the same way, after the pass that caused them; an
// onReceive delivery runs the action of its node's latest resolution.
// A drag whose node leaves the tree gets its end at once; so does one open when the host goes.
//
// Presentations (Presentation.hpp) are kept in a stack above the window's content, bottom first.
// Each opens while its flag reads true, its content built once per presentation, and closes when
// the flag reads false, when its anchor leaves the tree (then nothing else runs) or when one below
// it closes (then its flag is written false, unless its anchor goes with the one below).
// Pointer events go to pointerInput() (PointerInput.hpp), which finds their targets by point.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/Environment.hpp"
#include "ui/EventModifiers.hpp"
#include "ui/Expansion.hpp"
#include "ui/LayoutEngine.hpp"
#include "ui/Node.hpp"
#include "ui/NodePool.hpp"
#include "ui/Presentation.hpp"
#include "ui/View.hpp"

namespace ui {

class PointerInput;

class ViewHost {
public:
    ViewHost(View root, Size windowSize, EnvironmentValues environment = {});
    ~ViewHost();
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    const NodePtr& root() const { return root_; }
    Size windowSize() const { return windowSize_; }

    // Replacing the root keeps the state of every view whose identity holds. Like every tree
    // change, these apply at once, or after the action or the pass that calls them.
    void setRoot(View root);
    void setWindowSize(Size size);
    void setEnvironment(EnvironmentValues environment);

    // Re-resolves marked views, then runs the actions that resolving queued, until nothing is left.
    // Inside an action it only notes that an update is due; the action's caller runs it.
    void update();
    bool needsUpdate() const { return rootDirty_ || !dirty_.empty() || !pending_.empty() || layoutAll_ || !relayout_.empty(); }
    // Called once when an update falls due outside an update or an action (an observed object
    // changed, a binding was set from elsewhere); the host then calls update(), now or on its next
    // turn. Not called again until that update has run.
    void setUpdateDueHandler(std::function<void()> handler) { updateDueHandler_ = std::move(handler); }

    // Runs `handler` as an input action on `node`.
    void perform(const NodePtr& node, std::function<void()> handler);

    // Hit testing, capture and hover for the pointer, and the text field a click focused.
    PointerInput& pointerInput() { return *pointer_; }

    // Drags on a node's drag gesture (its outermost one), delivered to the handlers of the node's
    // latest resolution. Begin returns 0 when the node has none.
    using DragID = std::uint64_t;
    DragID beginDrag(const NodePtr& node, Point location, EventModifiers modifiers = EventModifiers::none);
    void changeDrag(DragID drag, Point location, EventModifiers modifiers = EventModifiers::none);
    void endDrag(DragID drag, Point location, EventModifiers modifiers = EventModifiers::none);
    bool isDragging(DragID drag) const { return drags_.count(drag) != 0; }

    // How many resolve passes the last update ran; a pass that keeps marking itself stops after
    // `maximumPasses` so a body that writes its own state cannot hang the host.
    static constexpr int maximumPasses = 64;
    int lastPassCount() const { return lastPassCount_; }
    // How many nodes were resolved since the host was made (to check that updates stay local).
    std::uint64_t resolveCount() const { return resolveCount_; }
    // How many views were measured (not served from their caches) since the host was made.
    std::uint64_t measureCount() const { return layout_.measureCount(); }

    // ---- Presentations, bottom first; what a pointer dispatcher asks before hit testing the tree.
    const std::vector<Presentation>& presentations() const { return presentations_; }
    // The topmost presentation whose frame holds the point (window coordinates).
    std::optional<std::size_t> presentationAt(Point point) const;
    // The presentation whose content holds the node; none for a node of the window's content.
    std::optional<std::size_t> presentationOf(const Node& node) const;
    // Writes false to the flags of the presentation at `from` and of those above it, as their
    // dismiss actions do; they close on the update that follows.
    void dismissPresentations(std::size_t from);
    // A press at `point` outside the topmost presentation dismisses it, and so on down while the
    // point lies outside the next one; a sheet or an alert stops this and keeps the press. Returns
    // whether the press was taken (a dismissal or a modal presentation's), so that it goes nowhere
    // else; false when it lies in the topmost presentation or there is none.
    bool handleOutsidePress(Point point);

    // Scrolls a ScrollView node: its content moves up and left by `offset`, kept within the
    // content's overhang.
    void setContentOffset(const NodePtr& scrollView, Point offset);

private:
    friend class Node;
    friend class detail::Resolver;
    friend class detail::LayoutEngine;
    friend class PointerInput;

    struct PendingAction {
        NodePtr node;
        std::function<void()> action;
    };
    struct ActiveDrag {
        NodePtr node;
        DragGesture gesture;
        DragValue last;
    };

    void markDirty(Node& node);
    void enqueue(NodePtr node, std::function<void()> action);
    void announceUpdateDue();
    void applyStaged();
    void resolveRoot();
    void resolveDirty();
    void runPending();
    void runAction(const NodePtr& node, const std::function<void()>& handler);
    void nodeDetached(Node& node);
    void layOut();
    void resolveDuringLayout(Node& node);
    void setShown(Node& node, bool shown);
    // keepFlags: the one at `from` only leaves the screen (its anchor is not shown) and comes back
    // when the anchor is shown again; those above it close.
    void closePresentations(std::size_t from, bool keepFlags = false);
    void layOutPresentations();
    NodePtr makeNode(Node* parent, detail::ChildSlot slot, ChildRole role, View view);

    // Host changes made during a pass, applied before the next one.
    struct Staged {
        std::optional<View> root;
        std::optional<Size> windowSize;
        std::optional<EnvironmentValues> environment;
    };

    View rootView_;
    Staged staged_;
    Size windowSize_;
    EnvironmentValues environment_;
    detail::NodePoolOwner nodePool_;
    NodePtr root_;
    std::vector<std::weak_ptr<Node>> dirty_;
    // The children of the nodes a pass is resolving, each level's on top of its parent's; kept
    // between passes for its room.
    std::vector<detail::ChildSpec> childSpecs_;
    detail::LayoutEngine layout_{*this};
    // Re-resolved since the last layout, outermost first; the whole tree when `layoutAll_`.
    std::vector<std::weak_ptr<Node>> relayout_;
    bool layoutAll_ = true;
    std::vector<Presentation> presentations_;
    std::vector<PendingAction> pending_;
    std::map<DragID, ActiveDrag> drags_;
    DragID nextDrag_ = 1;
    int actionDepth_ = 0;
    bool resolving_ = false;
    bool updating_ = false;
    bool updateDue_ = false;
    bool rootIsNew_ = false;
    bool rootDirty_ = false;
    bool updateAnnounced_ = false;
    std::function<void()> updateDueHandler_;
    int lastPassCount_ = 0;
    std::uint64_t resolveCount_ = 0;
    // Told of every node that leaves the tree, until the host is gone.
    std::unique_ptr<PointerInput> pointer_;
};

} // namespace ui
