#pragma once
// The page area both synth basses share: main, details, slides, LFO, manual and generic pages in
// the page table's order. Only the details page differs between the kinds.

#include <functional>
#include <memory>

#include "editors/synths/bass/TWSynthBassEditorViewFactoryMain.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "editors/synths/slides/TWSynthBassEditorViewFactorySlides.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"

namespace ZRTonewrightUI {

class TWManualModeFactory;

TWEditorAreaView makeSynthBassEditorAreaView(const std::shared_ptr<TWSynthBassEditorFactory>& factory,
                                             const TWSynthBassEditorViewFactoryMain& mainViewFactory,
                                             const std::function<ui::View()>& makeDetailsPage,
                                             const TWSynthBassEditorViewFactorySlides& slidesViewFactory,
                                             const TWSynthEditorViewFactoryLFO& lfoViewFactory,
                                             const std::shared_ptr<TWManualModeFactory>& manualModeFactory,
                                             const TWCharacterDemoEditorViewFactory& demoViewFactory);

} // namespace ZRTonewrightUI
