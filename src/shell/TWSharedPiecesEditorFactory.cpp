/*
 * Keeps the pieces of one request together and maps a list of pages onto the six slots of the
 * editor area. makeView turns each position into a page builder and hands all six to the area view
 * with the picker's model. A position past the list, a page of another kind and a manual page
 * without its factory all become an empty view.
 */
#include "shell/TWSharedPiecesEditorFactory.hpp"

#include "manual_pattern/TWManualModeContainer.hpp"

namespace ZRTonewrightUI {

TWSharedPiecesEditorFactory::TWSharedPiecesEditorFactory(std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory,
                                                         std::shared_ptr<TWCharacterDemoEditorFactory> demoFactory,
                                                         std::shared_ptr<TWManualModeFactory> manualModeFactory)
    : commonFactory_(std::move(commonFactory)), demoFactory_(std::move(demoFactory)),
      manualModeFactory_(std::move(manualModeFactory)) {}

std::shared_ptr<TWSharedPiecesEditorFactory> TWSharedPiecesEditorFactory::make(
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory, std::shared_ptr<TWCharacterDemoEditorFactory> demoFactory,
    std::shared_ptr<TWManualModeFactory> manualModeFactory) {
    return std::make_shared<TWSharedPiecesEditorFactory>(std::move(commonFactory), std::move(demoFactory),
                                                         std::move(manualModeFactory));
}

TWEditorAreaView TWSharedPiecesEditorViewFactory::makeView() const {
    // slot reads this only while makeView runs; the builders it returns copy the factory they
    // need, so they can outlive this struct.
    auto slot = [this](std::size_t position) -> TWEditorAreaView::PageBuilder {
        if (position >= pages.size()) return [] { return ui::View(); };
        switch (pages[position]) {
        case TWEditorPage::generic:
            return [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); };
        case TWEditorPage::manual:
            if (!manualModeFactory) break;
            return [manual = manualModeFactory] { return ui::View(TWManualModeContainerView{manual->manualModeViewModel()}); };
        default: break;
        }
        return [] { return ui::View(); };
    };
    // With pages {manual, generic}, slot 0 gets the manual page, slot 1 the parameter list and
    // slots 2 to 5 stay empty.
    return TWEditorAreaView(editorAreaPickerViewModel, slot(0), slot(1), slot(2), slot(3), slot(4), slot(5));
}

} // namespace ZRTonewrightUI
