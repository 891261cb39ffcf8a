/*
 * Folds the host's manual-mode parameters into one state and writes changes back to the host.
 * Reads go through small helpers that state() combines: first use is decided before anything else,
 * then the enabled flag, then bars or steps. Bars count as bars only while the stored time
 * signature equals the host's, so writing a bar length stores the signature with it. Writes that
 * enable manual mode can cause the host to drop the page owning this object, so they hold a
 * reference to it until they are done.
 */
#include "manual_pattern/TWManualModeDatasource.hpp"

#include <utility>

#include "binding/TWValueReading.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;
// The parameter constants are string views, while the host is asked with std::string keys.
std::string id(std::string_view parameterID) { return std::string(parameterID); }
} // namespace

TWProductionManualModeDatasource::TWProductionManualModeDatasource(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider)
    : datasource_(std::move(datasource)),
      currentSignatureConfigurationProvider_(std::move(currentSignatureConfigurationProvider)) {}

std::shared_ptr<TWProductionManualModeDatasource> TWProductionManualModeDatasource::make(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider) {
    auto object = std::make_shared<TWProductionManualModeDatasource>(Token{}, std::move(datasource),
                                                                     std::move(currentSignatureConfigurationProvider));
    // A strong capture would form a cycle: the object owns the subscription, whose closure would
    // own the object, and neither would ever be released.
    std::weak_ptr<TWProductionManualModeDatasource> weakObject = object;
    object->subscriptions_.push_back(object->datasource_->manualPatternPasteboardDidChange().sink([weakObject] {
        if (auto strong = weakObject.lock()) strong->canPasteManualModeDidChangeSubject_.send();
    }));
    return object;
}

std::optional<std::int64_t> TWProductionManualModeDatasource::readInt(const std::string& parameterID) const {
    return readAs<std::int64_t>(datasource_->value(parameterID));
}

bool TWProductionManualModeDatasource::isEnabled() const {
    return readAs<bool>(datasource_->value(id(Common::manualModeEnabled))).value_or(false);
}

// A missing count reads as 0, which the display configuration lays out as no pages.
std::int64_t TWProductionManualModeDatasource::stepsCount() const {
    return readInt(id(Common::manualModeStepsCount)).value_or(0);
}

std::int64_t TWProductionManualModeDatasource::barsCount() const {
    return readInt(id(Common::manualModeBarsCount)).value_or(0);
}

// First use means that no signature was ever stored: either part is missing, or both are 0. A
// stored 4/4 ends it, whatever the enabled flag says.
bool TWProductionManualModeDatasource::isFirstUsage() const {
    const auto numerator = readInt(id(Common::manualModeNominator));
    const auto denominator = readInt(id(Common::manualModeDenominator));
    if (!numerator || !denominator) return true;
    return *numerator == 0 && *denominator == 0;
}

// Compares both parts exactly, so a stored 6/8 does not match a host at 3/4 although the bars are
// equally long. A missing signature on either side is no match.
bool TWProductionManualModeDatasource::storedTimeSignatureMatchesHost() const {
    const auto host = datasource_->timeSignature();
    if (!host) return false;
    const auto numerator = readInt(id(Common::manualModeNominator));
    const auto denominator = readInt(id(Common::manualModeDenominator));
    return numerator && denominator && *numerator == host->numerator && *denominator == host->denominator;
}

// The stored flag alone is not enough. If 2 bars and 32 steps were stored in 4/4 and the host
// moves to 3/4, this turns false and state() reports 32 steps instead of 2 bars.
bool TWProductionManualModeDatasource::isBars() const {
    const bool bars = readAs<bool>(datasource_->value(id(Common::manualModeIsBars))).value_or(false);
    return bars && storedTimeSignatureMatchesHost();
}

TWManualModeDatasourceState TWProductionManualModeDatasource::state() const {
    using State = TWManualModeDatasourceState;
    // Tested before the flag, so a region whose flag is on but which has no stored signature still
    // counts as first use.
    if (isFirstUsage()) return State::firstUsage();
    const bool enabled = isEnabled();
    const auto payload = isBars() ? State::StepsOrBars::barsMode(barsCount())
                                  : State::StepsOrBars::stepsMode(stepsCount());
    return enabled ? State::enabled(payload) : State::disabled(payload);
}

void TWProductionManualModeDatasource::enableManualMode() { enableManualModeNow(); }

void TWProductionManualModeDatasource::enableManualModeNow() {
    const bool isOn = readAs<bool>(datasource_->value(id(Common::manualModeEnabled))) == true;
    const auto signature = datasource_->timeSignature();
    // Without a host signature there is no bar to measure, so only the flag is written and the
    // region stays in first use.
    const bool storesFirstBar = isFirstUsage() && signature;
    // A flag left on by an enabling that found no signature must not keep the region in first
    // use for good: the first bar is stored once a signature is there.
    if (isOn && !storesFirstBar) return;
    // The host may rebuild the page that owns this object while it announces the batch.
    auto keepAlive = shared_from_this();
    auto host = datasource_;
    // For a region used before, the batch holds just the flag, which leaves its length and
    // signature as they were.
    base::AnyValue::Dictionary values{{id(Common::manualModeEnabled), true}};
    if (storesFirstBar) {
        const auto configuration = currentSignatureConfigurationProvider_->currentConfiguration();
        values.insert_or_assign(id(Common::manualModeNominator), signature->numerator);
        values.insert_or_assign(id(Common::manualModeDenominator), signature->denominator);
        values.insert_or_assign(id(Common::manualModeBarsCount), std::int64_t{1});
        // The step count is stored next to the bar count so that a length remains to fall back on
        // when the signature later stops matching.
        values.insert_or_assign(id(Common::manualModeStepsCount), configuration.numberOfSteps(1));
        values.insert_or_assign(id(Common::manualModeIsBars), true);
    }
    // One call for all values: written singly, an announcement between two of them could rebuild
    // the page from a half-stored length.
    host->setValues(values);
}

void TWProductionManualModeDatasource::disableManualMode() {
    datasource_->setValue(false, id(Common::manualModeEnabled));
}

// Clearing the bars flag makes the step count valid under any signature, so the stored signature
// is not needed here and stays untouched.
void TWProductionManualModeDatasource::setStepsCount(std::int64_t n) {
    datasource_->setValues({{id(Common::manualModeIsBars), false}, {id(Common::manualModeStepsCount), n}});
}

// Does nothing without a host signature, as the steps of n bars could not be worked out. Storing
// the current signature in the batch is what lets isBars() accept the new length, and it also
// moves an old bar length over to the host's present signature.
void TWProductionManualModeDatasource::setBarsCount(std::int64_t n) {
    const auto signature = datasource_->timeSignature();
    if (!signature) return;
    const auto steps = currentSignatureConfigurationProvider_->currentConfiguration().numberOfSteps(n);
    datasource_->setValues({
        {id(Common::manualModeIsBars), true},
        {id(Common::manualModeBarsCount), n},
        {id(Common::manualModeStepsCount), steps},
        {id(Common::manualModeNominator), signature->numerator},
        {id(Common::manualModeDenominator), signature->denominator},
    });
}

void TWProductionManualModeDatasource::setPattern(const std::string& pattern, const std::string& parameterID) {
    // Enabling may make the host rebuild the page that owns this object; the pattern must still go out.
    auto keepAlive = shared_from_this();
    auto host = datasource_;
    // The arguments are references and may point into the page that enabling can release, so they
    // are copied first.
    const std::string patternCopy = pattern;
    const std::string parameterIDCopy = parameterID;
    // Goes before the pattern, so the host has the enabled flag by the time the pattern arrives.
    // It returns early when there is nothing to enable.
    enableManualMode();
    host->setValue(patternCopy, parameterIDCopy);
}

std::string TWProductionManualModeDatasource::pattern(const std::string& parameterID) const {
    return readAs<std::string>(datasource_->value(parameterID)).value_or(std::string{});
}

void TWProductionManualModeDatasource::resetPattern() { datasource_->resetManualPattern(); }
void TWProductionManualModeDatasource::copyPattern() { datasource_->copyManualPattern(); }
void TWProductionManualModeDatasource::pastePattern() { datasource_->pasteManualPattern(); }
void TWProductionManualModeDatasource::copyPage(std::int64_t offset, std::int64_t length) {
    datasource_->copyManualPatternPage(offset, length);
}
void TWProductionManualModeDatasource::pastePage(std::int64_t offset, std::int64_t length) {
    datasource_->pasteManualPatternPage(offset, length);
}
bool TWProductionManualModeDatasource::canPastePattern() const { return datasource_->canPasteManualPattern(); }
bool TWProductionManualModeDatasource::canPastePage() const { return datasource_->canPasteManualPatternPage(); }
// The signal carries no value and a passthrough subject replays nothing, so a subscriber asks
// canPastePattern() and canPastePage() itself, at the start and after each signal.
rx::AnyPublisher<void> TWProductionManualModeDatasource::canPasteDidChangePublisher() const {
    return canPasteManualModeDidChangeSubject_.eraseToAnyPublisher();
}

} // namespace ZRTonewrightUI
