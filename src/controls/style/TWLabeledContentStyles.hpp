#pragma once
// How a menu's or control's label and content are arranged. Set one with
// `view.labeledContentStyle(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>())`.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Label above content.
class TWVerticalLabeledContentStyle final : public ui::LabeledContentStyle {
public:
    explicit TWVerticalLabeledContentStyle(ui::HorizontalAlignment alignment, double spacing = 4)
        : alignment_(alignment), spacing_(spacing) {}
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override;

private:
    ui::HorizontalAlignment alignment_;
    double spacing_;
};

// Label beside content in a 32-point row, announced as one element.
class TWMenuPickerHorizontalLabelStyle final : public ui::LabeledContentStyle {
public:
    explicit TWMenuPickerHorizontalLabelStyle(double spacing) : spacing_(spacing) {}
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override;

private:
    double spacing_;
};

// Label at the leading and content at the trailing end of a 32-point row.
class TWMenuPickerHorizontalSpacedLabelStyle final : public ui::LabeledContentStyle {
public:
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override;
};

// Label above content, centred, with the default control paddings; at least 90 by 50 points.
class TWMenuPickerVerticalCenteredLabelStyle final : public ui::LabeledContentStyle {
public:
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override;
};

} // namespace ZRTonewrightUI
