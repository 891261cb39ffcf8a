#pragma once
// A player's controls as a table: where each is found, what it shows of the host's value, its help
// identifier and what one use of it writes; and the run of every row over the pages the shell's
// request builds and over the whole editor as the host shows it.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "editors/EditorPagesTestSupport.hpp"
#include "ui/testing/Inspector.hpp"

namespace editor_test {

template <class Editor>
struct PageControl {
    const char* name;
    TWEditorPage page;
    const char* identifier;     // how the control is found; none: by its help identifier
    const char* helpIdentifier; // checked on the control found by its identifier; none: not checked
    std::function<std::string(const ui::NodePtr&)> shown;
    std::string expectedShown;
    std::function<bool(Editor&, const ui::NodePtr&)> use;
    Calls calls;
};

// Every row once from the pages the shell's request builds, once from the host's own factory and
// view. `Editor` opens a page with open(page) and openFromHost(page).
template <class Editor>
void checkEveryControlFromBothSides(std::span<const PageControl<Editor>> cases) {
    namespace t = ui::testing;
    for (const bool fromHost : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromHost ? ", from the host's view" : ""));
            Editor e(fromHost ? ui::Size{1400, 480} : ui::Size{1100, 320});
            if (fromHost) e.openFromHost(c.page);
            else e.open(c.page);
            const auto node = c.identifier ? e.byIdentifier(c.identifier) : e.byHelp(c.helpIdentifier);
            ASSERT_TRUE(node) << t::dumpTree(*e.window);
            if (c.identifier && c.helpIdentifier) {
                EXPECT_EQ(t::helpIdentifier(node).value_or("(none)"), c.helpIdentifier);
            }
            EXPECT_EQ(c.shown(node), c.expectedShown);
            ASSERT_TRUE(c.use(e, node));
            EXPECT_EQ(e.host->calls(), c.calls);
        }
    }
}

} // namespace editor_test
