/*
 * Renders the headline, the sliders and the editor area of the root editor from one shared view
 * model and checks what each shows. The model holds an optional pair of character factories: with
 * none, all three views are empty, and setting a pair fills them. Tests make pairs through the
 * factory factory, set them on the model and call update() on the host before they inspect the
 * tree. Replacing a pair must also rebind the sliders, even when the kind stays the same.
 */
#include <gtest/gtest.h>

#include <functional>

#include "binding/TWMessageDispatcher.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "host/SampleHost.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWRootEditorInternalViews.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
namespace testing = ui::testing;
using Factories = TWCurrentCharacterFactories;

struct RootEditorParts : ::testing::Test {
    // Each view sits in a slot with an identifier of its own, so a test can find the place even
    // when the view inside renders nothing. All three read the same model, so one set() reaches
    // them together.
    ui::View parts() const {
        return ui::VStack({
            ui::View(TWComplexityIntensitySliderHeadlineInternalView{model}).accessibilityIdentifier("headlineSlot"),
            ui::View(TWComplexityAndIntensitySliderInternalView{model}).accessibilityIdentifier("slidersSlot"),
            ui::View(TWRootEditorInternalView{model}).accessibilityIdentifier("editorSlot"),
        });
    }
    // This is a plain substring search over the dumped tree, so an identifier passed here must not
    // also occur inside another identifier or a label.
    bool shows(const ui::ViewHost& host, const char* identifier) const {
        // A hidden control keeps its node but is not announced.
        return testing::dumpAccessibilityTree(host).find(identifier) != std::string::npos;
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pages = TWEditorAreaSegmentedControlViewModel::make({TWEditorPage::main});
    // Needs the host and the pages, and so has to stay below them.
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory =
        TWCharacterFactoryFactory::make(host, pages, std::make_shared<TWProductionMessageDispatcher>());
    std::shared_ptr<TWRootEditorViewModel> model = TWRootEditorViewModel::make();
};

TEST_F(RootEditorParts, WithoutAPairAllThreeAreEmpty) {
    ui::ViewHost shown(parts(), {800, 600});
    for (const char* slot : {"headlineSlot", "slidersSlot", "editorSlot"}) {
        // The slot itself is found; it is its list of texts that has to be empty.
        EXPECT_EQ(testing::texts(testing::findByIdentifier(shown, slot)), std::vector<std::string>{}) << slot;
    }
    EXPECT_FALSE(testing::findByType<TWEditorAreaView>(shown));
}

TEST_F(RootEditorParts, EachKindShowsItsSlidersAndOnlyTheModulatedPadAHeadline) {
    struct Row {
        const char* kind;
        // A function rather than a finished pair, so each pair is made only when its row is
        // reached.
        std::function<Factories()> make;
        bool complexity;
        bool intensity;
        bool headline;
    };
    auto& f = *factoryFactory;
    const Row rows[] = {
        {"acoustic drummer", [&] { return Factories(f.makeAcousticDrummerFactories()); }, true, true, false},
        {"electric bass", [&] { return Factories(f.makeElectricBassFactories()); }, true, true, false},
        {"pad player", [&] { return Factories(f.makePadPlayerFactories()); }, false, true, false},
        {"modulated pad", [&] { return Factories(f.makeSynthModulatedPadFactories()); }, true, true, true},
        {"chord stabs", [&] { return Factories(f.makeSynthChordStabsFactories()); }, true, true, false},
    };
    // One host runs through all rows, so each row after the first also tests the switch from the
    // kind before it. The complexity slider, for example, has to vanish for the pad player and
    // come back for the modulated pad.
    ui::ViewHost shown(parts(), {800, 600});
    for (const auto& row : rows) {
        model->currentCharacterFactories.set(row.make());
        shown.update();
        EXPECT_EQ(shows(shown, "complexitySlider"), row.complexity) << row.kind;
        EXPECT_EQ(shows(shown, "intensitySlider"), row.intensity) << row.kind;
        const auto headline = testing::texts(testing::findByIdentifier(shown, "headlineSlot"));
        // The whole list is compared, so a headline left over from the modulated pad would fail
        // the chord stabs row.
        EXPECT_EQ(headline, row.headline ? std::vector<std::string>{"Envelope"} : std::vector<std::string>{}) << row.kind;
        EXPECT_TRUE(testing::findByType<TWEditorAreaView>(shown)) << row.kind;
    }
}

TEST_F(RootEditorParts, TheHeadlineIsASemiboldControlLabel) {
    model->currentCharacterFactories.set(Factories(factoryFactory->makeSynthModulatedPadFactories()));
    ui::ViewHost shown(parts(), {800, 600});
    const auto text = testing::findByText(shown, "Envelope");
    ASSERT_TRUE(text);
    // The weight is looked up from the label view, not from the text node found above, which only
    // proves that the headline is there.
    const auto* weight = testing::modifier<ui::FontWeightModifier>(testing::findByType<TWEditorControlLabelView>(shown));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->weight, ui::FontWeight::semibold);
}

TEST_F(RootEditorParts, ANewPairOfTheSameKindRebindsTheSlidersToTheNewFactories) {
    auto first = factoryFactory->makeAcousticDrummerFactories();
    // The model gets a copy of the pair. The test keeps its own, so the old slider model can still
    // be changed after the switch.
    model->currentCharacterFactories.set(Factories(first));
    ui::ViewHost shown(parts(), {800, 600});
    auto second = factoryFactory->makeAcousticDrummerFactories();
    model->currentCharacterFactories.set(Factories(second));
    shown.update();
    // Looks the slider up again on each call, so the value comes from the current tree and not
    // from a node found before an update.
    const auto valueShown = [&] { return testing::accessibility(testing::findByIdentifier(shown, "complexitySlider")).value; };

    // Taken after the switch, so this is already the value of the second pair.
    const auto before = valueShown();
    first.second.commonViewFactory.factory->complexitySliderViewModel()->value.set(0.9);
    // Without this update the next check would pass even if the view were still bound to the old
    // pair.
    shown.update();
    EXPECT_EQ(valueShown(), before) << "the old pair's model is no longer shown";
    // The same number goes to the new pair's model, and this time the shown value has to move. The
    // check works only while 0.9 differs from the slider's starting value.
    second.second.commonViewFactory.factory->complexitySliderViewModel()->value.set(0.9);
    shown.update();
    EXPECT_NE(valueShown(), before);
}

} // namespace
