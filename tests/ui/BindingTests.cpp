// A constant binding reads its value and drops writes, whether the value is kept in the binding
// itself (a flag, a number) or in a shared source (anything larger), and so do its copies.
#include "ui/Binding.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

enum class Mode : std::uint8_t { off, on, auto_ };

template <class T>
void expectConstant(T value, T written) {
    const auto binding = ui::Binding<T>::constant(value);
    const auto copy = binding;
    binding.set(written);
    copy.set(written);
    EXPECT_EQ(binding.get(), value);
    EXPECT_EQ(binding(), value);
    EXPECT_EQ(copy.get(), value);
}

TEST(Binding, AConstantReadsItsValueAndDropsWrites) {
    expectConstant(true, false);
    expectConstant(false, true);
    expectConstant(0.25, 0.75);
    expectConstant(-3, 12);
    expectConstant(std::int64_t{1} << 40, std::int64_t{5});
    expectConstant(Mode::auto_, Mode::off);
    expectConstant(std::string("a constant's text, longer than a short string"), std::string("written"));
}

TEST(Binding, AssigningAConstantOverAFunctionBindingReadsTheConstant) {
    bool stored = true;
    ui::Binding<bool> binding([&stored] { return stored; }, [&stored](bool value) { stored = value; });
    binding.set(false);
    EXPECT_FALSE(stored);
    binding = ui::Binding<bool>::constant(true);
    binding.set(false);
    EXPECT_TRUE(binding.get());
    EXPECT_FALSE(stored);
    ui::Binding<bool> constant = ui::Binding<bool>::constant(false);
    constant = ui::Binding<bool>([&stored] { return stored; }, [&stored](bool value) { stored = value; });
    constant.set(true);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(constant.get());
}

} // namespace
