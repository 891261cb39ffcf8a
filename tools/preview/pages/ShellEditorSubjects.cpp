// The whole editor as the sample host shows it: the prompt with no region selected, a player's
// frame with its header, header sliders, page picker and pages side by side and stacked, and the
// style picker opened from the player picker.
#include <map>
#include <memory>
#include <string>

#include "host/SampleCatalogue.hpp"
#include "host/SampleHost.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// A host and the editor it started, kept for the preview's run: the tree refreshes through the
// factory, which the host owns.
struct SampleEditor {
    // No character: no region selected.
    explicit SampleEditor(const char* character) {
        sample_host::SampleCatalogue::install(*host);
        if (character) sample_host::SampleCatalogue::select(*host, character);
    }
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TonewrightUIFactoryDeskora> factory = TonewrightUIFactoryDeskora::make(
        host, std::make_shared<sample_host::SampleUIStateDataSource>(),
        TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
};

ui::View editorOf(const std::string& key, const char* character) {
    static std::map<std::string, std::unique_ptr<SampleEditor>> editors;
    auto& editor = editors[key];
    if (!editor) editor = std::make_unique<SampleEditor>(character);
    return editor->factory->view();
}

ui::View prompt() { return editorOf("prompt", nullptr); }
ui::View drummer() { return editorOf("drummer", sample_host::SampleCatalogue::bigRoomKit); }
ui::View bass() { return editorOf("bass", sample_host::SampleCatalogue::riverside); }

ui::NodePtr firstWithIdentifier(const ui::NodePtr& node, const std::string& identifier) {
    if (node->accessibility().identifier == identifier) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstWithIdentifier(child, identifier)) return found;
    }
    return nullptr;
}

void openPlayerPicker(ui::ViewHost& host) {
    if (auto picker = host.root() ? firstWithIdentifier(host.root(), "playerMenu") : nullptr) ui::openPopover(host, picker);
}

} // namespace

std::vector<Subject> shellEditorSubjects() {
    return {
        {.name = "shell-editor-prompt", .makeView = prompt, .sizes = {{"", {900, 300}}}, .truncatedTexts = {}},
        {.name = "shell-editor-drummer",
         .makeView = drummer,
         .sizes = {{"wide", {1100, 420}}, {"narrow", {700, 760}}},
         .truncatedTexts = {}},
        {.name = "shell-editor-bass", .makeView = bass, .sizes = {{"", {1100, 420}}}, .truncatedTexts = {}},
        {.name = "shell-editor-style-picker",
         .makeView = drummer,
         .sizes = {{"", {1100, 1400}}},
         .truncatedTexts = {},
         .prepare = openPlayerPicker},
    };
}

} // namespace preview
