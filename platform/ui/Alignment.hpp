#pragma once
// Alignments along one axis, built in or custom. A custom alignment is a type with a name and a
// default value computed from the view's dimensions; each type gives exactly one shared guide.
//
//   struct VariationIconCenter {
//       static constexpr std::string_view name = "variationIconCenter";
//       static double defaultValue(const ui::ViewDimensions& d) { return d.height / 2; }
//   };
//   const auto guide = ui::VerticalAlignment::custom<VariationIconCenter>();

#include <string_view>

namespace ui {

// What an alignment's default is computed from: the view's size as laid out, and its text baselines.
struct ViewDimensions {
    double width = 0;
    double height = 0;
    // Distance of the first and last text baseline from the top; a view without text uses its height.
    double firstTextBaseline = -1;
    double lastTextBaseline = -1;

    double firstBaseline() const { return firstTextBaseline < 0 ? height : firstTextBaseline; }
    double lastBaseline() const { return lastTextBaseline < 0 ? height : lastTextBaseline; }
};

namespace detail {
struct AlignmentDescriptor {
    std::string_view name;
    double (*defaultValue)(const ViewDimensions&);
    bool builtIn;
};
} // namespace detail

template <class Tag>
class AxisAlignment {
public:
    std::string_view name() const { return descriptor_->name; }
    bool isCustom() const { return !descriptor_->builtIn; }
    double defaultValue(const ViewDimensions& dimensions) const { return descriptor_->defaultValue(dimensions); }
    const detail::AlignmentDescriptor* descriptor() const { return descriptor_; }

    template <class ID>
    static AxisAlignment custom() {
        static const detail::AlignmentDescriptor descriptor{ID::name, &ID::defaultValue, false};
        return AxisAlignment(&descriptor);
    }

    friend bool operator==(const AxisAlignment& a, const AxisAlignment& b) { return a.descriptor_ == b.descriptor_; }

    explicit constexpr AxisAlignment(const detail::AlignmentDescriptor* descriptor) : descriptor_(descriptor) {}

private:
    const detail::AlignmentDescriptor* descriptor_;
};

struct HorizontalTag {};
struct VerticalTag {};
using HorizontalAlignment = AxisAlignment<HorizontalTag>;
using VerticalAlignment = AxisAlignment<VerticalTag>;

namespace detail {
inline constexpr AlignmentDescriptor leadingDescriptor{"leading", [](const ViewDimensions&) { return 0.0; }, true};
inline constexpr AlignmentDescriptor hCenterDescriptor{"center", [](const ViewDimensions& d) { return d.width / 2; }, true};
inline constexpr AlignmentDescriptor trailingDescriptor{"trailing", [](const ViewDimensions& d) { return d.width; }, true};
inline constexpr AlignmentDescriptor topDescriptor{"top", [](const ViewDimensions&) { return 0.0; }, true};
inline constexpr AlignmentDescriptor vCenterDescriptor{"center", [](const ViewDimensions& d) { return d.height / 2; }, true};
inline constexpr AlignmentDescriptor bottomDescriptor{"bottom", [](const ViewDimensions& d) { return d.height; }, true};
inline constexpr AlignmentDescriptor firstBaselineDescriptor{
    "firstTextBaseline", [](const ViewDimensions& d) { return d.firstBaseline(); }, true};
inline constexpr AlignmentDescriptor lastBaselineDescriptor{
    "lastTextBaseline", [](const ViewDimensions& d) { return d.lastBaseline(); }, true};
} // namespace detail

namespace alignment {
inline constexpr HorizontalAlignment leading{&detail::leadingDescriptor};
inline constexpr HorizontalAlignment hCenter{&detail::hCenterDescriptor};
inline constexpr HorizontalAlignment trailing{&detail::trailingDescriptor};
inline constexpr VerticalAlignment top{&detail::topDescriptor};
inline constexpr VerticalAlignment vCenter{&detail::vCenterDescriptor};
inline constexpr VerticalAlignment bottom{&detail::bottomDescriptor};
inline constexpr VerticalAlignment firstTextBaseline{&detail::firstBaselineDescriptor};
inline constexpr VerticalAlignment lastTextBaseline{&detail::lastBaselineDescriptor};
} // namespace alignment

// Two-axis alignment of a frame, overlay or layered stack.
struct Alignment {
    HorizontalAlignment horizontal = alignment::hCenter;
    VerticalAlignment vertical = alignment::vCenter;
    friend bool operator==(const Alignment&, const Alignment&) = default;

    static constexpr Alignment center() { return {}; }
    static constexpr Alignment leading() { return {alignment::leading, alignment::vCenter}; }
    static constexpr Alignment trailing() { return {alignment::trailing, alignment::vCenter}; }
    static constexpr Alignment top() { return {alignment::hCenter, alignment::top}; }
    static constexpr Alignment bottom() { return {alignment::hCenter, alignment::bottom}; }
    static constexpr Alignment topLeading() { return {alignment::leading, alignment::top}; }
    static constexpr Alignment topTrailing() { return {alignment::trailing, alignment::top}; }
    static constexpr Alignment bottomLeading() { return {alignment::leading, alignment::bottom}; }
    static constexpr Alignment bottomTrailing() { return {alignment::trailing, alignment::bottom}; }
};

} // namespace ui
