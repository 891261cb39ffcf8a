#pragma once
// The generic parameter page's rows for one player: one plain control per listed parameter, its
// kind chosen once from the host's description of the parameter, each with the receiver that keeps
// it current and writes it. The factory owns the receivers; the dispatcher holds them weakly.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "binding/TWGenericSegmentedControl.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWCharacterDemoParameters.hpp"
#include "performer/TWDemoStringParameter.hpp"

namespace ZRTonewrightUI {

struct TWDemoParameterControl {
    // One case per kind of row; `display` is a text shown in place of a control.
    using ControlType = std::variant<std::shared_ptr<TWGenericSliderViewModel<double>>, std::shared_ptr<TWButtonViewModel>,
                                     std::shared_ptr<TWDemoStringParameterViewModel>,
                                     std::shared_ptr<TWGenericSegmentedControlViewModel>, std::string>;

    std::string id;
    std::string label;
    ControlType control;
    std::shared_ptr<TWMessageReceiver> interactor;

    // The mark of a row whose parameter the page cannot show.
    static constexpr std::string_view unsupportedMark = "\xE2\x9D\x8C";
    // Integer ranges of at most this many values are a segmented picker; wider ones a slider.
    static constexpr std::uint64_t maximumPickerValues = 11;
};

class TWCharacterDemoEditorFactory {
public:
    TWCharacterDemoEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                 std::shared_ptr<TWMessageDispatcher> dispatcher, TWCharacterDemoParameters parameters);
    virtual ~TWCharacterDemoEditorFactory() = default;
    TWCharacterDemoEditorFactory(const TWCharacterDemoEditorFactory&) = delete;
    TWCharacterDemoEditorFactory& operator=(const TWCharacterDemoEditorFactory&) = delete;

    static std::shared_ptr<TWCharacterDemoEditorFactory> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                              std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                              TWCharacterDemoParameters parameters);

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::vector<TWDemoParameterControl>& parameterControls() const { return parameterControls_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::vector<TWDemoParameterControl> parameterControls_;
};

} // namespace ZRTonewrightUI
