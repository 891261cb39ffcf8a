#include "shell/TWProductionUIStateConfigurationProvider.hpp"

namespace ZRTonewrightUI {

TWProductionUIStateConfigurationProvider::TWProductionUIStateConfigurationProvider(bool showGenericPage)
    : showGenericPage_(showGenericPage) {}

std::vector<TWEditorPage> TWProductionUIStateConfigurationProvider::stateConfiguration(
    CharacterType characterType) const {
    using enum TWEditorPage;
    // Any raw value may arrive: 0 is no player, 1 to 3 the first generation, 13 and above the
    // modulated pad.
    auto kind = ZRTonewrightCore::rawValue(characterType);
    if (kind == 0) return {};
    if (kind <= 3) return {main, details};

    std::vector<TWEditorPage> pages;
    switch (kind) {
    case 4:  // acoustic drummer
    case 5:  // electronic drummer
    case 6:  // electric bass
    case 7:  // acoustic piano
        pages = {main, details, manual};
        break;
    case 8: // pad player
        pages = {main};
        break;
    case 9: // percussion
        pages = {main, details};
        break;
    case 10: // synth step bass
    case 11: // synth sub bass
        pages = {main, details, slides, lfo, manual};
        break;
    case 12: // synth chord stabs
        pages = {main, details, lfo, manual};
        break;
    default: // synth modulated pad
        pages = {main, details, envelope, lfo, manual};
        break;
    }
    if (showGenericPage_) pages.push_back(generic);
    return pages;
}

} // namespace ZRTonewrightUI
