/*
 * Two sets of constants draw their common values from one base and add their own. A concept names
 * what a set must offer, and the assertions at the end stop the build if either set lacks a name.
 */
#pragma once
// The sizes more than one view must agree on, in points. Every view reads the desktop set; the
// tablet set is complete but nothing in this build selects it.

#include <concepts>

namespace ZRTonewrightUI {

// Checks only that the names exist and convert to double, not that the values fit together.
// Inherited members count, so a value may move between the base and a set.
template <class Layout>
concept TWLayoutDefinition = requires {
    { Layout::editorAreaMaxWidth } -> std::convertible_to<double>;
    { Layout::editorAreaMinHeight } -> std::convertible_to<double>;
    { Layout::editorAreaMaxHeight } -> std::convertible_to<double>;
    { Layout::minHeight } -> std::convertible_to<double>;
    { Layout::editorAreaCornerRadius } -> std::convertible_to<double>;
    { Layout::mainEditorMinWidth } -> std::convertible_to<double>;
    { Layout::mainEditorMaxWidth } -> std::convertible_to<double>;
    { Layout::sidePanelMinWidth } -> std::convertible_to<double>;
    { Layout::sidePanelMaxWidth } -> std::convertible_to<double>;
    { Layout::editorPadding } -> std::convertible_to<double>;
    { Layout::toggleButtonHeight } -> std::convertible_to<double>;
    { Layout::controlColumnWidth } -> std::convertible_to<double>;
    { Layout::controlTopPadding } -> std::convertible_to<double>;
    { Layout::verticalPaddingMin } -> std::convertible_to<double>;
};

// The values both sets share.
struct TWLayoutDefinitionDefaults {
    static constexpr double minHeight = 212;
    static constexpr double editorAreaCornerRadius = 8;
    static constexpr double sidePanelMinWidth = 240;
    static constexpr double sidePanelMaxWidth = 260;
    static constexpr double editorPadding = 16;
    // Raising this to 91 would make the two-column row 12 + 115 + 115 = 242 wide, past
    // sidePanelMinWidth unless that rises too.
    static constexpr double controlColumnWidth = 90;
    // Used both as the least space above side-panel controls and as the default bottom padding, so
    // a change moves both.
    static constexpr double verticalPaddingMin = 12;
};

struct TWLayoutDeskora : TWLayoutDefinitionDefaults {
    // Equals the widest main editor plus the widest side panel, 460 + 260.
    static constexpr double editorAreaMaxWidth = 720;
    static constexpr double editorAreaMinHeight = 212;
    // Matches side-panel controls at full stretch: 230 of content and 24 on either side.
    static constexpr double editorAreaMaxHeight = 278;
    static constexpr double mainEditorMinWidth = 428;
    static constexpr double mainEditorMaxWidth = 460;
    static constexpr double toggleButtonHeight = 40;
    static constexpr double controlTopPadding = 6;
};

struct TWLayoutTablora : TWLayoutDefinitionDefaults {
    // With the main editor at 450 this leaves 240, just the side panel's minimum.
    static constexpr double editorAreaMaxWidth = 690;
    static constexpr double editorAreaMinHeight = 0;
    static constexpr double editorAreaMaxHeight = 278;
    static constexpr double mainEditorMinWidth = 320;
    static constexpr double mainEditorMaxWidth = 450;
    static constexpr double toggleButtonHeight = 50;
    static constexpr double controlTopPadding = 8;
};

static_assert(TWLayoutDefinition<TWLayoutDeskora>);
static_assert(TWLayoutDefinition<TWLayoutTablora>);

} // namespace ZRTonewrightUI
