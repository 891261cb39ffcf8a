// The host's presentation stack: where presentations lie, and dismissing them from outside.

#include <algorithm>
#include <cmath>

#include "ui/ViewHost.hpp"
#include "ui/HitTesting.hpp"

namespace ui {

namespace {

const Node& rootOf(const Node& node) {
    const Node* current = &node;
    while (current->parent()) current = current->parent();
    return *current;
}

std::optional<double> bounded(double length) { return std::isfinite(length) ? std::optional<double>(length) : std::nullopt; }

} // namespace

std::optional<std::size_t> ViewHost::presentationAt(Point point) const {
    for (std::size_t index = presentations_.size(); index-- > 0;) {
        if (contains(presentations_[index].frame, point)) return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> ViewHost::presentationOf(const Node& node) const {
    const Node& root = rootOf(node);
    for (std::size_t index = 0; index < presentations_.size(); ++index) {
        if (presentations_[index].content.get() == &root) return index;
    }
    return std::nullopt;
}

void ViewHost::dismissPresentations(std::size_t from) {
    if (from >= presentations_.size()) return;
    std::vector<Presentation> closing(presentations_.begin() + static_cast<std::ptrdiff_t>(from), presentations_.end());
    perform(closing.front().anchor, [closing] {
        for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
            it->isPresented.set(false);
            // The flag may live outside the view's state; the anchor drops the presentation either way.
            it->anchor->setNeedsUpdate();
        }
    });
}

bool ViewHost::handleOutsidePress(Point point) {
    std::optional<std::size_t> dismissFrom;
    bool taken = false;
    for (std::size_t index = presentations_.size(); index-- > 0;) {
        const auto& presentation = presentations_[index];
        if (contains(presentation.frame, point)) break;
        taken = true;
        if (isModal(presentation.kind)) break;
        dismissFrom = index;
    }
    if (dismissFrom) dismissPresentations(*dismissFrom);
    return taken;
}

// Each content takes its ideal size, bounded by the window, is placed by its anchor's frame and
// laid out in that size.
// Bottom first: one opened from inside another goes by its anchor's place in that one. Laying a
// content out may resolve views in it (geometry readers), and those may open or close others.
void ViewHost::layOutPresentations() {
    for (std::size_t index = 0; index < presentations_.size(); ++index) {
        const NodePtr keep = presentations_[index].content;
        Node& content = *keep;
        const auto depth = static_cast<std::uint16_t>(content.layoutModifiers_.size());
        ProposedSize proposal = ProposedSize::unspecified();
        Size size = layout_.measure(content, depth, proposal, std::nullopt);
        const auto width = bounded(windowSize_.width);
        const auto height = bounded(windowSize_.height);
        if ((width && size.width > *width) || (height && size.height > *height)) {
            if (width && size.width > *width) proposal.width = width;
            if (height && size.height > *height) proposal.height = height;
            size = layout_.measure(content, depth, proposal, std::nullopt);
            if (width) size.width = std::min(size.width, *width);
            if (height) size.height = std::min(size.height, *height);
        }
        if (index >= presentations_.size() || presentations_[index].content != keep) continue;
        auto& presentation = presentations_[index];
        const Node& anchor = *presentation.anchor;
        presentation.anchorFrame = presentation.anchorModifier ? anchor.frameAtModifier(*presentation.anchorModifier) : anchor.contentFrame();
        const Rect frame = placePresentation(presentation.kind, presentation.anchorFrame, size, windowSize_, presentation.preferredEdge);
        presentation.frame = frame;
        // Placed in the size it takes, so what is as wide as offered (a divider, a flexible frame)
        // spans the content rather than its own ideal width.
        layout_.place(content, depth, frame, frame.size, std::nullopt);
    }
}

} // namespace ui
