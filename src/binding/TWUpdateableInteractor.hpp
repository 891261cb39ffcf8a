#pragma once
// An interactor that can be told to read the host afresh, as the editor does each time it is shown.

namespace ZRTonewrightUI {

class TWUpdateableInteractor {
public:
    virtual ~TWUpdateableInteractor() = default;
    virtual void update() = 0;
};

} // namespace ZRTonewrightUI
