#pragma once
// The current player's editor factory and view factory, one case per player kind. The value owns
// its pair, and through it every factory, view model and interactor of the player's editor.
//
// The root editor asks the value, never the case, for what it shows: makeEditorAreaView() and
// makeComplexityIntensityView() choose the case's view-factory call. A kind's own editor replaces
// its case's pair types and that case's two calls in TWCurrentCharacterFactories.cpp; the users
// stay as they are.

#include <memory>
#include <variant>

#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorViewFactoryV2.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorViewFactoryV2.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryV2.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorViewFactoryV2.hpp"
#include "editors/drummers/electronic/TWElectronicDrummerEditorViewFactoryV2.hpp"
#include "editors/drummers/percussion/TWPercussionEditorViewFactoryV2.hpp"
#include "editors/synths/bass/TWSynthStepBassEditorViewFactory.hpp"
#include "editors/synths/bass/TWSynthSubBassEditorViewFactory.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactory.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// A pair holds its editor factory by pointer: the users that call it include its header.
class TWAcousticDrummerEditorFactoryV2;
class TWElectronicDrummerEditorFactoryV2;
class TWPercussionEditorFactoryV2;
class TWElectricBassEditorFactoryV2;
class TWAcousticPianoEditorFactoryV2;
class TWPadPlayerEditorFactoryV2;
class TWSynthBassEditorFactory;
class TWSynthModulatedPadEditorFactory;
class TWSynthChordStabsEditorFactory;

struct TWCurrentCharacterFactories {
    template <class EditorFactory, class ViewFactory>
    struct Pair {
        using EditorFactoryType = EditorFactory;
        using ViewFactoryType = ViewFactory;
        std::shared_ptr<EditorFactory> first;
        ViewFactory second;
    };

    struct acousticDrummer : Pair<TWAcousticDrummerEditorFactoryV2, TWAcousticDrummerEditorViewFactoryV2> {};
    struct electronicDrummer : Pair<TWElectronicDrummerEditorFactoryV2, TWElectronicDrummerEditorViewFactoryV2> {};
    struct percussion : Pair<TWPercussionEditorFactoryV2, TWPercussionEditorViewFactoryV2> {};
    struct electricBass : Pair<TWElectricBassEditorFactoryV2, TWElectricBassEditorViewFactoryV2> {};
    struct acousticPiano : Pair<TWAcousticPianoEditorFactoryV2, TWAcousticPianoEditorViewFactoryV2> {};
    struct padPlayer : Pair<TWPadPlayerEditorFactoryV2, TWPadPlayerEditorViewFactoryV2> {};
    struct synthStepBass : Pair<TWSynthBassEditorFactory, TWSynthStepBassEditorViewFactory> {};
    struct synthSubBass : Pair<TWSynthBassEditorFactory, TWSynthSubBassEditorViewFactory> {};
    struct synthModulatedPad : Pair<TWSynthModulatedPadEditorFactory, TWSynthModulatedPadEditorViewFactory> {};
    struct synthChordStabs : Pair<TWSynthChordStabsEditorFactory, TWSynthChordStabsEditorViewFactory> {};

    using Case = std::variant<acousticDrummer, electronicDrummer, percussion, electricBass, acousticPiano, padPlayer,
                              synthStepBass, synthSubBass, synthModulatedPad, synthChordStabs>;

    template <class C>
        requires std::is_constructible_v<Case, C>
    TWCurrentCharacterFactories(C factories) : value(std::move(factories)) {} // NOLINT: a case is the value

    Case value;

    template <class C>
    bool is() const {
        return std::holds_alternative<C>(value);
    }

    // The player's page area.
    ui::View makeEditorAreaView() const;
    // The header's complexity and intensity sliders.
    ui::View makeComplexityIntensityView() const;
};

} // namespace ZRTonewrightUI
