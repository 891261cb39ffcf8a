/*
 * An image is a plain value: a private constructor fixes its source, name and bundle, and the
 * const modifiers return an Image by value, so calls can be chained. Its fields fall into two
 * groups, those that count for layout and the two rendering modes, which affect drawing alone.
 * sameLayout draws that line.
 */
#pragma once
// Images: the platform's named system symbols, or named images of a resource bundle.

#include <cstdint>
#include <string>

#include "ui/View.hpp"

namespace ui {

enum class ImageScale : std::uint8_t { small, medium, large };
// The trailing underscore is needed because `template` is a C++ keyword.
enum class ImageRenderingMode : std::uint8_t { original, template_ };
enum class ImageResizingMode : std::uint8_t { stretch, tile };
enum class SymbolRenderingMode : std::uint8_t { monochrome, hierarchical, palette, multicolor };

class Image : public Modifiable<Image> {
public:
    enum class Source : std::uint8_t { system, bundle };

    static constexpr std::string_view name = "Image";
    // Leaves out both rendering modes: two images that differ only in original against template_
    // compare equal, while medium against large does not. A new field that can change the size or
    // placement must be added here.
    bool sameLayout(const Image& other) const {
        return source_ == other.source_ && name_ == other.name_ && bundle_ == other.bundle_ && scale_ == other.scale_ &&
               resizable_ == other.resizable_ && capInsets_ == other.capInsets_ && resizingMode_ == other.resizingMode_;
    }

    static Image system(std::string symbolName);
    static Image named(std::string imageName, std::string bundle = {});

    Image imageScale(ImageScale scale) const;
    Image resizable(EdgeInsets capInsets = {}, ImageResizingMode mode = ImageResizingMode::stretch) const;
    Image renderingMode(ImageRenderingMode mode) const;
    Image symbolRenderingMode(SymbolRenderingMode mode) const;

    Source source() const { return source_; }
    // The reference lives only as long as this image; copy the string to keep it past a temporary.
    const std::string& imageName() const { return name_; }
    const std::string& bundle() const { return bundle_; }
    ImageScale scale() const { return scale_; }
    bool isResizable() const { return resizable_; }
    EdgeInsets capInsets() const { return capInsets_; }
    ImageResizingMode resizingMode() const { return resizingMode_; }
    ImageRenderingMode rendering() const { return rendering_; }
    SymbolRenderingMode symbolRendering() const { return symbolRendering_; }

    std::string attributes() const;
    // A leaf: it adds nothing to the expansion.
    void expand(detail::Expansion&) const {}
    // Its natural size; a resizable image fills what it is offered.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;

private:
    // Takes over both strings by move, leaving the caller's moved from.
    Image(Source source, std::string&& imageName, std::string&& bundle)
        : source_(source), name_(std::move(imageName)), bundle_(std::move(bundle)) {}

    Source source_;
    std::string name_;
    std::string bundle_;
    ImageScale scale_ = ImageScale::medium;
    bool resizable_ = false;
    EdgeInsets capInsets_;
    ImageResizingMode resizingMode_ = ImageResizingMode::stretch;
    ImageRenderingMode rendering_ = ImageRenderingMode::original;
    SymbolRenderingMode symbolRendering_ = SymbolRenderingMode::monochrome;
};

} // namespace ui
