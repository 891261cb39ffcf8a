#include "ui/ViewHost.hpp"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "ui/LayoutEngine.hpp"
#include "ui/StackLayout.hpp"
#include "ui/Containers.hpp"
#include "ui/Modifiers.hpp"
#include "ui/PointerInput.hpp"

namespace ui {

namespace {

// A modifier's place among the node's modifiers of its own type, innermost first. Attached
// views, popover contents and watched values go by it, so adding or removing a modifier of
// another type (an opacity that comes and goes) keeps them. Counted only for the few modifiers
// that attach something.
std::size_t ordinalByType(const ModifierList& modifiers, std::size_t index) {
    std::size_t ordinal = 0;
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        if (modifiers[earlier].typeTag() == modifiers[index].typeTag()) ++ordinal;
    }
    return ordinal;
}

// The node's onReceive record at `place` (innermost first), or null.
const OnReceive* latestReception(const Node& node, std::size_t place) {
    const auto all = node.modifiersOf<OnReceive>();
    return place < all.size() ? all[place] : nullptr;
}

// Whether the modifiers of `after` lay out as those of `before` did.
bool sameModifierLayout(const View& before, const View& after) {
    const auto& a = before.modifiers();
    const auto& b = after.modifiers();
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Modifier& x, const Modifier& y) { return x.sameLayout(y); });
}

// Whether `after` is the value `before` is, modifiers included; false where that cannot be told.
// Even the same view value is compared: a type without equality may read what changed since
// (a binding, a closure).
bool sameValue(const View& before, const View& after) {
    if (!before.impl().sameValue(after.impl())) return false;
    const auto& a = before.modifiers();
    const auto& b = after.modifiers();
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Modifier& x, const Modifier& y) { return x.sameValue(y); });
}

// Identity beyond slot and type: the explicit ids, outermost last.
std::vector<AnyEquatable> identityOf(const View& view) {
    std::vector<AnyEquatable> ids;
    for (const auto& modifier : view.modifiers()) {
        if (const auto* id = modifier.as<ExplicitID>()) ids.push_back(id->identity);
    }
    return ids;
}

// Apart, so that the check before it stays inline for the leaves, which add no children.
[[gnu::noinline]] void dropSpecsFrom(std::vector<detail::ChildSpec>& specs, std::size_t base) {
    specs.erase(specs.begin() + static_cast<std::ptrdiff_t>(base), specs.end());
}

// Whether the view's explicit ids are `ids`, read in place: matching a child collects none.
bool hasIdentity(const std::vector<AnyEquatable>& ids, const View& view) {
    std::size_t next = 0;
    for (const auto& modifier : view.modifiers()) {
        const auto* id = modifier.as<ExplicitID>();
        if (!id) continue;
        if (next == ids.size() || !(ids[next] == id->identity)) return false;
        ++next;
    }
    return next == ids.size();
}

} // namespace

namespace detail {

// One resolve pass: brings a node in line with a view value, reusing children whose identity holds.
class Resolver {
public:
    explicit Resolver(ViewHost& host) : host_(host) {}

    // A node that layout resolves again for its size: it stays in its container's list, and its
    // ancestors are being placed already.
    void resolveForLayout(Node& node) {
        layoutRoot_ = &node;
        resolveAgain(node, false, false);
        layoutRoot_ = nullptr;
    }

    // True when the node lays out as before (see resolveAgain).
    bool resolve(Node& node, View view, EnvironmentValues inherited, bool parentCoversAbove = false) {
        // An equal value in an equal environment makes what it made before: the node and what is
        // below it stay as they are (a node below marked for its own reasons is resolved apart).
        if (!node.dirty_ && !node.fresh_ && sameValue(node.view_, view) && inherited.sameValues(node.inheritedEnvironment_)) {
            return true;
        }
        // Whether `view` lays out as the node's view did, given the same children and environment.
        const bool sameModifiers = sameModifierLayout(node.view_, view);
        const bool sameView = sameModifiers && node.view_.impl().sameLayout(view.impl());
        node.view_ = std::move(view);
        node.inheritedEnvironment_ = std::move(inherited);
        return resolveAgain(node, sameView, sameModifiers, parentCoversAbove);
    }

    // Resolves the node from the view and environment it holds. A node whose view lays out as
    // before (`sameView`), whose content sees the same environment and whose children are the
    // same ones, each laid out as before, keeps its measurements and placement: only what
    // changed is measured again. Returns whether it kept them. `parentCoversAbove`: the parent is
    // being resolved and, as a child it does not keep makes it lay out anew, invalidates the layout
    // above it once it is done, which covers what this node would.
    bool resolveAgain(Node& node, bool sameView, bool sameModifiers, bool parentCoversAbove = false) {
        const View& view = node.view_;
        const bool hides = !node.shown_;
        hidden_ += hides ? 1 : 0;
        struct Leave {
            int& hidden;
            bool hides;
            ~Leave() { hidden -= hides ? 1 : 0; }
        } leave{hidden_, hides};
        ++host_.resolveCount_;
        node.dirty_ = false;
        node.fresh_ = false;
        const LayoutState before = invalidateOwnLayout(node);

        // The node's children go on the end of the pass's list (attached ones first, moved behind
        // the content below), and leave it when the node is done.
        auto& specs = host_.childSpecs_;
        const std::size_t base = specs.size();
        struct Truncate {
            std::vector<ChildSpec>& specs;
            std::size_t base;
            ~Truncate() {
                if (specs.size() > base) dropSpecsFrom(specs, base);
            }
        } truncate{specs, base};
        std::vector<PresentationRequest> requests;
        LayoutEngine::classify(node);
        bool watchesChanges = false;
        std::size_t attachedCount = 0;
        bool sameEnvironment;
        if (view.modifiers().empty()) {
            // Most nodes: their content sees what they inherit, and nothing is attached.
            node.hasFloatingChildren_ = false;
            sameEnvironment = sameView && node.inheritedEnvironment_.sameForLayout(node.contentEnvironment_);
            node.contentEnvironment_ = node.inheritedEnvironment_;
        } else {
            EnvironmentValues environment = node.inheritedEnvironment_;
            const auto& modifiers = view.modifiers();
            // Read through one pointer: the list finds its first record anew on each subscript.
            const Modifier* const firstModifier = modifiers.begin();
            const std::size_t modifierCount = modifiers.size();
            // Outermost first: a modifier sees what the ones outside it wrote, and the content sees all.
            for (std::size_t index = modifierCount; index-- > 0;) {
                const Modifier& modifier = firstModifier[index];
                watchesChanges = watchesChanges || modifier.as<OnChange>();
                // Counted only for the few modifiers that attach a view.
                auto place = [&] { return ordinalByType(modifiers, index); };
                auto attach = [&](ChildRole role, const View& attachedView, std::size_t ordinal, std::size_t item = 0) {
                    specs.push_back({ChildSlot::attached(role, ordinal, item), role, attachedView, environment, std::nullopt, index});
                };
                auto presented = [&](PresentationKind kind) { return ChildSlot::presented(kind, place()); };
                if (const auto* background = modifier.as<Background>()) {
                    attach(ChildRole::background, background->view, place());
                } else if (const auto* overlay = modifier.as<Overlay>()) {
                    attach(ChildRole::overlay, overlay->view, place());
                } else if (const auto* representation = modifier.as<AccessibilityRepresentation>()) {
                    attach(ChildRole::accessibilityRepresentation, representation->view, place());
                } else if (const auto* toolbar = modifier.as<Toolbar>()) {
                    const std::size_t ordinal = place();
                    for (std::size_t item = 0; item < toolbar->items.size(); ++item) {
                        attach(ChildRole::toolbar, toolbar->items[item].content, ordinal, item);
                    }
                } else if (const auto* popover = modifier.as<Popover>()) {
                    requests.push_back({PresentationKind::popover, presented(PresentationKind::popover), popover->isPresented, popover->content,
                                        environment, popover->options.arrowEdge, index});
                } else if (const auto* sheet = modifier.as<Sheet>()) {
                    requests.push_back({PresentationKind::sheet, presented(PresentationKind::sheet), sheet->isPresented, sheet->content,
                                        environment, {}, index});
                } else if (const auto* alert = modifier.as<Alert>()) {
                    requests.push_back({PresentationKind::alert, presented(PresentationKind::alert), alert->isPresented, alertContent(*alert),
                                        environment, {}, index});
                }
                modifier.applyEnvironment(environment);
            }
            attachedCount = specs.size() - base;
            node.hasFloatingChildren_ = std::any_of(specs.begin() + static_cast<std::ptrdiff_t>(base), specs.end(),
                                                    [](const ChildSpec& spec) { return spec.role == ChildRole::toolbar; });
            sameEnvironment = sameView && environment.sameForLayout(node.contentEnvironment_);
            node.contentEnvironment_ = std::move(environment);
        }
        if (presentsMenu(node)) {
            // The entries see the menu's environment; they are built when it opens. A button style
            // set on the menu dresses its trigger, not its entries.
            auto self = node.shared_from_this();
            requests.push_back({PresentationKind::menu, ChildSlot::presented(PresentationKind::menu, 0), menuIsOpen(self),
                                [self] { return menuBody(*self); },
                                node.contentEnvironment_.with<ButtonStyleKey>(ButtonStyleKey::defaultValue()), {}, std::nullopt});
        }

        Context context(node);
        Expansion expansion(context, node.contentEnvironment_, node.resolvedSize(), specs);
        const bool composite = view.isComposite();
        if (composite && node.extras_) node.extras_->observations.markUnused();
        view.impl().expand(expansion);
        expansion.finish();
        if (composite && node.extras_) node.extras_->observations.dropUnused();
        if (auto resolved = expansion.takeResolved(); resolved || (node.extras_ && node.extras_->resolved)) {
            node.extras().resolved = std::move(resolved);
            node.extras().resolvedType = expansion.resolvedType();
        }

        if (attachedCount > 0) {
            const auto first = specs.begin() + static_cast<std::ptrdiff_t>(base);
            std::rotate(first, first + static_cast<std::ptrdiff_t>(attachedCount), specs.end());
        }
        // A leaf that stays one (about half the nodes of a tree) has nothing to reconcile.
        const ReconcileResult children = specs.size() == base && node.children_.empty() ? ReconcileResult{true, true} : reconcile(node, base);
        const bool sameChildren = children.sameNodes && children.allKept;
        LayoutEngine::noteGuides(node);
        // Most nodes present nothing and watch no value: neither is entered for them.
        if (!requests.empty() || !host_.presentations_.empty()) present(node, requests);
        if (watchesChanges) queueChanges(node);
        const bool kept = sameEnvironment && sameChildren && &node != layoutRoot_;
        node.layoutChange_ = kept                                 ? LayoutChange::none
                             : sameEnvironment && children.sameNodes ? LayoutChange::belowOnly
                             : sameModifiers                          ? LayoutChange::viewOnly
                                                                      : LayoutChange::modifiers;
        if (kept) {
            restoreLayout(node, before);
        } else if (!parentCoversAbove) {
            invalidateLayoutAbove(node);
        }
        return kept;
    }

    NodeList takeSpareChildren() {
        if (spareChildren_.empty()) return {};
        auto spare = std::move(spareChildren_.back());
        spareChildren_.pop_back();
        return spare;
    }

    void detach(Node& node) {
        if (!node.attached_) return;
        node.attached_ = false;
        disappear(node);
        if (node.extras_) {
            node.extras_->observations.clear();
            node.extras_->receptions.clear();
        }
        host_.nodeDetached(node);
        for (auto& child : node.children_) detach(*child);
        node.children_.clear();
        node.parent_ = nullptr;
    }

    // A node that is not shown (a candidate a view that fits passes over) has not appeared.
    void disappear(Node& node) {
        if (!std::exchange(node.appeared_, false)) return;
        auto self = node.shared_from_this();
        for (const auto* disappearing : node.modifiersOf<OnDisappear>()) {
            if (disappearing->action) host_.enqueue(self, disappearing->action);
        }
        if (node.extras_) node.extras_->receptions.clear();
    }

    // Appearance follows a candidate being shown or passed over, for its whole subtree; so do
    // the presentations anchored in it.
    void setShown(Node& node, bool shown) {
        if (node.shown_ == shown) return;
        node.shown_ = shown;
        if (!shown) {
            forShownSubtree(node, [this](Node& each) {
                disappear(each);
                closeAnchoredAt(each);
            });
        } else {
            forShownSubtree(node, [this](Node& each) {
                if (!each.appeared_) appear(each, each.view_);
                if (presents(each)) each.setNeedsUpdate();
            });
        }
    }

    // Whether the node's view may present something.
    static bool presents(const Node& node) {
        if (presentsMenu(node)) return true;
        return std::any_of(node.view_.modifiers().begin(), node.view_.modifiers().end(), [](const Modifier& modifier) {
            return modifier.as<Popover>() || modifier.as<Sheet>() || modifier.as<Alert>();
        });
    }

    void closeAnchoredAt(const Node& node) {
        auto& stack = host_.presentations_;
        for (std::size_t index = 0; index < stack.size(); ++index) {
            if (stack[index].anchor.get() == &node) {
                host_.closePresentations(index, true);
                return;
            }
        }
    }

    // The number of ancestors of `node`, itself included, that are not shown.
    static int hiddenAbove(const Node& node) {
        int hidden = 0;
        for (const Node* current = &node; current; current = current->parent_) hidden += current->shown_ ? 0 : 1;
        return hidden;
    }
    void startHidden(int hidden) { hidden_ = hidden; }

    // Small, to be inlined where nodes are made: most views have no modifier to act on.
    void appear(Node& node, const View& view) {
        node.appeared_ = true;
        if (!view.modifiers().empty()) startAppearing(node, view);
    }

    void startAppearing(Node& node, const View& view) {
        std::size_t receptions = 0;
        const auto& modifiers = view.modifiers();
        // Read through one pointer, as the resolver's walk does.
        const Modifier* const first = modifiers.begin();
        const Modifier* const last = first + modifiers.size();
        for (const Modifier* each = first; each != last; ++each) {
            const Modifier& modifier = *each;
            if (const auto* appearAction = modifier.as<OnAppear>()) {
                if (appearAction->action) host_.enqueue(node.shared_from_this(), appearAction->action);
            } else if (const auto* receive = modifier.as<OnReceive>()) {
                const auto place = receptions++;
                if (!receive->subscribe) continue;
                std::weak_ptr<Node> weakNode = node.weak_from_this();
                ViewHost* host = &host_;
                node.extras().receptions.push_back(receive->subscribe([weakNode, host, place](OnReceive::Delivery delivery) {
                    auto target = weakNode.lock();
                    if (!target || !target->attached_) return;
                    // Looked up when the action runs, which may be after the pass that is resolving now.
                    host->perform(target, [weakNode, place, delivery] {
                        auto current = weakNode.lock();
                        delivery(current ? latestReception(*current, place) : nullptr);
                    });
                }));
            }
        }
    }

private:
    // What a node that lays out as before gets back.
    struct LayoutState {
        bool measured;
        bool needsPlacement;
        bool flattened;
    };

    // The node's measurements no longer hold (they are kept to compare with) and it is to be
    // placed again, unless it turns out to lay out as before.
    static LayoutState invalidateOwnLayout(Node& node) {
        const LayoutState before{!node.measurements_.empty(), node.needsPlacement_, node.flattened_.valid};
        if (before.measured) node.previousMeasurements_.assign(node.measurements_.begin(), node.measurements_.end());
        node.measurements_.clear();
        node.flattened_.valid = false;
        node.needsPlacement_ = true;
        return before;
    }

    static void restoreLayout(Node& node, const LayoutState& before) {
        if (!before.measured) return;
        node.measurements_.assign(node.previousMeasurements_.begin(), node.previousMeasurements_.end());
        node.previousMeasurements_.clear();
        node.needsPlacement_ = before.needsPlacement;
        node.flattened_.valid = before.flattened;
    }

    // Nor do the lists of the containers the node was opened up into; its ancestors are to be
    // placed again.
    void invalidateLayoutAbove(Node& node) {
        if (&node == layoutRoot_) return;
        for (Node* above = node.parent_; above; above = above->parent_) {
            above->flattened_.valid = false;
            if (!LayoutEngine::opensUp(*above)) break;
        }
        for (Node* above = node.parent_; above && !above->needsPlacement_; above = above->parent_) above->needsPlacement_ = true;
    }

    // A presentation the node's modifiers ask for, with the environment its content sees.
    struct PresentationRequest {
        PresentationKind kind;
        ChildSlot slot;
        Binding<bool> isPresented;
        std::function<View()> build;
        EnvironmentValues environment;
        std::optional<Edges> preferredEdge;
        std::optional<std::size_t> anchorModifier;
    };

    static std::function<View()> alertContent(const Alert& alert) {
        return [title = alert.title, actions = alert.actions, message = alert.message] { return alertBody(title, actions, message); };
    }

    // Closes the node's presentations that are no longer asked for, opens the new ones on top of
    // the stack and resolves the content of each open one.
    void present(Node& node, const std::vector<PresentationRequest>& requests) {
        auto& stack = host_.presentations_;
        // An anchor in a candidate a view that fits passes over is not on screen: what it presents
        // waits, its flags kept, until the candidate is shown.
        if (hidden_ > 0) {
            closeAnchoredAt(node);
            return;
        }
        for (std::size_t index = stack.size(); index-- > 0;) {
            if (index >= stack.size() || stack[index].anchor.get() != &node) continue;
            const auto& slot = stack[index].slot;
            const bool asked = std::any_of(requests.begin(), requests.end(), [&slot](const PresentationRequest& request) {
                return request.slot == slot && request.isPresented.get();
            });
            if (!asked) host_.closePresentations(index);
        }
        for (const auto& request : requests) {
            if (!request.isPresented.get()) continue;
            auto found = std::find_if(stack.begin(), stack.end(), [&node, &request](const Presentation& presentation) {
                return presentation.anchor.get() == &node && presentation.slot == request.slot;
            });
            NodePtr content;
            bool rebuild = false;
            if (found == stack.end()) {
                // Built once per presentation; later passes re-resolve the same content.
                View view = request.build ? request.build() : View();
                content = host_.makeNode(nullptr, request.slot, ChildRole::content, view);
                content->depth_ = node.depth_ + 1;
                content->identity_ = identityOf(view);
                stack.push_back(Presentation{request.kind, node.shared_from_this(), content, {}, {}, request.anchorModifier, request.slot,
                                             request.isPresented, request.preferredEdge});
                if (hidden_ == 0) appear(*content, view);
            } else {
                found->isPresented = request.isPresented;
                found->preferredEdge = request.preferredEdge;
                found->anchorModifier = request.anchorModifier;
                content = found->content;
                // An open menu lists what its menu holds now, as the platform redraws it.
                rebuild = request.kind == PresentationKind::menu && request.build;
            }
            auto isPresented = request.isPresented;
            std::weak_ptr<Node> weakNode = node.weak_from_this();
            auto environment = request.environment.with<DismissKey>(DismissAction([isPresented, weakNode] {
                isPresented.set(false);
                if (auto owner = weakNode.lock()) owner->setNeedsUpdate();
            }));
            // Presented content is not in the anchor's form, whatever environment it inherits.
            environment = environment.with<FormContentKey>(false);
            if (request.kind == PresentationKind::menu) environment = environment.with<MenuContentKey>(true);
            const View view = rebuild ? request.build() : content->view_;
            resolve(*content, view, environment);
        }
    }

    // A parent's previous children by slot, for when its children moved: looked up by hash, the
    // first of equal slots (and ids) winning. It keeps the slots as they were, as a row found by
    // its id takes its new slot at once.
    class PreviousSlots {
    public:
        static constexpr std::size_t npos = static_cast<std::size_t>(-1);

        explicit PreviousSlots(const NodeList& previous) {
            entries_->reserve(previous.size());
            for (std::size_t place = 0; place < previous.size(); ++place) {
                const Node* child = previous[place].get();
                if (!child) continue;
                const AnyEquatable* key = child->key_ ? &*child->key_ : nullptr;
                entries_->push_back({hashOf(child->slot_, key), place, child->slot_, key});
            }
            std::sort(entries_->begin(), entries_->end(),
                      [](const Entry& a, const Entry& b) { return a.hash != b.hash ? a.hash < b.hash : a.place < b.place; });
        }

        // The place of the previous child in `slot` with id `key`, or npos.
        std::size_t find(const ChildSlot& slot, const std::optional<AnyEquatable>& key) {
            const AnyEquatable* id = key ? &*key : nullptr;
            const std::size_t hash = hashOf(slot, id);
            auto entry = std::lower_bound(entries_->begin(), entries_->end(), hash, [](const Entry& e, std::size_t h) { return e.hash < h; });
            for (; entry != entries_->end() && entry->hash == hash; ++entry) {
                if (entry->slot == slot && (!id || (entry->key && *entry->key == *id))) return entry->place;
            }
            return npos;
        }

    private:
        struct Entry {
            std::size_t hash;
            std::size_t place;
            ChildSlot slot;
            // The node's own, which matching leaves as it is.
            const AnyEquatable* key;
        };
        static std::size_t hashOf(const ChildSlot& slot, const AnyEquatable* key) {
            return key ? slot.hash() ^ (key->hash() * 0x9E3779B97F4A7C15ULL) : slot.hash();
        }
        Scratch<std::vector<Entry>> entries_;
    };

    struct ReconcileResult {
        bool sameNodes; // the children it had, in their order
        bool allKept;   // each laying out as before
    };
    // The node's children from the pass's list, from `base` on.
    ReconcileResult reconcile(Node& node, std::size_t base) {
        auto& pending = host_.childSpecs_;
        const std::size_t count = pending.size() - base;
        // Resolving a child adds to the list and may move it: children are read by place.
        auto specAt = [&pending, base](std::size_t i) -> ChildSpec& { return pending[base + i]; };
        NodeList previous = std::move(node.children_);
        bool same = previous.size() == count;
        bool allKept = true;
        // Beyond what the node holds inline, the new list takes the room of one an earlier node
        // gave up, so a node resolved again with as many children allocates none.
        if (count > NodeList::inlineCapacity) node.children_ = takeSpareChildren();
        node.children_.reserve(count);
        // Made only when children moved.
        std::optional<PreviousSlots> bySlot;

        for (std::size_t i = 0; i < count; ++i) {
            auto& spec = specAt(i);
            NodePtr match;
            // A keyed row's slot holds the occurrence of its id; the id is its key.
            auto inSlot = [&](const Node& candidate) {
                return candidate.slot_ == spec.slot && (!spec.key || (candidate.key_ && *candidate.key_ == *spec.key));
            };
            // What the slot leaves to tell: the view's type and explicit ids.
            auto fits = [&](const Node& candidate) {
                return candidate.view_.typeTag() == spec.view.typeTag() && candidate.key_.has_value() == spec.key.has_value() &&
                       hasIdentity(candidate.identity_, spec.view);
            };
            bool slotWasTaken = false;
            // Children mostly keep their order, so try the same position before searching.
            if (i < previous.size() && previous[i] && inSlot(*previous[i])) {
                slotWasTaken = true;
                if (fits(*previous[i])) {
                    match = std::move(previous[i]);
                } else {
                    same = false;
                }
            } else if (!previous.empty()) {
                same = false;
                if (!bySlot) bySlot.emplace(previous);
                const std::size_t found = bySlot->find(spec.slot, spec.key);
                slotWasTaken = found != PreviousSlots::npos;
                if (slotWasTaken && previous[found] && fits(*previous[found])) match = std::move(previous[found]);
            } else {
                same = false;
            }
            if (!match && spec.key && slotWasTaken) {
                // The row of this id and occurrence is of another kind now: another row of the id
                // that is of this one takes the slot.
                auto byId = std::find_if(previous.begin(), previous.end(), [&](const NodePtr& candidate) {
                    return candidate && fits(*candidate) && *candidate->key_ == *spec.key;
                });
                if (byId != previous.end()) {
                    match = std::move(*byId);
                    match->slot_ = spec.slot;
                }
            }
            if (!match) {
                // The new node takes the view; it is resolved from what it holds.
                auto ids = spec.view.modifiers().empty() ? std::vector<AnyEquatable>() : identityOf(spec.view);
                match = host_.makeNode(&node, spec.slot, spec.role, std::move(spec.view));
                match->attachingModifier_ = spec.attachingModifier;
                match->depth_ = node.depth_ + 1;
                match->identity_ = std::move(ids);
                match->key_ = std::move(spec.key);
                same = false;
            }
            node.children_.push_back(std::move(match));
        }
        for (auto& stale : previous) {
            if (stale) detach(*stale);
        }
        previous.clear();
        if (previous.capacity() > NodeList::inlineCapacity) spareChildren_.push_back(std::move(previous));
        // The layout root leaves what is above it alone; any other node being resolved invalidates
        // it when done (its ancestors' lists and placement were marked when it began).
        const bool coversAbove = &node != layoutRoot_;
        for (std::size_t i = 0; i < count; ++i) {
            // Not a copy: the list holds the child until the node is next reconciled. Nothing a
            // resolve does frees it meanwhile: actions, state changes and dismissals it causes are
            // queued for after the pass, and the presentations a node below may close were all
            // opened after the one (if any) this node is in.
            Node& child = *node.children_[i];
            const bool created = child.fresh_;
            ChildSpec& spec = specAt(i);
            if (created && spec.shownByLayout) child.shown_ = false;
            if (created && hidden_ == 0 && child.shown_) appear(child, child.view_);
            if (child.attachingModifier_ != spec.attachingModifier) same = false;
            child.attachingModifier_ = spec.attachingModifier;
            if (created) {
                child.inheritedEnvironment_ = std::move(spec.environment);
                resolveAgain(child, false, false, coversAbove);
            } else if (!resolve(child, std::move(spec.view), std::move(spec.environment), coversAbove)) {
                allKept = false;
            }
        }
        return {same, allKept};
    }

    void queueChanges(Node& node) {
        const auto& modifiers = node.view_.modifiers();
        std::size_t place = 0;
        for (const auto& modifier : modifiers) {
            const auto* change = modifier.as<OnChange>();
            if (!change) continue;
            const auto watched = place++;
            auto& changeValues = node.extras().changeValues;
            auto previous = changeValues.find(watched);
            if (previous == changeValues.end()) {
                changeValues.emplace(watched, change->value);
            } else if (!(previous->second == change->value)) {
                previous->second = change->value;
                if (change->action) {
                    auto action = change->action;
                    auto value = change->value;
                    host_.enqueue(node.shared_from_this(), [action, value] { action(value); });
                }
            }
        }
    }

    template <class F>
    static void forShownSubtree(Node& node, const F& action) {
        action(node);
        for (auto& child : node.children_) {
            if (child->shown_) forShownSubtree(*child, action);
        }
    }

    ViewHost& host_;
    Node* layoutRoot_ = nullptr;
    // Ancestors of the node being resolved that are not shown: what appears below them waits.
    int hidden_ = 0;
    // Emptied child lists of nodes already resolved in this pass.
    std::vector<NodeList> spareChildren_;
};

} // namespace detail

Node::Node(ViewHost* host, Node* parent, detail::ChildSlot slot, ChildRole role, View&& view)
    : host_(host), parent_(parent), slot_(slot), role_(role), view_(std::move(view)) {}

NodePtr ViewHost::makeNode(Node* parent, detail::ChildSlot slot, ChildRole role, View view) {
    return std::allocate_shared<Node>(nodePool_.allocator<Node>(), this, parent, slot, role, std::move(view));
}

void Node::setNeedsUpdate() {
    if (attached_ && host_) host_->markDirty(*this);
}

Rect Node::frameAtModifier(std::size_t index) const {
    const auto depth = static_cast<std::size_t>(
        std::count_if(layoutModifiers_.begin(), layoutModifiers_.end(), [index](std::uint16_t layout) { return layout <= index; }));
    return depth < layerFrames_.size() ? layerFrames_[depth] : frame_;
}

AccessibilityProperties Node::accessibility() const {
    AccessibilityProperties properties;
    for (const auto& modifier : view_.modifiers()) modifier.applyAccessibility(properties);
    return properties;
}

void Context::observe(const std::shared_ptr<rx::ObservableObject>& object) {
    if (!object) return;
    auto& observations = node_.extras().observations;
    if (auto* known = observations.find(object)) {
        known->used = true;
        return;
    }
    // The node keeps the token, so the subscription ends before the node does.
    auto token = object->sinkObjectDidChange([node = &node_] { node->setNeedsUpdate(); });
    observations.add(Node::Observation{object, std::move(token), true});
}

ViewHost::ViewHost(View root, Size windowSize, EnvironmentValues environment)
    : rootView_(std::move(root)), windowSize_(windowSize), environment_(std::move(environment)),
      pointer_(std::make_unique<PointerInput>(*this)) {
    root_ = makeNode(nullptr, detail::ChildSlot::root(), ChildRole::content, rootView_);
    root_->identity_ = identityOf(rootView_);
    rootIsNew_ = true;
    rootDirty_ = true;
    update();
}

ViewHost::~ViewHost() {
    // Nothing falls due for a host that is going.
    updateDueHandler_ = nullptr;
    detail::Resolver resolver(*this);
    resolver.detach(*root_);
    // Deliver what the teardown queued (drag ends, disappear actions) without resolving again.
    auto pending = std::move(pending_);
    for (auto& entry : pending) {
        if (entry.action) entry.action();
    }
}

// A pass reads the root view, its environment and the window size by reference, so a body or
// builder that changes them leaves the change for the next pass.
void ViewHost::setRoot(View root) {
    if (resolving_) {
        staged_.root = std::move(root);
    } else {
        rootView_ = std::move(root);
    }
    rootDirty_ = true;
    update();
}

// A new window size needs layout only; what depends on the size resolves during it.
void ViewHost::setWindowSize(Size size) {
    if (resolving_) {
        staged_.windowSize = size;
    } else {
        windowSize_ = size;
    }
    layoutAll_ = true;
    update();
}

void ViewHost::setEnvironment(EnvironmentValues environment) {
    if (resolving_) {
        staged_.environment = std::move(environment);
    } else {
        environment_ = std::move(environment);
    }
    rootDirty_ = true;
    update();
}

void ViewHost::applyStaged() {
    if (staged_.root) rootView_ = std::move(*std::exchange(staged_.root, std::nullopt));
    if (staged_.windowSize) windowSize_ = *std::exchange(staged_.windowSize, std::nullopt);
    if (staged_.environment) environment_ = std::move(*std::exchange(staged_.environment, std::nullopt));
}

void ViewHost::resolveRoot() {
    rootDirty_ = false;
    applyStaged();
    detail::Resolver resolver(*this);
    if (root_->type() != rootView_.type() || root_->identity_ != identityOf(rootView_)) {
        resolver.detach(*root_);
        root_ = makeNode(nullptr, detail::ChildSlot::root(), ChildRole::content, rootView_);
        root_->identity_ = identityOf(rootView_);
        rootIsNew_ = true;
    }
    const bool fresh = std::exchange(rootIsNew_, false);
    root_->dirty_ = false;
    resolving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{resolving_};
    if (fresh) resolver.appear(*root_, rootView_);
    resolver.resolve(*root_, rootView_, environment_);
    layoutAll_ = true;
}

void ViewHost::markDirty(Node& node) {
    if (node.dirty_) return;
    node.dirty_ = true;
    dirty_.push_back(node.weak_from_this());
    announceUpdateDue();
}

void ViewHost::enqueue(NodePtr node, std::function<void()> action) {
    pending_.push_back(PendingAction{std::move(node), std::move(action)});
    announceUpdateDue();
}

// Inside an update or an action the update that follows picks the change up by itself.
void ViewHost::announceUpdateDue() {
    if (updating_ || actionDepth_ > 0 || resolving_ || updateAnnounced_ || !updateDueHandler_) return;
    updateAnnounced_ = true;
    auto handler = updateDueHandler_;
    handler();
}

void ViewHost::update() {
    if (actionDepth_ > 0 || resolving_ || updating_) {
        updateDue_ = true;
        return;
    }
    updating_ = true;
    updateAnnounced_ = false;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    int passes = 0;
    do {
        updateDue_ = false;
        if (rootDirty_) resolveRoot();
        resolveDirty();
        layOut();
        pointer_->treeLaidOut();
        runPending();
        ++passes;
    } while ((rootDirty_ || !dirty_.empty() || !pending_.empty() || updateDue_ || layoutAll_) && passes < maximumPasses);
    lastPassCount_ = passes;
}

void ViewHost::resolveDirty() {
    if (dirty_.empty()) return;
    std::vector<NodePtr> marked;
    for (auto& weak : dirty_) {
        if (auto node = weak.lock(); node && node->attached_ && node->dirty_) marked.push_back(std::move(node));
    }
    dirty_.clear();
    // Ancestors first: resolving one resolves everything below it, which clears their marks.
    std::stable_sort(marked.begin(), marked.end(), [](const NodePtr& a, const NodePtr& b) { return a->depth_ < b->depth_; });
    resolving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{resolving_};
    detail::Resolver resolver(*this);
    for (const auto& node : marked) {
        if (!node->attached_ || !node->dirty_) continue;
        resolver.startHidden(detail::Resolver::hiddenAbove(*node) - (node->shown_ ? 0 : 1));
        resolver.resolveAgain(*node, true, true);
        detail::LayoutEngine::noteGuidesAbove(*node);
        relayout_.push_back(node);
    }
}

void ViewHost::layOut() {
    if (staged_.windowSize) windowSize_ = *std::exchange(staged_.windowSize, std::nullopt);
    // Views were resolved since the last pass: what stacks measured then no longer holds.
    detail::forgetStackArrangements();
    resolving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{resolving_};
    if (std::exchange(layoutAll_, false)) {
        relayout_.clear();
        layout_.layoutWindow(*root_, windowSize_);
    } else {
        auto changed = std::move(relayout_);
        relayout_.clear();
        for (auto& weak : changed) {
            // A node that left the tree, or whose ancestor's layout already covered it, needs nothing.
            auto node = weak.lock();
            if (!node || !node->attached_ || !node->needsPlacement_) continue;
            layout_.relayout(*node, windowSize_);
        }
    }
    // After the tree: they go by their anchors' frames.
    layOutPresentations();
}

// Top first, so that what was opened from inside a presentation closes before it.
void ViewHost::closePresentations(std::size_t from, bool keepFlags) {
    while (presentations_.size() > from) {
        auto closing = std::move(presentations_.back());
        presentations_.pop_back();
        // An anchor that leaves the tree, or sits in a presentation closing with this one, is left alone.
        const auto holder = closing.anchor->attached_ ? presentationOf(*closing.anchor) : std::nullopt;
        const bool anchorStays = closing.anchor->attached_ && (!holder || *holder < from);
        const bool leavesOnly = keepFlags && presentations_.size() == from;
        if (anchorStays && !leavesOnly && closing.isPresented.get()) {
            closing.isPresented.set(false);
            closing.anchor->setNeedsUpdate();
        }
        detail::Resolver resolver(*this);
        resolver.detach(*closing.content);
    }
}

void ViewHost::resolveDuringLayout(Node& node) {
    detail::Resolver resolver(*this);
    resolver.startHidden(detail::Resolver::hiddenAbove(node) - (node.shown_ ? 0 : 1));
    resolver.resolveForLayout(node);
    detail::LayoutEngine::noteGuidesAbove(node);
}

void ViewHost::setShown(Node& node, bool shown) {
    detail::Resolver resolver(*this);
    resolver.setShown(node, shown);
}

void ViewHost::setContentOffset(const NodePtr& scrollView, Point offset) {
    if (!scrollView || !scrollView->attached_ || !scrollView->as<ScrollView>()) return;
    scrollView->stateBox<Point>(ScrollView::contentOffsetState, Point{})->value = offset;
    // Only what is inside moves: the scroll view keeps its place and size.
    scrollView->needsPlacement_ = true;
    if (!resolving_) layout_.placeAgain(*scrollView);
}

void ViewHost::runPending() {
    while (!pending_.empty()) {
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& entry : batch) runAction(entry.node, entry.action);
    }
}

void ViewHost::perform(const NodePtr& node, std::function<void()> handler) {
    if (!handler) return;
    if (resolving_) {
        enqueue(node, std::move(handler));
        return;
    }
    runAction(node, handler);
    if (actionDepth_ == 0 && !updating_) update();
}

void ViewHost::runAction(const NodePtr& node, const std::function<void()>& handler) {
    // Both stay alive for the whole call, whatever the action does to the tree or its view.
    NodePtr keepNode = node;
    std::function<void()> keepHandler = handler;
    ++actionDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{actionDepth_};
    if (keepHandler) keepHandler();
}

ViewHost::DragID ViewHost::beginDrag(const NodePtr& node, Point location, EventModifiers modifiers) {
    if (!node || !node->attached_) return 0;
    const auto* drag = node->modifier<DragGestureModifier>();
    if (!drag) return 0;
    DragID id = nextDrag_++;
    const DragValue value{location, location, modifiers};
    drags_.emplace(id, ActiveDrag{node, drag->gesture, value});
    auto gesture = drag->gesture;
    if (gesture.onBegan) perform(node, [gesture, value] { gesture.onBegan(value); });
    return id;
}

namespace {
// The handlers of the node's latest resolution: what they captured may have changed since the
// drag began. A node that lost its gesture keeps the last one it had.
const DragGesture& latestGesture(const Node& node, DragGesture& known) {
    if (const auto* drag = node.modifier<DragGestureModifier>()) known = drag->gesture;
    return known;
}
} // namespace

void ViewHost::changeDrag(DragID drag, Point location, EventModifiers modifiers) {
    auto found = drags_.find(drag);
    if (found == drags_.end()) return;
    found->second.last.location = location;
    found->second.last.modifiers = modifiers;
    auto node = found->second.node;
    auto gesture = latestGesture(*node, found->second.gesture);
    auto value = found->second.last;
    if (gesture.onChanged) perform(node, [gesture, value] { gesture.onChanged(value); });
}

void ViewHost::endDrag(DragID drag, Point location, EventModifiers modifiers) {
    auto found = drags_.find(drag);
    if (found == drags_.end()) return;
    auto active = std::move(found->second);
    drags_.erase(found);
    active.last.location = location;
    active.last.modifiers = modifiers;
    auto gesture = latestGesture(*active.node, active.gesture);
    auto value = active.last;
    if (gesture.onEnded) perform(active.node, [gesture, value] { gesture.onEnded(value); });
}

void ViewHost::nodeDetached(Node& node) {
    pointer_->nodeDetached(node);
    // Its presentations go with it, and those above them.
    for (std::size_t index = 0; index < presentations_.size(); ++index) {
        if (presentations_[index].anchor.get() == &node) {
            closePresentations(index);
            break;
        }
    }
    for (auto it = drags_.begin(); it != drags_.end();) {
        if (it->second.node.get() != &node) {
            ++it;
            continue;
        }
        auto gesture = latestGesture(node, it->second.gesture);
        auto value = it->second.last;
        if (gesture.onEnded) enqueue(it->second.node, [gesture, value] { gesture.onEnded(value); });
        it = drags_.erase(it);
    }
}

} // namespace ui
