#pragma once
// The synth step bass's details page: the three accent knobs under "Accents" with the accent
// settings popover, the phrase-variation scrubbers, and a side panel with the phrase-length and
// chord-response menus and the common speed, feel and humanize controls. Each page built shares the
// factories' view models.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactoryMoreMenu;
class TWSynthBassEditorFactoryDetails;

struct TWSynthStepBassEditorViewFactoryDetails {
    std::shared_ptr<TWSynthBassEditorFactoryDetails> factory;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> moreMenuFactory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeView() const;
};

} // namespace ZRTonewrightUI
