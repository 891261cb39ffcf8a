// Texts of the current locale are checked in English, whatever the environment says.
#include <gtest/gtest.h>

#include <unicode/locid.h>

namespace {

class EnglishLocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::getUS(), status);
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new EnglishLocaleEnvironment);

} // namespace
