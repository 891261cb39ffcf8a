#pragma once
// A drag that holds one edit session from its press to its release, for controls whose session is
// an optional `open` with the `start` location of the press that opened it. A press while one is
// held is ignored, and only the press that opened the session moves or ends it, so a second
// pointer can neither write nor close another's edit.

#include <memory>
#include <utility>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

// `begin(value, session)` opens `session.open` and reports the edit's start (which may close it
// again); `follow(open, location)` writes where the pointer is; `end(open)` reports the edit's end,
// once the session is closed.
template <class Session, class Begin, class Follow, class End>
ui::DragGesture heldDrag(std::shared_ptr<Session> session, Begin begin, Follow follow, End end) {
    auto opened = [](const Session& held, const ui::DragValue& value) { return held.open && held.open->start == value.startLocation; };
    return ui::DragGesture{
        .minimumDistance = 0,
        .onBegan =
            [session, begin, follow](const ui::DragValue& value) {
                if (session->open) return;
                begin(value, *session);
                if (session->open) follow(*session->open, value.location);
            },
        .onChanged =
            [session, follow, opened](const ui::DragValue& value) {
                if (opened(*session, value)) follow(*session->open, value.location);
            },
        .onEnded =
            [session, follow, end, opened](const ui::DragValue& value) {
                if (!opened(*session, value)) return;
                follow(*session->open, value.location);
                auto open = std::move(*session->open);
                session->open.reset();
                end(open);
            },
    };
}

} // namespace ZRVistaformControls
