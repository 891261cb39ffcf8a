// The host's side views: the lock popover of a drummer (in a popover) and of a keys player (as a
// sheet, with Done and the four lock rows, two of them on), the legacy-region notice and the
// select-region placeholder with and without its button.
#include <memory>

#include "controls/style/TWColors.hpp"
#include "host/SampleHost.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWSelectRegionView.hpp"
#include "shell/TonewrightUIFactory_LegacyCompatibility.hpp"
#include "shell/TonewrightUIPopoverFactory.hpp"
#include "vistaform/PresentationStyle.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace vf = ZRVistaformControls;

// A publisher that tells each new view its style at once.
rx::AnyPublisher<vf::PresentationStyle> constantStyle(vf::PresentationStyle style) {
    return rx::AnyPublisher<vf::PresentationStyle>([style](rx::CallbackOf<vf::PresentationStyle> callback) {
        callback(style);
        return rx::AnyCancellable{};
    });
}

ui::View lockPopover(CharacterType kind, vf::PresentationStyle style) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    host->setCharacterType(kind);
    host->store("Common.swingLock", true);
    host->store("HumanizeLock", true);
    host->setKeepsSettingsOnCharacterChange(true);
    // The view keeps what makes its rows; the factory may go.
    TonewrightUIPopoverFactory factory(host, constantStyle(style));
    auto content = factory.lockButtonPopoverContentView();
    // As the host shows it: open below its lock button.
    auto lockButton = ui::View(ui::Button([] {}, ui::Image::system("lock.fill"))).foregroundColor(TWColors::controlLabel());
    return ui::View(ui::VStack(ui::alignment::hCenter, 0, {lockButton.popover(ui::Binding<bool>::constant(true), [content] { return content; }), ui::Spacer()}))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(TWColors::editorContainerBackground());
}

ui::View legacyNotice() {
    static const auto host = std::make_shared<sample_host::SampleDatasource>();
    static const auto factory = TonewrightUIFactory_LegacyCompatibility::make(host);
    return factory->view();
}

ui::View placeholder(bool buttonIsHidden) {
    auto model = TWSelectRegionViewViewModel::make();
    model->label.set("Select a Bandling region in the Tracks area to edit its performance.");
    model->buttonLabel.set("Create Bandling Region");
    model->buttonIsHidden.set(buttonIsHidden);
    return ui::View(TWSelectRegionView(model)).frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(TWColors::editorContainerBackground());
}

} // namespace

std::vector<Subject> shellNoticesSubjects() {
    return {
        {.name = "shell-lock-popover-drummer",
         .makeView = [] { return lockPopover(CharacterType::acousticDrummer, vf::PresentationStyle::popover); },
         .sizes = {{"", {460, 460}}},
         .truncatedTexts = {}},
        {.name = "shell-lock-popover-keys-sheet",
         .makeView = [] { return lockPopover(CharacterType::v1Keys, vf::PresentationStyle::sheet); },
         .sizes = {{"", {460, 560}}},
         .truncatedTexts = {}},
        {.name = "shell-legacy-notice", .makeView = legacyNotice, .sizes = {{"", {720, 280}}, {"narrow", {360, 280}}}, .truncatedTexts = {}},
        {.name = "shell-select-region",
         .makeView = [] { return placeholder(false); },
         .sizes = {{"", {460, 240}}},
         .truncatedTexts = {}},
        {.name = "shell-select-region-no-button",
         .makeView = [] { return placeholder(true); },
         .sizes = {{"", {460, 240}}},
         .truncatedTexts = {}},
    };
}

} // namespace preview
