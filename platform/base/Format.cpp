/*
 * Fills translated format texts without printf. parse checks the entire format against the
 * arguments before any output is built and yields literal pieces, each with an optional argument
 * index; formatChecked joins them and sends integers through formatInteger. formatLocalized tries
 * the translation first and the fallback second, so a translation with wrong placeholders costs
 * the reader the language, not the values.
 */
#include "base/Format.hpp"

#include <map>
#include <memory>
#include <vector>

#include "base/Locale.hpp"
#include "base/NumberFormatter.hpp"

namespace base {

namespace {

enum class Kind : std::uint8_t { integer, string };

// Holds a view into the format text and must not outlive it. "%d files" gives an empty literal
// with argument 0, then the tail " files".
struct Piece {
    std::string_view literal; // text before the placeholder, or the whole tail
    std::optional<std::size_t> argument;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Splits the format into literals and placeholders; nothing when it does not fit.
std::optional<std::vector<Piece>> parse(std::string_view format, std::span<const FormatArgument> arguments) {
    std::vector<Piece> pieces;
    std::vector<bool> used(arguments.size(), false);
    // Unset until the first placeholder, which fixes the style for the rest: "%1$d %d" is refused
    // at the second one.
    std::optional<bool> positional;
    std::size_t nextSequential = 0;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        std::size_t start = i++;
        // "50%% off" becomes the pieces "50%" and " off", and no argument is used up.
        if (i < format.size() && format[i] == '%') {
            // The literal keeps the first '%' and skips the second.
            pieces.push_back({format.substr(literalStart, start + 1 - literalStart), std::nullopt});
            literalStart = ++i;
            continue;
        }
        std::optional<std::size_t> position;
        // Digits are scanned ahead because they count only before a '$'. In "%5d" the index stays
        // on the 5, which is no conversion letter, so the format is refused below.
        std::size_t digits = i;
        while (digits < format.size() && isDigit(format[digits])) ++digits;
        if (digits > i && digits < format.size() && format[digits] == '$') {
            // Three digits keep the number at 999 or below, so the sum cannot overflow.
            if (digits - i > 3) return std::nullopt;
            std::size_t number = 0;
            for (std::size_t d = i; d < digits; ++d) number = number * 10 + static_cast<std::size_t>(format[d] - '0');
            if (number == 0) return std::nullopt;
            // Positions count from 1 and arguments from 0: "%2$@" reads argument 1.
            position = number - 1;
            i = digits + 1;
        }
        if (positional && *positional != position.has_value()) return std::nullopt;
        positional = position.has_value();

        Kind kind;
        if (i < format.size() && format[i] == '@') {
            kind = Kind::string;
            ++i;
        } else {
            if (i < format.size() && (format[i] == 'q' || format[i] == 'z' || format[i] == 't' || format[i] == 'j')) {
                ++i;
            } else if (i < format.size() && format[i] == 'l') {
                ++i;
                if (i < format.size() && format[i] == 'l') ++i;
            }
            // A lone '%' at the end of the format is refused here too.
            if (i >= format.size() || (format[i] != 'd' && format[i] != 'i')) return std::nullopt;
            kind = Kind::integer;
            ++i;
        }
        std::size_t argument = position ? *position : nextSequential++;
        if (argument >= arguments.size()) return std::nullopt;
        bool isString = std::holds_alternative<std::string>(arguments[argument]);
        if (isString != (kind == Kind::string)) return std::nullopt;
        used[argument] = true;
        pieces.push_back({format.substr(literalStart, start - literalStart), argument});
        literalStart = i;
    }
    // A translation that leaves out an argument would drop a value unnoticed, so it does not fit
    // either.
    for (bool wasUsed : used)
        if (!wasUsed) return std::nullopt;
    pieces.push_back({format.substr(literalStart), std::nullopt});
    return pieces;
}

} // namespace

std::string formatInteger(std::int64_t value, std::string_view localeIdentifier) {
    // Making a formatter and its first number costs a hundred times a format: keep one per named
    // locale and thread. The current locale ("") can change, so it is made anew.
    if (localeIdentifier.empty()) {
        const NumberFormatter formatter{NumberFormatterOptions(NumberFormatterStyle::decimal)};
        return formatter.string(value).value_or(std::to_string(value));
    }
    // std::less<> lets the search compare a string_view without building a string. Being
    // thread-local, the map needs no lock.
    thread_local std::map<std::string, std::unique_ptr<const NumberFormatter>, std::less<>> formatters;
    auto found = formatters.find(localeIdentifier);
    if (found == formatters.end()) {
        found = formatters
                    .emplace(std::string(localeIdentifier), std::make_unique<const NumberFormatter>(NumberFormatterOptions(
                                                                NumberFormatterStyle::decimal, std::string(localeIdentifier))))
                    .first;
    }
    return found->second->string(value).value_or(std::to_string(value));
}

std::optional<std::string> formatChecked(std::string_view format, std::span<const FormatArgument> arguments,
                                         std::string_view localeIdentifier) {
    auto pieces = parse(format, arguments);
    if (!pieces) return std::nullopt;
    // Resolved once, so the integers of one text follow one locale even if the setting changes
    // meanwhile, and formatInteger gets a non-empty name it can keep a formatter for.
    std::string identifier = localeIdentifier.empty() ? currentLocaleIdentifier() : std::string(localeIdentifier);
    std::string result;
    for (const auto& piece : *pieces) {
        result += piece.literal;
        if (!piece.argument) continue;
        const auto& argument = arguments[*piece.argument];
        if (const auto* text = std::get_if<std::string>(&argument)) result += *text;
        else result += formatInteger(std::get<std::int64_t>(argument), identifier);
    }
    return result;
}

std::string formatLocalized(std::string_view localizedFormat, std::string_view fallbackFormat,
                            std::span<const FormatArgument> arguments, std::string_view localeIdentifier) {
    if (auto filled = formatChecked(localizedFormat, arguments, localeIdentifier)) return *filled;
    if (auto filled = formatChecked(fallbackFormat, arguments, localeIdentifier)) return *filled;
    // Reached when the fallback does not fit its arguments either; its placeholders then show
    // unfilled.
    return std::string(fallbackFormat);
}

} // namespace base
