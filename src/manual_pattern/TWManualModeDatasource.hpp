/*
 * Separates what the manual page may ask of the host into two narrow interfaces, one for length,
 * switch and lane patterns and one for the menu's reset, copy and paste. A single production class
 * implements both, so one object can be handed out under either role. Readers get a
 * TWManualModeDatasourceState, a plain comparable value, and never the separate parameters behind
 * it. Setters return nothing: a caller learns the outcome by reading state() again after the
 * host's announcement.
 */
#pragma once
// The manual pattern's state as the host keeps it: six manual-mode parameters folded into one
// state, and one pattern string per lane. Nothing is kept here; every read goes to the host.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"
#include "rx/Publisher.hpp"

namespace ZRTonewrightUI {

class TonewrightUIDatasource;

// Build it with the static functions below: they pair each kind with the payload it needs, which
// the open fields do not enforce.
struct TWManualModeDatasourceState {
    // The unit of count depends on kind, so equality compares both: 2 steps and 2 bars are
    // different lengths.
    struct StepsOrBars {
        enum class Kind : std::uint8_t { stepsMode, barsMode };
        Kind kind = Kind::stepsMode;
        std::int64_t count = 0;

        static StepsOrBars stepsMode(std::int64_t stepsCount) { return {Kind::stepsMode, stepsCount}; }
        static StepsOrBars barsMode(std::int64_t barCount) { return {Kind::barsMode, barCount}; }
        friend bool operator==(const StepsOrBars&, const StepsOrBars&) = default;
    };
    enum class Kind : std::uint8_t { disabled, enabled, firstUsage };

    // The default agrees with the empty payload below, so a default-constructed state is a valid
    // first use.
    Kind kind = Kind::firstUsage;
    // Absent exactly in first use.
    std::optional<StepsOrBars> stepsOrBar;

    static TWManualModeDatasourceState disabled(StepsOrBars stepsOrBar) { return {Kind::disabled, stepsOrBar}; }
    static TWManualModeDatasourceState enabled(StepsOrBars stepsOrBar) { return {Kind::enabled, stepsOrBar}; }
    static TWManualModeDatasourceState firstUsage() { return {Kind::firstUsage, std::nullopt}; }
    friend bool operator==(const TWManualModeDatasourceState&, const TWManualModeDatasourceState&) = default;
};

class TWManualModeDatasource {
public:
    virtual ~TWManualModeDatasource() = default;
    virtual TWManualModeDatasourceState state() const = 0;
    virtual void enableManualMode() = 0;
    virtual void disableManualMode() = 0;
    // In the production class the two length setters leave the enabled flag alone; a length can be
    // changed while manual mode is off.
    virtual void setStepsCount(std::int64_t n) = 0;
    // Needs the host's time signature; the production class ignores the call when there is none.
    virtual void setBarsCount(std::int64_t n) = 0;
    // Switches manual mode on first when it is off.
    virtual void setPattern(const std::string& pattern, const std::string& parameterID) = 0;
    virtual std::string pattern(const std::string& parameterID) const = 0;
};

// Kept apart from the pattern interface so that the menu depends on nothing but these actions.
// Whole patterns and single pages have separate paste checks, since one may be possible without
// the other.
class TWManualModeMoreMenuDatasource {
public:
    virtual ~TWManualModeMoreMenuDatasource() = default;
    virtual void resetPattern() = 0;
    virtual void copyPattern() = 0;
    virtual void pastePattern() = 0;
    virtual void copyPage(std::int64_t offset, std::int64_t length) = 0;
    virtual void pastePage(std::int64_t offset, std::int64_t length) = 0;
    virtual bool canPastePattern() const = 0;
    virtual bool canPastePage() const = 0;
    virtual rx::AnyPublisher<void> canPasteDidChangePublisher() const = 0;
};

// Writes every change at once, never inside an edit gesture; length changes go as one batch.
class TWProductionManualModeDatasource : public TWManualModeDatasource,
                                         public TWManualModeMoreMenuDatasource,
                                         public std::enable_shared_from_this<TWProductionManualModeDatasource> {
    // Private, so only make() can supply it. The constructor has to be public for
    // std::make_shared, yet an object built outside make() would lack the pasteboard subscription.
    struct Token {};

public:
    TWProductionManualModeDatasource(
        Token, std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider);
    // Subscribes to the host's pasteboard once the object is shared.
    static std::shared_ptr<TWProductionManualModeDatasource> make(
        std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider);

    TWManualModeDatasourceState state() const override;
    void enableManualMode() override;
    void disableManualMode() override;
    void setPattern(const std::string& pattern, const std::string& parameterID) override;
    std::string pattern(const std::string& parameterID) const override;
    void setStepsCount(std::int64_t n) override;
    void setBarsCount(std::int64_t n) override;

    // The raw stored count, read without regard to the current mode; state() picks the one that
    // applies.
    virtual std::int64_t stepsCount() const;
    virtual std::int64_t barsCount() const;
    virtual bool isEnabled() const;
    // More than the stored flag: the stored time signature must also equal the host's.
    virtual bool isBars() const;
    virtual bool storedTimeSignatureMatchesHost() const;
    // Independent of isEnabled(): the flag can be on while no signature is stored, and state()
    // then still reports first use.
    virtual bool isFirstUsage() const;

    void resetPattern() override;
    void copyPattern() override;
    void pastePattern() override;
    void copyPage(std::int64_t offset, std::int64_t length) override;
    void pastePage(std::int64_t offset, std::int64_t length) override;
    bool canPastePattern() const override;
    bool canPastePage() const override;
    rx::AnyPublisher<void> canPasteDidChangePublisher() const override;

protected:
    // The work behind enableManualMode(). It needs an object owned by a shared_ptr, because it
    // calls shared_from_this() before writing.
    virtual void enableManualModeNow();

private:
    // Empty when the host gives no usable integer, which lets callers tell a missing value from a
    // stored 0.
    std::optional<std::int64_t> readInt(const std::string& parameterID) const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider_;
    // Relays the host's pasteboard signal to the menu, so subscribers need not know the host data
    // source.
    rx::PassthroughSubject<void> canPasteManualModeDidChangeSubject_;
    std::vector<rx::AnyCancellable> subscriptions_;
};

} // namespace ZRTonewrightUI
