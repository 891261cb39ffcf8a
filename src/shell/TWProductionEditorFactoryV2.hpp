/*
 * Hands out the shared objects of one editor shell and controls when each comes into being. A
 * caller passes two data sources and a page configuration provider to make, then reads members
 * through getters that return a reference to a shared pointer. The lazy getters are non-const
 * because a read may create, so code that holds the root as const can reach only what is already
 * there or ask for a new popover set. The view factory takes its view models from here, and an
 * interactor such as the root editor's publishes into a view model that the views observe.
 */
#pragma once
// The composition root: creates and keeps every object of the editor's shell. The two dispatchers,
// their observers and the regenerate button's visibility exist from the start; every other member
// is made the first time it is read and kept for the root's life. Closures the root installs hold
// it weakly. Members are made without synchronisation, on the host's main thread.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCharacterPickerInteractor.hpp"
#include "shell/TWCharacterPickerPopoverObjects.hpp"
#include "shell/TWCharacterPickerViewModelV2.hpp"
#include "shell/TWContainerViewInteractorV2.hpp"
#include "shell/TWContainerViewModelV2.hpp"
#include "shell/TWEditorAreaInteractor.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TWEmptyRegionInteractor.hpp"
#include "shell/TWEmptyRegionViewModel.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TWRootEditorViewModel.hpp"
#include "shell/TonewrightUIStateDataSource.hpp"

namespace ZRTonewrightUI {

// Must be owned by a std::shared_ptr: weak handles for installed closures can be taken through
// enable_shared_from_this, which has none to give for an object on the stack or in a
// std::unique_ptr.
class TWProductionEditorFactoryV2 final : public std::enable_shared_from_this<TWProductionEditorFactoryV2> {
    // The constructor takes this private tag so that it can be public, as std::make_shared needs,
    // while outside code cannot name the tag and is steered to make.
    struct Token {};

public:
    using RegenerateVisibilityInteractor = TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>;

    // During construction no shared pointer owns the object yet, so shared_from_this throws
    // std::bad_weak_ptr and weak_from_this gives an empty pointer. A closure that needs a handle
    // on the root has to be installed after construction.
    TWProductionEditorFactoryV2(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                                std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider);
    static std::shared_ptr<TWProductionEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
        std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider);

    // A copy would point at the same members at first and then drift apart as either root made or
    // replaced its own. Deleting the copy operations also leaves the class without implicit moves.
    TWProductionEditorFactoryV2(const TWProductionEditorFactoryV2&) = delete;
    TWProductionEditorFactoryV2& operator=(const TWProductionEditorFactoryV2&) = delete;

    // This getter and the const ones after it return references to fields, valid only while the
    // root lives; copy the shared pointer to keep the object longer.
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TonewrightUIStateDataSource>& uiStateDataSource() const { return uiStateDataSource_; }
    const std::shared_ptr<TWUIStateConfigurationProvider>& uiStateConfigurationProvider() const {
        return uiStateConfigurationProvider_;
    }
    // The dispatchers and observers have no setter, unlike the lazy members below, and reading
    // them makes nothing.
    const std::shared_ptr<TWMessageDispatcher>& regionSelectionDispatcher() const { return regionSelectionDispatcher_; }
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }
    const std::shared_ptr<TWMessageDispatcher>& factoryFactoryDispatcher() const { return factoryFactoryDispatcher_; }
    const std::shared_ptr<TWDatasourceValueDidChangeObserver>& factoryFactoryObserver() const { return factoryFactoryObserver_; }

    // Lazy members: a getter makes its member (and what it needs) on first read; a setter replaces
    // it, releasing the old one.
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel();
    // A replacement reaches those who read the getter afterwards. Whoever copied the old shared
    // pointer keeps using it, and the old object lives until the last such copy goes, so a
    // replacement meant for the whole tree has to be set before the views and interactors are
    // made.
    void setEditorAreaPickerViewModel(std::shared_ptr<TWEditorAreaSegmentedControlViewModel> member);
    const std::shared_ptr<TWEditorAreaInteractor>& editorAreaPickerViewInteractor();
    void setEditorAreaPickerViewInteractor(std::shared_ptr<TWEditorAreaInteractor> member);
    const std::shared_ptr<TWCharacterFactoryFactory>& factoryFactory();
    void setFactoryFactory(std::shared_ptr<TWCharacterFactoryFactory> member);
    const std::shared_ptr<TWCharacterPickerViewModelV2>& characterPickerViewModel();
    void setCharacterPickerViewModel(std::shared_ptr<TWCharacterPickerViewModelV2> member);
    const std::shared_ptr<TWCharacterPickerInteractor>& characterPickerInteractor();
    void setCharacterPickerInteractor(std::shared_ptr<TWCharacterPickerInteractor> member);
    // A new set of style-picker objects on every call, loaded with the host's current character,
    // category and keep-kit flag.
    TWCharacterPickerPopoverObjects makeCharacterPickerPopoverObjects() const;

    const std::shared_ptr<TWContainerViewModelV2>& containerViewModel();
    void setContainerViewModel(std::shared_ptr<TWContainerViewModelV2> member);
    const std::shared_ptr<TWContainerViewInteractorV2>& containerViewInteractor();
    void setContainerViewInteractor(std::shared_ptr<TWContainerViewInteractorV2> member);
    const std::shared_ptr<TWRootEditorViewModel>& rootEditorViewModel();
    void setRootEditorViewModel(std::shared_ptr<TWRootEditorViewModel> member);
    // TWRootEditorViewInteractor::make subscribes to region selection but publishes nothing, so
    // through this interactor the root editor's model gets its first pair from a later event or a
    // call to update. The view factory reads the model without calling this getter.
    const std::shared_ptr<TWRootEditorViewInteractor>& rootEditorInteractor();
    void setRootEditorInteractor(std::shared_ptr<TWRootEditorViewInteractor> member);
    const std::shared_ptr<TWEmptyRegionViewModel>& emptyRegionViewModel();
    void setEmptyRegionViewModel(std::shared_ptr<TWEmptyRegionViewModel> member);
    const std::shared_ptr<TWEmptyRegionInteractor>& emptyRegionInteractor();
    void setEmptyRegionInteractor(std::shared_ptr<TWEmptyRegionInteractor> member);
    // The header copies the action out of this object while it is being built, so a replacement
    // set later reaches only headers built after it.
    const std::shared_ptr<TWButtonViewModel>& regenerateViewModel();
    void setRegenerateViewModel(std::shared_ptr<TWButtonViewModel> member);
    // The button keeps this object itself, so a change of its isOn value reaches buttons already
    // built, while a replacement of the object does not.
    const std::shared_ptr<TWGenericBooleanViewModel>& regenerateVisibilityViewModel();
    void setRegenerateVisibilityViewModel(std::shared_ptr<TWGenericBooleanViewModel> member);
    const std::shared_ptr<RegenerateVisibilityInteractor>& regenerateVisibilityInteractor();
    void setRegenerateVisibilityInteractor(std::shared_ptr<RegenerateVisibilityInteractor> member);

    // Asks the host to regenerate while the root lives.
    std::function<void()> requestRegenerate() const;
    // Whether the regenerate button shows: a current character that is not the pad player.
    std::function<bool()> regenerateIsAvailable() const;

    // The lazy members made so far, by name, in the order they were made.
    const std::vector<std::string_view>& madeMembers() const { return madeMembers_; }

private:
    // Shared path of the lazy getters: the field comes by reference so that it can be filled in
    // place, and makeMember supplies the object. Only the declaration stands here, so a getter
    // that uses it has to be defined where the template's body is visible.
    template <class T, class Make>
    const std::shared_ptr<T>& lazy(std::shared_ptr<T>& field, std::string_view name, Make&& makeMember);

    // Fields are destroyed in reverse order of declaration. Each interactor and observer stands
    // after the view model or dispatcher it is paired with, so the root lets go of it first, and
    // the data sources go last. Keep that order when adding a pair.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource_;
    std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
    std::shared_ptr<TWEditorAreaInteractor> editorAreaPickerViewInteractor_;
    std::shared_ptr<TWMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;
    std::shared_ptr<TWMessageDispatcher> factoryFactoryDispatcher_;
    std::shared_ptr<TWDatasourceValueDidChangeObserver> factoryFactoryObserver_;
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory_;
    std::shared_ptr<TWCharacterPickerViewModelV2> characterPickerViewModel_;
    std::shared_ptr<TWCharacterPickerInteractor> characterPickerInteractor_;
    std::shared_ptr<TWContainerViewModelV2> containerViewModel_;
    std::shared_ptr<TWContainerViewInteractorV2> containerViewInteractor_;
    std::shared_ptr<TWRootEditorViewModel> rootEditorViewModel_;
    std::shared_ptr<TWRootEditorViewInteractor> rootEditorInteractor_;
    std::shared_ptr<TWEmptyRegionViewModel> emptyRegionViewModel_;
    std::shared_ptr<TWEmptyRegionInteractor> emptyRegionInteractor_;
    std::shared_ptr<TWButtonViewModel> regenerateViewModel_;
    std::shared_ptr<TWGenericBooleanViewModel> regenerateVisibilityViewModel_;
    std::shared_ptr<RegenerateVisibilityInteractor> regenerateVisibilityInteractor_;
    // Holds views, not copies, of the names, so each name has to outlive the root, as a string
    // literal does.
    std::vector<std::string_view> madeMembers_;
};

} // namespace ZRTonewrightUI
