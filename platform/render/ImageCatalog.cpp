/*
 * Looks a view's image up in the symbol set or in its bundle's table, and tells whether it is
 * painted as a template.
 */
#include "render/ImageCatalog.hpp"

namespace render {

// Adding a name again replaces the whole table, along with the images it had decoded.
void ImageCatalog::addBundle(std::string bundleName, ImageTable table) { bundles_.insert_or_assign(std::move(bundleName), std::move(table)); }

std::shared_ptr<const ResolvedImage> ImageCatalog::image(const ui::Image& image) const {
    if (image.source() == ui::Image::Source::system) return symbols_->symbol(image.imageName());
    const auto bundle = bundles_.find(image.bundle());
    return bundle == bundles_.end() ? nullptr : bundle->second.image(image.imageName());
}

bool ImageCatalog::drawsAsTemplate(const ui::Image& image) {
    return image.source() == ui::Image::Source::system || image.rendering() == ui::ImageRenderingMode::template_;
}

} // namespace render
