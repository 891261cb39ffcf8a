#pragma once
// A closed range of values, both bounds included. Nothing stops a caller from giving the bounds the
// wrong way round, so every helper that takes a range says what it does then.

namespace ZRVistaformControls {

template <class T>
struct ClosedRange {
    T lowerBound;
    T upperBound;

    constexpr bool contains(const T& value) const { return !(value < lowerBound) && !(upperBound < value); }
    friend constexpr bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

} // namespace ZRVistaformControls
