#pragma once
// A player's controls as a table: where each is found, what it shows of the host's value, its help
// identifier and what one use of it writes; and the run of every row over the pages the shell's
// request builds and over the whole editor as the host shows it.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "editors/EditorPagesTestSupport.hpp"
#include "ui/testing/Inspector.hpp"

namespace editor_test {

// A control found by its help identifier that holds this identifier somewhere inside, as a
// labelled group holds its slider.
struct Holding {
    const char* identifier;
};
inline Holding holding(const char* identifier) { return {identifier}; }

// How a row finds its control on the open page: by an identifier, through a function of the page
// (such as the button of a kit piece's glyph), or, given none or `holding`, by the row's help
// identifier.
template <class Editor>
class ControlFinder {
public:
    ControlFinder(const char* identifier) : identifier_(identifier) {}
    ControlFinder(Holding held) : held_(held.identifier) {}
    template <class Find>
        requires std::is_invocable_r_v<ui::NodePtr, const Find&, const Editor&>
    ControlFinder(Find find) : find_(std::move(find)) {}

    ui::NodePtr operator()(const Editor& e, const char* helpIdentifier) const {
        if (find_) return find_(e);
        return identifier_ ? e.byIdentifier(identifier_) : e.byHelp(helpIdentifier);
    }
    // Whether the help identifier is left to check on the control found.
    bool byHelp() const { return !find_ && !identifier_; }
    // The identifier the control found must hold; none: not checked.
    const char* held() const { return held_; }

private:
    const char* identifier_ = nullptr;
    const char* held_ = nullptr;
    std::function<ui::NodePtr(const Editor&)> find_;
};

// What a row reads off the control it found; a reading of what assistive technologies hear needs
// the page's window too.
template <class Editor>
class ControlReading {
public:
    template <class Read>
        requires std::is_invocable_r_v<std::string, const Read&, const ui::NodePtr&>
    ControlReading(Read read) : read_([read = std::move(read)](const Editor&, const ui::NodePtr& n) { return read(n); }) {}
    template <class Read>
        requires std::is_invocable_r_v<std::string, const Read&, const Editor&, const ui::NodePtr&>
    ControlReading(Read read) : read_(std::move(read)) {}

    std::string operator()(const Editor& e, const ui::NodePtr& node) const { return read_(e, node); }

private:
    std::function<std::string(const Editor&, const ui::NodePtr&)> read_;
};

template <class Editor>
struct PageControl {
    const char* name;
    TWEditorPage page;
    ControlFinder<Editor> find;
    const char* helpIdentifier; // checked on the control found unless it found it; none: not checked
    ControlReading<Editor> shown;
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
            const auto node = c.find(e, c.helpIdentifier);
            ASSERT_TRUE(node) << t::dumpTree(*e.window);
            if (c.helpIdentifier && !c.find.byHelp()) {
                EXPECT_EQ(t::helpIdentifier(node).value_or("(none)"), c.helpIdentifier);
            }
            if (const char* held = c.find.held()) {
                EXPECT_TRUE(t::findByIdentifier(node, held)) << "the control of that help holds the identifier " << held;
            }
            EXPECT_EQ(c.shown(e, node), c.expectedShown);
            ASSERT_TRUE(c.use(e, node));
            EXPECT_EQ(e.host->calls(), c.calls);
        }
    }
}

} // namespace editor_test
