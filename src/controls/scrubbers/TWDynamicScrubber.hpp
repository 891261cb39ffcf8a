#pragma once
// The value label above a knob or a vertical slider: it shows the caller's label, and the value in
// percent while the caller's control or the scrubber itself is being edited. A drag over it or a
// typed value edits the same view model; the value is shown through a transformer, rounded to a
// whole number.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWValueTransformer.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/style/TWFont.hpp"
#include "ui/ui.hpp"
#include "vistaform/ScaleableFont.hpp"

namespace ZRTonewrightUI {

namespace TWDynamicScrubberParts {

// The text binding: the transformed value as a whole number; typed text is read for a real at
// its start, converted back and sent as one set-value, unless the result is no number.
ui::Binding<std::string> textBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                     TWValueTransformerRef<double> transformer,
                                     std::shared_ptr<const base::NumberFormatter> formatter);

struct Arguments {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    ui::Binding<bool> isEditing;
    TWValueTransformerRef<double> transformer;
    bool showsValueOnTap;
    std::string popoverTitle;
    std::shared_ptr<const base::NumberFormatter> formatter;
    ZRVistaformControls::ScaleableFont fontSize;
    double maxWidth;
};
ui::View body(ui::Context& ctx, const Arguments& arguments, ui::View label);

} // namespace TWDynamicScrubberParts

template <class LabelView>
struct TWDynamicScrubber {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    // The caller's: true while its knob or slider is dragged.
    ui::Binding<bool> isEditing;
    TWValueTransformerRef<double> transformer;
    bool showsValueOnTap;
    std::function<LabelView()> labelView;
    std::string popoverTitle;
    double standardWidth;
    double additionalWidth;
    // Plain whole numbers, made with each view value.
    std::shared_ptr<const base::NumberFormatter> formatter = base::NumberFormatter::make();
    // The scrubber's size, scaled as body text is.
    ZRVistaformControls::ScaleableFont fontSize =
        ZRVistaformControls::ScaleableFont::system(TWFont::scrubberFontSize, ui::FontWeight::regular);

    TWDynamicScrubber(std::shared_ptr<TWGenericSliderViewModel<double>> model, ui::Binding<bool> editing,
                      TWValueTransformerRef<double> valueTransformer, bool showsValue,
                      std::function<LabelView()> label, std::string title,
                      double standard = TWLayoutDeskora::controlColumnWidth, double additional = 0)
        : viewModel(std::move(model)), isEditing(std::move(editing)),
          transformer(orIdentity(std::move(valueTransformer))), showsValueOnTap(showsValue),
          labelView(std::move(label)), popoverTitle(std::move(title)), standardWidth(standard),
          additionalWidth(additional) {}

    ui::View body(ui::Context& ctx) const {
        return TWDynamicScrubberParts::body(ctx,
                                            {viewModel, isEditing, transformer, showsValueOnTap, popoverTitle, formatter,
                                             fontSize, standardWidth + additionalWidth},
                                            labelView ? ui::View(labelView()) : ui::View());
    }
};

} // namespace ZRTonewrightUI
