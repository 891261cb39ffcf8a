// Every player's pages, as the host shows the whole editor, over a host whose values are hostile:
// each parameter a page reads set to a value no sane host sends (not a number, infinite, huge,
// outside its range, of the wrong kind, empty, very long, missing). The page must still lay out
// with finite frames, draw, show no "nan" or "inf", and every control must still take a tap and a
// drag that close their edit and write a finite value or the host's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassTestSupport.hpp"
#include "editors/synths/chord_stabs/ChordStabsTestSupport.hpp"
#include "editors/synths/modulated_pad/ModulatedPadTestSupport.hpp"
#include "host/SampleCatalogue.hpp"
#include "render/ImageCatalog.hpp"
#include "render/Renderer.hpp"
#include "render/TreeDrawing.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;
using base::AnyValue;
namespace t = ui::testing;
namespace catalogue = sample_host::SampleCatalogue;

// ---- The players, each over the region its kind's editor reads.

void storeLFO(SampleDatasource& host) {
    host.declareInteger("LFO.phase", -180, 180, 90);
    host.declareInteger("LFO.rateSync", 1, 5, 3);
}

struct Player {
    const char* name;
    Character character;
    StoreRegion store;
};

StoreRegion catalogueRegion(CharacterType kind) {
    return [kind](SampleDatasource& host) {
        host.setCharacterType(kind);
        catalogue::storeRegion(host, kind);
    };
}
StoreRegion synthRegion(const StoreRegion& own) {
    return [own](SampleDatasource& host) {
        own(host);
        storeLFO(host);
        storeManualSteps(host);
    };
}
Character synth(const char* name, CharacterType kind) { return Character{std::string("id-") + name, name, kind, "Synth Player"}; }

const std::vector<Player>& players() {
    static const std::vector<Player> all{
        {"acousticDrummer", catalogue::character(catalogue::bigRoomKit), catalogueRegion(CharacterType::acousticDrummer)},
        {"electronicDrummer", catalogue::character("Tech-House"), catalogueRegion(CharacterType::electronicDrummer)},
        {"percussion", Character{"id-perc", "Percussion", CharacterType::percussion, "Percussionist"},
         catalogueRegion(CharacterType::percussion)},
        {"electricBass", catalogue::character(catalogue::riverside), catalogueRegion(CharacterType::electricBass)},
        {"acousticPiano", catalogue::character("Ballad Piano"), catalogueRegion(CharacterType::acousticPiano)},
        {"padPlayer", catalogue::character("Velvet-Pad"), catalogueRegion(CharacterType::padPlayer)},
        {"synthStepBass", synth("Step", CharacterType::synthStepBass),
         synthRegion([](SampleDatasource& host) { synth_bass_test::storeSynthBassRegion(host, CharacterType::synthStepBass); })},
        {"synthSubBass", synth("Sub", CharacterType::synthSubBass),
         synthRegion([](SampleDatasource& host) { synth_bass_test::storeSynthBassRegion(host, CharacterType::synthSubBass, true); })},
        {"synthChordStabs", synth("Stabs", CharacterType::synthChordStabs), synthRegion(chord_stabs_test::storeChordStabsRegion)},
        {"synthModulatedPad", synth("Pad", CharacterType::synthModulatedPad), synthRegion(modpad_test::storeModulatedPadRegion)},
    };
    return all;
}

// ---- The hostile values: what a row makes of a parameter's sane value; none removes it.

using Replace = std::function<std::optional<AnyValue>(const AnyValue& sane, const ZRTonewrightCore::TWParameterProperty* declared,
                                                     const TWValueRange& range)>;

bool isNumber(const AnyValue& v) {
    return v.kind() == AnyValue::Kind::Bool || v.kind() == AnyValue::Kind::Int64 || v.kind() == AnyValue::Kind::Double;
}

// A number in place of every value, numbers' and texts' alike (a number where a text belongs is
// malformed too).
Replace everywhere(AnyValue hostile) {
    return [hostile](const AnyValue&, const auto*, const TWValueRange&) { return std::optional<AnyValue>(hostile); };
}
// Just past one end of the declared range; parameters without a range keep their value.
Replace pastRange(bool below) {
    return [below](const AnyValue& sane, const ZRTonewrightCore::TWParameterProperty* declared,
                   const TWValueRange& range) -> std::optional<AnyValue> {
        const auto end = below ? range.minimum : range.maximum;
        if (!end || !isNumber(sane)) return sane;
        const double step = declared && declared->integer() ? 1.0 : std::max(1e-6, (range.maximum.value_or(0) - range.minimum.value_or(0)) / 100);
        const double past = below ? *end - step : *end + step;
        if (declared && declared->integer()) return AnyValue(static_cast<std::int64_t>(past));
        return AnyValue(past);
    };
}
const std::string kLongText(4000, 'x');
// Texts and lists only; numbers keep their value.
Replace texts(std::function<AnyValue(const AnyValue&)> make) {
    return [make](const AnyValue& sane, const auto*, const TWValueRange&) { return isNumber(sane) ? sane : make(sane); };
}
AnyValue emptied(const AnyValue& sane) {
    if (sane.kind() == AnyValue::Kind::List) return AnyValue(AnyValue::List{});
    if (sane.kind() == AnyValue::Kind::Dictionary) return AnyValue(AnyValue::Dictionary{});
    return AnyValue(std::string());
}
AnyValue lengthened(const AnyValue& sane) {
    if (sane.kind() == AnyValue::Kind::String) return AnyValue(kLongText);
    if (sane.kind() == AnyValue::Kind::List) return AnyValue(AnyValue::List(64, AnyValue(AnyValue::List(8, AnyValue(kLongText)))));
    AnyValue::Dictionary many;
    for (int i = 0; i < 64; ++i) many.emplace(std::to_string(i), AnyValue(kLongText));
    return AnyValue(std::move(many));
}
// Invalid UTF-8, format directives and a NUL in texts; numbers and nesting where texts belong.
constexpr char kMalformedText[] = "\xff\xfe%s%n%d{}\x80x.\0x";
AnyValue malformed(const AnyValue& sane) {
    if (sane.kind() == AnyValue::Kind::String) return AnyValue(std::string(kMalformedText, sizeof kMalformedText - 1));
    if (sane.kind() == AnyValue::Kind::List)
        return AnyValue(AnyValue::List{AnyValue(std::int64_t{7}), AnyValue(AnyValue::List{AnyValue(1.5)}), AnyValue(AnyValue::Dictionary{})});
    return AnyValue(AnyValue::List{AnyValue(std::string("%s"))});
}

struct Hostile {
    const char* name;
    Replace replace;
    std::optional<AnyValue> written; // the hostile number a control may hand back as the host's own
};

const std::vector<Hostile>& hostileValues() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const auto largest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const auto smallest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    static const std::vector<Hostile> all{
        {"notANumber", everywhere(AnyValue(nan)), AnyValue(nan)},
        {"plusInfinity", everywhere(AnyValue(inf)), AnyValue(inf)},
        {"minusInfinity", everywhere(AnyValue(-inf)), AnyValue(-inf)},
        {"huge", everywhere(AnyValue(1e308)), std::nullopt},
        {"hugeNegative", everywhere(AnyValue(-1e308)), std::nullopt},
        {"largestInteger", everywhere(AnyValue(largest)), std::nullopt},
        {"smallestInteger", everywhere(AnyValue(smallest)), std::nullopt},
        {"largestIntegerWhole", everywhere(AnyValue(std::numeric_limits<std::int64_t>::max())), std::nullopt},
        {"minusOne", everywhere(AnyValue(-1.0)), std::nullopt},
        {"belowRange", pastRange(true), std::nullopt},
        {"aboveRange", pastRange(false), std::nullopt},
        {"emptyTexts", texts(emptied), std::nullopt},
        {"longTexts", texts(lengthened), std::nullopt},
        {"malformedTexts", texts(malformed), std::nullopt},
        {"missing", [](const AnyValue&, const auto*, const TWValueRange&) { return std::optional<AnyValue>(); }, std::nullopt},
    };
    return all;
}

// ---- The checks.

// The first node whose frame is not finite or has a negative size, described; empty when none.
std::string badFrame(const ui::NodePtr& node) {
    const auto f = node->frame();
    const double parts[] = {f.origin.x, f.origin.y, f.size.width, f.size.height};
    const bool finite = std::all_of(std::begin(parts), std::end(parts), [](double v) { return std::isfinite(v); });
    if (!finite || f.size.width < 0 || f.size.height < 0)
        return std::string(node->typeName()) + " '" + node->accessibility().identifier.value_or("") + "' at (" + std::to_string(f.origin.x) + ", " +
               std::to_string(f.origin.y) + ") sized " + std::to_string(f.size.width) + " x " + std::to_string(f.size.height);
    for (const auto& child : node->children()) {
        if (auto bad = badFrame(child); !bad.empty()) return bad;
    }
    return {};
}

bool namesNonNumber(const std::string& text) {
    static const std::regex word("(^|[^A-Za-z])(nan|inf|infinity)($|[^A-Za-z])", std::regex::icase);
    return std::regex_search(text, word);
}

// A write the host received is sound when its value is finite, or the host's own hostile value.
std::vector<std::string> unsoundWrites(const Calls& calls, const Hostile& row) {
    std::vector<std::string> bad;
    const auto own = row.written ? base::describe(*row.written) : std::string();
    for (const auto& call : calls) {
        if (call.rfind("setValue", 0) != 0 || !namesNonNumber(call)) continue;
        if (!own.empty() && call.find(", " + own + ")") != std::string::npos) continue;
        bad.push_back(call);
    }
    return bad;
}

// Every parameter the page read on a sane host made hostile; `announce` tells an open editor of each.
void makeParametersHostile(SampleDatasource& host, const std::set<std::string, std::less<>>& read, const Hostile& row, bool announce) {
    for (const auto& id : read) {
        const auto sane = host.value(id);
        const auto declared = host.parameterProperty(id);
        auto made = row.replace(sane.value_or(AnyValue(0.0)), declared ? &*declared : nullptr, host.valueRange(id));
        if (made) host.store(id, std::move(*made));
        else host.erase(id);
        if (announce) host.announce(id);
    }
}
// The character's values are read as the editor is built.
void makeCharacterValuesHostile(SampleDatasource& host, const Hostile& row) {
    if (auto values = host.characterValues()) {
        AnyValue::Dictionary changed;
        for (const auto& [key, sane] : *values) {
            if (auto made = row.replace(sane, nullptr, TWValueRange{})) changed.emplace(key, std::move(*made));
        }
        host.setCharacterValues(std::move(changed));
    }
}

const render::ImageCatalog& images() {
    static const render::ImageCatalog catalog;
    return catalog;
}

// The two window sizes of the whole editor: side by side and stacked.
const ui::Size kSizes[] = {{1100, 420}, {700, 760}};

struct Case {
    std::size_t player;
    std::size_t row;
};

class HostileHostValues : public ::testing::TestWithParam<Case> {};

TEST_P(HostileHostValues, EveryPageLaysOutDrawsAndStaysUsable) {
    const auto& player = players()[GetParam().player];
    const auto& row = hostileValues()[GetParam().row];
    const auto pages = TonewrightUIStateConfigurationProviderFactory(true).makeProvider()->stateConfiguration(player.character.characterType);
    ASSERT_FALSE(pages.empty());
    // Sampled, not multiplied: the rows alternate between a host that stores the values before the
    // editor opens and one that announces them to the open editor, and between the window sizes.
    const bool announced = GetParam().row % 2 == 1;
    const auto size = kSizes[GetParam().row / 2 % std::size(kSizes)];

    for (const auto page : pages) {
        SCOPED_TRACE(std::string("page ") + std::to_string(rawValue(page)));
        std::set<std::string, std::less<>> read;
        {
            EditorPages sane(player.store, size);
            sane.openFromHost(player.character, page);
            read = sane.host->readParameterIDs();
        }
        ASSERT_FALSE(read.empty());

        EditorPages e(
            [&](SampleDatasource& host) {
                player.store(host);
                makeCharacterValuesHostile(host, row);
                if (!announced) makeParametersHostile(host, read, row, false);
            },
            size);
        e.openFromHost(player.character, page);
        if (announced) {
            makeParametersHostile(*e.host, read, row, true);
            e.window->update();
            e.host->clearCalls();
        }
        ASSERT_TRUE(e.window->root());

        EXPECT_EQ(badFrame(e.window->root()), "");
        for (const auto& text : t::texts(e.window->root())) EXPECT_FALSE(namesNonNumber(text)) << "shows \"" << text << "\"";
        const auto picture = render::renderBitmap(render::displayList(*e.window, images()));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width(), static_cast<int>(size.width));

        const auto controls = t::findAll(e.window->root(), [](const ui::Node& n) { return n.modifier<ui::DragGestureModifier>() != nullptr; });
        for (const auto& control : controls) {
            if (!control->isAttached()) continue; // gone with an earlier use
            const auto f = control->frame();
            const ui::Point middle{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
            t::tap(*e.window, control);
            e.window->update();
            t::drag(*e.window, control, middle, {middle.x + 40, middle.y - 40});
            e.window->update();
            EXPECT_EQ(e.host->editDepth(), 0) << control->typeName() << " '" << control->accessibility().identifier.value_or("") << "' left its edit open";
        }
        EXPECT_EQ(unsoundWrites(e.host->calls(), row), Calls{});
        EXPECT_EQ(badFrame(e.window->root()), "") << "after the controls were used";
    }
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (std::size_t p = 0; p < players().size(); ++p)
        for (std::size_t r = 0; r < hostileValues().size(); ++r) cases.push_back({p, r});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PlayersTimesValues, HostileHostValues, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(players()[info.param.player].name) + "_" + hostileValues()[info.param.row].name;
                         });

} // namespace
