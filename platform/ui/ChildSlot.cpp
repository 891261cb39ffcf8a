// Slot names, made for dumps and tests: the runtime itself compares the values.
#include "ui/ChildSlot.hpp"

#include "ui/AnyEquatable.hpp"
#include "ui/Node.hpp"
#include "ui/Presentation.hpp"

namespace ui {

// The kind decides how the other fields are read: detail_ is a ChildRole for role and attached
// slots but a PresentationKind for presented ones, so each case casts it for itself. Only a keyed
// slot uses `key`; a null one leaves a bare "#".
std::string detail::ChildSlot::name(const AnyEquatable* key) const {
    switch (kind_) {
    case Kind::position: return std::to_string(ordinal_);
    case Kind::role: return std::string(nameOf(static_cast<ChildRole>(detail_)));
    case Kind::branch: return ordinal_ != 0 ? "true" : "false";
    case Kind::keyed: {
        std::string text = "#" + (key ? key->description() : std::string());
        // A first occurrence gets no suffix: id 7 reads "#7" and the second row with that id
        // "#7~2".
        if (ordinal_ > 1) text += "~" + std::to_string(ordinal_);
        return text;
    }
    case Kind::attached: {
        const auto role = static_cast<ChildRole>(detail_);
        std::string text = std::string(nameOf(role)) + "@" + std::to_string(ordinal_);
        if (role == ChildRole::toolbar) text += "." + std::to_string(item_);
        return text;
    }
    case Kind::presented: {
        const auto presentation = static_cast<PresentationKind>(detail_);
        // A view presents one menu, its own.
        if (presentation == PresentationKind::menu) return "menu";
        return std::string(nameOf(presentation)) + "@" + std::to_string(ordinal_);
    }
    case Kind::root: return "root";
    }
    return {};
}

// An unset key goes in as null, which name() accepts.
std::string Node::slot() const { return slot_.name(key_ ? &*key_ : nullptr); }

} // namespace ui
