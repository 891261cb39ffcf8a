#pragma once
// Locale-aware number formatting and parsing on ICU. A formatter is configured once, at creation,
// for an explicit locale; an empty identifier means the current locale as base::currentLocaleIdentifier
// gives it when the formatter is made. The process locale is never consulted.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace base {

// A boxed number: what a formatter takes.
class Number {
public:
    Number(std::int64_t value) : value_(value) {}
    Number(int value) : value_(static_cast<std::int64_t>(value)) {}
    Number(double value) : value_(value) {}

    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    // A real truncated toward zero; beyond the integer range the nearest end, NaN as 0.
    std::int64_t integerValue() const;
    double doubleValue() const;

    friend bool operator==(const Number&, const Number&) = default;

private:
    std::variant<std::int64_t, double> value_;
};

enum class NumberFormatterStyle : std::uint8_t {
    none,    // whole numbers, no grouping, ties rounded to even
    decimal, // grouping, up to three fraction digits
    percent, // the number times 100, whole, with the locale's percent sign
};

// Options left unset keep the style's own setting.
struct NumberFormatterOptions {
    explicit NumberFormatterOptions(NumberFormatterStyle style = NumberFormatterStyle::none,
                                    std::string localeIdentifier = {})
        : style(style), localeIdentifier(std::move(localeIdentifier)) {}

    NumberFormatterOptions& withMinimumIntegerDigits(int digits) {
        minimumIntegerDigits = digits;
        return *this;
    }
    NumberFormatterOptions& withFractionDigits(int minimum, int maximum) {
        minimumFractionDigits = minimum;
        maximumFractionDigits = maximum;
        return *this;
    }
    NumberFormatterOptions& withMaximumFractionDigits(int maximum) {
        maximumFractionDigits = maximum;
        return *this;
    }
    NumberFormatterOptions& withGrouping(bool uses) {
        usesGroupingSeparator = uses;
        return *this;
    }

    NumberFormatterStyle style;
    std::optional<int> minimumIntegerDigits;
    std::optional<int> minimumFractionDigits;
    std::optional<int> maximumFractionDigits;
    std::optional<bool> usesGroupingSeparator;
    std::string localeIdentifier; // e.g. "en_US", "de_DE"; empty for the current locale
};

class NumberFormatter {
public:
    explicit NumberFormatter(NumberFormatterOptions options = NumberFormatterOptions());
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    static std::shared_ptr<const NumberFormatter> make(NumberFormatterOptions options = NumberFormatterOptions());

    NumberFormatterStyle numberStyle() const { return options_.style; }
    // The locale the formatter resolved to, as an ICU identifier.
    const std::string& localeIdentifier() const { return localeIdentifier_; }

    // No text for a value that is not finite, or when ICU cannot format.
    std::optional<std::string> string(Number number) const;
    // The whole text must be a finite number of this formatter's form; no surrounding space.
    std::optional<double> number(std::string_view text) const;

private:
    struct Impl;
    NumberFormatterOptions options_;
    std::string localeIdentifier_;
    std::unique_ptr<Impl> impl_;
};

} // namespace base
