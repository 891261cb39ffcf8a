/*
 * Checks the path between five integer sliders and the envelope drawn from them, in both
 * directions. Host values pass through an interactor into each slider model, and the builder turns
 * the models into points whose coordinates read and write those models. An edit on a point then
 * travels back through the same interactor and shows up in the host's recorded calls. The last
 * test does this with real drags on the view. The fixture's base also checks, when it is
 * destroyed, that the host's edits balance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SynthTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "editors/synths/envelope/TWEnvelopeValuesBuilder.hpp"
#include "editors/synths/envelope/TWEnvelopeView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace synth_test;
using ZRVistaformControls::EnvelopeCurve;
using ZRVistaformControls::EnvelopeValue;
using Slider = TWGenericSliderViewModel<std::int64_t>;
using Interactor = TWGenericSliderInteractor<std::int64_t>;
namespace t = ui::testing;

// Five sliders bound to the host as the envelope factory binds them.
struct EnvelopeHost : HostedSynth {
    // The list order fixes the index of each model: attack, attack curve, hold, decay, decay
    // curve. points() and the view pass them on by index, so reordering this list would swap
    // parameters. The refresh brings the declared values into the models, and only afterwards is
    // the call record cleared.
    EnvelopeHost() {
        for (const auto& [id, value] : std::vector<std::pair<std::string, std::int64_t>>{
                 {"attack", 10}, {"attackCurve", 25}, {"hold", 20}, {"decay", 30}, {"decayCurve", -15}}) {
            // Curves run from -100 to 100 and times from 0 to 100, told apart by the end of the
            // ID. A new curve parameter must therefore end in "Curve" to get a negative half.
            host->declareInteger(id, id.ends_with("Curve") ? -100 : 0, 100, value);
            auto model = Slider::make();
            interactors.push_back(Interactor::make(host, model, id));
            dispatcher->register_(interactors.back());
            models.push_back(model);
        }
        refresh();
        host->clearCalls();
    }
    std::vector<EnvelopeValue> points() const {
        return TWEnvelopeValuesBuilder<std::int64_t>::makeEnvelopeValues(models[0], models[1], models[2], models[3], models[4]);
    }
    std::vector<std::shared_ptr<Slider>> models;
    std::vector<std::shared_ptr<Interactor>> interactors;
};

TEST(TWEnvelopeValuesBuilder, MakesAttackHoldAndDecayFromTheHostsValues) {
    EnvelopeHost e;
    const auto points = e.points();
    // This must stop the test on failure, because the loop below indexes three points without
    // checking.
    ASSERT_EQ(points.size(), 3U);
    struct Expected {
        double x, y;
        std::optional<double> curve;
    };
    // The attack curve is stored as 25 and shown as -25, while the decay curve stays at -15. Hold
    // has no curve at all. The heights 1, 1 and 0 are constants of the shape, not host values.
    const Expected expected[] = {{10, 1, -25}, {20, 1, std::nullopt}, {30, 0, -15}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = points[i];
        EXPECT_EQ(p.xValue.value.get(), expected[i].x);
        EXPECT_EQ(p.yValue.value.get(), expected[i].y);
        EXPECT_EQ(p.xValue.range, (ZRVistaformControls::ClosedRange<double>{0, 100}));
        EXPECT_EQ(p.editDirections, ui::Axes::both);
        EXPECT_EQ(p.segmentWidth, ZRVistaformControls::SegmentWidth::proportional);
        EXPECT_TRUE(p.showHandle);
        ASSERT_EQ(p.curve.has_value(), expected[i].curve.has_value());
        if (p.curve) {
            EXPECT_EQ(p.curve->kind, EnvelopeCurve::Kind::plain);
            EXPECT_EQ(p.curve->value.value.get(), *expected[i].curve) << "the attack curve shows negated";
            EXPECT_EQ(p.curve->value.range, (ZRVistaformControls::ClosedRange<double>{-100, 100})) << "the range is not negated";
        }
    }
    EXPECT_TRUE(std::isinf(points[0].yValue.neutralValue) && points[0].yValue.neutralValue < 0);
}

TEST(TWEnvelopeValuesBuilder, WritesEachDraggedCoordinateAsOneHostEdit) {
    struct Case {
        const char* name;
        std::function<const ZRVistaformControls::ValueConfiguration&(const std::vector<EnvelopeValue>&)> coordinate;
        // Dragged values are cut toward zero when they become integers: 12.7 gives 12, and -12.7
        // gives -12, where rounding down would give -13. The attack curve is negated on the way
        // back, so -40 is written as 40.
        double dragged;
        std::string written;
    };
    const Case cases[] = {
        {"attack curve, shown negated", [](const auto& p) -> const auto& { return p[0].curve->value; }, -40, "setValue(attackCurve, 40)"},
        {"decay, truncated", [](const auto& p) -> const auto& { return p[2].xValue; }, 12.7, "setValue(decay, 12)"},
        {"decay curve, as it is", [](const auto& p) -> const auto& { return p[2].curve->value; }, -12.7, "setValue(decayCurve, -12)"},
        {"hold", [](const auto& p) -> const auto& { return p[1].xValue; }, 55, "setValue(hold, 55)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case keeps the recorded calls of one drag apart from the next.
        EnvelopeHost e;
        const auto points = e.points();
        const auto& coordinate = c.coordinate(points);
        // The order is that of a real drag: begin, set, finish. The host must see exactly one edit
        // around exactly one write.
        coordinate.onEditingChanged(true);
        coordinate.value.set(c.dragged);
        coordinate.onEditingChanged(false);
        EXPECT_EQ(e.host->calls(), (Calls{"startEditing", c.written, "endEditing"}));
    }
    EnvelopeHost e;
    const auto points = e.points();
    points[0].yValue.value.set(0.5);
    // The edit is begun and never ended. If the height passed this on, the call would be recorded
    // here and the fixture would also report an unbalanced edit.
    points[0].yValue.onEditingChanged(true);
    EXPECT_EQ(e.host->calls(), Calls{}) << "the height is constant";
}

TEST(TWEnvelopeValuesBuilder, TheSlidesPointEditsOnlyItsCurveWhoseKindFollowsTheFlag) {
    EnvelopeHost e;
    for (bool sCurve : {false, true}) {
        SCOPED_TRACE(sCurve);
        // This uses the same attack curve model as the envelope, but here its 25 is shown as 25,
        // without the change of sign.
        const auto points = TWEnvelopeValuesBuilder<std::int64_t>::makeSlidesEnvelopeValues(e.models[1], sCurve);
        ASSERT_EQ(points.size(), 1U);
        const auto& p = points[0];
        EXPECT_EQ(p.xValue.value.get(), 1);
        EXPECT_EQ(p.yValue.value.get(), 1);
        EXPECT_EQ(p.editDirections, ui::Axes::none);
        EXPECT_FALSE(p.showHandle);
        ASSERT_TRUE(p.curve);
        EXPECT_EQ(p.curve->kind, sCurve ? EnvelopeCurve::Kind::sCurve : EnvelopeCurve::Kind::plain);
        EXPECT_EQ(p.curve->value.value.get(), 25) << "the same amount either way";
    }
}

TEST(TWValueConfigurationBuilder, GivesAValidRangeWhenTheHostsBoundsAreReversed) {
    const auto model = Slider::make(5, 0, 100);
    // The bounds are overwritten after construction to put the larger one first. The builder has
    // to sort them, so 80 and 20 become the range 20 to 80.
    model->minValue = 80;
    model->maxValue = 20;
    const auto configuration = TWValueConfigurationBuilder<std::int64_t>::makeConfiguration(model);
    EXPECT_EQ(configuration.range, (ZRVistaformControls::ClosedRange<double>{20, 80}));
}

TEST(TWValueConfigurationBuilder, ShowsTheViewModelsDefaultsBeforeTheHostAnswers) {
    const auto model = Slider::make();
    // One unbound model stands in all five places. Its default of 0 must be enough to make the
    // points and to lay out the view, down to the last handle.
    const auto points = TWEnvelopeValuesBuilder<std::int64_t>::makeEnvelopeValues(model, model, model, model, model);
    ui::ViewHost window(ui::View(TWEnvelopeView<std::int64_t>{model, model, model, model, model}), {300, 120});
    EXPECT_EQ(points[0].xValue.value.get(), 0);
    EXPECT_TRUE(t::findByIdentifier(window, "envelopePoint2"));
}

TEST(TWEnvelopeView, DraggingThePointsAndCurveHandlesEditsTheHost) {
    struct Case {
        const char* handle;
        ui::Point by;
        const char* parameter;
    };
    const Case cases[] = {{"envelopePoint2", {-30, 0}, "decay"}, {"envelopePoint0", {20, 0}, "attack"}, {"envelopeCurveHandle2", {0, -20}, "decayCurve"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        EnvelopeHost e;
        ui::ViewHost window(ui::View(TWEnvelopeView<std::int64_t>{e.models[0], e.models[1], e.models[2], e.models[3], e.models[4]}), {317, 120});
        const auto handle = t::findByIdentifier(window, c.handle);
        ASSERT_TRUE(handle);
        const ui::Rect frame = handle->frame();
        const ui::Point centre{frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
        ASSERT_TRUE(t::drag(window, handle, centre, {centre.x + c.by.x, centre.y + c.by.y}));
        const auto& calls = e.host->calls();
        ASSERT_GE(calls.size(), 3U);
        EXPECT_EQ(calls.front(), "startEditing");
        EXPECT_EQ(calls.back(), "endEditing");
        // The first and last calls are the edit's start and end, so the loop covers only the
        // writes between them. Values are not compared, since they depend on how points on screen
        // scale to the parameter. The comma in the prefix matters: without it, "decay" would also
        // accept writes to "decayCurve".
        for (std::size_t i = 1; i + 1 < calls.size(); ++i) EXPECT_TRUE(calls[i].starts_with(std::string("setValue(") + c.parameter + ",")) << calls[i];
    }
}

} // namespace
