#pragma once
// A view laid out by a Layout of one's own (Layout.hpp):
//
//   struct Lanes final : ui::Layout { ... sizeThatFits ... placeSubviews ... };
//   ui::CustomLayout(std::make_shared<Lanes>(), {laneA, laneB})

#include <memory>
#include <vector>

#include "ui/View.hpp"

namespace ui {

struct CustomLayout : Modifiable<CustomLayout> {
    static constexpr std::string_view name = "CustomLayout";
    std::shared_ptr<const Layout> layout;
    std::vector<View> children = {};

    CustomLayout(std::shared_ptr<const Layout> customLayout, std::vector<View> content)
        : layout(std::move(customLayout)), children(std::move(content)) {}

    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

} // namespace ui
