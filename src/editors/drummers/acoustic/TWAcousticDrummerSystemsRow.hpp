#pragma once
// The acoustic drummer's systems row: three glyph buttons (hi-hat, cymbals, toms) that light the
// kit piece the right hand is on while the systems play. A press on another piece moves the focus
// there (and switches the systems on); a press on the focused piece switches them on or off. The
// lights follow only what the host reports.

#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWMessageReceiver.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationViewModels.hpp"

namespace ZRTonewrightUI {

class TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2Actions {
public:
    virtual ~TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2Actions() = default;
    virtual void toggle(TWVariationButtonRowButtonID button) = 0;
};

class TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2 final
    : public TWMessageReceiver,
      public TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2Actions {
public:
    // The focus values: the buttons stand hi-hat, cymbals, toms; the host counts hi-hat, toms, cymbals.
    static constexpr std::int64_t hiHat = 1, toms = 2, cymbals = 3;

    TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                              std::shared_ptr<TWGlyphToggleViewModel> viewModelHiHat,
                                                              std::shared_ptr<TWGlyphToggleViewModel> viewModelToms,
                                                              std::shared_ptr<TWGlyphToggleViewModel> viewModelCymbals,
                                                              std::string kitPieceFocusID, std::string systemsEnabledID);

    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return supportedIDs_; }
    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;

    void toggle(TWVariationButtonRowButtonID button) override;
    void selectKitPiece(std::int64_t piece);
    void update();

    static std::int64_t focusValue(TWVariationButtonRowButtonID button);

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWGlyphToggleViewModel> viewModelHiHat_;
    std::shared_ptr<TWGlyphToggleViewModel> viewModelToms_;
    std::shared_ptr<TWGlyphToggleViewModel> viewModelCymbals_;
    std::string kitPieceFocusID_;
    std::string systemsEnabledID_;
    TWParameterIDSet supportedIDs_;
};

// What one button of the row does when pressed, whatever its state: it tells the row.
class TWAcousticDrummerSystemsToggleController final : public TWGenericToggleInteractorActions {
public:
    TWAcousticDrummerSystemsToggleController(TWVariationButtonRowButtonID buttonID,
                                             std::shared_ptr<TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2Actions> interactor)
        : buttonID_(buttonID), interactor_(std::move(interactor)) {}

    void switchOn() override {}
    void switchOff() override {}
    void toggle() override {
        if (interactor_) interactor_->toggle(buttonID_);
    }

private:
    TWVariationButtonRowButtonID buttonID_;
    std::shared_ptr<TWAcousticDrummerSystemsVariationButtonRowViewInteractorV2Actions> interactor_;
};

} // namespace ZRTonewrightUI
