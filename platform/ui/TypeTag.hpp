#pragma once
// A cheap tag per type: one address each, compared as a pointer. Comparing type_info may compare
// the types' names, which the runtime would do for every modifier and environment lookup.

namespace ui::detail {

using TypeTag = const void*;

template <class T>
struct TypeTagHolder {
    static constexpr char tag = 0;
};

template <class T>
constexpr TypeTag typeTag() {
    return &TypeTagHolder<T>::tag;
}

} // namespace ui::detail
