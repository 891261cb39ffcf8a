/*
 * Checks that new identifiers are random and well formed, and that text is parsed strictly.
 * Identifiers go out to text and back through the parser, which gives an empty result for
 * malformed input. The printed form uses capital hex digits whatever case was read.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/UUID.hpp"

namespace {

TEST(UUID, IsARandomVersion4IdentifierInTheCanonicalForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        auto text = base::UUID().uuidString();
        // 32 hex digits and four dashes. A wrong size aborts the test here, before the fixed
        // positions below are read.
        ASSERT_EQ(text.size(), 36u);
        // Position 14 holds the version digit. Position 19 holds the variant, whose top two bits
        // are 10, which leaves 8, 9, A or B.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UUID, ParsesItsOwnTextAndRejectsMalformedText) {
    base::UUID id;
    auto parsed = base::UUID::parse(id.uuidString());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, id);
    EXPECT_EQ(base::UUID::parse("0f8fad5b-d9cb-469f-a165-70867728950e")->uuidString(),
              "0F8FAD5B-D9CB-469F-A165-70867728950E");
    // One defect per text: nothing at all, a digit short, an x where a dash belongs, a digit that
    // is not hex, and a digit too many.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "0f8fad5b-d9cb-469f-a165-70867728950e0"}) {
        EXPECT_FALSE(base::UUID::parse(bad)) << bad;
    }
}

} // namespace
