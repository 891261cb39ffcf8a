#pragma once
// The pad player's editor-factory slot. It holds nothing: the pad page's objects live in the main
// factory, which the view factory keeps.

#include <memory>

namespace ZRTonewrightUI {

class TWPadPlayerEditorFactoryV2 final {
public:
    TWPadPlayerEditorFactoryV2() = default;
    static std::shared_ptr<TWPadPlayerEditorFactoryV2> make() { return std::make_shared<TWPadPlayerEditorFactoryV2>(); }
    TWPadPlayerEditorFactoryV2(const TWPadPlayerEditorFactoryV2&) = delete;
    TWPadPlayerEditorFactoryV2& operator=(const TWPadPlayerEditorFactoryV2&) = delete;
};

} // namespace ZRTonewrightUI
