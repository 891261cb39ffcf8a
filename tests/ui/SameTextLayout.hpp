#pragma once
// Whether a measured text lays out exactly as the layout drawing gets: size, shortening, baselines
// and every line.

#include <gtest/gtest.h>

#include "ui/TextLayout.hpp"

namespace ui::testing {

inline void expectSameLayout(const TextLayoutResult& measured, const TextLayoutResult& drawn) {
    EXPECT_EQ(measured.size, drawn.size);
    EXPECT_EQ(measured.truncated, drawn.truncated);
    EXPECT_EQ(measured.firstBaseline, drawn.firstBaseline);
    EXPECT_EQ(measured.lastBaseline, drawn.lastBaseline);
    ASSERT_EQ(measured.lines.size(), drawn.lines.size());
    for (std::size_t index = 0; index < drawn.lines.size(); ++index) {
        EXPECT_EQ(measured.lines[index].text, drawn.lines[index].text) << index;
        EXPECT_EQ(measured.lines[index].frame, drawn.lines[index].frame) << index;
        EXPECT_EQ(measured.lines[index].baseline, drawn.lines[index].baseline) << index;
    }
}

} // namespace ui::testing
