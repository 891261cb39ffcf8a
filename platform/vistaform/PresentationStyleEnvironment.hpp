/*
 * Carries the presentation style down to the views below through the environment. The modifier
 * writes the value under `PresentationStyleKey`, and views read it back with the same key.
 */
#pragma once
// The environment value `presentationStyle` and its modifier:
//
//   content.modifier(presentationStyle(PresentationStyle::sheet))
//   ctx.environment<PresentationStyleKey>() == PresentationStyle::sheet

#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/PresentationStyle.hpp"

namespace ZRVistaformControls {

struct PresentationStyleKey {
    using Value = PresentationStyle;
    // What a view reads where no style was set.
    static Value defaultValue() { return PresentationStyle::automatic; }
};

struct PresentationStyleModifier {
    static constexpr std::string_view name = "presentationStyle";
    PresentationStyle style = PresentationStyle::automatic;

    std::string describe() const;
    // Sets the value without a condition, so `automatic` is written like the other styles.
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<PresentationStyleKey>(style); }
};

inline PresentationStyleModifier presentationStyle(PresentationStyle style) { return PresentationStyleModifier{style}; }

std::string_view nameOf(PresentationStyle style);

} // namespace ZRVistaformControls
