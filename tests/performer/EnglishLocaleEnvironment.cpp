// Texts of the current locale are checked in English, whatever the environment says.
#include <gtest/gtest.h>

#include "base/Locale.hpp"

namespace {

class EnglishLocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        base::setCurrentLocaleIdentifier("en_US");
        base::setPreferredLanguages({"en-US"});
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new EnglishLocaleEnvironment);

} // namespace
