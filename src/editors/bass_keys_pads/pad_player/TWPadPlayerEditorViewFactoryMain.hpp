#pragma once
// The two-handed pad page over a pad editor's main factory: the hand icons over the hands' note
// range and the voicing and tie-notes menus, beside the note start and length knobs and the swing
// controls. The pad player shows it as its main page; a synth pad builds one over its own factory.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWPadPlayerEditorFactoryMain;

struct TWPadPlayerEditorViewFactoryMain {
    std::shared_ptr<TWPadPlayerEditorFactoryMain> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeMainPage() const;

    // The page's parts, as the page places them.
    ui::View handIcons() const;
    ui::View handPositionSection() const;
    ui::View menusSection() const;
    ui::View leftHandIcon() const;
    ui::View rightHandIcon() const;
    ui::View leftHandVoicingMenu() const;
    ui::View rightHandVoicingMenu() const;
    ui::View tieNotesMenu() const;
    ui::View noteStartKnob() const;
    ui::View noteLengthKnob() const;
};

} // namespace ZRTonewrightUI
