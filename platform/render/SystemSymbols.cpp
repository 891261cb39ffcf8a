#include "render/SystemSymbols.hpp"

#include <algorithm>

#include "base/Bundle.hpp"

namespace render {
namespace {

struct Anchor {
    static const char here;
};
const char Anchor::here = 0;

// The resources staged beside the built libraries, as installed.
constexpr std::string_view resourceFolderName = "ZRTonewrightUI.resources";

std::optional<std::string_view> numberOf(std::string_view name, bool& filled) {
    constexpr std::string_view circle = ".circle", fill = ".circle.fill";
    std::string_view digits;
    if (name.ends_with(fill)) {
        filled = true;
        digits = name.substr(0, name.size() - fill.size());
    } else if (name.ends_with(circle)) {
        filled = false;
        digits = name.substr(0, name.size() - circle.size());
    } else {
        return std::nullopt;
    }
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return digits;
}

} // namespace

std::optional<std::string> numberedCircleDocument(std::string_view name) {
    bool filled = false;
    const auto digits = numberOf(name, filled);
    if (!digits) return std::nullopt;
    // Figures shrink with their count so three still fit inside the ring; the baseline sits half
    // the figure height (0.727 em in the UI face) below the centre.
    static constexpr std::string_view sizes[] = {"11", "9.5", "7.5"};
    static constexpr std::string_view baselines[] = {"16", "15.45", "14.73"};
    const std::size_t index = digits->size() - 1;
    const std::string figures = std::string("<text x=\"12\" y=\"") + std::string(baselines[index]) +
                                "\" text-anchor=\"middle\" font-family=\"Inter\" font-weight=\"600\" font-size=\"" +
                                std::string(sizes[index]) + "\" fill=\"#000\"";
    std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">";
    if (filled) {
        // The figures are cut out of the disc, so whatever lies beneath shows through them.
        document += "<mask id=\"figures\"><rect width=\"24\" height=\"24\" fill=\"#fff\"/>" + figures +
                    ">" + std::string(*digits) + "</text></mask>"
                    "<circle cx=\"12\" cy=\"12\" r=\"10.125\" fill=\"#000\" mask=\"url(#figures)\"/>";
    } else {
        document += "<circle cx=\"12\" cy=\"12\" r=\"9.25\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.75\"/>" + figures + ">" +
                    std::string(*digits) + "</text>";
    }
    document += "</svg>";
    return document;
}

SystemSymbols::SystemSymbols(const std::filesystem::path& directory)
    : table_(ImageTable::load(directory, "symbols.tsv")) {}

const SystemSymbols& SystemSymbols::standard() {
    // Nothing else is searched: without the folder there are only the numbered circles.
    static const SystemSymbols symbols(base::Bundle::moduleDirectory(&Anchor::here).value_or(std::filesystem::path()) /
                                       resourceFolderName / "symbols");
    return symbols;
}

std::shared_ptr<const ResolvedImage> SystemSymbols::symbol(std::string_view name) const {
    if (auto drawn = table_.image(name)) return drawn;
    if (const auto found = numbered_.find(name); found != numbered_.end()) return found->second;
    const auto document = numberedCircleDocument(name);
    if (!document) return nullptr;
    auto image = decodeImage(std::string(name), *document);
    numbered_.emplace(std::string(name), image);
    return image;
}

} // namespace render
