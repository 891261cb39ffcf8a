/*
 * Replays a canvas recording into the display-list builder, each command becoming one fill or
 * stroke under a shared offset.
 */
#include "render/CanvasDrawing.hpp"

namespace render {

void appendCanvas(DisplayListBuilder& builder, const ui::CanvasRecording& recording, ui::Point origin) {
    if (recording.commands.empty()) return;
    const ui::Rect box{{0, 0}, recording.size};
    builder.pushTransform(Transform::offset(origin.x, origin.y));
    for (const auto& command : recording.commands) {
        if (command.kind == ui::DrawCommand::Kind::fill) {
            builder.fill(Outline::of(command.path), command.paint, command.fillStyle, box);
        } else {
            builder.stroke(Outline::of(command.path), command.paint, command.strokeStyle, box);
        }
    }
    // Pairs with the push above; the empty case returns before either.
    builder.pop();
}

} // namespace render
