/*
 * Checks string bindings that let a text field show and edit a slider's value. Reading formats the
 * view model's current value; writing parses the text and sends a setValue action, or nothing if
 * the text is not accepted. The whole-number, decimal and read-only bindings differ in format and
 * in how strictly they parse. The last test joins a binding to a slider interactor and follows
 * typed text to the host and back through its announcement.
 */
#include <gtest/gtest.h>

#include <limits>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWScrubberStringBindingFactory.hpp"

namespace {

using namespace binding_test;
namespace Factory = TWScrubberStringBindingFactory;

template <class T>
struct RecordingSlider {
    using Action = typename TWGenericSliderViewModel<T>::SliderAction;
    RecordingSlider() {
        // Actions are recorded and not applied, so typing leaves the value as it was. The lambda
        // holds this object's address, so the object must not be moved.
        viewModel->sliderAction = [this](const Action& action) { actions.push_back(action); };
    }
    std::shared_ptr<TWGenericSliderViewModel<T>> viewModel = TWGenericSliderViewModel<T>::make();
    std::vector<Action> actions;
};

TEST(TWScrubberStringBindingFactory, IntegerBindingShowsWholeNumbers) {
    RecordingSlider<double> real;
    auto binding = Factory::makeBinding(real.viewModel);
    struct Shown {
        double value;
        const char* text;
    };
    // Halves go to the even neighbour: 12.5 shows 12 and 13.5 shows 14. Thousands are not grouped,
    // and a NaN gives empty text.
    for (const Shown& s : {Shown{42, "42"}, Shown{12.5, "12"}, Shown{13.5, "14"}, Shown{1234, "1234"},
                           Shown{std::numeric_limits<double>::quiet_NaN(), ""}}) {
        // The binding was made once before the loop, so each get() has to read the current value
        // afresh.
        real.viewModel->value.set(s.value);
        EXPECT_EQ(binding.get(), s.text) << s.value;
    }
}

struct TypedCase {
    const char* text;
    std::optional<std::int64_t> sent;
};

class IntegerBindingTyping : public ::testing::TestWithParam<TypedCase> {};

TEST_P(IntegerBindingTyping, SendsTheLeadingInteger) {
    const auto& c = GetParam();
    RecordingSlider<std::int64_t> integer;
    RecordingSlider<double> real;
    // The same text goes to an integer and a real slider, and both must send the same whole
    // number.
    Factory::makeBinding(integer.viewModel).set(c.text);
    Factory::makeBinding(real.viewModel).set(c.text);
    if (!c.sent) {
        EXPECT_TRUE(integer.actions.empty());
        EXPECT_TRUE(real.actions.empty());
        return;
    }
    EXPECT_EQ(integer.actions, std::vector{RecordingSlider<std::int64_t>::Action::setValue(*c.sent)});
    EXPECT_EQ(real.actions, std::vector{RecordingSlider<double>::Action::setValue(static_cast<double>(*c.sent))});
}

// Parsing skips a leading space and stops at the first character that cannot continue the integer:
// "3.9" gives 3, and "0x10" gives 0 because it stops at the x. Text without a leading number sends
// nothing, not a zero.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerBindingTyping,
                         ::testing::Values(TypedCase{"42abc", 42}, TypedCase{" 7", 7}, TypedCase{"-5", -5},
                                           TypedCase{"3.9", 3}, TypedCase{"abc", std::nullopt},
                                           TypedCase{"", std::nullopt}, TypedCase{"0x10", 0}));

TEST(TWScrubberStringBindingFactory, DecimalBindingShowsTwoFractionDigitsWithGrouping) {
    RecordingSlider<double> slider;
    auto binding = Factory::makeDecimalBinding(slider.viewModel, TWValueTransformerIdentity<double>::makeDefault());
    struct Shown {
        double value;
        const char* text;
    };
    // 0.125 lies exactly between two results and goes to the even digit, 0.12. Here, unlike in the
    // whole-number binding, thousands are grouped.
    for (const Shown& s : {Shown{0.5, "0.50"}, Shown{1234.5, "1,234.50"}, Shown{0.125, "0.12"}, Shown{-2, "-2.00"}}) {
        slider.viewModel->value.set(s.value);
        EXPECT_EQ(binding.get(), s.text) << s.value;
    }
}

TEST(TWScrubberStringBindingFactory, DecimalBindingGoesThroughTheTransformer) {
    RecordingSlider<double> slider;
    // The transformer maps 0 to 1 onto 0 to 100, so 0.25 shows as 25.00, and typed text takes the
    // inverse way: 50 is sent as 0.5.
    auto binding = Factory::makeDecimalBinding(
        slider.viewModel, std::make_shared<const TWValueTransformerPercent<double>>(0, 1, 0, 100));
    slider.viewModel->value.set(0.25);
    EXPECT_EQ(binding.get(), "25.00");
    binding.set("50");
    binding.set("12.5");
    binding.set("no number");
    // The whole text must be a number here: the trailing percent sign rejects the input, where the
    // whole-number binding would accept its leading part. NaN is refused too, so just two actions
    // remain.
    binding.set("12.5 %");
    binding.set("NaN");
    EXPECT_EQ(slider.actions, (std::vector{RecordingSlider<double>::Action::setValue(0.5),
                                           RecordingSlider<double>::Action::setValue(0.125)}));
}

TEST(TWScrubberStringBindingFactory, ReadOnlyBindingShowsDurationNames) {
    RecordingSlider<double> slider;
    auto binding = Factory::makeReadOnlyBinding(slider.viewModel);
    struct Shown {
        double value;
        const char* text;
    };
    // The value is cut down to a whole number before the name is looked up, so 11.9 counts as 11.
    // 0 and 30 lie just outside the named values and give empty text, as does infinity, which has
    // no integer form.
    for (const Shown& s : {Shown{1, "16 Bars"}, Shown{11.9, "1 Bar"}, Shown{29, "1/64t"}, Shown{0, ""}, Shown{30, ""},
                           Shown{std::numeric_limits<double>::infinity(), ""}}) {
        slider.viewModel->value.set(s.value);
        EXPECT_EQ(binding.get(), s.text) << s.value;
    }
    binding.set("1");
    EXPECT_TRUE(slider.actions.empty());
}

TEST(TWScrubberStringBindingFactory, TypedTextReachesTheHostAsOneUnframedWrite) {
    HostedBinding f;
    auto model = TWGenericSliderViewModel<std::int64_t>::make();
    auto interactor = f.registered(TWGenericSliderInteractor<std::int64_t>::make(f.host, model, "LFO.phase"));
    f.setUp();
    auto binding = Factory::makeBinding(model);
    // The leading 90 is sent as a single write with no calls around it, and the announcement
    // brings it back into the view model.
    binding.set("90 degrees");
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.phase, 90)"});
    EXPECT_EQ(binding.get(), "90");
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    binding.set("45");
    // The write of 45 was not announced, so the text falls back to 90: the binding shows the view
    // model's value, not what was typed.
    EXPECT_EQ(binding.get(), "90");
}

} // namespace
