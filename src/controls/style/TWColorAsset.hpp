#pragma once
// The named colour assets of the library's bundle. Code names a colour asset only through this
// enumeration, so every name in use is one the colour table must hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "controls/style/TWColorAssetTable.hpp"
#include "ui/ui.hpp"

// X(name) for every asset, in the order of the bundle.
#define TW_COLOR_ASSETS(X) \
    X(ButtonPlatter) \
    X(TWEditorContainerBackground) \
    X(TWEditorControlButtonLabelOff) \
    X(TWEditorControlButtonLabelOn) \
    X(TWEditorControlButtonOff) \
    X(TWEditorControlButtonOn) \
    X(TWEditorControlButtonPressed) \
    X(TWEditorControlFill) \
    X(TWEditorControlKnob) \
    X(TWEditorControlLabel) \
    X(TWEditorControlMenuChevron) \
    X(TWEditorControlRangeSliderCenterDot) \
    X(TWEditorControlRangeSliderFillOff) \
    X(TWEditorControlRangeSliderFillOn) \
    X(TWEditorControlSliderFillLight) \
    X(TWEditorControlSliderTrackBG) \
    X(TWEditorControlThumb) \
    X(TWEditorControlThumbGlyph) \
    X(TWEditorControlTick) \
    X(TWEditorControlTickGlyph) \
    X(TWEditorControlTickGlyphOff) \
    X(TWEditorControlTickLabel) \
    X(TWEditorControlTrackBackground) \
    X(TWEditorControlValue) \
    X(TWEditorDivider) \
    X(TWEditorEmptyButtonBackground) \
    X(TWEditorEmptyButtonExplText) \
    X(TWEditorEmptyButtonHighlight) \
    X(TWEditorEmptyButtonLabel) \
    X(TWEditorEmptyButtonOutline) \
    X(TWEditorEmptyButtonShadow) \
    X(TWEditorLFOSegmentedBG) \
    X(TWEditorLFOSegmentedDivider) \
    X(TWEditorOff) \
    X(TWEditorSegmentedBackground) \
    X(TWEditorSegmentedDivider) \
    X(TWEditorSegmentedLabelOff) \
    X(TWEditorSegmentedLabelOn) \
    X(TWEditorSegmentedOnButton) \
    X(TWEditorStepOff) \
    X(TWEditorStepOffBorder) \
    X(TWEditorStepOffDisabled) \
    X(TWEditorStepOn) \
    X(TWEditorStepOnBorder) \
    X(TWEditorStepOnDisabled) \
    X(TWEditorVariationDotActive) \
    X(TWEditorVariationDotActive2) \
    X(TWEditorVariationDotInactive) \
    X(TWEditorVariationDotInactive2) \
    X(TWEditorVariationDots) \
    X(TWEditorVariationNumber) \
    X(TWEditorVariationNumberActive) \
    X(TWEditorVariationNumberBG) \
    X(TWEditorVariationNumberBG2) \
    X(TWEditorVariationNumberBGActive) \
    X(TWEditorViewBackground1) \
    X(TWEditorViewBackground2) \
    X(TWEditorViewBorderBottom) \
    X(TWEditorViewBorderTop) \
    X(TWEditorViewDivider) \
    X(TWEditorXYLabel) \
    X(TWEditorYellow) \
    X(BandlingDisplayCurveHandleInner) \
    X(BandlingDisplayFillGradient0) \
    X(BandlingDisplayFillGradient1) \
    X(BandlingDisplayGrid) \
    X(BandlingDisplayHandleActiveOverlay) \
    X(BandlingDisplayHandleInner) \
    X(BandlingDisplayHandleInnerGradient1) \
    X(BandlingDisplayHandleOutter) \
    X(BandlingDisplayLineInner) \
    X(BandlingDisplayLineOutter) \
    X(VariationPopoverActiveCell) \
    X(VariationPopoverActiveCellOutline) \
    X(VariationPopoverActiveNumber) \
    X(VariationPopoverCircleBig) \
    X(VariationPopoverCircleBig2) \
    X(VariationPopoverCircleBigSelected) \
    X(VariationPopoverCircleBigSelected2) \
    X(VariationPopoverCircleSeperator) \
    X(VariationPopoverCircleSeperatorSelected) \
    X(VariationPopoverCircleSmall) \
    X(VariationPopoverCircleSmallSelected) \
    X(VariationPopoverDefaultCell) \
    X(VariationPopoverDefaultCellOutline) \
    X(VariationPopoverDefaultNumber)

namespace ZRTonewrightUI {

enum class TWColorAsset : std::uint8_t {
#define TW_COLOR_ASSET_CASE(assetName) assetName,
    TW_COLOR_ASSETS(TW_COLOR_ASSET_CASE)
#undef TW_COLOR_ASSET_CASE
};

inline constexpr std::array allColorAssets{
#define TW_COLOR_ASSET_ENTRY(assetName) TWColorAsset::assetName,
    TW_COLOR_ASSETS(TW_COLOR_ASSET_ENTRY)
#undef TW_COLOR_ASSET_ENTRY
};

// The bundle that named colours of this library name.
inline constexpr std::string_view colorAssetBundle = "ZRTonewrightUI";

std::string_view assetName(TWColorAsset asset);
// The asset as a named colour of the library's bundle, built once.
const ui::Color& namedColor(TWColorAsset asset);

// The library's colour table, "colors.tsv" of its resource bundle, read once; empty when missing.
const TWColorAssetTable& colorAssetTable();
// The components to draw a colour with: a named colour of this library's bundle from the table,
// a component colour as it is, each with its opacity applied. None for names the table lacks and
// for the platform's semantic colours, which whoever draws knows.
std::optional<ui::Color::Components> resolvedComponents(const ui::Color& color, const TWColorAssetTable& table);
std::optional<ui::Color::Components> resolvedComponents(const ui::Color& color);

} // namespace ZRTonewrightUI
