#pragma once
// What the current character's mute-button setup (setup key to glyph name) makes of each kit
// piece: whether it exists, and which glyph its buttons draw. The appearance interactor reads the
// setup on every region selection, or when told to, and hands it to the updaters.

#include <memory>
#include <vector>

#include "binding/TWCharacterValueReading.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TWUpdateableInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationInstrument.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

class TWVariationButtonGroupGlyphUpdater {
public:
    virtual ~TWVariationButtonGroupGlyphUpdater() = default;
    virtual void update(const TWStringDictionary& setup) = 0;
};

// The setup's glyph for the kit piece, or the empty one for a missing key or an unknown name. The
// glyph is a plain value: views read it when they are built.
class TWVariationInstrumentButtonGlyphUpdater final : public TWVariationButtonGroupGlyphUpdater {
public:
    TWVariationInstrumentButtonGlyphUpdater(TWVariationInstrument instrument, std::shared_ptr<TWGlyphToggleViewModel> viewModel)
        : instrument(std::move(instrument)), viewModel(std::move(viewModel)) {}

    void update(const TWStringDictionary& setup) override;

    TWVariationInstrument instrument;
    std::shared_ptr<TWGlyphToggleViewModel> viewModel;
};

// On while the setup lists the kit piece's key; announced, so the views follow at once.
class TWVariationInstrumentButtonVisibilityUpdater final : public TWVariationButtonGroupGlyphUpdater {
public:
    TWVariationInstrumentButtonVisibilityUpdater(TWVariationInstrument instrument,
                                                 std::shared_ptr<TWGenericBooleanViewModel> viewModel)
        : instrument(std::move(instrument)), viewModel(std::move(viewModel)) {}

    void update(const TWStringDictionary& setup) override;

    TWVariationInstrument instrument;
    std::shared_ptr<TWGenericBooleanViewModel> viewModel;
};

// Not a dispatcher receiver: the setup is the character's, so only region selections change it.
class TWVariationInstrumentButtonAppearanceInteractor final
    : public TWUpdateableInteractor,
      public std::enable_shared_from_this<TWVariationInstrumentButtonAppearanceInteractor> {
    struct Token {};

public:
    using Updaters = std::vector<std::shared_ptr<TWVariationButtonGroupGlyphUpdater>>;

    TWVariationInstrumentButtonAppearanceInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                    Updaters glyphUpdaters, Updaters visibilityUpdaters);
    // Subscribes to the host's region selections; the subscription holds the interactor weakly.
    static std::shared_ptr<TWVariationInstrumentButtonAppearanceInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, Updaters glyphUpdaters, Updaters visibilityUpdaters);

    // Visibility first, then glyphs. No setup, or one that is not a dictionary of texts, reads as
    // empty: every kit piece hidden, every glyph empty.
    void update() override;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    Updaters glyphUpdaters_;
    Updaters visibilityUpdaters_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
