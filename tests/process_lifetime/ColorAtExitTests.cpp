#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/Color.hpp"

namespace {

// Runs after every static made once it was registered is destroyed: the look-ups of a static's
// destructor, or of a thread still running, as the process ends.
void lookUpWhileExiting() {
    const auto remembered = ui::Color::named("TWEditorExitYellow", "Skin");
    const auto fresh = ui::Color::named("TWEditorExitFill", "Skin");
    const bool sound = remembered.assetName() == "TWEditorExitYellow" && fresh.assetName() == "TWEditorExitFill" && fresh.bundle() == "Skin" &&
                       remembered == ui::Color::named("TWEditorExitYellow", "Skin");
    if (!sound) std::_Exit(3);
}

TEST(ColorAtExit, NamedColoursAreLookedUpAsTheProcessExits) {
    // A process of its own, in which the table of names is made after the look-up is registered,
    // and whose allocator scribbles over what is freed, so that a read of it shows.
    const auto style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("MALLOC_PERTURB_", "165", 1);
    EXPECT_EXIT(
        {
            std::atexit(lookUpWhileExiting);
            (void)ui::Color::named("TWEditorExitYellow", "Skin");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv("MALLOC_PERTURB_");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
