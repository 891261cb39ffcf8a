/*
 * Reads PO translation files into a table that finds usable translations by key. parsePO feeds
 * lines to Parser, which gathers one entry at a time and stores it in finish if it is whole; then
 * the header's charset is checked, and an index from key to entry position is built for find.
 * Damage stays within an entry: a bad line spoils the one being read, and parsing goes on with the
 * next. A foreign charset empties the whole table.
 */
#include "base/LocalizedStringTable.hpp"

#include <optional>

#include "base/TextFiles.hpp"

namespace base {

namespace {

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The contents of one quoted PO string; nothing when it is not exactly one well-formed literal.
std::optional<std::string> unquoted(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A bare quote inside means two literals on one line, such as "a" "b".
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            result += c;
            continue;
        }
        // A backslash in last place has escaped the closing quote, so the literal was not closed.
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case 'r': result += '\r'; break;
        case 'a': result += '\a'; break;
        case 'b': result += '\b'; break;
        case 'f': result += '\f'; break;
        case 'v': result += '\v'; break;
        case '\\': result += '\\'; break;
        case '"': result += '"'; break;
        case '\'': result += '\''; break;
        case '?': result += '?'; break;
        default: return std::nullopt;
        }
    }
    return result;
}

// The part of the entry that a following quoted line continues; none holds until the entry's first
// keyword.
enum class Field : std::uint8_t { none, context, key, plural, value, pluralValue };

// A state machine fed line by line: field_ says how far the entry has come, and broken_ remembers
// damage until finish resets both. Call finish after the last line, or an entry without a blank
// line behind it is lost.
class Parser {
public:
    std::vector<LocalizedStringTableEntry> entries;

    void line(std::string_view raw) {
        auto text = trimmed(raw);
        if (text.empty()) {
            finish();
            return;
        }
        if (text.front() == '#') {
            // A comment after the strings begins the next entry.
            if (field_ == Field::value || field_ == Field::pluralValue) finish();
            if (text.starts_with("#.")) {
                // Blanks at the end of a comment are the translator's text.
                auto comment = withoutCarriageReturn(raw);
                // The raw line may have blanks before the marker, hence the search.
                comment.remove_prefix(comment.find("#.") + 2);
                if (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
                if (!current_.comment.empty()) current_.comment += '\n';
                current_.comment += comment;
            } else if (text.starts_with("#,")) {
                if (text.find("fuzzy") != std::string_view::npos) current_.fuzzy = true;
            }
            return;
        }
        if (text.front() == '"') {
            auto part = unquoted(text);
            if (!part || field_ == Field::none) {
                broken_ = true;
                return;
            }
            target() += *part;
            return;
        }
        auto space = text.find_first_of(" \t");
        auto keyword = text.substr(0, space);
        auto rest = space == std::string_view::npos ? std::string_view() : text.substr(space);
        Field next;
        if (keyword == "msgctxt") next = Field::context;
        else if (keyword == "msgid") next = Field::key;
        else if (keyword == "msgid_plural") next = Field::plural;
        else if (keyword == "msgstr") next = Field::value;
        else if (keyword.starts_with("msgstr[")) next = Field::pluralValue;
        else {
            broken_ = true;
            return;
        }
        // A new entry may start without a blank line in between, and ends what went before.
        bool startsEntry = next == Field::context || (next == Field::key && field_ != Field::context);
        // Skipped while no keyword has been read and nothing is broken, since finish would wipe
        // the comment and fuzzy flag already gathered for this entry.
        if (startsEntry && (field_ != Field::none || broken_)) finish();
        // Checked while field_ still names the previous part. A second msgstr straight after the
        // first marks the entry broken.
        if (!follows(next)) broken_ = true;
        field_ = next;
        if (next == Field::key) hasKey_ = true;
        if (next == Field::value || next == Field::pluralValue) hasValue_ = true;
        if (next == Field::plural) plural_ = true;
        auto part = unquoted(rest);
        if (!part) {
            broken_ = true;
            return;
        }
        // target chooses by field_, so the text is added after field_ has moved to the new part.
        target() += *part;
    }

    void finish() {
        bool complete = hasKey_ && hasValue_ && !broken_;
        // Plural entries are read through but not stored. Invalid UTF-8 in one of the four texts
        // drops this entry alone.
        if (complete && !plural_ && isValidUTF8(current_.key) && isValidUTF8(current_.value) &&
            isValidUTF8(current_.context) && isValidUTF8(current_.comment))
            entries.push_back(std::move(current_));
        // A moved-from entry has unspecified contents, so it is replaced before the next one is
        // gathered.
        current_ = {};
        field_ = Field::none;
        hasKey_ = hasValue_ = broken_ = plural_ = false;
    }

private:
    bool follows(Field next) const {
        switch (next) {
        case Field::context: return field_ == Field::none;
        case Field::key: return field_ == Field::none || field_ == Field::context;
        case Field::plural: return field_ == Field::key;
        case Field::value: return field_ == Field::key;
        case Field::pluralValue: return field_ == Field::plural || field_ == Field::pluralValue;
        case Field::none: return false;
        }
        return false;
    }

    std::string& target() {
        switch (field_) {
        case Field::context: return current_.context;
        case Field::key: return current_.key;
        case Field::value: return current_.value;
        // Plural texts end here, apart from the entry.
        default: return scratch_;
        }
    }

    LocalizedStringTableEntry current_;
    std::string scratch_;
    Field field_ = Field::none;
    bool hasKey_ = false;
    bool hasValue_ = false;
    bool broken_ = false;
    bool plural_ = false;
};

// The charset the header declares, or empty.
std::string declaredCharset(const std::string& header) {
    auto at = header.find("charset=");
    if (at == std::string::npos) return {};
    // Eight is the length of "charset=". From "charset=utf-8\n" this cuts "utf-8", which is
    // upper-cased below for the comparison in parsePO.
    auto end = header.find_first_of(" ;\n", at + 8);
    std::string charset = header.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
    for (auto& c : charset)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return charset;
}

} // namespace

// The lead byte gives the length and the first bits, and each following byte adds six more: C3 A9
// gives 3 * 64 + 41 = 233, the code point of "é".
bool isValidUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length;
        std::uint32_t codePoint;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            codePoint = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            codePoint = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            codePoint = byte & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t j = 1; j < length; ++j) {
            auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length: the least code point that needs that many bytes. C0 AF decodes to 2F,
        // which is below 80, and is refused as overlong. Surrogates and values past 10FFFF are
        // refused as well.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

LocalizedStringTable LocalizedStringTable::parsePO(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Parser parser;
    while (!text.empty()) {
        auto end = text.find('\n');
        parser.line(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    parser.finish();

    LocalizedStringTable table;
    for (const auto& entry : parser.entries) {
        // An empty key without context marks the PO header. CHARSET is what an unfilled template
        // has there, and it passes just as a missing declaration does.
        if (entry.key.empty() && entry.context.empty()) {
            auto charset = declaredCharset(entry.value);
            if (!charset.empty() && charset != "UTF-8" && charset != "UTF8" && charset != "CHARSET") return {};
        }
    }
    table.entries_ = std::move(parser.entries);
    for (std::size_t i = 0; i < table.entries_.size(); ++i) {
        const auto& entry = table.entries_[i];
        // These stay in entries_ but out of the index, so find gives null and the caller can use
        // its default text. An unusable entry does not block a later usable one with the same key.
        if (entry.key.empty() || !entry.context.empty() || entry.value.empty() || entry.fuzzy) continue;
        table.translated_.emplace(entry.key, i); // the first entry of a key wins
    }
    return table;
}

LocalizedStringTable LocalizedStringTable::load(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file or a directory gives an empty table, not an error.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    const auto text = readFile(file);
    if (!text) return {};
    return parsePO(*text);
}

const std::string* LocalizedStringTable::find(std::string_view key) const {
    auto found = translated_.find(std::string(key));
    return found == translated_.end() ? nullptr : &entries_[found->second].value;
}

} // namespace base
