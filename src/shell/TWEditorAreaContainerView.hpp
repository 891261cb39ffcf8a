#pragma once
// One page of a player editor: its main editor and its side panels, side by side when the editor
// is wide enough, otherwise one above the other in a vertical scroll view. The side panels come in
// two forms, one for each arrangement; both are built once, with the main editor, and a change of
// size class only changes which arrangement wraps them.
//
//   TWEditorAreaContainerView(TWEditorAreaSidePanels([] { return regularPanels(); },
//                                                    [] { return stackedPanels(); }),
//                             [] { return mainEditor(); })

#include <functional>

#include "controls/layout/TWSizeClass.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorAreaSidePanels {
    ui::View regularView;     // beside the main editor
    ui::View alternativeView; // below it

    // Builds the regular form first.
    TWEditorAreaSidePanels(const std::function<ui::View()>& regular, const std::function<ui::View()>& alternative);
};

// Main content and panel as two siblings of whatever stack encloses them; the content gets its
// space first.
struct TWEditorSplitSidePanelView {
    ui::View contentView;
    ui::View panelView;

    TWEditorSplitSidePanelView(const std::function<ui::View()>& content, const std::function<ui::View()>& panel);

    ui::View body(ui::Context& ctx) const;
};

struct TWEditorAreaContainerView {
    TWVerticalSizeClass verticalThreshold;
    TWHorizontalSizeClass horizontalThreshold;
    TWEditorAreaSidePanels sidePanels;
    ui::View mainEditor;

    // Side by side only above the horizontal threshold (and, below regular, above the vertical one).
    TWEditorAreaContainerView(TWVerticalSizeClass verticalThreshold, TWHorizontalSizeClass horizontalThreshold,
                              TWEditorAreaSidePanels sidePanels, const std::function<ui::View()>& mainEditor);
    // The thresholds every page uses: regular and large.
    TWEditorAreaContainerView(TWEditorAreaSidePanels sidePanels, const std::function<ui::View()>& mainEditor)
        : TWEditorAreaContainerView(TWVerticalSizeClass::regular, TWHorizontalSizeClass::large, std::move(sidePanels),
                                    mainEditor) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
