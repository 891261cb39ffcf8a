/*
 * Checks two values that modifiers hand to views: a help identifier attached to a single view, and
 * a host's access handle passed down through the environment. The identifiers are read back from
 * the built tree by text and by identifier. The handle is read by a probe view, whose body stores
 * what it finds in a shared slot while the host builds the tree.
 */
#include <gtest/gtest.h>

#include "EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/Hintcard.hpp"

namespace {

using namespace ZRVistaformControls;
namespace testing = ui::testing;

TEST(HintcardID, AttachesAHelpIdentifierAndEmptyMeansNone) {
    ui::ViewHost host(ui::VStack({
                          ui::Text("Regenerate").modifier(hintcardID("BDE_012_RefreshButton")),
                          ui::Text("Plain").modifier(hintcardID("")),
                          // An empty identifier further out takes back the inner one.
                          ui::Text("Cleared").modifier(hintcardID("BDE_001_Inner")).modifier(hintcardID("")),
                      }),
                      {800, 600});
    EXPECT_EQ(testing::helpIdentifier(testing::findByText(host, "Regenerate")), "BDE_012_RefreshButton");
    EXPECT_TRUE(testing::findByHelpIdentifier(host.root(), "BDE_012_RefreshButton"));
    EXPECT_EQ(testing::helpIdentifier(testing::findByText(host, "Plain")), std::nullopt);
    EXPECT_EQ(testing::helpIdentifier(testing::findByText(host, "Cleared")), std::nullopt);
}

TEST(HintcardAccess, ReachesEveryViewBelowExactlyAsTheHostPassedIt) {
    auto hostContext = std::make_shared<int>(42);
    const HintcardAccess access(hostContext);
    // The slot is shared with the probe, so it can be read here after the host has built the view;
    // it stays empty if the body never ran.
    auto [probe, seen] = vistaform_testing::makeProbe<HintcardAccessKey>();
    ui::ViewHost host(ui::VStack({ui::VStack({probe})}).environment<HintcardAccessKey>(access), {800, 600});
    ASSERT_TRUE(seen->has_value());
    EXPECT_EQ(**seen, access);
    // Compares addresses, since a copied int would also hold 42.
    EXPECT_EQ((*seen)->hostContext().get(), hostContext.get());
    // An equal-looking handle of another context is a different one.
    EXPECT_FALSE(**seen == HintcardAccess(std::make_shared<int>(42)));
}

TEST(HintcardAccess, IsEmptyWhereTheHostSetNone) {
    auto [probe, seen] = vistaform_testing::makeProbe<HintcardAccessKey>();
    ui::ViewHost host(probe, {800, 600});
    // The key still yields a handle where none was set; it is the context inside it that is null.
    ASSERT_TRUE(seen->has_value());
    EXPECT_EQ((*seen)->hostContext(), nullptr);
}

} // namespace
