/*
 * Pins down how the sample host logs calls, stores and announces writes, and keeps a ledger of
 * edit frames. The SampleHost fixture gathers announced parameter ids through a subscription and,
 * when a test ends, expects the ledger to hold no fault. The ledger tests make hosts of their own
 * because one of them unbalances edits on purpose. The manual pattern clipboard is tested alone
 * first, then through the host's commands, where announcements and the log are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/SampleHost.hpp"

namespace {

using namespace sample_host;

class SampleHost : public ::testing::Test {
protected:
    SampleHost() {
        token = host.valueDidChange().sink([this](const TWValueDidChangeEvent& e) { announced.push_back(e.parameterID); });
    }
    ~SampleHost() override { EXPECT_TRUE(host.editFaults().empty()); }
    // The order of these members matters: they are destroyed in reverse, so the subscription ends
    // before the vector it writes to and before the host it listens to.
    SampleDatasource host;
    std::vector<std::string> announced;
    rx::AnyCancellable token;
};

TEST_F(SampleHost, LogsTheEditorsCallsInOrderAndStoresWrites) {
    host.startEditing();
    host.setValue(0.5, "p");
    host.endEditing();
    host.regenerate();
    // The log puts the parameter first although setValue takes the value first. regenerate is
    // logged too but announces no parameter.
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"startEditing", "setValue(p, 0.5)", "endEditing", "regenerate"}));
    EXPECT_EQ(host.value("p"), base::AnyValue(0.5));
    EXPECT_EQ(announced, std::vector<std::string>{"p"});
}

TEST_F(SampleHost, AnnouncementsCanBeDeferredOrDropped) {
    host.setAnnouncementMode(AnnouncementMode::deferred);
    host.setValue(1, "a");
    host.setValues({{"b", 2}, {"c", 3}});
    // Deferring holds back only the announcement. The values are stored at once, and the flush
    // then delivers the ids in the order they were written.
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(host.value("b"), base::AnyValue(2));
    host.flushAnnouncements();
    EXPECT_EQ(announced, (std::vector<std::string>{"a", "b", "c"}));

    host.setAnnouncementMode(AnnouncementMode::dropped);
    host.setValue(4, "a");
    // Dropped announcements are not queued, so this flush adds nothing to the three from before,
    // yet the write itself is stored.
    host.flushAnnouncements();
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_EQ(host.value("a"), base::AnyValue(4));
}

TEST_F(SampleHost, UnknownParametersReadAsAbsent) {
    EXPECT_FALSE(host.value("missing"));
    EXPECT_FALSE(host.parameterProperty("missing"));
    // An unknown range compares equal to a default one instead of being absent, so callers cannot
    // tell the two apart by the range alone.
    EXPECT_EQ(host.valueRange("missing"), TWValueRange{});
}

TEST_F(SampleHost, CharacterChangeCompletionCanBeHeldBack) {
    host.setCompletesCharacterChangeAtOnce(false);
    bool completed = false;
    host.prepareCharacterChange([&] { completed = true; });
    EXPECT_FALSE(completed);
    // With completion held back, prepareCharacterChange keeps the callback until this call runs
    // it.
    host.runPendingCharacterChange();
    EXPECT_TRUE(completed);
}

TEST_F(SampleHost, BoolPropertiesAnnounceTheirOwnKeyPath) {
    std::vector<TWDatasourceBoolKeyPath> paths;
    auto t = host.boolPropertyDidChange().sink([&](const TWDatasourceBoolKeyPath& p) { paths.push_back(p); });
    host.setKeepsKitOnCharacterChange(true);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], TWDatasourceKeyPaths::keepsKitOnCharacterChange);
    EXPECT_NE(paths[0], TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
    EXPECT_TRUE(paths[0].read(host));
    // A key path can write as well as read, and this write is announced like a call of the setter.
    paths[0].write(host, false);
    EXPECT_FALSE(host.keepsKitOnCharacterChange());

    host.setAnnouncementMode(AnnouncementMode::deferred);
    host.setKeepsSettingsOnCharacterChange(true);
    // The two are the first setter call and the write through the path. The deferred change is the
    // third and appears only after the flush.
    EXPECT_EQ(paths.size(), 2u);
    host.flushAnnouncements();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[2], TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
}

TEST(SampleHostEdits, TheLedgerNamesEveryUnbalancedEdit) {
    SampleDatasource host;
    EXPECT_TRUE(host.editFaults().empty());
    // At depth 0 this is recorded as a fault but does not take the depth below zero: the two
    // starts that follow bring it to 2, not 1.
    host.endEditing();
    host.startEditing();
    host.setValue(1, "a");
    host.setValue(2, "a");
    // The nested start is itself the fault, and its text names what the open edit had written so
    // far. Two writes to "a" are listed once.
    host.startEditing();
    host.setValue(3, "b");
    EXPECT_EQ(host.editDepth(), 2);
    EXPECT_EQ(host.parametersInOpenEdit(), (std::vector<std::string>{"a", "b"}));
    // The first two entries are recorded for good, while the last describes the edits open at this
    // moment. That is why two remain after both are closed.
    EXPECT_EQ(host.editFaults(), (std::vector<std::string>{"endEditing without startEditing",
                                                           "startEditing inside an open edit (written: a)",
                                                           "edit left open at depth 2 (written: a, b)"}));
    host.endEditing();
    host.endEditing();
    EXPECT_EQ(host.editDepth(), 0);
    EXPECT_TRUE(host.parametersInOpenEdit().empty());
    EXPECT_EQ(host.editFaults().size(), 2u) << "faults seen stay recorded once the edits close";
}

TEST(SampleHostEdits, WritesOutsideAnEditAreNoFault) {
    // Discrete controls write without a frame.
    SampleDatasource host;
    host.setValue(true, "toggle");
    // A frame with no write inside is balanced, so it counts as correct too.
    host.startEditing();
    host.endEditing();
    EXPECT_TRUE(host.editFaults().empty());
    EXPECT_TRUE(host.parametersInOpenEdit().empty());
}

// One copy and one paste. The copy takes copyLength steps of copiedFrom from copyOffset; the paste
// puts up to pasteLength of them into lane at pasteOffset. In the lane texts "x" is a step that is
// on and "." one that is off.
struct PastePageCase {
    const char* name;
    std::string copiedFrom;
    std::int64_t copyOffset;
    std::int64_t copyLength;
    std::string lane;
    std::int64_t pasteOffset;
    std::int64_t pasteLength;
    std::string expected;
};

TEST(SampleManualPasteboard, SplicesACopiedPageIntoALane) {
    const std::string dots(64, '.');
    // A paste that takes effect fills a short lane up to 64 steps: "x." at offset 10 gives ten
    // dots, the x and 53 dots. At offset 62 only two of four steps fit. A refused paste returns
    // the lane as it was, so ".." stays two steps long.
    const PastePageCase cases[] = {
        {"a page onto the next", "x..x", 0, 4, "", 4, 4, "....x..x" + std::string(56, '.')},
        {"steps past the copied lane's end are off", "x", 0, 3, std::string(64, 'x'), 0, 3, "x.." + std::string(61, 'x')},
        {"a shorter paste takes the first steps", "xx.x", 0, 4, "", 0, 2, "xx" + std::string(62, '.')},
        {"a longer paste takes only what was copied", "x.", 0, 2, "", 10, 16, dots.substr(0, 10) + "x" + dots.substr(0, 53)},
        {"nothing is written past the pattern's end", "xxxx", 0, 4, "", 62, 4, dots.substr(0, 62) + "xx"},
        {"a lane longer than the pattern keeps its tail", "x", 0, 1, std::string(70, '.'), 0, 1, "x" + std::string(69, '.')},
        {"a negative paste offset changes nothing", "x", 0, 1, "..", -1, 1, ".."},
        {"a paste length of 0 changes nothing", "x", 0, 1, "..", 0, 0, ".."},
        {"a paste offset past the pattern changes nothing", "x", 0, 1, "..", 64, 1, ".."},
    };
    for (const auto& c : cases) {
        SampleManualPasteboard pasteboard;
        ASSERT_TRUE(pasteboard.copyPage({c.copiedFrom}, c.copyOffset, c.copyLength)) << c.name;
        EXPECT_EQ(pasteboard.pastedPage(0, c.lane, c.pasteOffset, c.pasteLength), c.expected) << c.name;
        EXPECT_EQ(pasteboard.pastedPage(1, c.lane, c.pasteOffset, c.pasteLength), c.lane) << "no copied lane 2: " << c.name;
    }
    SampleManualPasteboard pasteboard;
    EXPECT_EQ(pasteboard.pastedPage(0, "..", 0, 1), "..") << "nothing copied";
    // Refused are a start before the pattern, an empty length and offset 64, which is one past the
    // last step, 63.
    for (const auto& [offset, length] : {std::pair{-1, 4}, std::pair{0, 0}, std::pair{64, 4}}) {
        EXPECT_FALSE(pasteboard.copyPage({"x"}, offset, length)) << offset << " " << length;
    }
    EXPECT_FALSE(pasteboard.page()) << "an empty range leaves the clipboard as it was";
}

TEST_F(SampleHost, ManualPatternCommandsGoThroughItsClipboard) {
    int pasteboardEvents = 0;
    auto pasteboardToken = host.manualPatternPasteboardDidChange().sink([&] { ++pasteboardEvents; });
    host.setManualPatternLanes({"kick", "snare"});
    // store() puts a value in place without logging or announcing it, which is why announced is
    // still empty below and the final log starts with the pastes.
    host.store("kick", std::string("x..."));
    host.store("snare", 3);
    EXPECT_FALSE(host.canPasteManualPattern());
    host.pasteManualPattern();
    host.pasteManualPatternPage(0, 4);
    EXPECT_TRUE(announced.empty()) << "nothing to paste yet";

    host.copyManualPattern();
    // The whole pattern and the page are kept side by side. This copy does not replace the one
    // before it, and the last paste below still brings back the full lanes.
    host.copyManualPatternPage(0, 2);
    EXPECT_EQ(pasteboardEvents, 2);
    EXPECT_TRUE(host.canPasteManualPattern());
    EXPECT_TRUE(host.canPasteManualPatternPage());

    // The copied page is "x.", the first two steps of the kick. Put at step 2 of "x...", it gives
    // "x.x.", which is then filled to 64.
    host.pasteManualPatternPage(2, 2);
    EXPECT_EQ(host.value("kick"), base::AnyValue(std::string("x.x.") + std::string(60, '.')));
    EXPECT_EQ(host.value("snare"), base::AnyValue(std::string(64, '.'))) << "a lane that is not text reads as empty";
    host.resetManualPattern();
    EXPECT_EQ(host.value("kick"), base::AnyValue(std::string(64, '.')));
    // Pasting the whole pattern restores the text exactly as copied, so the kick is four steps
    // long again and not 64. The snare held a number when it was copied and comes back empty.
    host.pasteManualPattern();
    EXPECT_EQ(host.value("kick"), base::AnyValue(std::string("x...")));
    EXPECT_EQ(host.value("snare"), base::AnyValue(std::string()));
    EXPECT_EQ(announced, (std::vector<std::string>{"kick", "snare", "kick", "kick", "snare"}))
        << "a reset announces only the lanes it changes";
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"pasteManualPattern", "pasteManualPatternPage(0, 4)", "copyManualPattern",
                                                      "copyManualPatternPage(0, 2)", "pasteManualPatternPage(2, 2)",
                                                      "resetManualPattern", "pasteManualPattern"}));
}

} // namespace
