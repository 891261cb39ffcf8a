/*
 * Reads the needed view models from the composition root, which makes those not read before, and
 * nests the views: the header goes into the root editor, and that goes into the container beside
 * the prompt. The style picker's content is not built with the tree; the header stores a closure
 * that builds it on each call. The factory pointer is used without a check, so it must be set
 * before any method is called.
 */
#include "shell/TWProductionEditorViewFactoryV2.hpp"

#include <string>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "shell/TWCharacterPickerAndRegenerateButtonView.hpp"
#include "shell/TWCharacterPickerPopoverView.hpp"
#include "shell/TWContainerViewV2.hpp"
#include "shell/TWEmptyRegionView.hpp"
#include "shell/TWRegenerateButtonView.hpp"
#include "shell/TWRootEditorView.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

// Reading each getter in its own statement fixes the order in which lazy members are made; as
// arguments in one parenthesised call they would be evaluated in an unspecified order. The locals
// are copies of the shared pointers, so moving them on leaves the root's fields filled.
ui::View TWProductionEditorViewFactoryV2::makeView() const {
    auto containerViewModel = factory->containerViewModel();
    ui::View emptyRegionView = TWEmptyRegionView{factory->emptyRegionViewModel()};
    auto rootEditorViewModel = factory->rootEditorViewModel();
    auto pickerViewModel = factory->editorAreaPickerViewModel();
    auto header = makeCharacterPickerHeader();
    auto rootEditorView = ui::View(TWRootEditorView(std::move(rootEditorViewModel), std::move(pickerViewModel), std::move(header)))
                              .modifier(ax::zrAccessibilityIdentifier(std::string(rootAccessibilityIdentifier), true,
                                                                      ax::IdentifierScope::area));
    return TWContainerViewV2{std::move(containerViewModel), std::move(emptyRegionView), std::move(rootEditorView)};
}

ui::View TWProductionEditorViewFactoryV2::makeCharacterPickerHeader() const {
    auto pickerViewModel = factory->characterPickerViewModel();
    // The closure copies this small struct instead of capturing its address, so it still works
    // when the view factory was a temporary that is gone by the time the popover opens.
    auto picker = ui::View(TWCharacterPickerPopoverView<TWStylePickerPopover>{
                               std::move(pickerViewModel), [viewFactory = *this] { return viewFactory.makeStylePickerPopover(); }})
                      .modifier(vf::hintcardID(std::string(characterPickerHintcardID)));
    auto visibility = factory->regenerateVisibilityViewModel();
    // The action is taken now; the button does not follow later replacements.
    auto action = factory->regenerateViewModel()->action;
    return TWCharacterPickerAndRegenerateButtonView(std::move(picker), TWRegenerateButtonView(std::move(visibility), std::move(action)));
}

TWStylePickerPopover TWProductionEditorViewFactoryV2::makeStylePickerPopover() const {
    // Taken once, so the view model, database and controllers all come from the same set.
    auto objects = factory->makeCharacterPickerPopoverObjects();
    return TWStylePickerPopover{.viewModel = objects.viewModel,
                                .database = objects.database,
                                .controller = objects.interactor,
                                .keepPatchViewModel = objects.keepPatchViewModel,
                                .keepPatchController = objects.keepPatchController};
}

} // namespace ZRTonewrightUI
