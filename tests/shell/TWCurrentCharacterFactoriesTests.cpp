// What the root editor shows of a pair: the page area and the header's sliders.
#include <gtest/gtest.h>

#include <functional>

#include "manual_pattern/TWManualModeContainer.hpp"
#include "shell/CharacterFactoriesTestSupport.hpp"
#include "ui/AccessibilityTree.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace shell_test;
using enum TWEditorPage;
namespace t = ui::testing;
using F = TWCharacterFactoryFactory;
using Request = std::function<TWCurrentCharacterFactories(F&)>;

// The slider labels the accessibility tree speaks.
std::vector<std::string> spokenSliders(const ui::ViewHost& host) {
    std::vector<std::string> labels;
    // A std::function, because the lambda calls itself for the children and needs a name that it
    // can capture by reference.
    std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
        for (const auto& element : elements) {
            // A slider without a label is recorded as an empty string, not skipped, so it shows up
            // as a mismatch in the comparison.
            if (element.role == ui::AccessibilityRole::slider) labels.push_back(element.properties.label.value_or(""));
            // Children follow their parent, which keeps the labels in the order of the tree. The
            // expected lists depend on that order.
            walk(element.children);
        }
    };
    walk(t::accessibilityTree(host.root()));
    return labels;
}

TEST(TWCurrentCharacterFactories, HeaderSlidersByKind) {
    // Each request converts the result of one factory method to the common
    // TWCurrentCharacterFactories, so one loop can serve every kind. Most kinds give two sliders;
    // the pad player has Intensity alone, and the modulated pad has Amount in place of Intensity.
    const struct {
        const char* name;
        Request request;
        std::vector<std::string> sliders;
    } cases[] = {
        {"acoustic drummer", [](F& f) { return TWCurrentCharacterFactories(f.makeAcousticDrummerFactories()); },
         {"Complexity", "Intensity"}},
        {"percussion", [](F& f) { return TWCurrentCharacterFactories(f.makePercussionFactories()); },
         {"Complexity", "Intensity"}},
        {"electric bass", [](F& f) { return TWCurrentCharacterFactories(f.makeElectricBassFactories()); },
         {"Complexity", "Intensity"}},
        {"pad player", [](F& f) { return TWCurrentCharacterFactories(f.makePadPlayerFactories()); }, {"Intensity"}},
        {"synth step bass", [](F& f) { return TWCurrentCharacterFactories(f.makeSynthStepBassFactories()); },
         {"Complexity", "Intensity"}},
        {"synth chord stabs", [](F& f) { return TWCurrentCharacterFactories(f.makeSynthChordStabsFactories()); },
         {"Complexity", "Intensity"}},
        {"synth modulated pad", [](F& f) { return TWCurrentCharacterFactories(f.makeSynthModulatedPadFactories()); },
         {"Complexity", "Amount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so no kind sees state left by the one before.
        SwitchFixture f;
        const auto factories = c.request(*f.factoryFactory);
        ui::ViewHost window(factories.makeComplexityIntensityView(), {600, 200});
        // Compares the whole list, so an extra, missing or reordered slider fails, and the dumped
        // tree shows what was found instead.
        EXPECT_EQ(spokenSliders(window), c.sliders) << t::dumpAccessibilityTree(window);
    }
}

// Which of the shared pages the area shows: "generic", "manual" or "" (an empty slot).
std::string shownPage(const ui::ViewHost& window) {
    // Looks for the types of the two shared views in the tree. An empty result says that neither
    // was found, so a page with other content would also give "".
    if (t::findByType<TWManualModeContainerView>(window)) return "manual";
    if (t::findByType<TWDemoParameterListView>(window)) return "generic";
    return "";
}

TEST(TWCurrentCharacterFactories, ThePageAreaShowsTheSharedPagesInTheKindsSlots) {
    // Each row lists the pages offered for the kind along with what should appear on them. A page
    // left out, such as manual for percussion and the pad player, is neither offered nor visited.
    const struct {
        const char* name;
        Request request;
        std::vector<std::pair<TWEditorPage, std::string>> shown;
    } cases[] = {
        {"electronic drummer", [](F& f) { return TWCurrentCharacterFactories(f.makeElectronicDrummerFactories()); },
         {{main, ""}, {details, ""}, {manual, "manual"}, {generic, "generic"}}},
        {"percussion", [](F& f) { return TWCurrentCharacterFactories(f.makePercussionFactories()); },
         {{main, ""}, {details, ""}, {generic, "generic"}}},
        {"pad player", [](F& f) { return TWCurrentCharacterFactories(f.makePadPlayerFactories()); },
         {{main, ""}, {generic, "generic"}}},
        {"synth sub bass", [](F& f) { return TWCurrentCharacterFactories(f.makeSynthSubBassFactories()); },
         {{main, ""}, {details, ""}, {slides, ""}, {lfo, ""}, {manual, "manual"}, {generic, "generic"}}},
        {"synth chord stabs", [](F& f) { return TWCurrentCharacterFactories(f.makeSynthChordStabsFactories()); },
         {{main, ""}, {details, ""}, {lfo, ""}, {manual, "manual"}, {generic, "generic"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchFixture f;
        // The offered pages are taken from the row itself, so the picker's items and the
        // expectations cannot drift apart.
        std::vector<TWEditorPage> offered;
        for (const auto& entry : c.shown) offered.push_back(entry.first);
        f.pickerViewModel->items.set(offered);
        const auto factories = c.request(*f.factoryFactory);
        ui::ViewHost window(factories.makeEditorAreaView(), {800, 400});
        // One window goes through all the pages of the row, so this also checks that the area
        // swaps its content. A manual view left behind would be noticed on the generic page that
        // follows, as shownPage() looks for manual first.
        for (const auto& [page, expected] : c.shown) {
            f.pickerViewModel->selectedPage.set(page);
            // Rebuilds the tree after the page is selected; inspecting it earlier could still find
            // the page before.
            window.update();
            EXPECT_EQ(shownPage(window), expected) << accessibilityIdentifier(page);
        }
    }
}

} // namespace
