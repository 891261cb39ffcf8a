#pragma once
// The view models of a synth bass's details more menu: a CC target menu and an integer offset,
// bound to the two parameters the player kind gives (the step bass's accent controller, the pump
// bass's pump controller). Creating the factory registers the offset, then the CC target, with the
// editor's dispatcher; the caller's all-values message is their first read. Members are made on
// first read and kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/bass/TWSynthBassDetailsMoreMenuView.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactoryMoreMenu final {
public:
    using OffsetViewModel = TWGenericSliderViewModel<std::int64_t>;
    using OffsetInteractor = TWGenericSliderInteractor<std::int64_t>;

    TWSynthBassEditorFactoryMoreMenu(std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                                     std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, std::string targetParameterID,
                                     std::string offsetParameterID);
    static std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                  std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                  std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                                  std::string targetParameterID, std::string offsetParameterID);
    TWSynthBassEditorFactoryMoreMenu(const TWSynthBassEditorFactoryMoreMenu&) = delete;
    TWSynthBassEditorFactoryMoreMenu& operator=(const TWSynthBassEditorFactoryMoreMenu&) = delete;

    const std::string& targetParameterID() const { return targetParameterID_; }
    const std::string& offsetParameterID() const { return offsetParameterID_; }

    const std::shared_ptr<TWMenuPickerViewModel>& ccTargetViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& ccTargetInteractor() const;
    const std::shared_ptr<OffsetViewModel>& offsetViewModel() const;
    const std::shared_ptr<OffsetInteractor>& offsetInteractor() const;
    const TWSynthBassDetailsMoreMenuViewModels& moreMenuViewModels() const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::string targetParameterID_;
    std::string offsetParameterID_;

    mutable std::shared_ptr<TWMenuPickerViewModel> ccTargetViewModel_;
    mutable std::shared_ptr<TWMenuPickerInteractor> ccTargetInteractor_;
    mutable std::shared_ptr<OffsetViewModel> offsetViewModel_;
    mutable std::shared_ptr<OffsetInteractor> offsetInteractor_;
    mutable std::optional<TWSynthBassDetailsMoreMenuViewModels> moreMenuViewModels_;
};

} // namespace ZRTonewrightUI
