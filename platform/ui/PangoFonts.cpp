// One Pango font map per process, limited by a private fontconfig configuration to the pinned
// font files, so that text measures the same on every machine whatever else is installed.

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "ui/PangoText.hpp"

namespace ui::pango {
namespace {

constexpr std::string_view uiFamily = "Inter";
constexpr std::string_view monospacedFamily = "DejaVu Sans Mono";

// Upright static instances of every weight (fonts-inter), and the monospaced family's regular
// and bold (fonts-dejavu-core); weights in between match the nearest of those two. Symbola
// (fonts-symbola) covers the symbols and pictographs neither has, such as the generic page's marks.
// Made on first use: a text laid out by another file's static may come before this file's statics.
const std::vector<std::string>& fontFiles() {
    static const std::vector<std::string> files = {
        "/usr/share/fonts/opentype/inter/Inter-Thin.otf",
        "/usr/share/fonts/opentype/inter/Inter-ExtraLight.otf",
        "/usr/share/fonts/opentype/inter/Inter-Light.otf",
        "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
        "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
        "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
        "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
        "/usr/share/fonts/opentype/inter/Inter-ExtraBold.otf",
        "/usr/share/fonts/opentype/inter/Inter-Black.otf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
        "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    };
    return files;
}

PangoWeight pangoWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight: return PANGO_WEIGHT_ULTRALIGHT;
    case FontWeight::thin: return PANGO_WEIGHT_THIN;
    case FontWeight::light: return PANGO_WEIGHT_LIGHT;
    case FontWeight::regular: return PANGO_WEIGHT_NORMAL;
    case FontWeight::medium: return PANGO_WEIGHT_MEDIUM;
    case FontWeight::semibold: return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::bold: return PANGO_WEIGHT_BOLD;
    case FontWeight::heavy: return PANGO_WEIGHT_ULTRABOLD;
    case FontWeight::black: return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

struct Fonts {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    bool pinned = false;
    std::map<std::tuple<bool, FontWeight, int>, PangoFontDescription*> descriptions;
};

bool hasFile(FcConfig* config, const std::string& file) {
    const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    for (int index = 0; set && index < set->nfont; ++index) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(set->fonts[index], FC_FILE, 0, &path) == FcResultMatch && file == reinterpret_cast<const char*>(path))
            return true;
    }
    return false;
}

// Scanning a font file builds its character set, which for the pinned files costs more than
// the rest of the first layout together; the system's font caches hold the same patterns. This
// configuration reads them where they are up to date, accepts only the pinned files from them,
// and knows no other configuration.
FcConfig* cachingConfiguration() {
    FcConfig* config = FcConfigCreate();
    std::string xml = "<fontconfig><cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
                      "<selectfont><acceptfont>";
    for (const auto& file : fontFiles()) xml += "<glob>" + file + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse)) {
        FcConfigDestroy(config);
        return FcConfigCreate();
    }
    return config;
}

// A configuration that knows only the pinned files; none when one of them is missing.
FcConfig* pinnedConfiguration() {
    FcConfig* config = cachingConfiguration();
    std::vector<std::string> directories;
    for (const auto& file : fontFiles()) {
        std::string directory = file.substr(0, file.rfind('/'));
        if (std::find(directories.begin(), directories.end(), directory) == directories.end()) directories.push_back(std::move(directory));
    }
    for (const auto& directory : directories) {
        // Only a cache that is up to date: adding a directory without one would scan every font
        // in it and write a cache file.
        const auto* path = reinterpret_cast<const FcChar8*>(directory.c_str());
        if (FcCache* cache = FcDirCacheLoad(path, config, nullptr)) {
            FcDirCacheUnload(cache);
            FcConfigAppFontAddDir(config, path);
        }
    }
    for (const auto& file : fontFiles()) {
        if (hasFile(config, file)) continue;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())) || !hasFile(config, file)) {
            std::fprintf(stderr, "ui: font %s is missing; text uses fontconfig's default fonts\n", file.c_str());
            FcConfigDestroy(config);
            return nullptr;
        }
    }
    return config;
}

// The font map still loads the system's configuration on a thread of its own and waits for it
// before the first text; making ours the process's current configuration would spare that, but
// would change the fonts of everything else in the process, so it is left alone.
Fonts makeFonts() {
    Fonts fonts;
    fonts.fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!fonts.fontMap) fonts.fontMap = pango_cairo_font_map_new();
    if (FcConfig* config = PANGO_IS_FC_FONT_MAP(fonts.fontMap) ? pinnedConfiguration() : nullptr) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.fontMap), config);
        FcConfigDestroy(config); // the font map holds its own reference
        fonts.pinned = true;
    }
    // Font sizes are given in absolute units, so one device unit is one point at any resolution;
    // 72 keeps anything resolution-dependent in points too.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fonts.fontMap), 72);
    fonts.context = pango_font_map_create_context(fonts.fontMap);

    // Unhinted metrics and unrounded positions: advances scale linearly, so a text measured here
    // is as wide when drawn at any scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(fonts.context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(fonts.context, FALSE);
    pango_context_set_language(fonts.context, pango_language_from_string("en"));
    return fonts;
}

// Kept for the life of the process: text may be measured from anywhere until exit.
Fonts& fonts() {
    static Fonts instance = makeFonts();
    return instance;
}

} // namespace

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

const std::vector<std::string>& pinnedFontFiles() { return fontFiles(); }

bool pinnedFontsAvailable() { return fonts().pinned; }

std::string_view familyName(FontDesign design) {
    // Serif and rounded have no pinned family of their own; they keep the UI family's metrics.
    return design == FontDesign::monospaced ? monospacedFamily : uiFamily;
}

PangoContext* context() { return fonts().context; }

const PangoFontDescription* fontDescription(const Font& font, DynamicTypeSize typeSize) {
    const bool monospaced = font.design == FontDesign::monospaced;
    // A headline is semibold unless it says otherwise.
    const FontWeight weight = font.weight.value_or(font.style == TextStyle::headline ? FontWeight::semibold : FontWeight::regular);
    // Pango sizes are whole Pango units; a nonsensical size shows nothing rather than overflowing.
    const double points = font.pointSize(typeSize);
    const int size = points > 0 && points < 10000 ? static_cast<int>(std::lround(points * PANGO_SCALE)) : 0;

    auto& cache = fonts().descriptions;
    const auto key = std::make_tuple(monospaced, weight, size);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, std::string(familyName(font.design)).c_str());
    pango_font_description_set_weight(description, pangoWeight(weight));
    pango_font_description_set_style(description, PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, size);
    cache.emplace(key, description);
    return description;
}

} // namespace ui::pango
