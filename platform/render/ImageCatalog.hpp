#pragma once
// Where a view's image comes from: a system symbol from the symbol set, a named image from the
// table of the bundle it names (the application's own when it names none). A bundle nobody
// registered has no images.

#include <map>
#include <memory>
#include <string>

#include "render/ImageTable.hpp"
#include "render/SystemSymbols.hpp"
#include "ui/Image.hpp"

namespace render {

class ImageCatalog {
public:
    explicit ImageCatalog(const SystemSymbols& symbols = SystemSymbols::standard()) : symbols_(&symbols) {}

    // The images of the bundle of that name ("" for the application's own).
    void addBundle(std::string bundleName, ImageTable table);

    // None for an unknown name or bundle, or a name that is not plain.
    std::shared_ptr<const ResolvedImage> image(const ui::Image& image) const;
    // Symbols are template images; a named image only when it asks to be.
    static bool drawsAsTemplate(const ui::Image& image);

private:
    const SystemSymbols* symbols_;
    std::map<std::string, ImageTable, std::less<>> bundles_;
};

} // namespace render
