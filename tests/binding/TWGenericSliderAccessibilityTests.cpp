// Assistive technologies step a slider bound to a slider interactor: each step reaches the host
// as one edit, and the next step starts from the value the host sent back.
#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "core/TWParameterProperty.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

using namespace binding_test;
using Model = TWGenericSliderViewModel<double>;

// The slider holds no value of its own: its binding reads the view model and turns each set into
// an action, so a step shows only after the host's answer has come back through the model.
struct AccessibleSlider {
    std::shared_ptr<Model> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        ui::Binding<double> value([model = model] { return model->value.get(); },
                                  [model = model](double v) { model->sliderAction(Model::SliderAction::setValue(v)); });
        return ui::Slider(value, {model->minValue, model->maxValue}, [model = model](bool editing) {
            model->sliderAction(editing ? Model::SliderAction::startEditing() : Model::SliderAction::endEditing());
        });
    }
};

TEST(TWGenericSliderAccessibility, EachStepIsOneEditFromTheValueTheHostSentBack) {
    HostedBinding f;
    // The range is declared before setUp, which carries it into the view model that the slider
    // takes its bounds from.
    f.host->declareParameter("Test.slider", {ZRTonewrightCore::TWParameterProperty::Real{0, 100, 0, 0}},
                             TWValueRange{.minimum = 0, .maximum = 100, .neutralValue = 0, .defaultValue = 0});
    auto model = Model::make();
    auto interactor = f.registered(TWGenericSliderInteractor<double>::make(f.host, model, "Test.slider"));
    f.setUp();
    // Dropping the earlier calls leaves the list below with nothing but the steps.
    f.host->clearCalls();
    ui::ViewHost view(AccessibleSlider{model}, {200, 100});
    const auto slider = ui::testing::findByType<ui::Slider>(view);

    // The value is 0, the minimum, so the step is refused and adds no calls to the list below.
    EXPECT_FALSE(ui::decrement(view, slider)) << "at the bottom of the range";
    EXPECT_TRUE(ui::increment(view, slider));
    EXPECT_TRUE(ui::increment(view, slider));
    // Each step here moves by 10 on the 0 to 100 range. The second reaches 20 because it starts
    // from the announced 10.
    EXPECT_EQ(model->value.get(), 20);
    EXPECT_TRUE(ui::decrement(view, slider));
    // Three accepted steps give three complete edits, each closed before the next one opens.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 10)", "endEditing", "startEditing",
                                      "setValue(Test.slider, 20)", "endEditing", "startEditing", "setValue(Test.slider, 10)",
                                      "endEditing"}));
    EXPECT_EQ(ui::testing::dumpAccessibilityTree(view), "slider value=\"10\"\n");
}

} // namespace
