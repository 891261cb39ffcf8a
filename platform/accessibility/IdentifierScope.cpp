/*
 * Gives each scope its word for descriptions, and "unknown" for a number cast to no listed scope.
 */
#include "accessibility/IdentifierScope.hpp"

namespace ZRAccessibility {

std::string_view nameOf(IdentifierScope scope) {
    switch (scope) {
    case IdentifierScope::area: return "area";
    case IdentifierScope::automatic: return "automatic";
    case IdentifierScope::element: return "element";
    }
    return "unknown";
}

} // namespace ZRAccessibility
