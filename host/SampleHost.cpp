/*
 * Plays the host side of an editor in memory: it keeps parameter values with their properties and
 * ranges, answers questions about the catalogue, and records the calls it receives so that they
 * can be examined. A changed value is stored first and announced second, and announcements pass
 * through deliver(), which sends, queues or drops them according to the current mode. Edits are
 * bracketed by startEditing() and endEditing(), and brackets that do not pair up are collected as
 * faults instead of stopping the caller. Two small companions hold the current editor page and the
 * pages per character type.
 */
#include "host/SampleHost.hpp"

#include <algorithm>

#include "core/TWParameterIDs.hpp"

namespace sample_host {

// Declaring an identifier again replaces both its property and its range, and leaves any stored
// value alone.
void SampleDatasource::declareParameter(const std::string& parameterID, TWParameterProperty property, TWValueRange range) {
    properties_.insert_or_assign(parameterID, std::move(property));
    ranges_.insert_or_assign(parameterID, range);
}

void SampleDatasource::declareInteger(const std::string& parameterID, std::int64_t minimum, std::int64_t maximum, std::int64_t value) {
    // The limits are kept twice, as integers in the property and as doubles in the range. The
    // value itself is not checked against them here.
    declareParameter(parameterID, {TWParameterProperty::Integer{minimum, maximum, minimum}},
                     {static_cast<double>(minimum), static_cast<double>(maximum), std::nullopt, std::nullopt});
    store(parameterID, value);
}

void SampleDatasource::declareReal(const std::string& parameterID, double minimum, double maximum, double value) {
    declareParameter(parameterID, {TWParameterProperty::Real{minimum, maximum, minimum, minimum}}, {minimum, maximum, std::nullopt, std::nullopt});
    store(parameterID, value);
}

void SampleDatasource::change(const std::string& parameterID, base::AnyValue value) {
    store(parameterID, std::move(value));
    announceWrite(parameterID);
}

// Looks the value up when the announcement runs, not when the write happened. If 3 and then 5 are
// written in deferred mode, the flush sends two events and both carry 5. An identifier without a
// value is announced as false.
void SampleDatasource::announce(const std::string& parameterID) {
    auto found = values_.find(parameterID);
    valueChanged_.send(TWValueDidChangeEvent{found != values_.end() ? found->second : base::AnyValue(false), parameterID});
}

void SampleDatasource::deliver(std::function<void()> announcement) {
    switch (mode_) {
    case AnnouncementMode::immediate: announcement(); break;
    case AnnouncementMode::deferred: pending_.push_back(std::move(announcement)); break;
    case AnnouncementMode::dropped: break;
    }
}

void SampleDatasource::announceWrite(const std::string& parameterID) {
    // The identifier is captured by copy, because in deferred mode this runs after the caller's
    // string may be gone.
    deliver([this, parameterID] { announce(parameterID); });
}

void SampleDatasource::announceProperty(const TWDatasourceBoolKeyPath& keyPath) {
    deliver([this, keyPath] { boolPropertyChanged_.send(keyPath); });
}

void SampleDatasource::flushAnnouncements() {
    while (!pending_.empty()) {
        // Taken out of the queue before it runs, so a listener that writes again can append
        // safely. What it appends is sent in this same flush, which ends only when the queue is
        // empty.
        auto announcement = std::move(pending_.front());
        pending_.pop_front();
        announcement();
    }
}

namespace {
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}
} // namespace

void SampleDatasource::startEditing() {
    log("startEditing");
    // A nested start is noted as a fault but still counted, so that the matching endEditing()
    // calls bring the depth back to zero.
    if (editDepth_ > 0) editFaults_.push_back("startEditing inside an open edit (written: " + joined(openEditParameters_) + ")");
    ++editDepth_;
}

void SampleDatasource::setValue(const base::AnyValue& value, const std::string& parameterID) {
    log("setValue(" + parameterID + ", " + base::describe(value) + ")");
    // Remembers each parameter once per open edit, for the fault texts. Writes outside an edit are
    // accepted and not noted.
    if (editDepth_ > 0 && std::find(openEditParameters_.begin(), openEditParameters_.end(), parameterID) == openEditParameters_.end())
        openEditParameters_.push_back(parameterID);
    change(parameterID, value);
}

void SampleDatasource::setValues(const base::AnyValue::Dictionary& values) {
    log("setValues(" + base::describe(base::AnyValue(values)) + ")");
    // All values are stored before the first announcement, so a listener that reacts to one of
    // them already reads the others in their new state.
    for (const auto& [parameterID, value] : values) store(parameterID, value);
    for (const auto& entry : values) announceWrite(entry.first);
}

void SampleDatasource::endEditing() {
    log("endEditing");
    // Returning here keeps the depth from going below zero, which would upset the count of later
    // edits.
    if (editDepth_ == 0) {
        editFaults_.push_back("endEditing without startEditing");
        return;
    }
    // Only the outermost end forgets the written parameters; going from depth 2 to 1 keeps them.
    if (--editDepth_ == 0) openEditParameters_.clear();
}

std::vector<std::string> SampleDatasource::editFaults() const {
    // Works on a copy, so asking in the middle of an edit reports it as open without recording a
    // lasting fault.
    auto faults = editFaults_;
    if (editDepth_ > 0)
        faults.push_back("edit left open at depth " + std::to_string(editDepth_) + " (written: " + joined(openEditParameters_) + ")");
    return faults;
}

std::optional<base::AnyValue> SampleDatasource::value(const std::string& parameterID) const {
    // Reads are counted even when there is no value. The host's own methods look in values_
    // directly and so do not disturb the count.
    ++valueReads_;
    if (!readParameterIDs_.contains(parameterID)) readParameterIDs_.insert(parameterID);
    auto found = values_.find(parameterID);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<TWParameterProperty> SampleDatasource::parameterProperty(const std::string& parameterID) const {
    auto found = properties_.find(parameterID);
    if (found == properties_.end()) return std::nullopt;
    return found->second;
}

TWValueRange SampleDatasource::valueRange(const std::string& parameterID) const {
    auto found = ranges_.find(parameterID);
    return found == ranges_.end() ? TWValueRange{} : found->second;
}

std::vector<TWCharacterGenre> SampleDatasource::characters(const std::string& categoryIdentifier) const {
    auto found = genres_.find(categoryIdentifier);
    return found == genres_.end() ? std::vector<TWCharacterGenre>{} : found->second;
}

std::optional<std::string> SampleDatasource::categoryIdentifier(const std::string& characterIdentifier) const {
    // An explicit entry wins over the search, which then goes through the categories in their
    // listed order and returns the first that contains the character.
    auto found = categoryOfCharacter_.find(characterIdentifier);
    if (found != categoryOfCharacter_.end()) return found->second;
    for (const auto& category : categories_) {
        auto genres = genres_.find(category.identifier);
        if (genres == genres_.end()) continue;
        for (const auto& genre : genres->second) {
            for (const auto& character : genre.characters) {
                if (character.identifier == characterIdentifier) return category.identifier;
            }
        }
    }
    return std::nullopt;
}

std::optional<Character> SampleDatasource::catalogueCharacter(const std::string& characterID) const {
    for (const auto& [category, genres] : genres_) {
        for (const auto& genre : genres) {
            for (const auto& character : genre.characters) {
                if (character.identifier == characterID) return character;
            }
        }
    }
    return std::nullopt;
}

// As a host does: the region takes the character of the catalogue and the selection is announced.
void SampleDatasource::switchToCharacter(const std::string& characterID) {
    auto character = catalogueCharacter(characterID);
    // An unknown character changes nothing and announces nothing.
    if (!character) return;
    // Character and type are both set before the announcement, so an immediate listener sees the
    // new pair. Parameters are left as they are, unlike in SampleCatalogue::select().
    currentCharacter_ = character;
    characterType_ = character->characterType;
    deliver([this] { regionSelection_.send(); });
}

void SampleDatasource::changeCharacterKeepingKit(const std::string& characterID) {
    log("changeCharacterKeepingKit(" + characterID + ")");
    switchToCharacter(characterID);
}

void SampleDatasource::changeCharacter(const std::string& characterID) {
    log("changeCharacter(" + characterID + ")");
    switchToCharacter(characterID);
}

void SampleDatasource::prepareCharacterChange(std::function<void()> completion) {
    log("prepareCharacterChange");
    if (completesAtOnce_) {
        if (completion) completion();
    } else {
        pendingCompletions_.push_back(std::move(completion));
    }
}

void SampleDatasource::runPendingCharacterChange() {
    // The list is moved out first, so a completion that prepares another change adds to a fresh
    // list, to be run by the next call, and does not disturb this loop.
    auto completions = std::move(pendingCompletions_);
    pendingCompletions_.clear();
    for (auto& completion : completions) {
        if (completion) completion();
    }
}

bool SampleDatasource::handlesCharacterChange(const std::string& characterID) {
    log("handlesCharacterChange(" + characterID + ")");
    return handlesCharacterChange_;
}

std::vector<std::string> SampleDatasource::manualPatternLaneValues() const {
    std::vector<std::string> lanes;
    for (const auto& parameterID : manualPatternLanes_) {
        const auto found = values_.find(parameterID);
        const auto text = found != values_.end() ? found->second.asString() : std::nullopt;
        // A lane with no text still gets an empty entry, so that positions here match those in
        // manualPatternLanes_.
        lanes.push_back(text.value_or(std::string()));
    }
    return lanes;
}

void SampleDatasource::writeLane(const std::string& parameterID, const std::string& pattern) {
    const auto found = values_.find(parameterID);
    // An unchanged lane is neither stored nor announced. A lane without a value is always written,
    // even with an empty pattern.
    if (found != values_.end() && found->second.asString() == pattern) return;
    change(parameterID, base::AnyValue(pattern));
}

void SampleDatasource::resetManualPattern() {
    log("resetManualPattern");
    for (const auto& parameterID : manualPatternLanes_) writeLane(parameterID, SampleManualPasteboard::emptyPattern());
}

void SampleDatasource::copyManualPattern() {
    log("copyManualPattern");
    manualPasteboard_.copyPattern(manualPatternLaneValues());
    // Set before the announcement, so that a listener asking whether it can paste gets the new
    // answer.
    canPastePattern_ = true;
    deliver([this] { pasteboard_.send(); });
}

void SampleDatasource::pasteManualPattern() {
    log("pasteManualPattern");
    const auto& copied = manualPasteboard_.pattern();
    if (!copied) return;
    // Stops at the shorter list: with two lanes copied and three present, the third keeps its
    // pattern.
    for (std::size_t i = 0; i < manualPatternLanes_.size() && i < copied->size(); ++i) {
        writeLane(manualPatternLanes_[i], (*copied)[i]);
    }
}

void SampleDatasource::copyManualPatternPage(std::int64_t offset, std::int64_t length) {
    log("copyManualPatternPage(" + std::to_string(offset) + ", " + std::to_string(length) + ")");
    // A refused copy leaves the paste flag alone and announces nothing.
    if (!manualPasteboard_.copyPage(manualPatternLaneValues(), offset, length)) return;
    canPastePage_ = true;
    deliver([this] { pasteboard_.send(); });
}

void SampleDatasource::pasteManualPatternPage(std::int64_t offset, std::int64_t length) {
    log("pasteManualPatternPage(" + std::to_string(offset) + ", " + std::to_string(length) + ")");
    const auto lanes = manualPatternLaneValues();
    for (std::size_t i = 0; i < manualPatternLanes_.size(); ++i) {
        auto pasted = manualPasteboard_.pastedPage(i, lanes[i], offset, length);
        // Compares with the text read before the loop. A lane without a value counts as empty
        // there, so an empty result is not written, which writeLane() alone would do.
        if (pasted != lanes[i]) writeLane(manualPatternLanes_[i], pasted);
    }
}

void SampleDatasource::followTrack(const std::string& identifier) {
    log("followTrack(" + identifier + ")");
    for (const auto& track : followTracks_) {
        // Set before the change is announced, so a listener already finds the new track.
        if (track.identifier == identifier) followedTrack_ = track;
    }
    change(std::string(TWParameterIDs::Common::followUUID), base::AnyValue(identifier));
}

bool SampleDatasource::isFollowingTrack() const {
    auto found = values_.find(std::string(TWParameterIDs::Common::follow));
    // A missing value or one that is not a boolean counts as not following.
    return found != values_.end() && found->second.asBool().value_or(false);
}

void SampleDatasource::setKeepsSettingsOnCharacterChange(bool keeps) {
    log(std::string("setKeepsSettingsOnCharacterChange(") + (keeps ? "true" : "false") + ")");
    keepsSettings_ = keeps;
    // The announcement carries the key path and not the flag, so the flag must already be set when
    // a listener reads it back.
    announceProperty(TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
}

void SampleDatasource::setKeepsKitOnCharacterChange(bool keeps) {
    log(std::string("setKeepsKitOnCharacterChange(") + (keeps ? "true" : "false") + ")");
    keepsKit_ = keeps;
    announceProperty(TWDatasourceKeyPaths::keepsKitOnCharacterChange);
}

void SampleUIStateDataSource::setCurrentEditorPage(TWEditorPage page) {
    // Records each request, even when publishing is off; publish() changes the page and notifies
    // without leaving a record here.
    writes_.push_back(page);
    page_ = page;
    if (publishesWrites_) pageChanged_.send(page);
}

void SampleUIStateDataSource::publish(TWEditorPage page) {
    page_ = page;
    pageChanged_.send(page);
}

std::vector<TWEditorPage> SampleConfigurationProvider::stateConfiguration(CharacterType type) const {
    auto found = pages_.find(type);
    // A type without an entry gets an empty list of pages.
    return found == pages_.end() ? std::vector<TWEditorPage>{} : found->second;
}

} // namespace sample_host
