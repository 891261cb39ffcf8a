#pragma once
// The rounded, framed shape of the editor area: an inner shadow along the edges, clipped corners
// and a 1-point gradient border just outside. A short, wide editor (vertical class below regular
// at horizontal class large and above) gets square corners. Both forms are modifiers with a
// body: `content.modifier(TWEditorAreaClipShapeModifierDeskora{})`, as editorAreaClipShape does.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorAreaClipShapeModifierDeskora {
    ui::View body(const ui::View& content, ui::Context& ctx) const;
};

// Rounds the corners whatever the size classes. No view of this build uses it.
struct TWEditorAreaClipShapeModifierTablora {
    ui::View body(const ui::View& content, ui::Context& ctx) const;
};

ui::View editorAreaClipShape(const ui::View& view);

} // namespace ZRTonewrightUI
