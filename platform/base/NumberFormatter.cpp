/*
 * Wraps an ICU number format that is configured once in the constructor and afterwards only used,
 * to format numbers as UTF-8 and to parse text back to a double. If ICU cannot create the format,
 * construction still succeeds, the pointer in Impl stays null, and both directions return nothing.
 * Boxed integers take their own path to ICU, so large ones lose no digits to a double.
 */
#include "base/NumberFormatter.hpp"

#include "base/Locale.hpp"

#include <cmath>
#include <limits>

#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

namespace base {

// Clamps before the cast, since converting an out-of-range double to an integer is undefined. The
// upper test is >= because 2^63 itself does not fit, while -2^63 does and may pass the lower one.
// So 1e19 gives the maximum and -2.7 gives -2.
std::int64_t Number::integerValue() const {
    if (auto integer = std::get_if<std::int64_t>(&value_)) return *integer;
    const double real = std::get<double>(value_);
    constexpr double twoTo63 = 9223372036854775808.0;
    if (std::isnan(real)) return 0;
    if (real >= twoTo63) return std::numeric_limits<std::int64_t>::max();
    if (real < -twoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(real);
}

double Number::doubleValue() const {
    if (auto integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
    return std::get<double>(value_);
}

namespace {

icu::Locale resolvedLocale(const std::string& identifier) {
    return icu::Locale(identifier.empty() ? currentLocaleIdentifier().c_str() : identifier.c_str());
}

UNumberFormatStyle icuStyle(NumberFormatterStyle style) {
    return style == NumberFormatterStyle::percent ? UNUM_PERCENT : UNUM_DECIMAL;
}

} // namespace

struct NumberFormatter::Impl {
    std::unique_ptr<icu::NumberFormat> format;
};

NumberFormatter::NumberFormatter(NumberFormatterOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    icu::Locale locale = resolvedLocale(options_.localeIdentifier);
    localeIdentifier_ = locale.getName();

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, icuStyle(options_.style), status));
    if (U_FAILURE(status) || !format) return; // every format call then gives no text

    // The style's own settings come before the caller's options, so that an option set explicitly
    // wins.
    if (options_.style == NumberFormatterStyle::none) {
        format->setMaximumFractionDigits(0);
        format->setGroupingUsed(false);
    }
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get())) {
        // Ties go to the even neighbour: with no fraction digits 2.5 becomes 2 and 3.5 becomes 4.
        decimal->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    }
    if (options_.minimumIntegerDigits) format->setMinimumIntegerDigits(*options_.minimumIntegerDigits);
    if (options_.minimumFractionDigits) format->setMinimumFractionDigits(*options_.minimumFractionDigits);
    // Set after the minimum: when the two conflict ICU lowers the minimum, so the maximum wins.
    if (options_.maximumFractionDigits) format->setMaximumFractionDigits(*options_.maximumFractionDigits);
    if (options_.usesGroupingSeparator) format->setGroupingUsed(*options_.usesGroupingSeparator);
    impl_->format = std::move(format);
}

// Defined here because deleting Impl needs its complete type.
NumberFormatter::~NumberFormatter() = default;

std::shared_ptr<const NumberFormatter> NumberFormatter::make(NumberFormatterOptions options) {
    return std::make_shared<const NumberFormatter>(std::move(options));
}

std::optional<std::string> NumberFormatter::string(Number number) const {
    if (!impl_->format) return std::nullopt;
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    icu::FieldPosition position;
    if (number.isInteger()) {
        impl_->format->format(static_cast<int64_t>(number.integerValue()), text, position, status);
    } else {
        double value = number.doubleValue();
        if (!std::isfinite(value)) return std::nullopt;
        impl_->format->format(value, text, position, status);
    }
    if (U_FAILURE(status)) return std::nullopt;
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
    if (!impl_->format || text.empty()) return std::nullopt;
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::Formattable result;
    icu::ParsePosition position(0);
    impl_->format->parse(unicode, result, position);
    // ICU may stop early without an error, so the end position must also match the length, both
    // counted in UTF-16 units: "12x" stops at 2 of 3 and gives nothing.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    double value = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace base
