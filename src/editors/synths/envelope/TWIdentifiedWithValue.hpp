#pragma once
// How the synth pages name a control for test automation: its identifier, where it has one, scoped
// to the element, with a "value" parameter holding its current value as text, read again whenever
// the observed model changes, and its help identifier, where it has one, on the same node.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "rx/Published.hpp"
#include "ui/ui.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

struct TWIdentifiedWithValue {
    static constexpr std::string_view name = "TWIdentifiedWithValue";
    std::shared_ptr<rx::ObservableObject> observed;
    std::function<std::string()> value;
    // Empty: the control keeps the identifier it has.
    std::string identifier;
    ui::View content;
    // Empty: no help identifier here.
    std::string helpIdentifier{};

    ui::View body(ui::Context& ctx) const {
        namespace ax = ZRAccessibility;
        ctx.observe(observed);
        const ui::View named =
            identifier.empty() ? content : content.modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element));
        const ui::View withValue = named.modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", value())}));
        return helpIdentifier.empty() ? withValue : withValue.modifier(ZRVistaformControls::hintcardID(helpIdentifier));
    }
};

// A control built again whenever the observed model changes, so that the identifier parameters
// it carries name the value shown, not the one at build.
struct TWFollowingModel {
    static constexpr std::string_view name = "TWFollowingModel";
    std::shared_ptr<rx::ObservableObject> observed;
    std::function<ui::View()> make;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(observed);
        return make();
    }
};

} // namespace ZRTonewrightUI
