#pragma once

namespace ZRTonewrightUI {

// What toggle views hold to change their Bool. None of them changes the view directly: the new
// state comes back from the host.
class TWGenericToggleInteractorActions {
public:
    virtual ~TWGenericToggleInteractorActions() = default;
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
    virtual void toggle() = 0;
};

} // namespace ZRTonewrightUI
