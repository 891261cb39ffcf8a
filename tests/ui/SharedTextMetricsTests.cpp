/*
 * Checks a store of measured text sizes both directly and through view hosts. The direct tests pin
 * how entries age: two generations of the given capacity are held, a find renews an entry, and a
 * first insert wins over a later one. The host test sees sharing only through the count of shaped
 * texts, so its hosts must be built in the order written.
 */
#include "ui/SharedTextMetrics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/PangoText.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

ui::detail::TextMetrics metrics(double width) { return {{width, 16}, 12, 12}; }

TEST(SharedTextMetrics, KeepsWhatWasInsertedUntilTwoGenerationsFill) {
    ui::detail::SharedTextMetrics cache(2);
    EXPECT_FALSE(cache.find("a"));
    cache.insert("a", metrics(1));
    cache.insert("b", metrics(2));
    cache.insert("c", metrics(3)); // a and b become the older generation
    ASSERT_TRUE(cache.find("a"));
    EXPECT_EQ(cache.find("a")->size.width, 1);
    EXPECT_EQ(cache.find("c")->size.width, 3);
    EXPECT_LE(cache.size(), 4u);
    // a moved back to the recent generation when found; b was not asked for and ages out.
    cache.insert("d", metrics(4));
    // Inserting d found c and a filling the recent generation, so those two became the older one
    // and b was dropped. Now e joins d without another turn, which is why a can still be found.
    cache.insert("e", metrics(5));
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("a"));
    EXPECT_TRUE(cache.find("e"));
    EXPECT_LE(cache.size(), 4u);
}

TEST(SharedTextMetrics, AKeyInsertedAgainKeepsItsFirstMetrics) {
    ui::detail::SharedTextMetrics cache(4);
    cache.insert("a", metrics(1));
    cache.insert("a", metrics(9));
    EXPECT_EQ(cache.find("a")->size.width, 1);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(SharedTextMetrics, StaysWithinItsBoundWhileThreadsShareIt) {
    ui::detail::SharedTextMetrics cache(64);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&cache, thread] {
            for (int index = 0; index < 500; ++index) {
                // The prefix gives each thread 100 keys of its own, 400 in all against room for
                // 128, so entries are pushed out while other threads look theirs up. A miss is
                // therefore normal and inserts the key again.
                const std::string key = std::to_string(thread) + ":" + std::to_string(index % 100);
                if (const auto found = cache.find(key)) EXPECT_EQ(found->size.width, index % 100);
                else cache.insert(key, metrics(index % 100));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_LE(cache.size(), 128u);
}

// A host measures its texts; a second host of the same texts shapes none of them again, and one
// with a text new to the process shapes that one.
TEST(SharedTextMetrics, ASecondHostDoesNotShapeTextsAnotherMeasured) {
    auto page = [](const std::string& extra) {
        return ui::VStack({ui::Text("Shared label of two hosts").font(ui::Font::headline()),
                           ui::Text("Wrapped shared text of two hosts, long enough to need two lines").frame(120),
                           ui::Text(extra).accessibilityIdentifier("extra")});
    };
    std::vector<ui::Rect> firstFrames;
    {
        ui::ViewHost first(page("First host's own line"), {300, 200});
        for (const auto& child : first.root()->children()) firstFrames.push_back(child->frame());
    }
    // The first host is already destroyed here, so what spares the second one its shaping has to
    // outlive any host.
    const auto shaped = ui::pango::shapedTextCount();
    {
        ui::ViewHost second(page("First host's own line"), {300, 200});
        EXPECT_EQ(ui::pango::shapedTextCount(), shaped);
        std::vector<ui::Rect> frames;
        for (const auto& child : second.root()->children()) frames.push_back(child->frame());
        EXPECT_EQ(frames, firstFrames);
    }
    ui::ViewHost third(page("A line no host measured before"), {300, 200});
    EXPECT_GT(ui::pango::shapedTextCount(), shaped);
    EXPECT_GT(ui::testing::findByIdentifier(third, "extra")->frame().size.width, 0);
}

} // namespace
