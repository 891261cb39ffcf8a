#pragma once
// An in-memory host: what tests, benchmarks and the preview drive the editor against.
// Every call the editor makes is logged in order; every write is announced unless the
// announcement mode says otherwise, so a test can show that controls follow only the host.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "binding/TonewrightUIDatasource.hpp"
#include "host/SampleManualPasteboard.hpp"
#include "shell/TonewrightUIStateDataSource.hpp"

namespace sample_host {

using namespace ZRTonewrightUI;

enum class AnnouncementMode {
    immediate, // announce each write before the write returns
    deferred,  // queue announcements until flushAnnouncements()
    dropped,   // never announce writes
};

class SampleDatasource final : public TonewrightUIDatasource {
public:
    SampleDatasource() = default;

    // --- Set-up and inspection (the host's side) ---
    void declareParameter(const std::string& parameterID, TWParameterProperty property, TWValueRange range = {});
    // A number declared with its range (starting and defaulting at its minimum) and stored on a value.
    void declareInteger(const std::string& parameterID, std::int64_t minimum, std::int64_t maximum, std::int64_t value);
    void declareReal(const std::string& parameterID, double minimum, double maximum, double value);
    void setRange(const std::string& parameterID, TWValueRange range) { ranges_[parameterID] = range; }
    // Stores without logging or announcing, as the host's own state.
    void store(const std::string& parameterID, base::AnyValue value) { values_.insert_or_assign(parameterID, std::move(value)); }
    void erase(const std::string& parameterID) { values_.erase(parameterID); }
    // Host-side change: stores and announces as the mode says.
    void change(const std::string& parameterID, base::AnyValue value);
    void announce(const std::string& parameterID);

    void setAnnouncementMode(AnnouncementMode mode) { mode_ = mode; }
    void flushAnnouncements();
    std::size_t pendingAnnouncements() const { return pending_.size(); }

    void setCharacterType(CharacterType type) { characterType_ = type; }
    void setCurrentCharacter(std::optional<Character> character) { currentCharacter_ = std::move(character); }
    void setCharacterValues(std::optional<base::AnyValue::Dictionary> values) { characterValues_ = std::move(values); }
    void setCharacterCategories(std::vector<TWCharacterCategory> categories) { categories_ = std::move(categories); }
    void setGenres(const std::string& categoryIdentifier, std::vector<TWCharacterGenre> genres) { genres_[categoryIdentifier] = std::move(genres); }
    // The category of a character is the one whose genres list it, unless set here.
    void setCategoryOfCharacter(const std::string& characterID, std::string categoryIdentifier) { categoryOfCharacter_[characterID] = std::move(categoryIdentifier); }
    void setHandlesCharacterChange(bool handles) { handlesCharacterChange_ = handles; }
    // When false, completions of prepareCharacterChange are kept until runPendingCharacterChange().
    void setCompletesCharacterChangeAtOnce(bool atOnce) { completesAtOnce_ = atOnce; }
    void runPendingCharacterChange();
    // Hands the kept completions to the caller, who may run them as a careless host would.
    std::vector<std::function<void()>> takePendingCharacterChanges() { return std::exchange(pendingCompletions_, {}); }
    void setHidesFollowElements(bool hides) { hidesFollowElements_ = hides; }
    void setTimeSignature(std::optional<TWTimeSignature> signature) { timeSignature_ = signature; }
    void setTesseraFocus(bool focus) { tesseraFocus_ = focus; }
    void setFollowTracks(std::vector<TWFollowableTrack> tracks) { followTracks_ = std::move(tracks); }
    // As when another program fills or clears the clipboard; nothing is announced.
    void setCanPaste(bool pattern, bool page) { canPastePattern_ = pattern; canPastePage_ = page; }
    // The lane pattern parameters that reset, copy and paste act on, in lane order.
    void setManualPatternLanes(std::vector<std::string> laneParameterIDs) { manualPatternLanes_ = std::move(laneParameterIDs); }
    const SampleManualPasteboard& manualPasteboard() const { return manualPasteboard_; }

    void sendRegionSelectionDidChange() const { regionSelection_.send(); }
    void sendEditorFocusDidChange() const { editorFocus_.send(); }
    void sendFollowTracksDidChange() const { followTracksChanged_.send(); }
    void sendManualPatternPasteboardDidChange() const { pasteboard_.send(); }
    void sendManualModeContextDidChange() const { manualContext_.send(); }

    // Every call of the editor, in order, e.g. "setValue(Common.follow, true)".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // How many times value() was read.
    std::size_t valueReads() const { return valueReads_; }
    // Every parameter value() was asked for, stored or not.
    const std::set<std::string, std::less<>>& readParameterIDs() const { return readParameterIDs_; }

    // Edit transactions as a host sees them: how deep edits are open now, which parameters were
    // written inside the open edit, and every fault so far (a start inside an open edit, an end
    // without a start). editFaults() also names an edit still open, so a test that ends with it
    // empty has closed every edit exactly once.
    int editDepth() const { return editDepth_; }
    const std::vector<std::string>& parametersInOpenEdit() const { return openEditParameters_; }
    std::vector<std::string> editFaults() const;

    // --- TonewrightUIDatasource ---
    rx::AnyPublisher<void> regionSelectionDidChange() const override { return regionSelection_.eraseToAnyPublisher(); }
    rx::AnyPublisher<TWValueDidChangeEvent> valueDidChange() const override { return valueChanged_.eraseToAnyPublisher(); }
    rx::AnyPublisher<void> editorFocusDidChange() const override { return editorFocus_.eraseToAnyPublisher(); }
    rx::AnyPublisher<void> followTracksDidChange() const override { return followTracksChanged_.eraseToAnyPublisher(); }
    rx::AnyPublisher<TWDatasourceBoolKeyPath> boolPropertyDidChange() const override { return boolPropertyChanged_.eraseToAnyPublisher(); }
    rx::AnyPublisher<void> manualPatternPasteboardDidChange() const override { return pasteboard_.eraseToAnyPublisher(); }
    rx::AnyPublisher<void> manualModeContextDidChange() const override { return manualContext_.eraseToAnyPublisher(); }

    void startEditing() override;
    void setValue(const base::AnyValue& value, const std::string& parameterID) override;
    void setValues(const base::AnyValue::Dictionary& values) override;
    void endEditing() override;
    std::optional<base::AnyValue> value(const std::string& parameterID) const override;
    std::optional<TWParameterProperty> parameterProperty(const std::string& parameterID) const override;
    TWValueRange valueRange(const std::string& parameterID) const override;

    bool hidesFollowElements() const override { return hidesFollowElements_; }
    std::optional<TWTimeSignature> timeSignature() const override { return timeSignature_; }
    CharacterType characterType() const override { return characterType_; }
    std::optional<base::AnyValue::Dictionary> characterValues() const override { return characterValues_; }
    std::optional<Character> currentCharacter() const override { return currentCharacter_; }
    std::vector<TWCharacterCategory> characterCategories() const override { return categories_; }
    std::vector<TWCharacterGenre> characters(const std::string& categoryIdentifier) const override;
    std::optional<std::string> categoryIdentifier(const std::string& characterIdentifier) const override;
    void changeCharacterKeepingKit(const std::string& characterID) override;
    void changeCharacter(const std::string& characterID) override;
    void prepareCharacterChange(std::function<void()> completion) override;
    bool handlesCharacterChange(const std::string& characterID) override;
    bool isTesseraFocus() const override { return tesseraFocus_; }

    void createRegion() override { log("createRegion"); }
    void regenerate() override { log("regenerate"); }

    // Reset turns every step of every lane off; copies fill the clipboard and announce it; pastes
    // write the lanes that change, each announced as a host-side change.
    void resetManualPattern() override;
    void copyManualPattern() override;
    void pasteManualPattern() override;
    bool canPasteManualPattern() const override { return canPastePattern_; }
    void copyManualPatternPage(std::int64_t offset, std::int64_t length) override;
    void pasteManualPatternPage(std::int64_t offset, std::int64_t length) override;
    bool canPasteManualPatternPage() const override { return canPastePage_; }

    // Following is the follow parameter; the followed track stays when it is switched off.
    bool isFollowingTrack() const override;
    std::vector<TWFollowableTrack> followTracks() const override { return followTracks_; }
    std::optional<TWFollowableTrack> followedTrack() const override { return followedTrack_; }
    void followTrack(const std::string& identifier) override;

    bool keepsSettingsOnCharacterChange() const override { return keepsSettings_; }
    void setKeepsSettingsOnCharacterChange(bool keeps) override;
    bool keepsKitOnCharacterChange() const override { return keepsKit_; }
    void setKeepsKitOnCharacterChange(bool keeps) override;

    void convertRegionToMIDI() override { log("convertRegionToMIDI"); }
    void updateLegacyRegion() override { log("updateLegacyRegion"); }

private:
    void log(std::string call) { calls_.push_back(std::move(call)); }
    void announceWrite(const std::string& parameterID);
    void announceProperty(const TWDatasourceBoolKeyPath& keyPath);
    std::optional<Character> catalogueCharacter(const std::string& characterID) const;
    void switchToCharacter(const std::string& characterID);
    // Sends now, queues or drops, as the announcement mode says.
    void deliver(std::function<void()> announcement);
    std::vector<std::string> manualPatternLaneValues() const;
    void writeLane(const std::string& parameterID, const std::string& pattern);

    std::map<std::string, base::AnyValue, std::less<>> values_;
    std::map<std::string, TWParameterProperty, std::less<>> properties_;
    std::map<std::string, TWValueRange, std::less<>> ranges_;
    AnnouncementMode mode_ = AnnouncementMode::immediate;
    std::deque<std::function<void()>> pending_;

    CharacterType characterType_ = CharacterType::none;
    std::optional<Character> currentCharacter_;
    std::optional<base::AnyValue::Dictionary> characterValues_;
    std::vector<TWCharacterCategory> categories_;
    std::map<std::string, std::vector<TWCharacterGenre>> genres_;
    std::map<std::string, std::string> categoryOfCharacter_;
    bool handlesCharacterChange_ = false;
    bool completesAtOnce_ = true;
    std::vector<std::function<void()>> pendingCompletions_;
    bool hidesFollowElements_ = false;
    std::optional<TWTimeSignature> timeSignature_ = TWTimeSignature{4, 4};
    bool tesseraFocus_ = false;
    std::vector<TWFollowableTrack> followTracks_;
    std::optional<TWFollowableTrack> followedTrack_;
    std::vector<std::string> manualPatternLanes_;
    SampleManualPasteboard manualPasteboard_;
    bool canPastePattern_ = false;
    bool canPastePage_ = false;
    bool keepsSettings_ = false;
    bool keepsKit_ = false;

    std::vector<std::string> calls_;
    mutable std::size_t valueReads_ = 0;
    mutable std::set<std::string, std::less<>> readParameterIDs_;
    int editDepth_ = 0;
    std::vector<std::string> openEditParameters_;
    std::vector<std::string> editFaults_;

    rx::PassthroughSubject<void> regionSelection_;
    rx::PassthroughSubject<TWValueDidChangeEvent> valueChanged_;
    rx::PassthroughSubject<void> editorFocus_;
    rx::PassthroughSubject<void> followTracksChanged_;
    rx::PassthroughSubject<TWDatasourceBoolKeyPath> boolPropertyChanged_;
    rx::PassthroughSubject<void> pasteboard_;
    rx::PassthroughSubject<void> manualContext_;
};

class SampleUIStateDataSource final : public TonewrightUIStateDataSource {
public:
    TWEditorPage currentEditorPage() const override { return page_; }
    rx::AnyPublisher<TWEditorPage> editorPagePublisher() const override { return pageChanged_.eraseToAnyPublisher(); }
    // Stores and announces the page, as a host does (stores only while writes are not published).
    void setCurrentEditorPage(TWEditorPage page) override;

    const std::vector<TWEditorPage>& writes() const { return writes_; }
    // A host that is slow to answer, or never does.
    void setPublishesWrites(bool publishes) { publishesWrites_ = publishes; }
    // Host-side change of the stored page, announced.
    void publish(TWEditorPage page);

private:
    TWEditorPage page_ = TWEditorPage::main;
    bool publishesWrites_ = true;
    std::vector<TWEditorPage> writes_;
    rx::PassthroughSubject<TWEditorPage> pageChanged_;
};

// A fixed table of pages per player kind.
class SampleConfigurationProvider final : public TWUIStateConfigurationProvider {
public:
    explicit SampleConfigurationProvider(bool showGenericPage = false) : showGenericPage_(showGenericPage) {}
    void setPages(CharacterType type, std::vector<TWEditorPage> pages) { pages_[type] = std::move(pages); }

    bool showGenericPage() const override { return showGenericPage_; }
    std::vector<TWEditorPage> stateConfiguration(CharacterType type) const override;

private:
    bool showGenericPage_;
    std::map<CharacterType, std::vector<TWEditorPage>> pages_;
};

} // namespace sample_host
