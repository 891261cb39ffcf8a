#pragma once
// What the player editors' page tests share: a player's pages in a window, built the way the
// shell's request builds them or the way the host shows them; a host whose manual page shows its
// lanes; readers and uses of the controls; where a view lies in the window.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "editors/PlayerRegionTestSupport.hpp"
#include "host/SampleHost.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace editor_test {

// A manual page in steps mode, so that its lanes show.
inline void storeManualSteps(sample_host::SampleDatasource& host) {
    host.store("Common.manualModeEnabled", false);
    host.store("Common.manualModeIsBars", false);
    host.store("Common.manualModeStepsCount", std::int64_t{16});
    host.store("Common.manualModeBarsCount", std::int64_t{1});
    host.store("Common.manualModeNominator", std::int64_t{4});
    host.store("Common.manualModeDenominator", std::int64_t{4});
}

// Where a view lies in the window: its own frame, or for a view of views (which has none) the
// union of what it places.
// A node that is missing lies nowhere, so that a check on it fails rather than the test.
inline ui::Rect placed(const ui::NodePtr& n) {
    if (!n) return ui::Rect{};
    if (n->frame().size.width > 0 || n->frame().size.height > 0) return n->frame();
    std::optional<ui::Rect> all;
    for (const auto& child : n->children()) {
        const auto r = placed(child);
        if (r.size.width <= 0 && r.size.height <= 0) continue;
        if (!all) {
            all = r;
            continue;
        }
        const double x = std::min(all->origin.x, r.origin.x), y = std::min(all->origin.y, r.origin.y);
        const double right = std::max(all->origin.x + all->size.width, r.origin.x + r.size.width);
        const double bottom = std::max(all->origin.y + all->size.height, r.origin.y + r.size.height);
        all = ui::Rect{{x, y}, {right - x, bottom - y}};
    }
    return all.value_or(ui::Rect{});
}
inline double minX(const ui::NodePtr& n) { return placed(n).origin.x; }
inline double minY(const ui::NodePtr& n) { return placed(n).origin.y; }
inline double maxX(const ui::NodePtr& n) { return placed(n).origin.x + placed(n).size.width; }
inline double maxY(const ui::NodePtr& n) { return placed(n).origin.y + placed(n).size.height; }
inline double midX(const ui::NodePtr& n) { return (minX(n) + maxX(n)) / 2; }

// Whether the view shows whole in the window; `originSlack` lets it start that much outside.
inline bool inside(const ui::NodePtr& n, ui::Size window, double originSlack = 0) {
    const auto f = placed(n);
    if (f.size.width <= 0 || f.size.height <= 0) return false;
    return f.origin.x >= -originSlack && f.origin.y >= -originSlack && f.origin.x + f.size.width <= window.width + 0.5 &&
           f.origin.y + f.size.height <= window.height + 0.5;
}

// A window size of a page test and whether the pages stand beside the side panel at it.
struct PageSize {
    const char* name;
    ui::Size size;
    bool sideBySide;
};
// The widths where the pages change: side by side only at the widest class.
inline const PageSize pageSizes[] = {{"xlarge", {1100, 320}, true}, {"large", {900, 320}, false}, {"small", {420, 320}, false}};

// One player's pages in a window over its region. `open` shows the page area the shell's request
// builds, under the size classes the editor's container derives from its space; `openFromHost`
// the whole editor as the host shows it, the page chosen through the host's UI state.
struct EditorPages : PlayerRegion {
    EditorPages(const StoreRegion& store, ui::Size size) : PlayerRegion(store), size(size) {}

    void openFromHost(const Character& character, TWEditorPage page, bool genericPageAllowed = true) {
        host->setCurrentCharacter(character);
        uiState->setCurrentEditorPage(page);
        shell = TonewrightUIFactoryDeskora::make(host, uiState,
                                                 TonewrightUIStateConfigurationProviderFactory(genericPageAllowed).makeProvider());
        window = std::make_unique<ui::ViewHost>(shell->view(), size);
        window->update();
        host->clearCalls();
    }
    void open(std::vector<TWEditorPage> pages, TWEditorPage page, TWCurrentCharacterFactories made) {
        pickerViewModel->items.set(std::move(pages));
        pickerViewModel->selectedPage.set(page);
        factories.emplace(std::move(made));
        show(factories->makeEditorAreaView());
    }
    // A page area in the window, under the size classes of the window's size.
    void show(const ui::View& area) {
        window = std::make_unique<ui::ViewHost>(area.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(size.width))
                                                    .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(size.height)),
                                                size);
        window->update();
        host->clearCalls();
    }
    void show(TWEditorPage page) {
        pickerViewModel->selectedPage.set(page);
        window->update();
    }
    // The pair the shell's request made, as its case of the current character's factories.
    template <class Case>
    const Case& pair() const {
        return std::get<Case>(factories->value);
    }
    ui::NodePtr byIdentifier(std::string_view identifier) const { return ui::testing::findByIdentifier(*window, identifier); }
    ui::NodePtr byHelp(std::string_view helpIdentifier) const {
        return ui::testing::findByHelpIdentifier(window->root(), helpIdentifier);
    }

    ui::Size size;
    std::optional<TWCurrentCharacterFactories> factories;
    std::shared_ptr<sample_host::SampleUIStateDataSource> uiState = std::make_shared<sample_host::SampleUIStateDataSource>();
    std::shared_ptr<TonewrightUIFactoryDeskora> shell;
    std::unique_ptr<ui::ViewHost> window;
};

// What a control shows: its toggle's state, its menu's title, its "value" identifier parameter.
inline std::string onOff(const ui::NodePtr& node) {
    const auto toggle = ui::testing::findByType<ui::Toggle>(node);
    return !toggle ? "(no toggle)" : toggle->as<ui::Toggle>()->isOn.get() ? "on" : "off";
}
inline std::string menuTitle(const ui::NodePtr& node) {
    const auto menu = ui::testing::findByType<ui::Menu>(node);
    if (!menu) return "(no menu)";
    const auto texts = ui::testing::texts(ui::testing::child(menu, ui::ChildRole::label));
    return texts.empty() ? "" : texts.front();
}
inline std::string valueParameter(const ui::NodePtr& node) {
    return ui::testing::identifierParameter(node, "value").value_or("(none)");
}

// Uses of a control as a musician makes them; each says whether it reached the control.
inline bool pickEntry(ui::ViewHost& window, const ui::NodePtr& node, std::size_t entry) {
    const auto menu = ui::testing::findByType<ui::Menu>(node);
    if (!menu || !ui::testing::openMenu(window, menu)) return false;
    const auto entries = ui::testing::menuEntries(window, menu);
    return entry < entries.size() && ui::testing::toggle(window, entries[entry]);
}
inline bool flip(EditorPages& e, const ui::NodePtr& node) {
    return ui::testing::toggle(*e.window, ui::testing::findByType<ui::Toggle>(node));
}
inline bool up(EditorPages& e, const ui::NodePtr& node) { return ui::testing::increment(*e.window, node); }
inline bool turn(EditorPages& e, const ui::NodePtr& node) {
    return ui::testing::increment(*e.window, ui::testing::findByType<ZRTonewrightUI::AccessibilityKnob>(node));
}
// Picks the menu's entry of that index.
inline auto pick(std::size_t entry) {
    return [entry](EditorPages& e, const ui::NodePtr& node) { return pickEntry(*e.window, node, entry); };
}
// The calls of one whole edit of a parameter.
inline Calls edit(const std::string& parameter, const std::string& value) {
    return Calls{"startEditing", "setValue(" + parameter + ", " + value + ")", "endEditing"};
}

} // namespace editor_test
