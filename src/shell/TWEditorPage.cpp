/*
 * Gives each editor page its title and identifiers, and converts pages to and from the integer
 * that stands for them outside. The lookups are switches over the enumerators with a fallback
 * after them. Decoding goes through makeEditorPage, so both ways in share one range check.
 */
#include "shell/TWEditorPage.hpp"

#include "texts/LocStringsEditorPicker.hpp"

namespace ZRTonewrightUI {

namespace {

// U+1F39B CONTROL KNOBS in its emoji presentation (U+FE0F); the same in every language.
const std::string genericPageTitle = "\xF0\x9F\x8E\x9B\xEF\xB8\x8F";

} // namespace

std::optional<TWEditorPage> makeEditorPage(std::int64_t rawValue) {
    // The check has to come before the cast: the enum is stored in eight bits, so 256 would wrap
    // to 0 and pass for main. The upper bound is lfo and moves with the last enumerator.
    if (rawValue < 0 || rawValue > 6) return std::nullopt;
    return static_cast<TWEditorPage>(rawValue);
}

const std::string& title(TWEditorPage page) {
    switch (page) {
    case TWEditorPage::main: return LocStrings::EditorPicker::mainEditor();
    case TWEditorPage::details: return LocStrings::EditorPicker::detailsEditor();
    case TWEditorPage::manual: return LocStrings::EditorPicker::manualEditor();
    case TWEditorPage::generic: return genericPageTitle;
    case TWEditorPage::envelope: return LocStrings::EditorPicker::envelopeEditor();
    case TWEditorPage::slides: return LocStrings::EditorPicker::slidesEditor();
    case TWEditorPage::lfo: return LocStrings::EditorPicker::lfoEditor();
    }
    // Reached only by a value that was cast into the enum without matching an enumerator.
    return genericPageTitle;
}

std::string_view accessibilityIdentifier(TWEditorPage page) {
    switch (page) {
    case TWEditorPage::main: return "Main";
    case TWEditorPage::details: return "Details";
    case TWEditorPage::manual: return "Manual";
    case TWEditorPage::generic: return "Generic";
    case TWEditorPage::envelope: return "Envelope";
    case TWEditorPage::slides: return "Slides";
    case TWEditorPage::lfo: return "LFO";
    }
    return {};
}

std::string accessibilityIdentifierLowerCased(TWEditorPage page) {
    std::string identifier(accessibilityIdentifier(page));
    // Changes ASCII letters only and asks no locale, so "LFO" becomes "lfo" on every system.
    for (auto& c : identifier)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return identifier;
}

std::string_view hintcardID(TWEditorPage page) {
    switch (page) {
    case TWEditorPage::main: return "BDE_001_MainView";
    case TWEditorPage::details: return "BDE_002_DetailsView";
    case TWEditorPage::manual: return "BDE_003_ManualView";
    case TWEditorPage::generic: return "";
    case TWEditorPage::envelope: return "BDE_112_EnvButton";
    case TWEditorPage::slides: return "BDE_110_SlidesButton";
    case TWEditorPage::lfo: return "BDE_111_LFOButton";
    }
    return {};
}

base::AnyValue encode(TWEditorPage page) { return base::AnyValue(rawValue(page)); }

TWEditorPage decodeEditorPage(const base::AnyValue& coded) {
    auto kind = coded.kind();
    // Testing the kind first refuses other values, whatever asInt would make of them.
    if (kind != base::AnyValue::Kind::Int64 && kind != base::AnyValue::Kind::Double)
        throw TWEditorPageDecodingError("an editor page is coded as an integer, found " + base::describe(coded));
    auto raw = coded.asInt();
    if (!raw) throw TWEditorPageDecodingError("an editor page is coded as an integer, found " + base::describe(coded));
    auto page = makeEditorPage(*raw);
    // An integer such as 7 passes the checks above and fails here, so this message can quote the
    // number.
    if (!page) throw TWEditorPageDecodingError("no editor page has the raw value " + std::to_string(*raw));
    return *page;
}

} // namespace ZRTonewrightUI
