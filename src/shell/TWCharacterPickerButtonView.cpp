/*
 * Turns the view model's texts and picture into one pressable button. The button view builds the
 * two texts and hands the picture to the button style, which lays out both and measures the
 * picture. The measured height feeds a local state that decides whether the picture is drawn, so
 * layout drives visibility and visibility must not change layout.
 */
#include "shell/TWCharacterPickerButtonView.hpp"

#include <string>

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/style/TWColorAsset.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "texts/LocStringsCharacterPicker.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

namespace {

// The title above the name, centred.
class PickerLabelStyle final : public ui::LabeledContentStyle {
public:
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override {
        return ui::VStack(ui::alignment::hCenter, 2, {configuration.label, configuration.content})
            .padding(ui::Edges::bottom, 4);
    }
};

} // namespace

ui::View TWCharacterPickerButtonView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const std::string& label = viewModel->label.get();
    auto title = font(ui::Text(label), TWFont::label1).foregroundColor(TWColors::controlLabel());
    auto name = font(ui::Text(viewModel->subLabel.get()), TWFont::label1).foregroundColor(TWColors::yellow());
    // The title is passed as the label and the name as the content, because the style above puts
    // the label on top.
    auto pair = ui::LabeledContent(name, title).labeledContentStyle(std::make_shared<const PickerLabelStyle>());
    // The action holds its own copy of the callback and tests it first, since calling an empty
    // std::function throws.
    return ui::Button([press = onPress] { if (press) press(); }, pair)
        .buttonStyle(std::make_shared<const TWCharacterPickerButtonStyle>(viewModel->image.get()))
        .accessibilityLabel(LocStrings::CharacterPicker::bandlingLabel())
        .accessibilityValue(label)
        .modifier(ax::zrAccessibilityIdentifier("playerButton", false, ax::IdentifierScope::element))
        .modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", label)}));
}

ui::View TWCharacterPickerButtonStyle::makeBody(const ui::ButtonStyleConfiguration& configuration) const {
    return ButtonViewInternal{imageHeightThreshold, image, configuration};
}

ui::View TWCharacterPickerButtonStyle::ButtonViewInternal::body(ui::Context& ctx) const {
    auto isHidden = ctx.state<bool>("isHidden", false);
    // Copied into a local so that the closure below carries the value and does not depend on this
    // view still existing.
    const double threshold = imageHeightThreshold;
    // The laid-out height decides; a reader behind the picture reports it after each layout.
    auto report = [isHidden, threshold](double height) {
        const bool below = height < threshold;
        // Written only when the answer flips: a height of 71 hides the picture and 72 shows it,
        // while going from 71 to 60 writes nothing. Writing on every report could set off another
        // update for each layout.
        if (isHidden.get() != below) isHidden.set(below);
    };
    // The first height arrives through onAppear and later ones through onChange; the clear colour
    // only gives the reader something to attach them to.
    auto heightReader = ui::GeometryReader([report](const ui::GeometryProxy& proxy) {
        const double height = proxy.size.height;
        return ui::View(ui::Color::clear())
            .onAppear([report, height] { report(height); })
            .onChange(height, std::function<void(const double&)>([report](const double& h) { report(h); }));
    });
    // Hiding works through opacity, not removal: the reader sits in the picture's background, so a
    // removed picture could no longer report that there is room for it again.
    auto picture = ui::Image::named(std::string(rawValue(image)), std::string(colorAssetBundle))
                       .resizable()
                       .scaledToFit()
                       .frame(ui::FlexibleFrame{.maxHeight = imageMaxHeight})
                       .layoutPriority(10)
                       .background(heightReader)
                       .opacity(isHidden.get() ? 0 : 1);
    auto stack = ui::VStack(ui::alignment::hCenter, 0,
                            {configuration.label, TWDynamicVSpacerView{0, 4}, picture});
    // The outline is all that hovering needs here, so the hover callback does nothing.
    return vf::withHoverEffect(stack, vf::InternalHoverEffect::outline, [](bool) {});
}

} // namespace ZRTonewrightUI
