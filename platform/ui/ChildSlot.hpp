#pragma once
// Where a child sits in its parent: its place among the parent's content, the role it fills, the
// modifier that attaches it or, for a keyed row, which occurrence of its id it is (the id itself
// is the row's key). A few bytes that compare and hash as numbers; the name people read ("0",
// "label", "background@1", "#7~2") is made only when asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

class AnyEquatable;
enum class PresentationKind : std::uint8_t;

// Why a node is its parent's child: content, or attached by a modifier or a control.
enum class ChildRole : std::uint8_t {
    content,
    background,
    overlay,
    toolbar,
    accessibilityRepresentation,
    label,
    header,
    footer,
    // A closed pop-up picker's chosen row beside its title.
    selectedValue,
};
std::string_view nameOf(ChildRole role);

namespace detail {

class ChildSlot {
public:
    enum class Kind : std::uint8_t { position, role, branch, keyed, attached, presented, root };

    constexpr ChildSlot() = default;

    // The next of the parent's content children.
    static constexpr ChildSlot position(std::size_t index) { return {Kind::position, 0, index, 0}; }
    // The one child in a named place (a control's label, a section's header).
    static constexpr ChildSlot named(ChildRole role) { return {Kind::role, static_cast<std::uint8_t>(role), 0, 0}; }
    // A conditional's branch: its two sides are two identities.
    static constexpr ChildSlot branch(bool condition) { return {Kind::branch, 0, condition ? 1U : 0U, 0}; }
    // A row known by its id; the second and later rows of one id count on.
    static constexpr ChildSlot keyed(std::size_t occurrence = 1) { return {Kind::keyed, 0, occurrence, 0}; }
    // Attached by the parent's modifier that is `ordinal`th among its modifiers of that type;
    // `item` tells a toolbar's items apart.
    static constexpr ChildSlot attached(ChildRole role, std::size_t ordinal, std::size_t item = 0) {
        return {Kind::attached, static_cast<std::uint8_t>(role), ordinal, item};
    }
    // A presentation's content, by the presenting modifier's ordinal among those of its type.
    static constexpr ChildSlot presented(PresentationKind kind, std::size_t ordinal) {
        return {Kind::presented, static_cast<std::uint8_t>(kind), ordinal, 0};
    }
    static constexpr ChildSlot root() { return {Kind::root, 0, 0, 0}; }

    constexpr Kind kind() const { return kind_; }
    // The occurrence of a keyed row's id, the position of a content child.
    constexpr std::size_t ordinal() const { return ordinal_; }
    constexpr void setOrdinal(std::size_t ordinal) { ordinal_ = static_cast<std::uint32_t>(ordinal); }

    // Equal slots hash alike; a keyed row's id is hashed apart (AnyEquatable::hash).
    constexpr std::size_t hash() const {
        std::uint64_t mixed = (std::uint64_t{ordinal_} << 32 | item_) ^ (std::uint64_t{static_cast<std::uint8_t>(kind_)} << 56) ^
                              (std::uint64_t{detail_} << 48);
        mixed ^= mixed >> 29;
        mixed *= 0xBF58476D1CE4E5B9ULL;
        mixed ^= mixed >> 32;
        return static_cast<std::size_t>(mixed);
    }

    // The name that dumps and tests read; `key` is a keyed row's id.
    std::string name(const AnyEquatable* key = nullptr) const;

    friend constexpr bool operator==(const ChildSlot&, const ChildSlot&) = default;

private:
    constexpr ChildSlot(Kind kind, std::uint8_t detail, std::size_t ordinal, std::size_t item)
        : ordinal_(static_cast<std::uint32_t>(ordinal)), item_(static_cast<std::uint32_t>(item)), kind_(kind), detail_(detail) {}

    std::uint32_t ordinal_ = 0;
    std::uint32_t item_ = 0;
    Kind kind_ = Kind::position;
    // The role, or the kind of presentation.
    std::uint8_t detail_ = 0;
};

} // namespace detail
} // namespace ui
