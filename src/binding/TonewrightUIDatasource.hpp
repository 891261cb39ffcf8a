/*
 * Declares what the editor reads from, writes to and asks of the host, as one abstract class with
 * small value structs for its answers. Publishers of void only signal that something changed, so a
 * subscriber reads the new state through the getters. A parameter change instead carries its value
 * and ID. Flags can also be reached indirectly through a key path, a getter and setter pair, which
 * lets one piece of code work with whichever flag it is given.
 */
#pragma once
// What the editor needs of the host. The host implements these interfaces; the editor keeps a
// shared reference to each and never caches what it reads beyond the view model it sets.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/AnyValue.hpp"
#include "core/Character.hpp"
#include "core/CharacterType.hpp"
#include "core/TWParameterProperty.hpp"
#include "rx/Publisher.hpp"

namespace ZRTonewrightUI {

using ZRTonewrightCore::Character;
using ZRTonewrightCore::CharacterType;
using ZRTonewrightCore::TWParameterProperty;

// Bounds of a control; each part may be absent on its own.
struct TWValueRange {
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> neutralValue;
    std::optional<double> defaultValue;
    // Parts compare as doubles, so a range holding NaN is not equal even to itself. finiteBound
    // turns such a part into an absent one.
    friend bool operator==(const TWValueRange&, const TWValueRange&) = default;
};

struct TWFollowableTrack {
    std::string label;
    std::string identifier;
    // The label counts too: a renamed track compares as different, though followTrack would take
    // the same identifier.
    friend bool operator==(const TWFollowableTrack&, const TWFollowableTrack&) = default;
};

struct TWTimeSignature {
    std::int64_t numerator = 4;
    std::int64_t denominator = 4;
    friend bool operator==(const TWTimeSignature&, const TWTimeSignature&) = default;
};

// The value travels with the ID, so a subscriber can filter on parameterID without asking value()
// again.
struct TWValueDidChangeEvent {
    base::AnyValue value;
    std::string parameterID;
};

struct TWCharacterCategory {
    std::string identifier;
    std::string displayName;
    friend bool operator==(const TWCharacterCategory&, const TWCharacterCategory&) = default;
};

// One genre of a category with its characters, in display order.
struct TWCharacterGenre {
    std::string identifier;
    std::string displayName;
    std::vector<Character> characters;
    // Characters compare in sequence, so a mere reordering makes two genres unequal.
    friend bool operator==(const TWCharacterGenre&, const TWCharacterGenre&) = default;
};

// Declared ahead because the key path names member pointers of this class before its definition.
class TonewrightUIDatasource;

// A readable, writable and comparable reference to a Bool property of the data source.
struct TWDatasourceBoolKeyPath {
    // Both pointers have to be set before read or write is called, as calling through a null
    // member pointer is undefined.
    bool (TonewrightUIDatasource::*getter)() const = nullptr;
    void (TonewrightUIDatasource::*setter)(bool) = nullptr;

    bool read(const TonewrightUIDatasource& datasource) const;
    void write(TonewrightUIDatasource& datasource, bool value) const;
    friend bool operator==(const TWDatasourceBoolKeyPath&, const TWDatasourceBoolKeyPath&) = default;
};

class TonewrightUIDatasource {
public:
    virtual ~TonewrightUIDatasource() = default;

    // Change publishers.
    virtual rx::AnyPublisher<void> regionSelectionDidChange() const = 0;
    virtual rx::AnyPublisher<TWValueDidChangeEvent> valueDidChange() const = 0;
    virtual rx::AnyPublisher<void> editorFocusDidChange() const = 0;
    virtual rx::AnyPublisher<void> followTracksDidChange() const = 0;
    // Sends the key path of a flag but not its value; read() on that key path fetches it.
    virtual rx::AnyPublisher<TWDatasourceBoolKeyPath> boolPropertyDidChange() const = 0;
    virtual rx::AnyPublisher<void> manualPatternPasteboardDidChange() const = 0;
    virtual rx::AnyPublisher<void> manualModeContextDidChange() const = 0;

    // Edit transaction and parameter values.
    virtual void startEditing() = 0;
    virtual void setValue(const base::AnyValue& value, const std::string& parameterID) = 0;
    virtual void setValues(const base::AnyValue::Dictionary& values) = 0;
    // No guard object ties this to startEditing, so a caller has to reach it on every path, early
    // returns included.
    virtual void endEditing() = 0;
    // Untyped on purpose of the interface; readAs turns both an absent value and one that does not
    // convert into nullopt.
    virtual std::optional<base::AnyValue> value(const std::string& parameterID) const = 0;
    // Empty when there is no such declaration; the parameter offset transformers then shift by 0.
    virtual std::optional<TWParameterProperty> parameterProperty(const std::string& parameterID) const = 0;
    // The struct itself is not optional, so a missing bound shows only as an absent part.
    virtual TWValueRange valueRange(const std::string& parameterID) const = 0;

    // Player, character and host flags.
    virtual bool hidesFollowElements() const = 0;
    // An absent signature differs from a default TWTimeSignature, which reads as 4/4.
    virtual std::optional<TWTimeSignature> timeSignature() const = 0;
    virtual CharacterType characterType() const = 0;
    virtual std::optional<base::AnyValue::Dictionary> characterValues() const = 0;
    virtual std::optional<Character> currentCharacter() const = 0;
    virtual std::vector<TWCharacterCategory> characterCategories() const = 0;
    virtual std::vector<TWCharacterGenre> characters(const std::string& categoryIdentifier) const = 0;
    // The reverse of the lookup in characters(): from a character to its category, with nullopt
    // when there is none to give.
    virtual std::optional<std::string> categoryIdentifier(const std::string& characterIdentifier) const = 0;
    virtual void changeCharacterKeepingKit(const std::string& characterID) = 0;
    virtual void changeCharacter(const std::string& characterID) = 0;
    // The signature does not say when completion runs, so it should not rely on its owner still
    // being there; whileAlive makes a callback that fits.
    virtual void prepareCharacterChange(std::function<void()> completion) = 0;
    // Not const, unlike canPasteManualPattern, so the host may act on this call as well as answer
    // it.
    virtual bool handlesCharacterChange(const std::string& characterID) = 0;
    virtual bool isTesseraFocus() const = 0;

    // Commands.
    virtual void createRegion() = 0;
    virtual void regenerate() = 0;

    // Manual-pattern clipboard.
    virtual void resetManualPattern() = 0;
    virtual void copyManualPattern() = 0;
    virtual void pasteManualPattern() = 0;
    virtual bool canPasteManualPattern() const = 0;
    virtual void copyManualPatternPage(std::int64_t offset, std::int64_t length) = 0;
    // Takes its own offset and length, so the target page need not be the one that was copied.
    virtual void pasteManualPatternPage(std::int64_t offset, std::int64_t length) = 0;
    virtual bool canPasteManualPatternPage() const = 0;

    // Follow.
    virtual bool isFollowingTrack() const = 0;
    virtual std::vector<TWFollowableTrack> followTracks() const = 0;
    virtual std::optional<TWFollowableTrack> followedTrack() const = 0;
    virtual void followTrack(const std::string& identifier) = 0;

    // Keep-on-change flags.
    virtual bool keepsSettingsOnCharacterChange() const = 0;
    // A flag needs this exact pair of signatures, bool() const and void(bool), to fit into
    // TWDatasourceBoolKeyPath.
    virtual void setKeepsSettingsOnCharacterChange(bool keeps) = 0;
    virtual bool keepsKitOnCharacterChange() const = 0;
    virtual void setKeepsKitOnCharacterChange(bool keeps) = 0;

    // Legacy regions.
    virtual void convertRegionToMIDI() = 0;
    virtual void updateLegacyRegion() = 0;
};

// Defined after the class because a call through a member pointer needs the complete type. The
// getters are virtual, so the call lands in the host's override.
inline bool TWDatasourceBoolKeyPath::read(const TonewrightUIDatasource& datasource) const {
    return (datasource.*getter)();
}
inline void TWDatasourceBoolKeyPath::write(TonewrightUIDatasource& datasource, bool value) const {
    (datasource.*setter)(value);
}

namespace TWDatasourceKeyPaths {
// One constant per flag; a new flag needs its getter, its setter and an entry here.
inline constexpr TWDatasourceBoolKeyPath keepsSettingsOnCharacterChange{
    &TonewrightUIDatasource::keepsSettingsOnCharacterChange,
    &TonewrightUIDatasource::setKeepsSettingsOnCharacterChange};
inline constexpr TWDatasourceBoolKeyPath keepsKitOnCharacterChange{
    &TonewrightUIDatasource::keepsKitOnCharacterChange, &TonewrightUIDatasource::setKeepsKitOnCharacterChange};
} // namespace TWDatasourceKeyPaths

} // namespace ZRTonewrightUI
