/*
 * Builds the scrubber's view and turns drags, typed text and accessibility steps into writes on
 * its bindings. Each body call stores the current bindings in a Session kept in the view's state,
 * and the closures read them from there, so one made by an older body still reaches the newest
 * bindings. A drag copies them when it begins and works on that copy until it ends. Drags and
 * steps get their numbers from ScrubberMath and write the value binding, while typed text goes to
 * the string binding. What is drawn comes from the style in the environment.
 */
#include "vistaform/Scrubber.hpp"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Scanner.hpp"
#include "vistaform/ScrubberColors.hpp"
#include "vistaform/ScrubberMath.hpp"
#include "vistaform/ScrubberStyle.hpp"

namespace ZRVistaformControls {

namespace {

// Integers go through the saturating rounding, because a plain cast of a double outside the 64-bit
// range is undefined; 2.5 becomes 3.
template <class V>
V fromReal(double value) {
    if constexpr (std::is_integral_v<V>) {
        return static_cast<V>(ScrubberMath::roundedInteger(value));
    } else {
        return value;
    }
}

// The first `limit` characters (code points) of a UTF-8 text.
std::string prefix(std::string text, std::optional<int> limit) {
    if (!limit) return text;
    int count = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
        const bool startsCharacter = (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80;
        // The count is compared before it is raised, so the cut falls on the first byte after the
        // last character kept: with a limit of 2, "aéb" is cut at byte 3 and leaves "aé". A
        // negative limit acts as 0 and leaves nothing.
        if (startsCharacter && count++ == std::max(*limit, 0)) {
            text.resize(index);
            break;
        }
    }
    return text;
}

// A percent sign joins the number and other units follow a space: "50%", but "50 ms".
std::string spokenValue(const std::string& text, const std::string& unit) {
    if (unit.empty()) return text;
    return unit == "%" ? text + unit : text + " " + unit;
}

// What a scrubber keeps per view identity.
template <class V>
struct Session {
    struct Handlers {
        ui::Binding<V> value;
        ui::Binding<std::string> string;
        std::function<void(bool)> onEditingChanged;

        // Calling an empty std::function throws, so a missing callback is skipped here and callers
        // need no test.
        void editing(bool began) const {
            if (onEditingChanged) onEditingChanged(began);
        }
    };
    // The bindings of the latest body: typed text and steps go to them.
    std::optional<Handlers> latest;
    // The drag under way: the bindings it began with, the value it began at and its last write.
    std::optional<Handlers> drag;
    double start = 0;
    // Empty until the drag's first write; scrub then compares with the start value instead.
    std::optional<double> written;

    // The distance counts from where the drag began, not from the last move. Each call works from
    // the fixed start, so snapping to steps cannot add up to a drift.
    void scrub(double distance, ClosedRange<double> range, double step, double sensitivity) {
        if (!drag) return;
        const auto next =
            ScrubberMath::draggedValue(start, distance, range, step, sensitivity, std::is_integral_v<V>);
        // Moves that snap to the value already written are dropped: with a step of 1, going from
        // 5.1 to 5.4 writes nothing new. The comparison is with this drag's own last write, not
        // with what the binding reads now.
        if (!next || *next == written.value_or(start)) return;
        written = next;
        drag->value.set(fromReal<V>(*next));
    }
    // Closes the edit that onBegan opened. Without a drag it does nothing, so a repeated call
    // sends no second false.
    void endDrag(const ui::Binding<bool>& isDragging) {
        if (!drag) return;
        // The bindings are moved out and the drag cleared before anyone is told, so a callback
        // that leads back here finds no drag, and the handlers stay alive for the last call.
        const Handlers began = std::move(*drag);
        drag.reset();
        isDragging.set(false);
        began.editing(false);
    }
};

} // namespace

template <class V>
Scrubber<V>::Scrubber(ui::Binding<V> value, ui::Binding<std::string> string, ClosedRange<V> in, V step,
                      double sensitivityRange, V neutralValue, V defaultValue, bool isReadOnly,
                      std::optional<int> maxLengthValueString, std::optional<ParameterUnit> unit,
                      std::string labelString, std::optional<std::string> labelShortString, ui::View customLabel,
                      ScrubberPopoverType popoverType, std::function<void(bool)> onEditingChanged)
    : value(std::move(value)), string(std::move(string)), bounds(in), step(step), sensitivityRange(sensitivityRange),
      neutralValue(neutralValue), defaultValue(defaultValue), isReadOnly(isReadOnly),
      maxLengthValueString(maxLengthValueString), unit(std::move(unit)), labelString(std::move(labelString)),
      labelShortString(std::move(labelShortString)), customLabel(std::move(customLabel)), popoverType(popoverType),
      onEditingChanged(std::move(onEditingChanged)) {}

template <class V>
ui::View Scrubber<V>::body(ui::Context& ctx) const {
    using S = Session<V>;
    constexpr bool integral = std::is_integral_v<V>;
    auto session = ctx.stateObject<S>("session", [] { return std::make_shared<S>(); });
    // Refreshed on every body call, while a drag under way keeps its own copy.
    session->latest = typename S::Handlers{value, string, onEditingChanged};
    auto isDragging = ctx.state<bool>("isDragging", false);
    auto isEnteringText = ctx.state<bool>("isEnteringText", false);

    // ScrubberMath works in doubles, so integers beyond 2^53 in magnitude may be rounded here.
    const ClosedRange<double> range{static_cast<double>(bounds.lowerBound), static_cast<double>(bounds.upperBound)};
    const double stride = static_cast<double>(step);
    const double sensitivity = sensitivityRange;
    // The cut applies to the text drawn and spoken; the typed entry opens with the full string.
    const std::string text = prefix(string.get(), maxLengthValueString);
    const std::string unitText = unit ? unit->unit : std::string();

    const ScrubberStyleConfiguration configuration{.label = customLabel,
                                                   .labelString = labelString,
                                                   .labelShortString = labelShortString,
                                                   .valueText = text,
                                                   .unitText = unitText,
                                                   .isDragging = isDragging.get(),
                                                   .isEnteringText = isEnteringText.get(),
                                                   .isReadOnly = isReadOnly,
                                                   .colors = ctx.environment<ScrubberColorsKey>()};
    // The gestures sit on a stack of their own: a style may change its body's kind as the scrubber
    // is edited, which must not take the drag's node away mid-drag.
    ui::View scrubber =
        ui::ZStack({ctx.environment<ScrubberStyleKey>()->makeBody(configuration)}).contentShape(ui::Rectangle());

    // A read-only scrubber gets no drag, tap, popover or adjustable action, but is still drawn and
    // labelled below.
    if (!isReadOnly) {
        ui::DragGesture drag;
        drag.minimumDistance = 2;
        drag.onBegan = [session, isDragging](const ui::DragValue&) {
            // A press the platform lost the release of ends before the next begins.
            session->endDrag(isDragging);
            // The body that made this closure has already set `latest`, so the copy holds handlers
            // and can be used at once.
            session->drag = session->latest;
            session->start = static_cast<double>(session->drag->value.get());
            // Otherwise the first move would be compared with the previous drag's last write and
            // could be dropped.
            session->written.reset();
            isDragging.set(true);
            session->drag->editing(true);
        };
        // Up raises the value.
        drag.onChanged = [session, range, stride, sensitivity](const ui::DragValue& moved) {
            // The height grows downward: a move 30 points up arrives as -30 and is passed on as
            // 30.
            session->scrub(-moved.translation().height, range, stride, sensitivity);
        };
        drag.onEnded = [session, isDragging, range, stride, sensitivity](const ui::DragValue& last) {
            // The release may lie beyond the last reported move, so it is applied before the edit
            // closes; if it changes nothing, scrub writes nothing.
            session->scrub(-last.translation().height, range, stride, sensitivity);
            session->endDrag(isDragging);
        };
        auto submit = [session, isEnteringText](const std::string& typed) {
            // Cleared before the text is checked, so the entry closes for refused text too.
            isEnteringText.set(false);
            // Text with no number at its start is refused here, so it opens no edit.
            if (!session->latest || !base::scanDouble(typed)) return;
            // A copy, because a callback may lead to a new body that replaces `latest` between
            // these three calls.
            const auto handlers = *session->latest;
            handlers.editing(true);
            // The whole text is sent on, not the scanned number; range and step are not applied
            // here.
            handlers.string.set(typed);
            handlers.editing(false);
        };
        auto title = labelString;
        scrubber = std::move(scrubber)
                       .gesture(drag)
                       .onTapGesture([isEnteringText] { isEnteringText.set(true); })
                       .popover(isEnteringText,
                                [session, title, unitText, submit] {
                                    // Read when the popover's content is built, so the field
                                    // starts from the current text and not from that of the body
                                    // that made this closure.
                                    const std::string current = session->latest ? session->latest->string.get() : "";
                                    return ui::View(ScrubberTextEntry{title, current, unitText, submit});
                                })
                       .accessibilityAdjustableAction([session, range, stride](ui::AccessibilityAdjustmentDirection direction) {
                           if (!session->latest) return;
                           const auto handlers = *session->latest;
                           const auto next = ScrubberMath::steppedValue(
                               static_cast<double>(handlers.value.get()),
                               direction == ui::AccessibilityAdjustmentDirection::increment, range, stride, integral);
                           // At the end of the range there is no result, so no empty edit is
                           // reported.
                           if (!next) return;
                           handlers.editing(true);
                           handlers.value.set(fromReal<V>(*next));
                           handlers.editing(false);
                       });
    }
    return std::move(scrubber)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(labelString)
        .accessibilityValue(spokenValue(text, unitText));
}

// The member definitions are in this source file, so these two lines provide the code that the
// header's extern declarations refer to. Another V would need a line in both places.
template struct Scrubber<double>;
template struct Scrubber<std::int64_t>;

// The draft is view state that starts as the initial text, so typing stays local until the field
// is submitted.
ui::View ScrubberTextEntry::body(ui::Context& ctx) const {
    auto draft = ctx.state<std::string>("draft", initialText);
    // Copied so that the closure holds the function itself and not a pointer to this view value,
    // which may be gone by then.
    auto onSubmit = submit;
    std::vector<ui::View> field{ui::View(ui::TextField(title, draft, [draft, onSubmit] {
                                             if (onSubmit) onSubmit(draft.get());
                                         }))
                                    .frame(80)};
    if (!unitText.empty()) field.push_back(ui::Text(unitText));
    std::vector<ui::View> rows;
    // An empty title or unit adds no view, so the stack leaves no spacing for it.
    if (!title.empty()) rows.push_back(ui::Text(title).font(ui::Font::system(11, ui::FontWeight::regular)).lineLimit(1));
    rows.push_back(ui::HStack(ui::alignment::vCenter, 4, std::move(field)));
    return ui::VStack(ui::alignment::leading, 6, std::move(rows)).padding(10);
}

} // namespace ZRVistaformControls
