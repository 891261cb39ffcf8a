/*
 * Turns the current player's case into the views the editor shows. Both methods visit the variant
 * and forward to the view factory in the pair's second member; the editor factory in first is not
 * touched here. Neither changes any state, so they can be called repeatedly and in either order.
 */
#include "shell/TWCurrentCharacterFactories.hpp"

#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryV2.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"

namespace ZRTonewrightUI {

namespace {

// Merges several lambdas into one callable whose call operators overload each other, so std::visit
// picks a lambda by the type of the case held. A case that no lambda accepts stops the build
// instead of failing at run time.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduces the base types from the lambdas passed in braces, whose types have no names to write
// out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using Factories = TWCurrentCharacterFactories;

} // namespace

// Each result is wrapped in ui::View because std::visit needs one return type from all lambdas,
// whatever type the factories themselves return. The piano, bass and pad player cases call
// makeEditorAreaView(), the other seven makeView().
ui::View TWCurrentCharacterFactories::makeEditorAreaView() const {
    return std::visit(
        Overloaded{
            [](const Factories::acousticDrummer& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::acousticPiano& pair) { return ui::View(pair.second.makeEditorAreaView()); },
            [](const Factories::electricBass& pair) { return ui::View(pair.second.makeEditorAreaView()); },
            [](const Factories::electronicDrummer& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::percussion& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::padPlayer& pair) { return ui::View(pair.second.makeEditorAreaView()); },
            [](const Factories::synthStepBass& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::synthSubBass& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::synthChordStabs& pair) { return ui::View(pair.second.makeView()); },
            [](const Factories::synthModulatedPad& pair) { return ui::View(pair.second.makeView()); },
        },
        value);
}

// The sliders come by three routes: the pad player has its own single call, four cases go through
// their commonViewFactory, and the other five call makeComplexityIntensityView(). The results are
// returned unwrapped, so a new case's call must yield the same type as the others or std::visit
// won't compile.
ui::View TWCurrentCharacterFactories::makeComplexityIntensityView() const {
    return std::visit(
        Overloaded{
            [](const Factories::padPlayer& pair) { return pair.second.makeComplexityIntensitySlider(); },
            [](const Factories::acousticDrummer& pair) {
                return pair.second.commonViewFactory.complexityIntensitySliders();
            },
            [](const Factories::acousticPiano& pair) { return pair.second.commonViewFactory.complexityIntensitySliders(); },
            [](const Factories::electricBass& pair) { return pair.second.commonViewFactory.complexityIntensitySliders(); },
            [](const Factories::electronicDrummer& pair) { return pair.second.makeComplexityIntensityView(); },
            [](const Factories::percussion& pair) { return pair.second.makeComplexityIntensityView(); },
            [](const Factories::synthStepBass& pair) { return pair.second.makeComplexityIntensityView(); },
            [](const Factories::synthSubBass& pair) { return pair.second.makeComplexityIntensityView(); },
            [](const Factories::synthChordStabs& pair) { return pair.second.commonViewFactory.complexityIntensitySliders(); },
            [](const Factories::synthModulatedPad& pair) { return pair.second.makeComplexityIntensityView(); },
        },
        value);
}

} // namespace ZRTonewrightUI
