// The horizontal slider groups over a slider interactor and the sample host: what a drag, a cut
// drag and a reset send to the host, what the row shows, what assistive technologies read, and
// the colours and looks the builders choose.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/sliders/TWHorizontalSliderGroup.hpp"
#include "controls/sliders/TWHorizontalSliderView.hpp"
#include "controls/sliders/TWHorizontalValueSliderStyle.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DefaultValueSliderStyles.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/ValueSlider.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Both builders are bound to this one parameter, so the note length tests also expect
// Test.lowestNote in the host's calls.
const std::string kParameter = "Test.lowestNote";
using ViewModel = TWGenericSliderViewModel<double>;

enum class Builder { lowestNote, noteLength };

// Joins the sample host, an interactor and one of the two groups in a window. A pointer event in
// the window reaches the host through the view model and the interactor, and the host's
// announcement brings the value back the same way.
struct GroupFixture : HostedBinding {
    explicit GroupFixture(Builder builder = Builder::lowestNote, TWValueRange range = {0.0, 100.0, 0.0, 40.0}, double stored = 60) {
        // The range and the value are in the host before the interactor is made and setUp runs,
        // and the window comes last, so tests can read the stored value from the row without an
        // update. The fourth number of the range is the default that a reset writes, 40 unless a
        // test says otherwise.
        host->setRange(kParameter, range);
        host->store(kParameter, stored);
        interactor = registered(TWGenericSliderInteractor<double>::make(host, viewModel, kParameter));
        setUp();
        window = std::make_unique<ui::ViewHost>(group(builder), ui::Size{204, 120});
    }
    // The generation becomes the view's identity. Setting a root with the same number continues
    // the existing view, while another number makes it a new one, which is how the cut drag test
    // tells a rebuild from a replacement.
    ui::View group(Builder builder, int generation = 0) const {
        auto view = builder == Builder::lowestNote
                        ? TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", viewModel, "lowestNote", "BDE_300_LowestNote")
                        : TWHorizontalSliderGroup::makeNoteLengthSlider("Note Length", viewModel, "noteLength", "BDE_301_NoteLength");
        return std::move(view).id(generation);
    }
    // Looks in the window's present tree at each call, so the result follows a rebuild and is null
    // once the group has been removed.
    ui::NodePtr slider() const { return t::findByType<vf::ValueSlider>(*window); }
    // The window point of a value on the 204-point slider: 200 points beside its 4-point bar.
    ui::Point at(double value) const {
        const auto frame = slider()->contentFrame();
        // The 2 is half the bar's width and each unit of value takes 2 points, so 25 lies 2 + 50 =
        // 52 points from the slider's left edge. The factor fits a range of 0 to 100; with other
        // ranges the result is just a place on the track.
        return {frame.origin.x + 2 + value * 2, frame.origin.y + frame.size.height / 2};
    }
    std::size_t calls(const std::string& call) const {
        return static_cast<std::size_t>(std::count(host->calls().begin(), host->calls().end(), call));
    }

    std::shared_ptr<ViewModel> viewModel = ViewModel::make();
    std::shared_ptr<TWGenericSliderInteractor<double>> interactor;
    // Declared last and therefore destroyed first, while the interactor and the view model that
    // its view uses still exist.
    std::unique_ptr<ui::ViewHost> window;
};

TEST(TWHorizontalSliderGroup, ADragIsOneHostEditAndTheViewModelMovesOnlyWithTheHostsAnswer) {
    GroupFixture f;
    // Holding back the announcements separates what the view sends from what comes back. Were they
    // delivered at once, a view that wrote to the view model itself would look the same as one
    // that waits for the host.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    t::mouseDown(*f.window, f.at(25));
    t::moveMouse(*f.window, f.at(30));
    EXPECT_EQ(f.viewModel->value.get(), 60) << "the view wrote nothing itself";
    t::moveMouse(*f.window, f.at(75));
    t::mouseUp(*f.window, f.at(75));
    // The press itself already writes 25, before any movement, and each later point adds one write
    // inside the same edit.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "setValue(Test.lowestNote, 75)", "endEditing"}));
    f.host->flushAnnouncements();
    // The flush changes the view model; the text and the bar are read after the window has been
    // brought up to date with it. With 60 as C3, 75 is fifteen semitones higher: D#4.
    f.window->update();
    EXPECT_EQ(f.viewModel->value.get(), 75);
    EXPECT_TRUE(t::findByText(*f.window, "D#4"));
    // The frame's origin is the bar's leading edge, so 75 stands at 75 * 2 = 150 without the half
    // width that a pointer position includes.
    const auto bar = t::findByType<ui::ShapeView>(t::findByType<TWSliderHandle>(*f.window));
    EXPECT_EQ(bar->contentFrame().origin.x - f.slider()->contentFrame().origin.x, 150) << "the handle stands at the host's value";
}

TEST(TWHorizontalSliderGroup, ADragCutByARebuildOrARemovalIsStillExactlyOneEdit) {
    struct Case {
        std::string name;
        // Runs between the move to 30 and the move to 80, while the button is still down.
        std::function<void(GroupFixture&)> cut;
        Calls expected;
    };
    // A drag outlives a rebuild under the same identity and a re-read of the values, so 80 is
    // still written. A new identity, a removal or a second press ends the edit at 30, and the rest
    // of the movement writes nothing. The second press at 10 adds no write of its own either.
    const std::vector<Case> cases{
        {"rebuilt as the same view", [](GroupFixture& f) { f.window->setRoot(f.group(Builder::lowestNote)); },
         {"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "setValue(Test.lowestNote, 80)", "endEditing"}},
        {"replaced by a new view", [](GroupFixture& f) { f.window->setRoot(f.group(Builder::lowestNote, 1)); },
         {"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "endEditing"}},
        {"removed", [](GroupFixture& f) { f.window->setRoot(ui::Text("gone")); }, {"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "endEditing"}},
        {"all values re-read", [](GroupFixture& f) { f.dispatcher->dispatchAllValuesDidChange(); },
         {"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "setValue(Test.lowestNote, 80)", "endEditing"}},
        {"a second press", [](GroupFixture& f) { t::mouseDown(*f.window, f.at(10)); t::mouseUp(*f.window, f.at(10)); },
         {"startEditing", "setValue(Test.lowestNote, 25)", "setValue(Test.lowestNote, 30)", "endEditing"}},
    };
    for (const auto& c : cases) {
        GroupFixture f;
        // Both points are worked out before the cut, because after a removal there is no slider
        // left to measure.
        const ui::Point start = f.at(25);
        const ui::Point end = f.at(80);
        t::mouseDown(*f.window, start);
        t::moveMouse(*f.window, f.at(30));
        c.cut(f);
        t::moveMouse(*f.window, end);
        t::mouseUp(*f.window, end);
        EXPECT_EQ(f.host->calls(), c.expected) << c.name;
        // The depth must be back at zero too, so that no edit stays open in the host after the
        // pointer is released.
        EXPECT_EQ(f.host->editDepth(), 0) << c.name;
    }
}

TEST(TWHorizontalSliderGroup, IsOneElementNamedByItsLabelWithTheSpokenValueAndItsIdentifierParameter) {
    // 61 is a note with a sharp, which makes the spoken form differ from the shown one: C sharp3
    // is read where the row shows C#3.
    GroupFixture f(Builder::lowestNote, {0.0, 100.0, 0.0, 40.0}, 61);
    const auto tree = t::accessibilityTree(f.window->root());
    ASSERT_EQ(tree.size(), 1u) << t::dumpAccessibilityTree(*f.window);
    const auto& element = tree.front();
    EXPECT_EQ(element.properties.label, "Lowest Note");
    EXPECT_EQ(element.properties.value, "C sharp3");
    EXPECT_TRUE(element.children.empty()) << "the row of texts is not read by itself";
    EXPECT_TRUE(element.isAdjustable);
    // Stepping up and down is covered by the element being adjustable and is not listed here, so
    // the reset stands alone among the named actions.
    EXPECT_EQ(element.properties.actions.size(), 1u);
    EXPECT_EQ(element.properties.actions.front().name, "Reset Value");
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(*f.window, "lowestNote"), "value"), "C sharp3");
    EXPECT_EQ(element.properties.helpIdentifier, "BDE_300_LowestNote");
    // Read from the slider's own node, not from the combined element that the tree gives for the
    // whole group.
    const auto slider = t::accessibility(f.slider());
    EXPECT_EQ(slider.identifier, "lowestNote");
    // Traits are a set of flags; masking with one flag and comparing with none tests for it
    // whatever else is set.
    EXPECT_TRUE((slider.traits & ui::AccessibilityTraits::updatesFrequently) != ui::AccessibilityTraits::none);
}

TEST(TWHorizontalSliderGroup, TheResetActionIsACompleteEditAlsoAtTheDefault) {
    // From 70 the reset changes the value; from 40 it is already the default, and the same three
    // calls must still reach the host.
    for (const double stored : {70.0, 40.0}) {
        GroupFixture f(Builder::noteLength, {0.0, 100.0, 0.0, 40.0}, stored);
        const auto tree = t::accessibilityTree(f.window->root());
        ASSERT_EQ(tree.size(), 1u);
        ASSERT_TRUE(ui::performAccessibilityAction(*f.window, tree.front(), "Reset Value"));
        EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lowestNote, 40)", "endEditing"})) << stored;
    }
}

TEST(TWHorizontalSliderGroup, TheMidiNoteRowShowsTheTruncatedNoteAtTheTrailingEdge8PointsAboveTheSlider) {
    // 60.9 tells truncation from rounding: truncated it is 60, C3, while rounded it would be 61,
    // C#3.
    GroupFixture f(Builder::lowestNote, {0.0, 127.0, 0.0, 40.0}, 60.9);
    const auto label = t::findByText(*f.window, "Lowest Note");
    const auto value = t::findByText(*f.window, "C3");
    ASSERT_TRUE(label);
    ASSERT_TRUE(value);
    EXPECT_EQ(label->frame().origin.x, 0);
    // The right edge of the value's text meets the window's width of 204, while the label starts
    // at 0.
    EXPECT_DOUBLE_EQ(value->frame().origin.x + value->frame().size.width, 204);
    const auto captions = t::findAllByType<TWEditorControlLabelView>(*f.window);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0]->as<TWEditorControlLabelView>()->color, TWColors::controlLabel());
    EXPECT_EQ(captions[1]->as<TWEditorControlLabelView>()->color, TWColors::yellow());
    // The two texts may differ in height or position, so the gap is measured from whichever
    // reaches lower.
    const double rowBottom = std::max(label->frame().origin.y + label->frame().size.height, value->frame().origin.y + value->frame().size.height);
    EXPECT_DOUBLE_EQ(f.slider()->contentFrame().origin.y - rowBottom, 8);
}

// The host's value is not bounded by its range: the row names whatever whole note it truncates to.
TEST(TWHorizontalSliderGroup, TheMidiNoteRowNamesTheValueTruncatedTowardZeroAlsoOutsideTheNoteRange) {
    // The names fit whole-number division by 12 that truncates toward zero: the quotient less 2 is
    // the octave and the remainder picks the name. 127 gives 10 and 7, hence G8. -1 gives 0 and
    // -1, a remainder without a name, hence ?-2, while -12 gives -1 and 0, hence C-3. Values
    // beyond the 64-bit range stop at its ends: the largest integer leaves remainder 7, a G, and
    // the smallest leaves -8, a question mark.
    const struct {
        double stored;
        const char* shown;
        const char* spoken;
    } cases[] = {
        {0, "C-2", "C-2"},
        {0.9, "C-2", "C-2"},
        {-0.9, "C-2", "C-2"}, // toward zero, not down to -1
        {-1, "?-2", "?-2"},
        {-11.5, "?-2", "?-2"},
        {-12.5, "C-3", "C-3"},
        {61.99, "C#3", "C sharp3"},
        {127.5, "G8", "G8"},
        {128, "G#8", "G sharp8"},
        {1e300, "G768614336404564648", "G768614336404564648"}, // the integer range's end
        {-1e300, "?-768614336404564652", "?-768614336404564652"},
    };
    for (const auto& c : cases) {
        // Adds the stored value to a failure's message, since the checks below are the same for
        // each row.
        SCOPED_TRACE(c.stored);
        GroupFixture f(Builder::lowestNote, {0.0, 127.0, 0.0, 40.0}, c.stored);
        EXPECT_TRUE(t::findByText(*f.window, c.shown)) << t::dumpTree(*f.window);
        const auto tree = t::accessibilityTree(f.window->root());
        ASSERT_EQ(tree.size(), 1u);
        EXPECT_EQ(tree.front().properties.value, c.spoken);
    }
}

TEST(TWHorizontalSliderGroup, TheMidiNoteSliderIsTheFlatTrackInTheNoteColoursAndTheNoteLengthTheLibrarysLook) {
    GroupFixture lowest(Builder::lowestNote);
    const auto track = t::findByType<TWSliderTrack>(*lowest.window);
    const auto handle = t::findByType<TWSliderHandle>(*lowest.window);
    ASSERT_TRUE(track);
    ASSERT_TRUE(handle);
    const auto& groove = *t::findByType<ui::ShapeView>(track)->as<ui::ShapeView>();
    EXPECT_EQ(std::get<ui::Color>(groove.fill->value), TWColors::Slider::track());
    EXPECT_EQ(groove.fill->shadow->color, TWColors::Slider::trackShadow());
    const auto& bar = *t::findByType<ui::ShapeView>(handle)->as<ui::ShapeView>();
    EXPECT_EQ(std::get<ui::Color>(bar.fill->value), TWColors::Slider::fill());
    // Taken from the environment at the track, so this is the colour set that the drawing pieces
    // actually receive.
    const auto colors = track->environment().get<vf::SliderColorsKey>();
    EXPECT_EQ(colors->trackFill(), TWColors::Slider::fillLight());
    // These parts of the library's look must be fully transparent, which leaves the track, its
    // fill and the bar as a flat drawing.
    for (const auto& clear : {colors->indicator(), colors->borderTop(), colors->borderBottom(), colors->fillTop(), colors->fillBottom(),
                              colors->handleShadow()}) {
        EXPECT_EQ(clear, ui::Color::clear());
    }
    EXPECT_EQ(colors->tickmark(), vf::DefaultSliderColors{}.tickmark()) << "the library's own where the set says nothing";
    EXPECT_EQ(lowest.slider()->contentFrame().size.height, 30);

    GroupFixture length(Builder::noteLength);
    EXPECT_FALSE(t::findByType<TWSliderTrack>(*length.window));
    const auto style = length.slider()->environment().get<vf::ValueSliderStyleKey>();
    // The cast gives null for any other style, so the check fails cleanly before the type is read.
    // The style variable keeps the object alive meanwhile.
    const auto* library = dynamic_cast<const vf::DefaultHorizontalValueSliderStyle*>(style.get());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->type, vf::SliderType::regular);
    const auto standard = length.slider()->environment().get<vf::SliderColorsKey>();
    EXPECT_TRUE(dynamic_cast<const TWSliderColorsDeskora*>(standard.get()));
    EXPECT_EQ(standard->trackFill(), TWSliderColorsDeskora(1).trackFill());
    // The note length is shown as a plain number; the lowest note builder would show C3 for the
    // same value.
    EXPECT_TRUE(t::findByText(*length.window, "60"));
}

TEST(TWHorizontalSliderGroup, AnAssistiveIncrementIsOneEdit) {
    GroupFixture f(Builder::noteLength, {0.0, 100.0, 0.0, 40.0}, 60);
    const auto tree = t::accessibilityTree(f.window->root());
    ASSERT_EQ(tree.size(), 1u);
    // The step on 0 to 100 is 10, so 60 becomes 70, and it is wrapped in its own start and end
    // just as a drag is.
    ASSERT_TRUE(ui::increment(*f.window, tree.front()));
    // The platform slider steps by a tenth of the range.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lowestNote, 70)", "endEditing"}));
}

TEST(TWHorizontalSliderGroup, AReversedRangeFromTheHostCollapsesToItsMinimum) {
    // The minimum of 40 lies above the maximum of 10. Wherever the pointer goes, the slider can
    // yield nothing but 40, and the movement after the press adds no second write.
    GroupFixture f(Builder::noteLength, {40.0, 10.0, std::nullopt, std::nullopt}, 25);
    t::dragFrom(*f.window, f.at(10), f.at(90));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lowestNote, 40)", "endEditing"}));
}

} // namespace
