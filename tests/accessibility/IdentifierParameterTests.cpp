/*
 * Checks the text an identifier parameter reports: a string gives itself, a missing string gives
 * nothing, and a bool gives a word.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "accessibility/IdentifierParameter.hpp"

namespace {

using ZRAccessibility::IdentifierParameter;

TEST(IdentifierParameter, AnAbsentTextHasNoValueText) {
    EXPECT_EQ(IdentifierParameter::make("value", "1")->valueText(), "1");
    EXPECT_EQ(IdentifierParameter::make("value", std::optional<std::string>())->valueText(), std::nullopt);
    // A null pointer has to count as an absent text; taken as a bool, to which pointers convert,
    // it would read "false".
    const char* noText = nullptr;
    EXPECT_EQ(IdentifierParameter::make("value", noText)->valueText(), std::nullopt);
}

TEST(IdentifierParameter, WritesBoolsAsTrueAndFalse) {
    EXPECT_EQ(IdentifierParameter::make("isOn", true)->valueText(), "true");
    EXPECT_EQ(IdentifierParameter::make("isOn", false)->valueText(), "false");
    // Made from a text, the parameter keeps a text, though valueText() would read the same for the
    // bool true.
    EXPECT_EQ(IdentifierParameter::make("value", "true")->value(),
              IdentifierParameter::Value(std::optional<std::string>("true")));
}

} // namespace
