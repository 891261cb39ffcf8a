/*
 * Keeps the kit-piece buttons in step with the selected region's mute-button setup, a dictionary
 * from setup key to glyph name. Each change of the selection reads the setup once and hands it to
 * the visibility updaters, then to the glyph updaters. With only "0" mapped to "kick01", piece "0"
 * is on and draws "Icon_e_kick2", while piece "1" is off and has the empty glyph.
 */
#include "editors/drummers/kit_pieces/TWVariationInstrumentButtonAppearance.hpp"

#include "binding/TWWhileAlive.hpp"
#include "core/TWCharacterIDs.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"

namespace ZRTonewrightUI {

void TWVariationInstrumentButtonGlyphUpdater::update(const TWStringDictionary& setup) {
    const auto entry = setup.find(instrument.muteButtonSetupID);
    std::optional<TWVariationGlyphDescription> glyph;
    if (entry != setup.end()) glyph = TWGlyph::glyphDescription(entry->second);
    viewModel->glyphDescription = glyph.value_or(TWVariationGlyphDescription::empty());
}

void TWVariationInstrumentButtonVisibilityUpdater::update(const TWStringDictionary& setup) {
    // Only the key's presence counts: a piece with an unknown glyph name is on, yet gets the empty
    // glyph.
    viewModel->isOn.set(setup.contains(instrument.muteButtonSetupID));
}

TWVariationInstrumentButtonAppearanceInteractor::TWVariationInstrumentButtonAppearanceInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, Updaters glyphUpdaters, Updaters visibilityUpdaters)
    : datasource_(std::move(datasource)), glyphUpdaters_(std::move(glyphUpdaters)),
      visibilityUpdaters_(std::move(visibilityUpdaters)) {}

std::shared_ptr<TWVariationInstrumentButtonAppearanceInteractor> TWVariationInstrumentButtonAppearanceInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, Updaters glyphUpdaters, Updaters visibilityUpdaters) {
    auto interactor = std::make_shared<TWVariationInstrumentButtonAppearanceInteractor>(
        Token{}, std::move(datasource), std::move(glyphUpdaters), std::move(visibilityUpdaters));
    interactor->datasource_->regionSelectionDidChange()
        .sink(whileAlive(interactor, &TWVariationInstrumentButtonAppearanceInteractor::update))
        .store(interactor->subscriptions_);
    return interactor;
}

void TWVariationInstrumentButtonAppearanceInteractor::update() {
    // A setup that cannot be read counts as empty, which switches every piece off and clears its
    // glyph instead of leaving the previous region's state.
    const auto setup = TWCharacterValueReading::read<TWStringDictionary>(*datasource_, TWCharacterIDs::Common::muteButtonSetup)
                           .value_or(TWStringDictionary{});
    for (const auto& updater : visibilityUpdaters_) updater->update(setup);
    for (const auto& updater : glyphUpdaters_) updater->update(setup);
}

} // namespace ZRTonewrightUI
