#pragma once
// Observable state of toggles and buttons. View models carry no logic: only a button's action and a
// settings row's action and update are called by anyone.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWVariationGlyphDescription.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

namespace TWViewModelCallbacks {
inline std::function<void()> orNothing(std::function<void()> callback) {
    return callback ? std::move(callback) : [] {};
}
} // namespace TWViewModelCallbacks

// Ordinary toggles, lock toggles and visibility flags.
class TWGenericBooleanViewModel : public rx::ObservableObject {
public:
    explicit TWGenericBooleanViewModel(bool isOn = false) : isOn(this, isOn) {}
    static std::shared_ptr<TWGenericBooleanViewModel> make(bool isOn = false) {
        return std::make_shared<TWGenericBooleanViewModel>(isOn);
    }

    rx::Published<bool> isOn;
};

// One row of the settings toggles. The row calls action when flipped (it never writes isOn) and
// update each time it is shown.
class TWToggleButtonViewModel : public rx::ObservableObject {
public:
    TWToggleButtonViewModel(bool isOn, std::function<void()> action, std::function<void()> update)
        : isOn(this, isOn), action(TWViewModelCallbacks::orNothing(std::move(action))),
          update(TWViewModelCallbacks::orNothing(std::move(update))) {}
    static std::shared_ptr<TWToggleButtonViewModel> make(bool isOn = false, std::function<void()> action = {},
                                                         std::function<void()> update = {}) {
        return std::make_shared<TWToggleButtonViewModel>(isOn, std::move(action), std::move(update));
    }

    rx::Published<bool> isOn;
    std::function<void()> action;
    std::function<void()> update;
};

// A two-state push button; action is called when it is pressed.
class TWButtonViewModel : public rx::ObservableObject {
public:
    TWButtonViewModel() = default;
    static std::shared_ptr<TWButtonViewModel> make() { return std::make_shared<TWButtonViewModel>(); }

    rx::Published<bool> isOn{this, false};
    std::function<void()> action = [] {};
};

// A toggle showing a kit-piece glyph; its owner replaces the glyph when the lane's setup changes.
class TWGlyphToggleViewModel : public rx::ObservableObject {
public:
    TWGlyphToggleViewModel(TWVariationGlyphDescription glyphDescription, bool state)
        : glyphDescription(std::move(glyphDescription)), state(this, state) {}
    static std::shared_ptr<TWGlyphToggleViewModel> make(TWVariationGlyphDescription glyphDescription, bool state) {
        return std::make_shared<TWGlyphToggleViewModel>(std::move(glyphDescription), state);
    }

    TWVariationGlyphDescription glyphDescription;
    rx::Published<bool> state;
};

// A toggle drawn from a named system symbol.
class TWGlyphSymbolToggleViewModel : public rx::ObservableObject {
public:
    struct Symbol {
        std::string systemName;
        std::string accessibilityLabel;
        bool flipHorizontally = false; // drawn mirrored left to right
        friend bool operator==(const Symbol&, const Symbol&) = default;
    };

    TWGlyphSymbolToggleViewModel(Symbol symbol, bool state) : symbol(std::move(symbol)), state(this, state) {}
    static std::shared_ptr<TWGlyphSymbolToggleViewModel> make(Symbol symbol, bool state) {
        return std::make_shared<TWGlyphSymbolToggleViewModel>(std::move(symbol), state);
    }

    Symbol symbol;
    rx::Published<bool> state;
};

} // namespace ZRTonewrightUI
