/*
 * Renders small views and reads back the identifiers and parameters attached to them. Each test
 * builds a ui::ViewHost, finds a node by its identifier and then looks at the modifier records on
 * it, at the accessibility properties gathered from them or at the text dump of the tree. Where
 * state changes, the test sets the model, calls host.update() and searches for the node again
 * before it checks the new value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRAccessibility;
namespace testing = ui::testing;

// A control whose state text is read on every redraw, as the control views do.
struct StateModel : rx::ObservableObject {
    // Starts at 25% so that the first reading differs from both later ones; nullopt stands for a
    // control without a value text.
    rx::Published<std::optional<std::string>> valueText{this, std::string("25%")};
};

struct IdentifiedControl {
    std::shared_ptr<StateModel> model;
    ui::View body(ui::Context& ctx) const {
        // Ties the view to the model, so that a later set() leads to a new run of body. The
        // parameter below is built from the text held at that moment and would otherwise stay at
        // 25%.
        ctx.observe(model);
        return ui::Text("Swing")
            .modifier(zrAccessibilityIdentifier("swingKnob", false, IdentifierScope::element))
            .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", model->valueText.get())}));
    }
};

TEST(ZRAccessibilityIdentifier, NamesTheViewAndKeepsRootAndScope) {
    ui::ViewHost host(
        ui::VStack({
            ui::Text("Editor").modifier(zrAccessibilityIdentifier("bandlingEditor", true, IdentifierScope::area)),
            ui::Text("Page").modifier(zrAccessibilityIdentifier("pageArea")),
        }),
        {800, 600});
    auto root = testing::findByIdentifier(host, "bandlingEditor");
    ASSERT_TRUE(root);
    const auto* record = testing::modifier<ZRAccessibilityIdentifierModifier>(root);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isRoot);
    EXPECT_EQ(record->scope, IdentifierScope::area);

    const auto* page =
        testing::modifier<ZRAccessibilityIdentifierModifier>(testing::findByIdentifier(host, "pageArea"));
    ASSERT_TRUE(page);
    // pageArea was named without the last two arguments, so these checks pin their defaults: not a
    // root, and automatic scope.
    EXPECT_FALSE(page->isRoot);
    EXPECT_EQ(page->scope, IdentifierScope::automatic);
}

TEST(ZRAccessibilityIdentifier, ParametersFollowTheControlsStateOnEveryRedraw) {
    auto model = std::make_shared<StateModel>();
    ui::ViewHost host(IdentifiedControl{model}, {800, 600});
    EXPECT_EQ(testing::identifierParameter(testing::findByIdentifier(host, "swingKnob"), "value"), "25%");

    model->valueText.set("80%");
    host.update();
    // The node is searched for anew, so the check does not depend on the redraw keeping the
    // earlier one.
    EXPECT_EQ(testing::identifierParameter(testing::findByIdentifier(host, "swingKnob"), "value"), "80%");

    model->valueText.set(std::nullopt); // no value text: the parameter is not listed
    host.update();
    EXPECT_EQ(testing::identifierParameter(testing::findByIdentifier(host, "swingKnob"), "value"), std::nullopt);
}

TEST(ZRIdentifierAdditionalParameters, ListsTextsAndBoolsAndALaterNameReplacesAnEarlierOne) {
    ui::ViewHost host(ui::Text("Segment")
                          .modifier(zrAccessibilityIdentifier("segment_1", false, IdentifierScope::element))
                          .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("isOn", true)}))
                          .modifier(zrIdentifierAdditionalParameters(
                              {IdentifierParameter::make("value", "Sine"), IdentifierParameter::make("isOn", false)})),
                      {800, 600});
    auto node = testing::findByIdentifier(host, "segment_1");
    const auto properties = testing::accessibility(node);
    // Three parameters were given but isOn came twice, so two names remain. The modifier applied
    // last wins: isOn reads false, not true.
    ASSERT_EQ(properties.identifierParameters.size(), 2u);
    EXPECT_EQ(properties.parameter("value"), "Sine");
    EXPECT_EQ(properties.parameter("isOn"), "false");

    // The typed values stay readable on the records.
    const auto records = testing::modifiers<ZRIdentifierAdditionalParametersModifier>(node);
    // Merging by name happens in the gathered properties, not in the records. Both modifiers are
    // still there, and the first one applied still holds the bool true that was replaced above.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::get<bool>(records[0]->parameters[0]->value()), true);
}

// Identifies its content inside its body; callers describe its state from outside.
struct MenuControl {
    ui::View body(ui::Context&) const {
        return ui::Button("Standard", [] {})
            .modifier(zrAccessibilityIdentifier("speed", false, IdentifierScope::element));
    }
};

TEST(ZRIdentifierAdditionalParameters, SetAroundAnIdentifiedViewTheyBelongToItsIdentifier) {
    ui::ViewHost host(ui::View(MenuControl{})
                          .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", "Standard")})),
                      {800, 600});
    // The identifier is set inside MenuControl's body and the parameter on the view around it, so
    // the parameter has to reach the identified node from one level further out.
    EXPECT_EQ(testing::identifierParameter(testing::findByIdentifier(host, "speed"), "value"), "Standard");
}

TEST(ZRAccessibilityIdentifier, ShowsInTheAccessibilityDump) {
    ui::ViewHost host(ui::Text("Speed")
                          .modifier(zrAccessibilityIdentifier("speed", false, IdentifierScope::element))
                          .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", "Standard")})),
                      {800, 600});
    const std::string dump = testing::dumpAccessibilityTree(host);
    // The layout of the dump is left open: the quoted identifier and the value text need only
    // occur somewhere in it.
    EXPECT_NE(dump.find("id=\"speed\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("Standard"), std::string::npos) << dump;
}

} // namespace
