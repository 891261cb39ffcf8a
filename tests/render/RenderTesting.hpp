/*
 * Renders a display list into a bitmap and compares the pixels a test reads from it with expected
 * colours. The functions and constants are inline, so several test files can include them without
 * clashing definitions.
 */
#pragma once
// Small helpers for the drawing tests: a one-colour picture, and colour comparison with the
// rounding that 8-bit pixels bring.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "render/Renderer.hpp"

namespace render::testing {

// The default tolerance lets each channel miss by two 8-bit steps but not three. A NaN channel
// fails, as its comparison is false.
inline ::testing::AssertionResult near(const ui::Color::Components& actual, const ui::Color::Components& expected,
                                       double tolerance = 2.5 / 255) {
    if (std::abs(actual.red - expected.red) <= tolerance && std::abs(actual.green - expected.green) <= tolerance &&
        std::abs(actual.blue - expected.blue) <= tolerance && std::abs(actual.alpha - expected.alpha) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.red << ", " << actual.green << ", " << actual.blue << ", "
                                         << actual.alpha << "), expected (" << expected.red << ", " << expected.green << ", "
                                         << expected.blue << ", " << expected.alpha << ")";
}

inline const ui::Color::Components red{1, 0, 0, 1};
inline const ui::Color::Components green{0, 1, 0, 1};
inline const ui::Color::Components blue{0, 0, 1, 1};
inline const ui::Color::Components clear{0, 0, 0, 0};

// A failed render is recorded without ending the test, and an empty bitmap is returned in its
// place.
inline Bitmap draw(const DisplayList& list, double scale = 1, const NamedColorSource* named = nullptr) {
    auto bitmap = renderBitmap(list, RenderOptions{scale, named});
    if (!bitmap) {
        ADD_FAILURE() << "the list did not render";
        return Bitmap(0, 0, {});
    }
    return std::move(*bitmap);
}

// The build must define the macro as a string holding the folder's path.
inline std::filesystem::path sourceResources() { return std::filesystem::path(TW_TEST_RESOURCES_DIR); }

} // namespace render::testing
