/*
 * Turns subjects into display lists and the lists into image files. draw() hosts a newly made view
 * for each window size, lets the subject's preparation act on it and records the result, which
 * write() renders twice and truncatedTexts() searches. The image catalogue and the palette are
 * made once and shared between calls.
 */
#include "preview/pages/Picture.hpp"

#include <system_error>

#include "preview/pages/PaletteColors.hpp"
#include "render/ImageCatalog.hpp"
#include "render/Renderer.hpp"
#include "render/TreeDrawing.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "controls/style/TWColorAsset.hpp"

namespace preview {

namespace {

const render::ImageCatalog& images() {
    // Loaded on first use, then kept; the images are registered under the colour bundle's name.
    static const render::ImageCatalog catalog = [] {
        render::ImageCatalog made;
        made.addBundle(std::string(ZRTonewrightUI::colorAssetBundle),
                       render::ImageTable::load(ZRTonewrightUI::frameworkBundle().resourcePath()));
        return made;
    }();
    return catalog;
}

void collectTruncated(const std::vector<render::Item>& items, std::vector<std::string>& found) {
    for (const auto& item : items) {
        if (const auto* text = std::get_if<render::TextItem>(&item.value)) {
            if (!text->layout.truncated) continue;
            // A text may be split into several runs; joined, they give one entry per text item.
            std::string content;
            for (const auto& run : text->request.runs) content += run.text;
            found.push_back(content);
        } else if (const auto* group = std::get_if<render::Group>(&item.value)) {
            // Entering a group where it stands keeps the texts in drawing order.
            collectTruncated(group->items, found);
        }
    }
}

} // namespace

std::vector<Picture> draw(const Subject& subject) {
    std::vector<Picture> pictures;
    for (const auto& size : subject.sizes) {
        ui::ViewHost host(subject.makeView(), size.window);
        // The preparation needs a laid out tree to find its nodes in, and what it changes shows
        // only after another update.
        host.update();
        if (subject.prepare) {
            subject.prepare(host);
            host.update();
        }
        pictures.push_back({size.suffix.empty() ? subject.name : subject.name + "-" + size.suffix,
                            render::displayList(host, images())});
    }
    return pictures;
}

std::optional<WrittenPicture> write(const Picture& picture, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    static const PaletteColors palette;
    const render::RenderOptions options{.scale = 2, .namedColors = &palette};
    WrittenPicture written{folder / (picture.name + ".png"), folder / (picture.name + ".svg")};
    if (!render::writePng(picture.list, options, written.png)) return std::nullopt;
    if (!render::writeSvg(picture.list, options, written.svg)) return std::nullopt;
    return written;
}

std::vector<std::string> truncatedTexts(const render::DisplayList& list) {
    std::vector<std::string> found;
    collectTruncated(list.items, found);
    return found;
}

} // namespace preview
