#pragma once
// Styles: interfaces whose makeBody(configuration) returns the view a control shows. They travel
// through the environment (`view.buttonStyle(...)`), so a style set on a container reaches every
// control inside it.

#include <memory>
#include <optional>

#include "ui/Binding.hpp"
#include "ui/ViewCore.hpp"

namespace ui {

enum class ButtonRole : std::uint8_t { destructive, cancel };

struct ButtonStyleConfiguration {
    View label = {};
    bool isPressed = false;
    std::optional<ButtonRole> role = {};
};

class ButtonStyle {
public:
    virtual ~ButtonStyle() = default;
    virtual View makeBody(const ButtonStyleConfiguration& configuration) const = 0;
};

// The platform's automatic style, and the plain, borderless and bordered ones: all show the label.
class DefaultButtonStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override;
};
class PlainButtonStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override;
};
class BorderlessButtonStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override;
};
class BorderedButtonStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override;
};

struct ToggleStyleConfiguration {
    View label = {};
    Binding<bool> isOn;
};

class ToggleStyle {
public:
    virtual ~ToggleStyle() = default;
    virtual View makeBody(const ToggleStyleConfiguration& configuration) const = 0;
};

// Platform toggles: the label, drawn beside a switch, a check box or as a button.
class DefaultToggleStyle final : public ToggleStyle {
public:
    View makeBody(const ToggleStyleConfiguration& configuration) const override;
};
class SwitchToggleStyle final : public ToggleStyle {
public:
    View makeBody(const ToggleStyleConfiguration& configuration) const override;
};
class CheckboxToggleStyle final : public ToggleStyle {
public:
    View makeBody(const ToggleStyleConfiguration& configuration) const override;
};

// What the platform toggles draw. A check box before the label, in the tint when on; inside a menu
// the label alone, the menu marking the entries that are on. A switch: the label, then a track
// whose knob sits at its trailing end when on. Hidden labels leave the box or the switch alone.
struct CheckboxToggleBody {
    static constexpr double boxSide = 14;
    View label = {};
    bool isOn = false;
    bool labelOnlyInMenus = true;
    View body(Context& ctx) const;
};
struct SwitchToggleBody {
    static constexpr double trackWidth = 26, trackHeight = 15;
    View label = {};
    bool isOn = false;
    View body(Context& ctx) const;
};

struct LabelStyleConfiguration {
    View title = {};
    View icon = {};
};

class LabelStyle {
public:
    virtual ~LabelStyle() = default;
    virtual View makeBody(const LabelStyleConfiguration& configuration) const = 0;
};

// Icon then title in a row.
class DefaultLabelStyle final : public LabelStyle {
public:
    View makeBody(const LabelStyleConfiguration& configuration) const override;
};
class TitleOnlyLabelStyle final : public LabelStyle {
public:
    View makeBody(const LabelStyleConfiguration& configuration) const override;
};
class IconOnlyLabelStyle final : public LabelStyle {
public:
    View makeBody(const LabelStyleConfiguration& configuration) const override;
};

struct LabeledContentStyleConfiguration {
    View label = {};
    View content = {};
};

class LabeledContentStyle {
public:
    virtual ~LabeledContentStyle() = default;
    virtual View makeBody(const LabeledContentStyleConfiguration& configuration) const = 0;
};

// Label leading, content trailing, in a row.
class DefaultLabeledContentStyle final : public LabeledContentStyle {
public:
    View makeBody(const LabeledContentStyleConfiguration& configuration) const override;
};

// The style's type name, as dumps show it.
std::string styleName(const void* style, const std::type_info& dynamicType);
template <class S>
std::string styleName(const std::shared_ptr<const S>& style) {
    if (!style) return "none";
    return styleName(style.get(), typeid(*style));
}

} // namespace ui
