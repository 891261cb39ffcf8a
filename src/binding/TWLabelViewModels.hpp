#pragma once

#include <memory>
#include <string>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

// A slider's title with an optional lock glyph. The glyph is bound to the control's lock parameter
// by a value-update interactor over Bool with default false, so it shows exactly while the lock
// parameter reads true.
class TWLockGlyphLabelViewModel : public rx::ObservableObject {
public:
    TWLockGlyphLabelViewModel(std::string label, bool showLockGlyph)
        : label(std::move(label)), showLockGlyph(this, showLockGlyph) {}
    static std::shared_ptr<TWLockGlyphLabelViewModel> make(std::string label, bool showLockGlyph = false) {
        return std::make_shared<TWLockGlyphLabelViewModel>(std::move(label), showLockGlyph);
    }

    std::string label;
    rx::Published<bool> showLockGlyph;
};

// A text that can change.
class TWGenericLabelViewModel : public rx::ObservableObject {
public:
    explicit TWGenericLabelViewModel(std::string label) : label(this, std::move(label)) {}
    static std::shared_ptr<TWGenericLabelViewModel> make(std::string label) {
        return std::make_shared<TWGenericLabelViewModel>(std::move(label));
    }

    rx::Published<std::string> label;
};

} // namespace ZRTonewrightUI
