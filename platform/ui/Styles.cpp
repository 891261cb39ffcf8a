#include "ui/Styles.hpp"

#include "ui/Stacks.hpp"

namespace ui {

View DefaultButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View PlainButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View BorderlessButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View BorderedButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }

View DefaultToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const { return configuration.label; }
View SwitchToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const { return configuration.label; }
View CheckboxToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const { return configuration.label; }

View DefaultLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const {
    return HStack({configuration.icon, configuration.title});
}
View TitleOnlyLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const { return configuration.title; }
View IconOnlyLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const { return configuration.icon; }

View DefaultLabeledContentStyle::makeBody(const LabeledContentStyleConfiguration& configuration) const {
    return HStack({configuration.label, Spacer(), configuration.content});
}

} // namespace ui
