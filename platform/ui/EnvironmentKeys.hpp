#pragma once
// The environment values this layer itself reads and writes.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "ui/Color.hpp"
#include "ui/Environment.hpp"
#include "ui/Font.hpp"
#include "ui/Styles.hpp"

namespace ui {

enum class ColorScheme : std::uint8_t { light, dark };
// The platform's own size class.
enum class UserInterfaceSizeClass : std::uint8_t { compact, regular };

// Closes the presentation (popover) that shows the reading view; does nothing outside one.
class DismissAction {
public:
    DismissAction() = default;
    explicit DismissAction(std::function<void()> action) : action_(std::move(action)) {}
    void operator()() const {
        if (action_) action_();
    }
    bool isActive() const { return static_cast<bool>(action_); }

private:
    std::function<void()> action_;
};

struct IsEnabledKey {
    using Value = bool;
    static Value defaultValue() { return true; }
};
struct FontKey {
    using Value = std::optional<Font>;
    static Value defaultValue() { return std::nullopt; }
};
struct FontWeightKey {
    using Value = std::optional<FontWeight>;
    static Value defaultValue() { return std::nullopt; }
};
struct ForegroundStyleKey {
    static constexpr bool drawingOnly = true;
    using Value = std::optional<Paint>;
    static Value defaultValue() { return std::nullopt; }
};
struct TintKey {
    static constexpr bool drawingOnly = true;
    using Value = std::optional<Color>;
    static Value defaultValue() { return std::nullopt; }
};
struct LineLimitKey {
    using Value = std::optional<int>;
    static Value defaultValue() { return std::nullopt; }
};
struct TruncationModeKey {
    using Value = TruncationMode;
    static Value defaultValue() { return TruncationMode::tail; }
};
struct MultilineTextAlignmentKey {
    using Value = TextAlignment;
    static Value defaultValue() { return TextAlignment::leading; }
};
struct ColorSchemeKey {
    using Value = ColorScheme;
    static Value defaultValue() { return ColorScheme::light; }
};
struct DisplayScaleKey {
    using Value = double;
    static Value defaultValue() { return 1.0; }
};
struct HorizontalSizeClassKey {
    using Value = std::optional<UserInterfaceSizeClass>;
    static Value defaultValue() { return std::nullopt; }
};
// The user's text size, kept within the range the nearest dynamicTypeSize(...) allows.
struct DynamicTypeSizeKey {
    using Value = DynamicTypeSize;
    static Value defaultValue() { return DynamicTypeSize::large; }
};
struct DynamicTypeSizeRangeKey {
    using Value = std::pair<DynamicTypeSize, DynamicTypeSize>;
    static Value defaultValue() { return {DynamicTypeSize::xSmall, DynamicTypeSize::xxxLarge}; }
};
struct DismissKey {
    using Value = DismissAction;
    static Value defaultValue() { return DismissAction{}; }
};
struct ButtonStyleKey {
    using Value = std::shared_ptr<const ButtonStyle>;
    // One platform style for every read, made once: a control reads its style on each resolve.
    static Value defaultValue();
};
struct ToggleStyleKey {
    using Value = std::shared_ptr<const ToggleStyle>;
    static Value defaultValue();
};
struct LabelStyleKey {
    using Value = std::shared_ptr<const LabelStyle>;
    static Value defaultValue();
};
struct LabeledContentStyleKey {
    using Value = std::shared_ptr<const LabeledContentStyle>;
    static Value defaultValue();
};
struct PickerStyleKey {
    using Value = PickerStyle;
    static Value defaultValue() { return PickerStyle::automatic; }
};
struct FormStyleKey {
    using Value = FormStyle;
    static Value defaultValue() { return FormStyle::automatic; }
};
struct TextFieldStyleKey {
    using Value = TextFieldStyle;
    static Value defaultValue() { return TextFieldStyle::automatic; }
};
struct MenuIndicatorKey {
    using Value = Visibility;
    static Value defaultValue() { return Visibility::automatic; }
};
struct MenuOrderKey {
    using Value = MenuOrder;
    static Value defaultValue() { return MenuOrder::automatic; }
};
struct LabelsHiddenKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};
// True inside an open menu's entries, where the menu itself marks the toggles that are on.
struct MenuContentKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};
// True in a form's rows, where a switch ends its row as the platform's grouped form draws it.
struct FormContentKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};
struct ScrollDisabledKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

} // namespace ui
