/*
 * Looks up the named colour assets once for each colours object constructed and stores them in the
 * fields the envelope control reads.
 */
#include "editors/synths/envelope/TWEnvelopeStyle.hpp"

#include "controls/style/TWColorAsset.hpp"

namespace ZRTonewrightUI {

// The fields belong to the base struct, so they cannot appear in an initializer list here and are
// assigned after the base is constructed.
TWEnvelopeColors::TWEnvelopeColors() {
    const auto top = ui::UnitPoint::top(), bottom = ui::UnitPoint::bottom();
    handle = namedColor(TWColorAsset::BandlingDisplayHandleInner);
    handleGradient = ui::LinearGradient(std::vector<ui::Color>{namedColor(TWColorAsset::BandlingDisplayHandleInnerGradient1),
                                                               namedColor(TWColorAsset::BandlingDisplayHandleInnerGradient1)},
                                        top, bottom);
    handleBorder = namedColor(TWColorAsset::BandlingDisplayHandleOutter);
    handleActiveOverlay = namedColor(TWColorAsset::BandlingDisplayHandleActiveOverlay);
    curveHandle = namedColor(TWColorAsset::BandlingDisplayCurveHandleInner);
    line = namedColor(TWColorAsset::BandlingDisplayLineInner);
    lineBorder = namedColor(TWColorAsset::BandlingDisplayLineOutter);
    // The line and the handle share one active overlay asset, so changing it alters both.
    lineActiveOverlay = namedColor(TWColorAsset::BandlingDisplayHandleActiveOverlay);
    // Colours run from the first point to the second, so FillGradient1 lies at the top.
    backgroundGradient = ui::LinearGradient(std::vector<ui::Color>{namedColor(TWColorAsset::BandlingDisplayFillGradient1),
                                                                   namedColor(TWColorAsset::BandlingDisplayFillGradient0)},
                                            top, bottom);
}

} // namespace ZRTonewrightUI
