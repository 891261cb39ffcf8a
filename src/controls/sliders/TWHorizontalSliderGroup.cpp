/*
 * Shows a horizontal slider with its name and its value as text, presented to assistive
 * technologies as one element. The group observes the view model and asks a provider for the text
 * at each drawing, so the text and the slider show the same value. Two factories make ready-to-use
 * variants: each pairs a text formatter with slider colours and a slider style, set as modifiers
 * around the group. The group itself knows nothing of notes or lengths.
 */
#include "controls/sliders/TWHorizontalSliderGroup.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWSliderValueProtocol.hpp"
#include "controls/sliders/TWHorizontalSliderGroupLayout.hpp"
#include "controls/sliders/TWHorizontalSliderView.hpp"
#include "controls/sliders/TWHorizontalValueSliderStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"
#include "vistaform/DefaultValueSliderStyles.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

namespace {

// The MIDI-note slider's colours: the palette's slider colours, nothing else drawn.
struct TWHorizontalNoteSliderColors final : vf::SliderColors {
    // The palette is read when the object is made, and the overrides below return these stored
    // colours. A palette colour obtained later therefore does not replace one held by an existing
    // object.
    ui::Color thumbColor = TWColors::Slider::fill();
    ui::Color trackColor = TWColors::Slider::track();
    ui::Color trackFillColor = TWColors::Slider::fillLight();
    // Clear colours keep these parts from showing, while the interface still gets a value for each
    // of them.
    ui::Color indicatorColor = ui::Color::clear();
    ui::Color borderTopColor = ui::Color::clear();
    ui::Color borderBottomColor = ui::Color::clear();
    ui::Color fillTopColor = ui::Color::clear();
    ui::Color fillBottomColor = ui::Color::clear();
    ui::Color handleShadowColor = ui::Color::clear();
    ui::Color trackShadowColor = TWColors::Slider::trackShadow();

    // The overrides add no logic, so a colour is changed in its field above.
    ui::Color thumb() const override { return thumbColor; }
    ui::Color track() const override { return trackColor; }
    ui::Color trackFill() const override { return trackFillColor; }
    ui::Color indicator() const override { return indicatorColor; }
    ui::Color borderTop() const override { return borderTopColor; }
    ui::Color borderBottom() const override { return borderBottomColor; }
    ui::Color fillTop() const override { return fillTopColor; }
    ui::Color fillBottom() const override { return fillBottomColor; }
    ui::Color handleShadow() const override { return handleShadowColor; }
    ui::Color trackShadow() const override { return trackShadowColor; }
};

} // namespace

ui::View TWHorizontalSliderGroup::body(ui::Context& ctx) const {
    // Without this the drawing would not be tied to the view model, and the text could lag behind
    // the value.
    ctx.observe(sliderViewModel);
    // The provider is called once and its result is used for the shown text, the spoken value and
    // the identifier parameter, so the three cannot differ within one drawing. An empty provider
    // is replaced by a default-constructed text.
    const TWFormattedValue text = formattedValueStringProvider ? formattedValueStringProvider() : TWFormattedValue{};
    // Combining the children gives a single element, whose label and value are then set
    // explicitly. The accessibility identifier goes to the inner slider view, while the value
    // parameter is attached out here.
    return ui::View(TWHorizontalSliderGroupLayout<TWHorizontalSliderView>{
                        label, text.display, TWHorizontalSliderView{sliderViewModel, accessibilityIdentifier}, false})
        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
        .accessibilityValue(text.accessibility)
        .accessibilityLabel(label)
        .modifier(ZRAccessibility::zrIdentifierAdditionalParameters({ZRAccessibility::IdentifierParameter::make("value", text.accessibility)}))
        .modifier(vf::hintcardID(hintcardIdentifier));
}

// The view model holds a double although notes are whole numbers, so the conversion happens only
// for the text.
ui::View TWHorizontalSliderGroup::makeLowestNoteSlider(std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                                       std::string accessibilityIdentifier, std::string hintcardIdentifier) {
    // The pointer is copied into the closure before viewModel is moved below, and the value is
    // read at each call. A stored 60.0 is converted to the whole number 60 before the formatter
    // sees it.
    auto provider = [model = viewModel] {
        return TWMIDINoteValueFormatter().format(TWSliderValueProtocol<std::int64_t>::make(model->value.get()));
    };
    // The arguments follow the field order of the group, which is built by aggregate
    // initialization; two of them are strings of the same type, so swapping the identifiers would
    // still compile.
    return ui::View(TWHorizontalSliderGroup{std::move(label), std::move(viewModel), std::move(provider),
                                            std::move(accessibilityIdentifier), std::move(hintcardIdentifier)})
        .modifier(vf::sliderColors(TWHorizontalNoteSliderColors{}))
        .modifier(vf::valueSliderStyle(std::make_shared<TWHorizontalValueSliderStyle>(TWHorizontalSliderDimensions::standard)));
}

// Differs from the note variant in three ways: the value is formatted as the double it is, the
// colours come from the shared slider colours, and the style is the library's own instead of the
// editor's flat one.
ui::View TWHorizontalSliderGroup::makeNoteLengthSlider(std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                                       std::string accessibilityIdentifier, std::string hintcardIdentifier) {
    // As above, the copy must be taken before the move in the return statement, or the closure
    // would hold a null pointer.
    auto provider = [model = viewModel] { return TWPlainValueFormatter().format(model->value.get()); };
    return ui::View(TWHorizontalSliderGroup{std::move(label), std::move(viewModel), std::move(provider),
                                            std::move(accessibilityIdentifier), std::move(hintcardIdentifier)})
        .modifier(vf::sliderColors(TWSliderColorsDeskora(1)))
        .modifier(vf::valueSliderStyle(std::make_shared<vf::DefaultHorizontalValueSliderStyle>(static_cast<vf::SliderType>(0))));
}

} // namespace ZRTonewrightUI
