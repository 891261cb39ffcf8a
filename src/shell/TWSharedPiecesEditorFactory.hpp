#pragma once
// The editor of a player kind whose own editor is not built yet: only the pieces every player
// shares (the common controls where the kind has their preset, the generic page, the manual page
// where the kind has one). It offers the kind's pages in their slots; a page of the player's own
// stays an empty slot, so nothing stands in for the player's editor.

#include <memory>
#include <optional>
#include <vector>

#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWCharacterDemoEditorFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "shell/TWEditorPage.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Owns one request's shared pieces; either of the optional ones may be absent.
class TWSharedPiecesEditorFactory {
public:
    TWSharedPiecesEditorFactory(std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory,
                                std::shared_ptr<TWCharacterDemoEditorFactory> demoFactory,
                                std::shared_ptr<TWManualModeFactory> manualModeFactory);
    static std::shared_ptr<TWSharedPiecesEditorFactory> make(std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory,
                                                             std::shared_ptr<TWCharacterDemoEditorFactory> demoFactory,
                                                             std::shared_ptr<TWManualModeFactory> manualModeFactory);
    virtual ~TWSharedPiecesEditorFactory() = default;
    TWSharedPiecesEditorFactory(const TWSharedPiecesEditorFactory&) = delete;
    TWSharedPiecesEditorFactory& operator=(const TWSharedPiecesEditorFactory&) = delete;

    const std::shared_ptr<TWCharacterCommonEditorFactory>& commonFactory() const { return commonFactory_; }
    const std::shared_ptr<TWCharacterDemoEditorFactory>& demoFactory() const { return demoFactory_; }
    const std::shared_ptr<TWManualModeFactory>& manualModeFactory() const { return manualModeFactory_; }

private:
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory_;
    std::shared_ptr<TWCharacterDemoEditorFactory> demoFactory_;
    std::shared_ptr<TWManualModeFactory> manualModeFactory_;
};

struct TWSharedPiecesEditorViewFactory {
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel;
    // The kind's pages in slot order, the generic page last; at most six are shown.
    std::vector<TWEditorPage> pages;
    std::optional<TWCharacterCommonEditorViewFactory> commonViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    // The page area: the generic page and the manual page in their slots, every other slot empty.
    TWEditorAreaView makeView() const;
};

} // namespace ZRTonewrightUI
