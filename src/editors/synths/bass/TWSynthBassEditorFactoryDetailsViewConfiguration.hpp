#pragma once
// What the sub bass's details page shows beside its shared controls: the sub bass's repeats and
// triplets knobs, or, for a character that supports pumping, the pump amount and shape knobs under
// a headline with the pumping more menu. Chosen once per editor build; texts are read at every call.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWControlConfiguration.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactoryDetailsViewConfigurationProtocol {
public:
    virtual ~TWSynthBassEditorFactoryDetailsViewConfigurationProtocol() = default;

    virtual TWControlConfiguration firstKnobItem() const = 0;
    virtual std::shared_ptr<TWGenericSliderViewModel<double>> firstKnobViewModel() const = 0;
    virtual TWControlConfiguration secondKnobItem() const = 0;
    virtual std::shared_ptr<TWGenericSliderViewModel<double>> secondKnobViewModel() const = 0;
    // None: no headline above the knob row.
    virtual std::optional<std::string> headline() const = 0;
    virtual bool showsMoreMenu() const = 0;
};

struct TWSynthSubBassEditorDetailsViewConfiguration final : TWSynthBassEditorFactoryDetailsViewConfigurationProtocol {
    explicit TWSynthSubBassEditorDetailsViewConfiguration(std::shared_ptr<TWSynthBassEditorFactoryDetails> factory)
        : factory(std::move(factory)) {}

    TWControlConfiguration firstKnobItem() const override;
    std::shared_ptr<TWGenericSliderViewModel<double>> firstKnobViewModel() const override;
    TWControlConfiguration secondKnobItem() const override;
    std::shared_ptr<TWGenericSliderViewModel<double>> secondKnobViewModel() const override;
    std::optional<std::string> headline() const override;
    bool showsMoreMenu() const override;

    std::shared_ptr<TWSynthBassEditorFactoryDetails> factory;
};

struct TWSynthPumpBassEditorDetailsViewConfiguration final : TWSynthBassEditorFactoryDetailsViewConfigurationProtocol {
    explicit TWSynthPumpBassEditorDetailsViewConfiguration(std::shared_ptr<TWSynthBassEditorFactoryDetails> factory)
        : factory(std::move(factory)) {}

    TWControlConfiguration firstKnobItem() const override;
    std::shared_ptr<TWGenericSliderViewModel<double>> firstKnobViewModel() const override;
    TWControlConfiguration secondKnobItem() const override;
    std::shared_ptr<TWGenericSliderViewModel<double>> secondKnobViewModel() const override;
    std::optional<std::string> headline() const override;
    bool showsMoreMenu() const override;

    std::shared_ptr<TWSynthBassEditorFactoryDetails> factory;
};

// The pump configuration when the current character's pumping flag reads true, else (false,
// missing, or not a flag) the sub bass's.
std::shared_ptr<const TWSynthBassEditorFactoryDetailsViewConfigurationProtocol> makeSynthSubBassDetailsViewConfiguration(
    const std::shared_ptr<TonewrightUIDatasource>& datasource, std::shared_ptr<TWSynthBassEditorFactoryDetails> factory);

} // namespace ZRTonewrightUI
