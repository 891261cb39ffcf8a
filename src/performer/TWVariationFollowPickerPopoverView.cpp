/*
 * Draws the popover that combines the variation picker with the follow settings: a switch for
 * following chords and a menu for following a track. State flows one way: each body observes view
 * models and reads them, while a user's choice goes to the controller as a request. The display
 * changes only when a view model does and the body runs again. The outer view sets the width, the
 * content view stacks picker and form, and the form's sections hold the follow rows.
 */
#include "performer/TWVariationFollowPickerPopoverView.hpp"

#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/MakeLocalizedText.hpp"
#include "performer/TWVariationPickerPopoverMetrics.hpp"
#include "performer/TWVariationPickerPopoverView.hpp"
#include "texts/LocStringsPopover.hpp"
#include "texts/LocStringsVariations.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;
namespace Ids = TWVariationFollowPickerPopoverIdentifiers;

namespace {

using WeakController = std::weak_ptr<TWVariationFollowPopoverControllerProtocol>;

// One style object is shared by every switch built here, so a rebuilt body does not allocate a new
// one.
const std::shared_ptr<const ui::ToggleStyle>& switchStyle() {
    static const std::shared_ptr<const ui::ToggleStyle> style = std::make_shared<const ui::SwitchToggleStyle>();
    return style;
}

// The switch shows the host's state; a flip only asks for the change.
struct FollowChords {
    // Must not be null, since body reads it without a check; a null controller only makes the
    // switch do nothing.
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> controller;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(followChordsViewModel);
        const bool isOn = followChordsViewModel->isOn.get();
        // The setter holds a weak pointer, so a binding that outlives this view does not keep the
        // controller alive.
        WeakController weakController = controller;
        // The getter returns the value read in this pass. After a flip it still gives the old
        // state until the view model changes and body runs again, so a request the host declines
        // leaves the switch as it was.
        ui::Binding<bool> binding([isOn] { return isOn; },
                                  [weakController](bool on) {
                                      const auto c = weakController.lock();
                                      if (!c) return;
                                      if (on) c->enableFollowChords();
                                      else c->disableFollowChords();
                                  });
        return ui::View(ui::Toggle(binding, makeLocalizedText(LocStrings::Variations::followChordsRhythmLabel)))
            .toggleStyle(switchStyle())
            .tint(ui::Color::blue())
            .modifier(ax::zrAccessibilityIdentifier(std::string(Ids::chordRhythm), false, ax::IdentifierScope::element))
            .modifier(vf::hintcardID(std::string(Ids::chordRhythmHelp)));
    }
};

// The track menu: "Off", then the host's tracks, asked for each time the entries are built.
struct FollowTrack {
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> controller;
    // Stands for "no track" as a menu tag, so it must differ from every track's uuid; an equal one
    // would be taken for "Off".
    std::string notFollowingUUID;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(followTrackViewModel);
        ctx.observe(manualModeViewModel);
        const bool isFollowing = followTrackViewModel->isFollowingTrack.get();
        const auto selectedUUID = followTrackViewModel->selectedUUID.get();
        const bool manualOn = manualModeViewModel->isOn.get();
        WeakController weakController = controller;
        const auto none = notFollowingUUID;
        // The flag decides before the uuid does. If isFollowing is false while selectedUUID still
        // holds "t1", the selection is the "Off" tag and not "t1".
        ui::Binding<std::string> selection([isFollowing, selectedUUID, none] { return isFollowing ? selectedUUID : none; },
                                           [weakController, none](const std::string& uuid) {
                                               const auto c = weakController.lock();
                                               if (!c) return;
                                               // Choosing "Off" delivers its tag, which is turned
                                               // into a stop request and never passed on as a
                                               // track.
                                               if (uuid != none) c->followTrack(uuid);
                                               else c->stopFollowing();
                                           });
        // The constant bindings let the toggles show a check mark only; the choice itself travels
        // through the tag and the selection binding.
        std::vector<ui::View> entries{
            ui::View(ui::Toggle(ui::Binding<bool>::constant(!isFollowing), makeLocalizedText(LocStrings::Popover::followMenuOff)))
                .tag(none)};
        // An unset provider gives no tracks, which leaves "Off" as the only entry.
        const auto tracks = followTrackViewModel->followTracksProvider ? followTrackViewModel->followTracksProvider()
                                                                       : std::vector<TWFollowTrackData>{};
        entries.push_back(ui::ForEach(
            tracks, [](const TWFollowTrackData& track) { return track.uuid; },
            [isFollowing, selectedUUID](const TWFollowTrackData& track) {
                // Uses the same test as the selection, so the marked entry and the selected tag
                // agree. With isFollowing false, no track is marked and "Off" is.
                const bool marked = isFollowing && selectedUUID == track.uuid;
                return ui::View(ui::Toggle(ui::Binding<bool>::constant(marked), ui::Text(track.label))).tag(track.uuid);
            }));
        // Manual mode dims this label and disables the picker further down; both read the same
        // flag, so they change together.
        auto label = ui::View(makeLocalizedText(LocStrings::Variations::followTrackLabel)).opacity(manualOn ? 0.5 : 1);
        // This text goes to the accessibility value and not to the screen, so it has to follow the
        // same isFollowing test as the menu.
        const auto shownValue = isFollowing ? followTrackViewModel->label.get() : LocStrings::Popover::followMenuOff();
        // A pop-up menu is the desktop's picker in a grouped form.
        return ui::View(ui::Picker(selection, ui::View(ui::Group(std::move(entries))), std::move(label)))
            .pickerStyle(ui::PickerStyle::menu)
            .disabled(manualOn)
            .modifier(ax::zrAccessibilityIdentifier(std::string(Ids::followTrack), false, ax::IdentifierScope::element))
            .modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", shownValue)}))
            .modifier(vf::hintcardID(std::string(Ids::followTrackHelp)));
    }
};

struct FollowSection {
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel;
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel;
    std::shared_ptr<TWFollowElementsVisibilityViewModel> followTrackAllowedViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> controller;
    std::shared_ptr<TWGenericBooleanViewModel> additionalViewVisibilityViewModel;
    // May be empty: the section then contains an empty view instead of calling an unset function.
    std::function<ui::View()> additionalView;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(followTrackViewModel);
        ctx.observe(followTrackAllowedViewModel);
        ctx.observe(manualModeViewModel);
        ctx.observe(additionalViewVisibilityViewModel);
        // The order of insertion is the order on screen, so the additional section, when it is
        // switched on, stands above the follow section.
        std::vector<ui::View> sections;
        if (additionalViewVisibilityViewModel->isOn.get()) {
            sections.push_back(ui::Section(additionalView ? additionalView() : ui::View(ui::EmptyView())));
        }
        // Hidden follow elements keep their place: only the track menu is disabled.
        const bool tracksAllowed = followTrackAllowedViewModel->shouldDisplayFollowElements.get();
        auto rows = ui::Group({FollowChords{followChordsViewModel, controller},
                                ui::View(FollowTrack{followTrackViewModel, manualModeViewModel, controller,
                                                     std::string(Ids::notFollowingUUID)})
                                    .disabled(!tracksAllowed)});
        sections.push_back(ui::Section(ui::View(std::move(rows)),
                                       ui::View(makeLocalizedText(LocStrings::Variations::followHeaderLabel))));
        return ui::View(ui::Form(ui::View(ui::Group(std::move(sections)))))
            .formStyle(ui::FormStyle::grouped)
            .scrollDisabled(true);
    }
};

// Holds a copy of the whole outer view, so its fields do not have to be repeated here. The shared
// pointers in it still refer to the same view models and controller.
struct TWVariationFollowPickerPopoverContentView {
    TWVariationFollowPickerPopoverView fields;

    ui::View body(ui::Context& ctx) const {
        const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
        const auto& f = fields;
        // The padding goes on the picker rows alone; the form below gets none from this code.
        auto rows = ui::View(TWVariationPickerVariationsOptionsAndManualView{f.variationsViewModel, f.manualModeViewModel,
                                                                             f.manualModeIsFirstUsageViewModel, f.controller})
                        .padding(ui::Edges::horizontal, metrics->padding())
                        .padding(ui::Edges::top, metrics->padding());
        auto section = FollowSection{f.followChordsViewModel, f.followTrackViewModel, f.followTrackAllowedViewModel,
                                     f.manualModeViewModel,   f.controller,          f.additionalViewVisibilityViewModel,
                                     f.additionalView};
        return ui::View(ui::VStack(ui::alignment::hCenter, 1, {std::move(rows), ui::View(std::move(section))}))
            .modifier(ax::zrAccessibilityIdentifier(std::string(TWVariationPickerPopoverIdentifiers::list), true,
                                                    ax::IdentifierScope::area));
    }
};

} // namespace

// Observes the view models itself and then hands a copy of this view to the content view. Only the
// ideal width is set, taken from the metrics in the environment, so the height is left to the
// content.
ui::View TWVariationFollowPickerPopoverView::body(ui::Context& ctx) const {
    ctx.observe(variationsViewModel);
    ctx.observe(manualModeIsFirstUsageViewModel);
    ctx.observe(additionalViewVisibilityViewModel);
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    return ui::View(TWVariationFollowPickerPopoverContentView{*this})
        .frame(ui::FlexibleFrame{.idealWidth = metrics->idealWidth()});
}

} // namespace ZRTonewrightUI
