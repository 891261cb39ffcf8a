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
    SampleDatasource host;
    std::vector<std::string> announced;
    rx::AnyCancellable token;
};

TEST_F(SampleHost, LogsTheEditorsCallsInOrderAndStoresWrites) {
    host.startEditing();
    host.setValue(0.5, "p");
    host.endEditing();
    host.regenerate();
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"startEditing", "setValue(p, 0.5)", "endEditing", "regenerate"}));
    EXPECT_EQ(host.value("p"), base::AnyValue(0.5));
    EXPECT_EQ(announced, std::vector<std::string>{"p"});
}

TEST_F(SampleHost, AnnouncementsCanBeDeferredOrDropped) {
    host.setAnnouncementMode(AnnouncementMode::deferred);
    host.setValue(1, "a");
    host.setValues({{"b", 2}, {"c", 3}});
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(host.value("b"), base::AnyValue(2));
    host.flushAnnouncements();
    EXPECT_EQ(announced, (std::vector<std::string>{"a", "b", "c"}));

    host.setAnnouncementMode(AnnouncementMode::dropped);
    host.setValue(4, "a");
    host.flushAnnouncements();
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_EQ(host.value("a"), base::AnyValue(4));
}

TEST_F(SampleHost, UnknownParametersReadAsAbsent) {
    EXPECT_FALSE(host.value("missing"));
    EXPECT_FALSE(host.parameterProperty("missing"));
    EXPECT_EQ(host.valueRange("missing"), TWValueRange{});
}

TEST_F(SampleHost, CharacterChangeCompletionCanBeHeldBack) {
    host.setCompletesCharacterChangeAtOnce(false);
    bool completed = false;
    host.prepareCharacterChange([&] { completed = true; });
    EXPECT_FALSE(completed);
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
    paths[0].write(host, false);
    EXPECT_FALSE(host.keepsKitOnCharacterChange());

    host.setAnnouncementMode(AnnouncementMode::deferred);
    host.setKeepsSettingsOnCharacterChange(true);
    EXPECT_EQ(paths.size(), 2u);
    host.flushAnnouncements();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[2], TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
}

TEST(SampleHostEdits, TheLedgerNamesEveryUnbalancedEdit) {
    SampleDatasource host;
    EXPECT_TRUE(host.editFaults().empty());
    host.endEditing();
    host.startEditing();
    host.setValue(1, "a");
    host.setValue(2, "a");
    host.startEditing();
    host.setValue(3, "b");
    EXPECT_EQ(host.editDepth(), 2);
    EXPECT_EQ(host.parametersInOpenEdit(), (std::vector<std::string>{"a", "b"}));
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
    host.startEditing();
    host.endEditing();
    EXPECT_TRUE(host.editFaults().empty());
    EXPECT_TRUE(host.parametersInOpenEdit().empty());
}

} // namespace
