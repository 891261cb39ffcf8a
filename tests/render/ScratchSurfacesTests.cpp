/*
 * Borrows image surfaces for the length of a scope and checks what the next borrower gets. The
 * inner scopes of the test depend on their order: the first dirties a surface, the second expects
 * the same one back cleared, the third expects a different one because a reference is still held.
 * A last request of zero width yields no surface.
 */
#include "render/ScratchSurfaces.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

bool isClear(cairo_surface_t* surface) {
    // Pending drawing must reach the memory before its bytes are read. Stride times height takes
    // in any row padding too, so that must also be zero.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int rowBytes = cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
    for (int i = 0; i < rowBytes; ++i) {
        if (data[i] != 0) return false;
    }
    return true;
}

void paintRed(cairo_surface_t* surface) {
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
}

TEST(ScratchSurfaces, ALentSurfaceIsClearOfItsSizeAndNeverOneSomebodyStillHolds) {
    cairo_surface_t* first = nullptr;
    {
        const render::ScratchSurface scratch(CAIRO_FORMAT_ARGB32, 300, 200);
        ASSERT_TRUE(scratch.surface());
        EXPECT_EQ(cairo_image_surface_get_width(scratch.surface()), 300);
        EXPECT_EQ(cairo_image_surface_get_height(scratch.surface()), 200);
        EXPECT_TRUE(isClear(scratch.surface()));
        paintRed(scratch.surface());
        // Only the address is noted; no reference is taken here.
        first = scratch.surface();
    }
    {
        const render::ScratchSurface again(CAIRO_FORMAT_ARGB32, 300, 200);
        EXPECT_EQ(again.surface(), first) << "kept and lent again";
        EXPECT_TRUE(isClear(again.surface())) << "what was drawn before is gone";
        // Held by someone else when given back: not kept.
        cairo_surface_reference(again.surface());
        paintRed(again.surface());
    }
    {
        const render::ScratchSurface other(CAIRO_FORMAT_ARGB32, 300, 200);
        EXPECT_NE(other.surface(), first);
        EXPECT_TRUE(isClear(other.surface()));
        const render::ScratchSurface mask(CAIRO_FORMAT_A8, 300, 200);
        EXPECT_EQ(cairo_image_surface_get_format(mask.surface()), CAIRO_FORMAT_A8) << "of the format asked";
    }
    EXPECT_FALSE(isClear(first)) << "the holder's surface kept its picture";
    // Gives back the reference taken in the second scope, after the last read of the pixels.
    cairo_surface_destroy(first);
    const render::ScratchSurface empty(CAIRO_FORMAT_ARGB32, 0, 10);
    EXPECT_FALSE(empty.surface());
}

} // namespace
