/*
 * Reads an integer or a real from the start of a text without using any locale. Both functions
 * skip white space, take the sign and measure the digits with the same helpers before converting
 * anything, so a text without digits gives nothing. Results that do not fit are replaced by a
 * limit: integers during accumulation, reals after from_chars reports the range error.
 */
#include "base/Scanner.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace base {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character that is not Unicode white space.
std::size_t skipWhiteSpace(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        int32_t next = static_cast<int32_t>(index);
        UChar32 codePoint = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), next, static_cast<int32_t>(text.size()), codePoint);
        // Ill-formed UTF-8 yields a negative code point and ends the skip.
        if (codePoint < 0 || !u_isUWhiteSpace(codePoint)) break;
        index = static_cast<std::size_t>(next);
    }
    return index;
}

std::size_t skipDigits(std::string_view text, std::size_t index) {
    while (index < text.size() && isDigit(text[index])) ++index;
    return index;
}

} // namespace

std::optional<std::int64_t> scanInt64(std::string_view text) {
    std::size_t index = skipWhiteSpace(text);
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        negative = text[index] == '-';
        ++index;
    }
    std::size_t end = skipDigits(text, index);
    if (end == index) return std::nullopt;

    // Accumulate toward the sign so that the smallest integer is reachable.
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (std::size_t i = index; i < end; ++i) {
        int digit = text[i] - '0';
        if (negative) {
            // Tests before multiplying, as signed overflow is undefined. With value
            // -922337203685477580, digit 8 passes and gives the minimum exactly, while digit 9
            // makes the bound -922337203685477579 and returns the minimum at once, ignoring
            // further digits.
            if (value < (min + digit) / 10) return min;
            value = value * 10 - digit;
        } else {
            if (value > (max - digit) / 10) return max;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::optional<double> scanDouble(std::string_view text) {
    std::size_t start = skipWhiteSpace(text);
    std::size_t index = start;
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        negative = text[index] == '-';
        ++index;
    }
    std::size_t mantissaStart = index;
    std::size_t end = skipDigits(text, index);
    std::size_t integerDigits = end - mantissaStart;
    std::size_t fractionDigits = 0;
    if (end < text.size() && text[end] == '.') {
        std::size_t fractionEnd = skipDigits(text, end + 1);
        fractionDigits = fractionEnd - (end + 1);
        // A lone point is not a number, but "5." and ".5" both are.
        if (integerDigits > 0 || fractionDigits > 0) end = fractionEnd;
    }
    if (integerDigits == 0 && fractionDigits == 0) return std::nullopt;
    // An exponent counts only when digits follow it.
    long long exponentValue = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        bool negativeExponent = false;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            negativeExponent = text[exponent] == '-';
            ++exponent;
        }
        std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
            // Stops once the value reaches 1'000'000'000, so a very long exponent cannot overflow;
            // its remaining digits still belong to the number's text.
            for (std::size_t i = exponent; i < exponentEnd && exponentValue < 1'000'000'000; ++i) {
                exponentValue = exponentValue * 10 + (text[i] - '0');
            }
            if (negativeExponent) exponentValue = -exponentValue;
        }
    }

    // The syntax is checked above, so from_chars sees plain decimal text only.
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    double magnitude = 0;
    // The range starts after the sign because from_chars rejects a leading plus.
    auto [stop, error] = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Out of range either way: the decimal order of the first significant digit tells which.
        std::string_view integer = text.substr(mantissaStart, integerDigits);
        std::size_t firstSignificant = integer.find_first_not_of('0');
        long long order = 0;
        if (firstSignificant != std::string_view::npos) {
            order = static_cast<long long>(integerDigits - firstSignificant);
        } else {
            std::string_view fraction = text.substr(mantissaStart + integerDigits + 1, fractionDigits);
            // Zero is never out of range, so with an all-zero integer part the fraction must hold
            // a nonzero digit.
            order = -static_cast<long long>(fraction.find_first_not_of('0'));
        }
        // The number is 0.d... times ten to the power of this sum: 123e400 has order 3, sum 403,
        // and gives the largest double; 0.001e-400 has order -2, sum -402, and gives zero.
        magnitude = order + exponentValue > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc() || stop != last) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives negative zero and "-1e400" the lowest finite double.
    return negative ? -magnitude : magnitude;
}

} // namespace base
