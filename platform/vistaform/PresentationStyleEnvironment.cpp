/*
 * Gives presentation styles their names, which the modifier uses to describe itself.
 */
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRVistaformControls {

std::string_view nameOf(PresentationStyle style) {
    switch (style) {
    case PresentationStyle::automatic: return "automatic";
    case PresentationStyle::sheet: return "sheet";
    case PresentationStyle::popover: return "popover";
    }
    // Keeps the result defined for a value outside the enumerators.
    return "unknown";
}

std::string PresentationStyleModifier::describe() const { return std::string(nameOf(style)); }

} // namespace ZRVistaformControls
