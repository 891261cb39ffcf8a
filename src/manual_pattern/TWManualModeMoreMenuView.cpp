/*
 * Builds the menu's buttons from a single helper that ties a title and a hint card to one member
 * function of the actions interface. body observes the view model, so the paste buttons follow its
 * two flags, while the other commands carry no such condition. A press only calls the controller
 * and changes nothing in the view model.
 */
#include "manual_pattern/TWManualModeMoreMenuView.hpp"

#include <optional>
#include <string>
#include <utility>

#include "controls/menus/TWMoreMenuView.hpp"
#include "texts/LocStringsEditorControls.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::EditorControls;
using Command = void (TWManualModeMoreMenuActions::*)();

// The menu may outlive the page's objects; a command then does nothing.
ui::View commandButton(const std::string& title, const std::shared_ptr<TWManualModeMoreMenuActions>& controller, Command command,
                       std::string helpIdentifier, std::optional<ui::ButtonRole> role = std::nullopt) {
    auto action = [weak = std::weak_ptr<TWManualModeMoreMenuActions>(controller), command] {
        // shared_ptr has no ->* operator, hence the explicit dereference. The members are virtual,
        // so the call still reaches the concrete controller's override.
        if (auto alive = weak.lock()) ((*alive).*command)();
    };
    return ui::View(ui::Button(title, std::move(action), role)).modifier(ZRVistaformControls::hintcardID(std::move(helpIdentifier)));
}

} // namespace

ui::View TWManualModeMoreMenuView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    using Actions = TWManualModeMoreMenuActions;
    // The flags say what is possible and the modifier takes the opposite, so they are negated.
    // Both start false, which leaves the paste entries dimmed until an update sets them.
    return TWMoreMenuView(ui::Group({
        commandButton(Texts::manualPatternMoreMenuCopyPattern(), controller, &Actions::copyPattern, "BDE_101_ManualPatternCopy"),
        commandButton(Texts::manualPatternMoreMenuPastePattern(), controller, &Actions::pastePattern, "BDE_102_ManualPatternPaste")
            .disabled(!viewModel->canPastePattern.get()),
        ui::Divider(),
        commandButton(Texts::manualPatternMoreMenuCopyPage(), controller, &Actions::copyPage, "BDE_108_ManualPageCopy"),
        commandButton(Texts::manualPatternMoreMenuPastePage(), controller, &Actions::pastePage, "BDE_109_ManualPagePaste")
            .disabled(!viewModel->canPastePage.get()),
        ui::Divider(),
        commandButton(Texts::manualPatternMoreMenuReset(), controller, &Actions::reset, "BDE_103_ManualPatternReset",
                      ui::ButtonRole::destructive),
    }));
}

} // namespace ZRTonewrightUI
