#pragma once
// The controls both synth bass details pages place, each identified for tests and automation with
// its value as read when the page is built, and its help identifier last.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI::TWSynthBassDetailsPageControls {

// A standard knob without lock or bottom labels.
ui::View knob(const std::string& label, const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel, const std::string& identifier,
              const std::string& hintcardID);

// The rhythm, octave and melody scrubbers in three columns.
ui::View phraseVariationRow(const TWSynthBassEditorFactoryDetails& factory);

ui::View phraseLengthMenu(const TWSynthBassEditorFactoryDetails& factory);
ui::View chordResponseMenu(const TWSynthBassEditorFactoryDetails& factory);

// The ellipsis button whose popover holds the CC target and offset; the identifiers sit on the
// popover's content.
ui::View moreMenu(const std::shared_ptr<TWSynthBassEditorFactoryMoreMenu>& factory, const std::string& title, const std::string& offsetTitle,
                  const std::optional<std::string>& hintcardID);

} // namespace ZRTonewrightUI::TWSynthBassDetailsPageControls
