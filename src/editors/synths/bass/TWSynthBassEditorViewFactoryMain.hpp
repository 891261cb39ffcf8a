#pragma once
// The main page of both synth basses: the variation picker (with "Add Notes" for the step bass)
// over the melody/octave pad, the note range and the note length, beside the common fills and
// swing panel. Every page built shares the editor factory's view models.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactory;

struct TWSynthBassEditorViewFactoryMain {
    // The controls row takes its height first, then the variation row grows.
    static constexpr double variationRowMinHeight = 57, variationRowMaxHeight = 76;
    static constexpr double controlsRowMinHeight = 153, controlsRowMaxHeight = 201;
    // Where the page is offered no height (the narrow arrangement scrolls), the pad fills the
    // controls row's least height inside its insets instead of shrinking to a strip.
    static constexpr double padIdealHeight = controlsRowMinHeight - 2 * 11;

    std::shared_ptr<TWSynthBassEditorFactory> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeView() const;

    // The page's pieces, for the page and its tests.
    ui::View variationPicker() const;
    ui::View xyPad() const;
    ui::View noteRange() const;
    ui::View noteLength() const;
};

} // namespace ZRTonewrightUI
