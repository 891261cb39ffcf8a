#pragma once
// What the host reads a view from: the editor's factory and the legacy-region notice's both adopt it.

#include "ui/View.hpp"

namespace ZRTonewrightUI {

class TonewrightUIFactory {
public:
    // Every factory hands out the type-erased view; the host places it in its window as it is.
    using ContentView = ui::View;

    virtual ~TonewrightUIFactory() = default;

    // A new view tree on every read.
    virtual ContentView view() const = 0;

protected:
    TonewrightUIFactory() = default;
    TonewrightUIFactory(const TonewrightUIFactory&) = default;
    TonewrightUIFactory& operator=(const TonewrightUIFactory&) = default;
};

} // namespace ZRTonewrightUI
