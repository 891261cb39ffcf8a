/*
 * Checks the environment at two levels: as a map of values by key type, and as what views read
 * through their context while a host resolves them. The map tests write entries with keys of
 * different sizes, drop them on other threads, count the chunks of memory behind them and compare
 * whole maps. The tree tests host small views that print the level they see, so the texts found
 * show which write reached which view. The last ones send button and toggle styles down the same
 * way and work the controls through the inspector.
 */
#include "ui/Environment.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "ui/EnvironmentEntries.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// A key is a type that names its value type and the value read where nothing was written. The tree
// tests depend on the 0 here: "level 0" means that no write reached the reader.
struct LevelKey {
    using Value = int;
    static Value defaultValue() { return 0; }
};

// Shows the level it reads.
struct LevelReader {
    ui::View body(ui::Context& ctx) const { return ui::Text("level " + std::to_string(ctx.environment<LevelKey>())); }
};

// with() returns another map instead of changing its own, so the base still reads the default
// after the write and does not contain the key. A second write of the same key on top of the first
// replaces what is read: 3, then 4.
TEST(EnvironmentValues, WritesMakeNewMapsAndLeaveTheOldOneAlone) {
    ui::EnvironmentValues base;
    auto written = base.with<LevelKey>(3);
    EXPECT_EQ(base.get<LevelKey>(), 0);
    EXPECT_FALSE(base.contains<LevelKey>());
    EXPECT_EQ(written.get<LevelKey>(), 3);
    EXPECT_EQ(written.with<LevelKey>(4).get<LevelKey>(), 4);
}

struct NameKey {
    using Value = std::string;
    static Value defaultValue() { return {}; }
};
// Too large for the pooled slots: it goes to the heap and back.
struct TableKey {
    using Value = std::array<double, 100>;
    // The braces make 800 bytes of zeros.
    static Value defaultValue() { return {}; }
};

// Entries of every size keep their values, whichever thread made them and whichever drops them
// last; slots freed on another thread serve that thread's next writes.
TEST(EnvironmentValues, EntriesMadeAndDroppedOnAnyThreadKeepTheirValues) {
    // Builds one map with a small, a string and a large entry, all derived from the seed, so that
    // check() can tell from the seed alone whether an entry was mixed up with another.
    auto make = [](int seed) {
        TableKey::Value table{};
        // The last element is the one set, so a value copied only in part would show.
        table[99] = seed;
        return ui::EnvironmentValues()
            .with<LevelKey>(seed)
            .with<NameKey>("a name too long for the string itself " + std::to_string(seed))
            .with<TableKey>(table);
    };
    auto check = [](const ui::EnvironmentValues& values, int seed) {
        EXPECT_EQ(values.get<LevelKey>(), seed);
        EXPECT_EQ(values.get<NameKey>(), "a name too long for the string itself " + std::to_string(seed));
        EXPECT_EQ(values.get<TableKey>()[99], seed);
    };
    // Four groups of seeds keep the maps apart: 0 to 299 made here, of which 100 to 299 are
    // dropped on the other thread, 1000 to 1299 made there, and 2000 to 2299 made here afterwards.
    std::vector<ui::EnvironmentValues> madeHere;
    for (int seed = 0; seed < 300; ++seed) madeHere.push_back(make(seed));
    std::vector<ui::EnvironmentValues> madeThere;
    std::thread([&] {
        // Dropped here, then the slots taken again by writes on this thread.
        madeHere.erase(madeHere.begin() + 100, madeHere.end());
        for (int seed = 0; seed < 300; ++seed) madeThere.push_back(make(1000 + seed));
        for (int seed = 0; seed < 300; ++seed) check(madeThere[static_cast<std::size_t>(seed)], 1000 + seed);
    }).join();
    // Runs after the join, so the thread that dropped 200 of the maps has ended by now. The new
    // maps follow the 100 that were kept, which is why they are checked from index 100 on.
    for (int seed = 0; seed < 300; ++seed) madeHere.push_back(make(2000 + seed));
    for (int seed = 0; seed < 100; ++seed) check(madeHere[static_cast<std::size_t>(seed)], seed);
    for (int seed = 0; seed < 300; ++seed) check(madeHere[100 + static_cast<std::size_t>(seed)], 2000 + seed);
    // These maps outlive the thread that made them.
    for (int seed = 0; seed < 300; ++seed) check(madeThere[static_cast<std::size_t>(seed)], 1000 + seed);
}

// Runs each task on one thread that lives as long as it does, and waits for the task.
class Worker {
public:
    // The flag has to be set before the semaphore is released: the release is what makes the plain
    // bool visible to the thread, which looks at it right after its acquire. The join comes before
    // any member is destroyed, as the thread uses them all.
    ~Worker() {
        stop_ = true;
        start_.release();
        thread_.join();
    }
    // Returns only once the task is done, so a task may capture the caller's locals by reference.
    // One caller at a time: there is a single slot for the task and one semaphore to wait on.
    void run(std::function<void()> task) {
        task_ = std::move(task);
        start_.release();
        finished_.acquire();
    }

private:
    std::binary_semaphore start_{0};
    std::binary_semaphore finished_{0};
    std::function<void()> task_;
    bool stop_ = false;
    // Has to stay the last member. Members are initialised in the order they are declared, and the
    // thread starts to use the semaphores, the task and the flag as soon as it is constructed.
    std::thread thread_{[this] {
        for (;;) {
            start_.acquire();
            // Leaves without releasing finished_, since the destructor waits by joining instead.
            if (stop_) return;
            task_();
            finished_.release();
        }
    }};
};

// Entries dropped on another thread than the one that made them, or by a thread that ends, serve
// later writes on any thread: however many rounds of that, the room made stays what a few rounds
// need.
TEST(EnvironmentValues, RoomStaysBoundedWhenEntriesAreDroppedElsewhere) {
    using Batch = std::vector<ui::EnvironmentValues>;
    auto make = [](Batch& batch) {
        for (int seed = 0; seed < 200; ++seed) batch.push_back(ui::EnvironmentValues().with<LevelKey>(seed));
    };
    // Starts a new thread for each call and joins it, so the thread and whatever is local to it
    // are gone when the call returns.
    auto onEndingThread = [](const std::function<void()>& task) { std::thread(task).join(); };
    // Each case on threads of its own, so that what one left in a thread's lists serves no other.
    struct Case {
        const char* name;
        std::function<void(Worker& maker, Worker& dropper, Batch&)> round;
    };
    const Case cases[] = {
        {"made on a thread that stays, dropped on another",
         [&](Worker& maker, Worker& dropper, Batch& batch) {
             maker.run([&] { make(batch); });
             dropper.run([&] { batch.clear(); });
         }},
        {"made on threads that end, dropped on one that stays",
         [&](Worker&, Worker& dropper, Batch& batch) {
             onEndingThread([&] { make(batch); });
             dropper.run([&] { batch.clear(); });
         }},
        {"made on a thread that stays, dropped on threads that end",
         [&](Worker& maker, Worker&, Batch& batch) {
             maker.run([&] { make(batch); });
             onEndingThread([&] { batch.clear(); });
         }},
        {"made and dropped by threads that end", [&](Worker&, Worker&, Batch&) {
             onEndingThread([&] {
                 // Destroyed at the end of the task, so these entries are dropped on the thread
                 // that made them, just before it ends.
                 Batch own;
                 make(own);
             });
         }},
    };
    for (const auto& c : cases) {
        Worker maker;
        Worker dropper;
        Batch batch;
        // Three rounds first, to let the chunks that the pattern needs come into being before they
        // are counted.
        for (int round = 0; round < 3; ++round) c.round(maker, dropper, batch);
        const std::size_t before = ui::detail::environmentEntryChunks();
        // The bound below allows growth by 8 chunks, two rounds' worth at four chunks a round,
        // over all 40 rounds together.
        for (int round = 0; round < 40; ++round) c.round(maker, dropper, batch);
        // A round makes 200 entries, four chunks' worth: 40 rounds without reuse would make 160.
        EXPECT_LE(ui::detail::environmentEntryChunks() - before, 8u) << c.name;
    }
}

// std::function has no equality between two functions, so two entries of this key can only count
// as the same when they are one shared entry.
struct ActionKey {
    using Value = std::function<void()>;
    static Value defaultValue() { return {}; }
};

TEST(EnvironmentValues, AreTheSameWithTheSameEntriesInOrder) {
    const ui::EnvironmentValues base = ui::EnvironmentValues().with<LevelKey>(1);
    // Used on both sides of one case, so both maps hold the very same entry. The case after it
    // writes two lambdas apart, and those count as different.
    const auto action = base.with<ActionKey>([] {});
    struct Case {
        const char* name;
        ui::EnvironmentValues a;
        ui::EnvironmentValues b;
        bool same;
        // Colours left out.
        bool sameForLayout;
    };
    const Case cases[] = {
        {"both empty", {}, {}, true, true},
        {"one map with itself", base, base, true, true},
        {"equal values written apart", base.with<LevelKey>(2), base.with<LevelKey>(2), true, true},
        {"another value", base.with<LevelKey>(2), base.with<LevelKey>(3), false, false},
        {"one more entry", base.with<LevelKey>(2), base, false, false},
        {"an entry against none", base, {}, false, false},
        {"other keys", base.with<LevelKey>(2), base.with<ui::LineLimitKey>(2), false, false},
        {"the same writes in another order", base.with<LevelKey>(2).with<ui::LineLimitKey>(1),
         base.with<ui::LineLimitKey>(1).with<LevelKey>(2), false, false},
        {"a value without equality, shared", action, action, true, true},
        {"a value without equality, written twice", base.with<ActionKey>([] {}), base.with<ActionKey>([] {}), false, false},
        {"another colour", base.with<ui::ForegroundStyleKey>(ui::Paint(ui::Color::red())),
         base.with<ui::ForegroundStyleKey>(ui::Paint(ui::Color::blue())), false, true},
        {"a tint against none", base.with<ui::TintKey>(ui::Color::red()), base, false, true},
        {"a colour and another level", base.with<LevelKey>(2).with<ui::TintKey>(ui::Color::red()), base.with<LevelKey>(3), false, false},
    };
    // Both comparisons are made in both directions, since a map with one more entry could pass for
    // the same when looked at from the shorter side. Where only a colour or tint differs, the maps
    // are not the same but are the same for layout. A level that differs as well makes them
    // different for both.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.sameValues(c.b), c.same) << c.name;
        EXPECT_EQ(c.b.sameValues(c.a), c.same) << c.name;
        EXPECT_EQ(c.a.sameForLayout(c.b), c.sameForLayout) << c.name;
        EXPECT_EQ(c.b.sameForLayout(c.a), c.sameForLayout) << c.name;
    }
}

TEST(Environment, OverrideReachesTheWholeSubtreeAndTheNearestWriteWins) {
    ui::ViewHost host(ui::VStack({
                          LevelReader{},
                          ui::VStack({LevelReader{}, ui::View(LevelReader{}).environment<LevelKey>(2)}).environment<LevelKey>(1),
                      }),
                      {100, 100});
    // Texts come in tree order: the reader outside the inner stack keeps the default, the first
    // one inside gets the stack's 1, and the last one's own 2 is nearer than that 1.
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"level 0", "level 1", "level 2"}));
}

// Modifiers wrap from the inside out, so the write that comes first in the chain is the one
// closest to the view.
TEST(Environment, TheInnermostOfTwoWritesOnOneViewWins) {
    ui::ViewHost host(ui::View(LevelReader{}).environment<LevelKey>(1).environment<LevelKey>(2), {100, 100});
    EXPECT_TRUE(t::findByText(host, "level 1"));
}

// The background is attached after the write of 1 and before the write of 5. It therefore lies
// outside the first and inside the second, while the content lies inside both and reads the nearer
// 1.
TEST(Environment, AnAttachedViewSeesOnlyTheWritesOutsideIt) {
    ui::ViewHost host(ui::View(LevelReader{})
                          .environment<LevelKey>(1)
                          .background(LevelReader{})
                          .environment<LevelKey>(5),
                      {100, 100});
    auto background = t::child(host.root(), ui::ChildRole::background);
    EXPECT_EQ(t::text(background), "level 5");
    EXPECT_EQ(t::texts(host.root()).front(), "level 1");
}

// The same node resolved with and without a write: once the write is gone its content sees what
// the node inherits again, not the value the write left behind.
TEST(Environment, AWriteThatComesAndGoesOnOneNodeLeavesNoValueBehind) {
    // Not the default 0, so that falling back to the default can't pass for inheriting.
    const auto inherited = ui::EnvironmentValues{}.with<LevelKey>(7);
    auto withWrite = [] { return ui::VStack({ui::View(ui::VStack({LevelReader{}})).environment<LevelKey>(3)}); };
    auto withoutWrite = [] { return ui::VStack({ui::View(ui::VStack({LevelReader{}}))}); };
    ui::ViewHost host(withWrite(), {100, 100}, inherited);
    EXPECT_TRUE(t::findByText(host, "level 3"));
    host.setRoot(withoutWrite());
    EXPECT_TRUE(t::findByText(host, "level 7"));
    host.setRoot(withWrite());
    EXPECT_TRUE(t::findByText(host, "level 3"));
    // Changed while the write of 3 still hides it, so the last step shows that the node picks up
    // the new 8 and not the 7 it inherited before.
    host.setEnvironment(ui::EnvironmentValues{}.with<LevelKey>(8));
    host.setRoot(withoutWrite());
    EXPECT_TRUE(t::findByText(host, "level 8"));
}

TEST(Environment, TheHostsEnvironmentIsTheRootsAndCanChange) {
    ui::ViewHost host(LevelReader{}, {100, 100}, ui::EnvironmentValues{}.with<LevelKey>(7));
    EXPECT_TRUE(t::findByText(host, "level 7"));
    host.setEnvironment(ui::EnvironmentValues{}.with<LevelKey>(8));
    EXPECT_TRUE(t::findByText(host, "level 8"));
}

// An inner disabled(false) can't enable a control again inside a disabled container; the button is
// enabled only when both levels say so.
TEST(Environment, DisabledIsAndedDownTheTree) {
    ui::ViewHost host(ui::VStack({ui::Button("Inner", [] {}).disabled(false).accessibilityIdentifier("inner")}).disabled(),
                      {100, 100});
    EXPECT_FALSE(t::isEnabled(t::findByIdentifier(host, "inner")));

    host.setRoot(ui::VStack({ui::Button("Inner", [] {}).disabled(false).accessibilityIdentifier("inner")}).disabled(false));
    EXPECT_TRUE(t::isEnabled(t::findByIdentifier(host, "inner")));
}

// Draws every label inside a frame of its own, so the style shows in the tree.
class FramedButtonStyle final : public ui::ButtonStyle {
public:
    // The identifier changes with the pressed state, which lets the test see from the tree alone
    // that the body was made again for a press.
    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override {
        return configuration.label.padding(7).accessibilityIdentifier(configuration.isPressed ? "pressed" : "framed");
    }
};

TEST(Environment, AStyleSetOnAContainerReachesEveryControlInside) {
    bool tapped = false;
    // The style is set two containers above the button, so it has to come down through both
    // stacks.
    ui::ViewHost host(ui::VStack({ui::HStack({ui::Button("Go", [&tapped] { tapped = true; })})})
                          .buttonStyle(std::make_shared<FramedButtonStyle>()),
                      {100, 100});
    auto framed = t::findByIdentifier(host, "framed");
    ASSERT_TRUE(framed);
    EXPECT_EQ(t::text(framed), "Go");
    EXPECT_TRUE(t::tap(host, framed)) << "the style's body belongs to its button";
    EXPECT_TRUE(tapped);

    // Held down with true and let go with false as two steps, so the pressed body can be looked at
    // in between.
    ASSERT_TRUE(t::press(host, t::findByType<ui::Button>(host), true));
    EXPECT_TRUE(t::findByIdentifier(host, "pressed"));
    ASSERT_TRUE(t::press(host, t::findByType<ui::Button>(host), false));
    EXPECT_TRUE(t::findByIdentifier(host, "framed"));
}

class StarToggleStyle final : public ui::ToggleStyle {
public:
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override {
        // A copy of the binding, taken by the tap closure below. The configuration is only a
        // reference and may be gone by the time of a tap.
        auto isOn = configuration.isOn;
        return ui::HStack({ui::Image::system(isOn.get() ? "star.fill" : "star"), configuration.label})
            .onTapGesture([isOn] { isOn.set(!isOn.get()); })
            .accessibilityIdentifier("star");
    }
};

TEST(Environment, AToggleStyleGetsTheLabelAndTheBinding) {
    // Shared by both of the binding's closures, which hold it by value, so the flag lives as long
    // as any copy of the binding does.
    auto on = std::make_shared<bool>(false);
    ui::Binding<bool> binding([on] { return *on; }, [on](bool value) { *on = value; });
    ui::ViewHost host(ui::Toggle("Favourite", binding).toggleStyle(std::make_shared<StarToggleStyle>()), {100, 100});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "star")));
    EXPECT_TRUE(*on);
    // Gives the host the toggle again, now that the flag is true, and the style picks its image
    // from the binding: "star" before the tap, "star.fill" after it.
    host.setRoot(ui::Toggle("Favourite", binding).toggleStyle(std::make_shared<StarToggleStyle>()));
    EXPECT_EQ(t::findByType<ui::Image>(host)->as<ui::Image>()->imageName(), "star.fill");
}

} // namespace
