/*
 * Places views at rectangles computed beforehand. `placed` splits the pieces into views and
 * frames, and the layout matches them up again by index, so both lists must keep the same order.
 */
#include "vistaform/PlacedLayout.hpp"

#include <cstddef>

namespace ZRVistaformControls {

namespace {

class RectanglesLayout final : public ui::Layout {
public:
    RectanglesLayout(ui::Size size, std::vector<ui::Rect> frames) : size_(size), frames_(std::move(frames)) {}

    // The proposal is ignored; the caller has already settled the size.
    ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews&) const override { return size_; }
    void placeSubviews(ui::Rect bounds, ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
        // Stops at the shorter list, so no index runs past the end.
        for (std::size_t i = 0; i < subviews.size() && i < frames_.size(); ++i) {
            const auto& frame = frames_[i];
            // Frames are relative: bounds starting at 10 and a frame at 5 place the child at 15.
            subviews[i].place(ui::Rect{{bounds.origin.x + frame.origin.x, bounds.origin.y + frame.origin.y}, frame.size},
                              ui::ProposedSize{frame.size.width, frame.size.height});
        }
    }

private:
    ui::Size size_;
    std::vector<ui::Rect> frames_;
};

} // namespace

ui::View placed(ui::Size size, std::vector<PlacedView> pieces) {
    std::vector<ui::View> views;
    std::vector<ui::Rect> frames;
    for (auto& piece : pieces) {
        views.push_back(std::move(piece.view));
        frames.push_back(piece.frame);
    }
    return ui::CustomLayout(std::make_shared<const RectanglesLayout>(size, std::move(frames)), std::move(views));
}

} // namespace ZRVistaformControls
