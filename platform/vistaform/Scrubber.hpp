#pragma once
// A value shown as text that the user changes by dragging up or down over it (the sensitivity is
// the drag distance, in points, that spans the whole range) or by typing a new value after a click.
// It writes only its bindings and frames every edit with onEditingChanged(true) ... (false): a
// drag from its first move to its release, a typed value around its one write, an accessibility
// step around its write. A drag keeps the bindings it began with until it ends, so a rebuild that
// hands the scrubber new bindings mid-drag never splits one edit over two of them.
//
// It draws through the ScrubberStyle and ScrubberColors in the environment.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"
#include "vistaform/ParameterUnit.hpp"
#include "vistaform/ScrubberPopoverType.hpp"

namespace ZRVistaformControls {

// V is double or std::int64_t.
template <class V>
struct Scrubber {
    ui::Binding<V> value;
    ui::Binding<std::string> string;
    ClosedRange<V> bounds;
    V step;
    double sensitivityRange;
    V neutralValue;
    V defaultValue;
    bool isReadOnly;
    // The value text is cut to this many characters; none for no limit.
    std::optional<int> maxLengthValueString;
    std::optional<ParameterUnit> unit;
    std::string labelString;
    std::optional<std::string> labelShortString;
    ui::View customLabel;
    ScrubberPopoverType popoverType;
    std::function<void(bool)> onEditingChanged;

    Scrubber(ui::Binding<V> value, ui::Binding<std::string> string, ClosedRange<V> in, V step, double sensitivityRange,
             V neutralValue, V defaultValue, bool isReadOnly, std::optional<int> maxLengthValueString,
             std::optional<ParameterUnit> unit, std::string labelString, std::optional<std::string> labelShortString,
             ui::View customLabel, ScrubberPopoverType popoverType, std::function<void(bool)> onEditingChanged);

    ui::View body(ui::Context& ctx) const;
};

extern template struct Scrubber<double>;
extern template struct Scrubber<std::int64_t>;

// The typed entry a click opens: the label and a text field holding the value. Submitting sends
// the text once; closing it any other way sends nothing.
struct ScrubberTextEntry {
    std::string title;
    std::string initialText;
    std::string unitText;
    std::function<void(const std::string&)> submit;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRVistaformControls
