#pragma once
// The synth sub bass's details page, for both its faces: the configuration's knob pair (repeats and
// triplets, or the pump amount and shape under "Pumping" with the pumping settings popover), the
// phrase-variation scrubbers, and a side panel with the phrase-length menu and the common speed,
// feel and humanize controls. Each page built shares the factories' view models.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactoryMoreMenu;
class TWSynthBassEditorFactoryDetailsViewConfigurationProtocol;
class TWSynthBassEditorFactoryDetails;

struct TWSynthSubBassEditorViewFactoryDetails {
    std::shared_ptr<TWSynthBassEditorFactoryDetails> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> moreMenuFactory;
    std::shared_ptr<const TWSynthBassEditorFactoryDetailsViewConfigurationProtocol> configuration;

    ui::View makeView() const;
};

} // namespace ZRTonewrightUI
