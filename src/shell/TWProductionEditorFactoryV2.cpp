/*
 * Builds the editor's view models and interactors around one datasource and keeps them, so whoever
 * asks for a member gets the same instance. Members are made on first request, and an interactor's
 * getter fetches its view model through that model's getter, which makes dependencies first. The
 * exception is the regenerate button's visibility pair, which make creates at once so that it can
 * be registered for region selection messages. Setters swap the stored member only; what was
 * already built with the old one keeps it.
 */
#include "shell/TWProductionEditorFactoryV2.hpp"

#include "core/CharacterType.hpp"
#include "shell/TWProductionCharacterPickerDatabase.hpp"

namespace ZRTonewrightUI {

TWProductionEditorFactoryV2::TWProductionEditorFactoryV2(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                                                         std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider)
    : datasource_(std::move(datasource)), uiStateDataSource_(std::move(uiStateDataSource)),
      uiStateConfigurationProvider_(std::move(uiStateConfigurationProvider)) {
    // From here on the code reads the member datasource_, since the parameter of similar name was
    // moved from and is null. Each dispatcher is made before the observer that receives it.
    factoryFactoryDispatcher_ = std::make_shared<TWProductionMessageDispatcher>();
    factoryFactoryObserver_ = TWDatasourceValueDidChangeObserver::make(datasource_, factoryFactoryDispatcher_);
    regionSelectionDispatcher_ = std::make_shared<TWRegionSelectionMessageDispatcher>();
    regionSelectionObserver_ = TWRegionSelectionChangeObserver::make(datasource_, regionSelectionDispatcher_);
}

std::shared_ptr<TWProductionEditorFactoryV2> TWProductionEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
    std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider) {
    auto root = std::make_shared<TWProductionEditorFactoryV2>(Token{}, std::move(datasource), std::move(uiStateDataSource),
                                                              std::move(uiStateConfigurationProvider));
    // The visibility provider holds the root weakly, so it is made once the root is shared.
    root->regionSelectionDispatcher_->register_(root->regenerateVisibilityInteractor());
    return root;
}

// Runs the maker only while the field is null, so a member set beforehand is returned as it is and
// not recorded in madeMembers_. A name is added after its maker returns, so dependencies precede
// their users: if none of them exists yet, asking for rootEditorInteractor records
// rootEditorViewModel, editorAreaPickerViewModel, factoryFactory and rootEditorInteractor, in that
// order.
template <class T, class Make>
const std::shared_ptr<T>& TWProductionEditorFactoryV2::lazy(std::shared_ptr<T>& field, std::string_view name,
                                                           Make&& makeMember) {
    if (!field) {
        // If the maker throws, the field stays null and the next request tries again. A maker must
        // not ask for its own member, directly or through another getter: the field is still null
        // here, so the calls would recurse without end.
        auto made = makeMember();
        field = std::move(made);
        madeMembers_.push_back(name);
    }
    return field;
}

// The editor area interactor and the factory factory both take this instance, which is how they
// work on one picker state. Replacing it after one of them exists would leave them on different
// models.
const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& TWProductionEditorFactoryV2::editorAreaPickerViewModel() {
    return lazy(editorAreaPickerViewModel_, "editorAreaPickerViewModel", [] { return TWEditorAreaSegmentedControlViewModel::make({}); });
}
// Setting null makes the next request build a new member. The getter returns a reference to this
// field, so a caller that kept the reference, not a copy, sees the change.
void TWProductionEditorFactoryV2::setEditorAreaPickerViewModel(std::shared_ptr<TWEditorAreaSegmentedControlViewModel> member) {
    editorAreaPickerViewModel_ = std::move(member);
}

const std::shared_ptr<TWEditorAreaInteractor>& TWProductionEditorFactoryV2::editorAreaPickerViewInteractor() {
    return lazy(editorAreaPickerViewInteractor_, "editorAreaPickerViewInteractor", [this] {
        // Plain auto copies the pointer out of the getter's reference, so the move below empties
        // this local and not the root's field.
        auto viewModel = editorAreaPickerViewModel();
        return TWEditorAreaInteractor::make(datasource_, uiStateDataSource_, std::move(viewModel), uiStateConfigurationProvider_);
    });
}
void TWProductionEditorFactoryV2::setEditorAreaPickerViewInteractor(std::shared_ptr<TWEditorAreaInteractor> member) {
    editorAreaPickerViewInteractor_ = std::move(member);
}

const std::shared_ptr<TWCharacterFactoryFactory>& TWProductionEditorFactoryV2::factoryFactory() {
    return lazy(factoryFactory_, "factoryFactory", [this] {
        auto pickerViewModel = editorAreaPickerViewModel();
        // The dispatcher is the one the constructor gave to factoryFactoryObserver_; a new one
        // here would have no link to that observer.
        return TWCharacterFactoryFactory::make(datasource_, std::move(pickerViewModel), factoryFactoryDispatcher_);
    });
}
void TWProductionEditorFactoryV2::setFactoryFactory(std::shared_ptr<TWCharacterFactoryFactory> member) {
    factoryFactory_ = std::move(member);
}

const std::shared_ptr<TWCharacterPickerViewModelV2>& TWProductionEditorFactoryV2::characterPickerViewModel() {
    return lazy(characterPickerViewModel_, "characterPickerViewModel", [] { return TWCharacterPickerViewModelV2::make(); });
}
void TWProductionEditorFactoryV2::setCharacterPickerViewModel(std::shared_ptr<TWCharacterPickerViewModelV2> member) {
    characterPickerViewModel_ = std::move(member);
}

const std::shared_ptr<TWCharacterPickerInteractor>& TWProductionEditorFactoryV2::characterPickerInteractor() {
    // Capturing the bare this is enough in these makers, because lazy runs them before it returns
    // and does not store them.
    return lazy(characterPickerInteractor_, "characterPickerInteractor", [this] {
        auto viewModel = characterPickerViewModel();
        return TWCharacterPickerInteractor::make(datasource_, std::move(viewModel));
    });
}
void TWProductionEditorFactoryV2::setCharacterPickerInteractor(std::shared_ptr<TWCharacterPickerInteractor> member) {
    characterPickerInteractor_ = std::move(member);
}

// Unlike the members around it, the result is not kept: each call goes to make again, and
// madeMembers_ does not record it.
TWCharacterPickerPopoverObjects TWProductionEditorFactoryV2::makeCharacterPickerPopoverObjects() const {
    return TWCharacterPickerPopoverObjects::make(datasource_);
}

const std::shared_ptr<TWContainerViewModelV2>& TWProductionEditorFactoryV2::containerViewModel() {
    return lazy(containerViewModel_, "containerViewModel", [] { return TWContainerViewModelV2::make(); });
}
void TWProductionEditorFactoryV2::setContainerViewModel(std::shared_ptr<TWContainerViewModelV2> member) {
    containerViewModel_ = std::move(member);
}

const std::shared_ptr<TWContainerViewInteractorV2>& TWProductionEditorFactoryV2::containerViewInteractor() {
    return lazy(containerViewInteractor_, "containerViewInteractor", [this] {
        auto viewModel = containerViewModel();
        return TWContainerViewInteractorV2::make(datasource_, std::move(viewModel));
    });
}
void TWProductionEditorFactoryV2::setContainerViewInteractor(std::shared_ptr<TWContainerViewInteractorV2> member) {
    containerViewInteractor_ = std::move(member);
}

const std::shared_ptr<TWRootEditorViewModel>& TWProductionEditorFactoryV2::rootEditorViewModel() {
    return lazy(rootEditorViewModel_, "rootEditorViewModel", [] { return TWRootEditorViewModel::make(); });
}
void TWProductionEditorFactoryV2::setRootEditorViewModel(std::shared_ptr<TWRootEditorViewModel> member) {
    rootEditorViewModel_ = std::move(member);
}

const std::shared_ptr<TWRootEditorViewInteractor>& TWProductionEditorFactoryV2::rootEditorInteractor() {
    return lazy(rootEditorInteractor_, "rootEditorInteractor", [this] {
        auto viewModel = rootEditorViewModel();
        // The first request for this interactor therefore also brings in the factories and,
        // through them, the picker's view model.
        auto factories = factoryFactory();
        return TWRootEditorViewInteractor::make(std::move(viewModel), datasource_, std::move(factories));
    });
}
void TWProductionEditorFactoryV2::setRootEditorInteractor(std::shared_ptr<TWRootEditorViewInteractor> member) {
    rootEditorInteractor_ = std::move(member);
}

const std::shared_ptr<TWEmptyRegionViewModel>& TWProductionEditorFactoryV2::emptyRegionViewModel() {
    return lazy(emptyRegionViewModel_, "emptyRegionViewModel", [] { return TWEmptyRegionViewModel::make(); });
}
void TWProductionEditorFactoryV2::setEmptyRegionViewModel(std::shared_ptr<TWEmptyRegionViewModel> member) {
    emptyRegionViewModel_ = std::move(member);
}

// Making the interactor subscribes it but writes no texts and no button action; those wait for a
// call to its update, which this getter does not make.
const std::shared_ptr<TWEmptyRegionInteractor>& TWProductionEditorFactoryV2::emptyRegionInteractor() {
    return lazy(emptyRegionInteractor_, "emptyRegionInteractor", [this] {
        auto viewModel = emptyRegionViewModel();
        return TWEmptyRegionInteractor::make(datasource_, std::move(viewModel));
    });
}
void TWProductionEditorFactoryV2::setEmptyRegionInteractor(std::shared_ptr<TWEmptyRegionInteractor> member) {
    emptyRegionInteractor_ = std::move(member);
}

const std::shared_ptr<TWButtonViewModel>& TWProductionEditorFactoryV2::regenerateViewModel() {
    return lazy(regenerateViewModel_, "regenerateViewModel", [this] {
        auto viewModel = TWButtonViewModel::make();
        // The action is attached only while the default model is made, so a model passed to the
        // setter has to bring its own.
        viewModel->action = requestRegenerate();
        return viewModel;
    });
}
void TWProductionEditorFactoryV2::setRegenerateViewModel(std::shared_ptr<TWButtonViewModel> member) {
    regenerateViewModel_ = std::move(member);
}

// Starts as true, so the flag reads as available until something writes the real answer.
const std::shared_ptr<TWGenericBooleanViewModel>& TWProductionEditorFactoryV2::regenerateVisibilityViewModel() {
    return lazy(regenerateVisibilityViewModel_, "regenerateVisibilityViewModel", [] { return TWGenericBooleanViewModel::make(true); });
}
void TWProductionEditorFactoryV2::setRegenerateVisibilityViewModel(std::shared_ptr<TWGenericBooleanViewModel> member) {
    regenerateVisibilityViewModel_ = std::move(member);
}

const std::shared_ptr<TWProductionEditorFactoryV2::RegenerateVisibilityInteractor>&
TWProductionEditorFactoryV2::regenerateVisibilityInteractor() {
    return lazy(regenerateVisibilityInteractor_, "regenerateVisibilityInteractor", [this] {
        auto viewModel = regenerateVisibilityViewModel();
        // The pointer to isOn names the field that belongs to this interactor, and
        // regenerateIsAvailable supplies the condition. As make already runs this getter, a
        // visibility view model set later does not reach the interactor made here.
        return RegenerateVisibilityInteractor::make(std::move(viewModel), &TWGenericBooleanViewModel::isOn, regenerateIsAvailable());
    });
}
// Changes the stored member only: make registered the first interactor with the dispatcher, and
// nothing here registers its replacement.
void TWProductionEditorFactoryV2::setRegenerateVisibilityInteractor(std::shared_ptr<RegenerateVisibilityInteractor> member) {
    regenerateVisibilityInteractor_ = std::move(member);
}

// The root owns the view model that stores this closure, so a strong capture would keep the root
// alive for good. Once the root is gone, calling it does nothing. It has to be created after a
// shared_ptr owns the root, since weak_from_this is empty before that and the closure would stay
// inert.
std::function<void()> TWProductionEditorFactoryV2::requestRegenerate() const {
    return [weak = weak_from_this()] {
        if (auto root = weak.lock()) root->datasource_->regenerate();
    };
}

// Answers false when the root is gone, when there is no current character and when that character
// is a padPlayer. The character is read at each call, so one closure follows later changes.
std::function<bool()> TWProductionEditorFactoryV2::regenerateIsAvailable() const {
    return [weak = weak_from_this()] {
        const auto root = weak.lock();
        if (!root) return false;
        const auto character = root->datasource_->currentCharacter();
        // The presence test comes first because && stops there, and the type is not read through
        // an absent character.
        return character && character->characterType != ZRTonewrightCore::CharacterType::padPlayer;
    };
}

} // namespace ZRTonewrightUI
