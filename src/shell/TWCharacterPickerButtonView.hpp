#pragma once
// The player picker button: the character's title and name above the player kind's picture.
// Pressing it calls onPress; the view model changes only through its interactor.

#include <functional>
#include <memory>

#include "shell/TWCharacterPickerImageV2.hpp"
#include "shell/TWCharacterPickerViewModelV2.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWCharacterPickerButtonView {
    std::shared_ptr<TWCharacterPickerViewModelV2> viewModel;
    std::function<void()> onPress;

    TWCharacterPickerButtonView(std::shared_ptr<TWCharacterPickerViewModelV2> model, std::function<void()> press)
        : viewModel(std::move(model)), onPress(std::move(press)) {}

    ui::View body(ui::Context& ctx) const;
};

// Texts on top, the picture below them; no pressed look.
class TWCharacterPickerButtonStyle final : public ui::ButtonStyle {
public:
    explicit TWCharacterPickerButtonStyle(TWCharacterPickerImageV2 image) : image(image) {}

    // The picture stays transparent, keeping its place, while it is laid out below this height.
    static constexpr double imageHeightThreshold = 72;
    static constexpr double imageMaxHeight = 128;

    struct ButtonViewInternal {
        double imageHeightThreshold = TWCharacterPickerButtonStyle::imageHeightThreshold;
        TWCharacterPickerImageV2 image = TWCharacterPickerImageV2::none;
        ui::ButtonStyleConfiguration configuration;

        ui::View body(ui::Context& ctx) const;
    };

    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override;

    TWCharacterPickerImageV2 image;
};

} // namespace ZRTonewrightUI
