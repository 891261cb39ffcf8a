#pragma once
// The frame of a settings popover: a grouped form that does not scroll, inside a navigation stack,
// at least 320 points wide and asking for 370, and as high as its creator says whichever rows it
// shows. Presented as a sheet it has a Done button that dismisses it; as a popover it closes by a
// click outside and has none.
//
//   TWPopoverFormView(LocStrings::...::settingsTitle(), 144, [] { return ui::View(ui::Group({...rows})); })

#include <functional>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWPopoverFormView {
    static constexpr double minimumWidth = 320;
    static constexpr double idealWidth = 370;

    // Kept for the creators; the form does not show it (the popover has no title bar).
    std::string navigationTitle;
    double height = 0;
    ui::View content;

    // The content builder runs here, once.
    TWPopoverFormView(std::string title, double formHeight, const std::function<ui::View()>& makeContent)
        : navigationTitle(std::move(title)), height(formHeight), content(makeContent ? makeContent() : ui::View()) {}

    ui::View body(ui::Context& ctx) const;
};

// The Done item of a presentation's toolbar: a button in the confirmation place, titled with the
// localized "Done" in the headline font, running `action`.
struct NavigationDoneButtonModifier {
    std::function<void()> action;

    ui::View body(const ui::View& content, ui::Context&) const;
};

// The view with a Done item when `isShown` holds, else the view as it is.
ui::View navigationDoneButton(const ui::View& view, bool isShown, std::function<void()> action);

} // namespace ZRTonewrightUI
