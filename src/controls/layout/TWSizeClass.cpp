/*
 * Turns both size classes into text by switching over the stored case.
 */
#include "controls/layout/TWSizeClass.hpp"

namespace ZRTonewrightUI {

std::string TWHorizontalSizeClass::description() const {
    switch (raw_) {
    case Raw::xsmall: return "xsmall";
    case Raw::small: return "small";
    case Raw::medium: return "medium";
    case Raw::large: return "large";
    case Raw::xlarge: return "xlarge";
    }
    // Needed because the byte-backed enum could hold a value that no case names, and the function
    // must still return something.
    return "unknown";
}

std::string TWVerticalSizeClass::description() const {
    switch (raw_) {
    case Raw::minimal: return "minimal";
    case Raw::compact: return "compact";
    case Raw::regular: return "regular";
    }
    return "unknown";
}

} // namespace ZRTonewrightUI
