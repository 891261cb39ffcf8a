#pragma once
// Contextual help: a help identifier on a view ("BDE_", three digits, "_" and a name; empty for
// none), and the host's help access carried down the tree.
//
//   button.modifier(hintcardID("BDE_012_RefreshButton"))
//   editor.environment<HintcardAccessKey>(access)

#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/HintcardAccess.hpp"

namespace ZRVistaformControls {

struct HintcardIDModifier {
    static constexpr std::string_view name = "hintcardID";
    std::string identifier;

    std::string describe() const { return ui::describeValue(identifier); }
    // An empty identifier takes back one set further in.
    void applyAccessibility(ui::AccessibilityProperties& properties) const {
        ui::HelpIdentifier{identifier}.applyAccessibility(properties);
    }
};

inline HintcardIDModifier hintcardID(std::string identifier) { return HintcardIDModifier{std::move(identifier)}; }

// The environment value `hintcardAccess`; no help where the host set none.
struct HintcardAccessKey {
    using Value = HintcardAccess;
    static Value defaultValue() { return HintcardAccess(); }
};

} // namespace ZRVistaformControls
