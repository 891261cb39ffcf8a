#pragma once
// What the editor shell needs of the host besides its data: the page shown and the pages each
// player kind has.

#include <vector>

#include "core/CharacterType.hpp"
#include "rx/Publisher.hpp"
#include "shell/TWEditorPage.hpp"

namespace ZRTonewrightUI {

using ZRTonewrightCore::CharacterType;

class TonewrightUIStateDataSource {
public:
    virtual ~TonewrightUIStateDataSource() = default;
    virtual TWEditorPage currentEditorPage() const = 0;
    virtual rx::AnyPublisher<TWEditorPage> editorPagePublisher() const = 0;
    virtual void setCurrentEditorPage(TWEditorPage page) = 0;
};

class TWUIStateConfigurationProvider {
public:
    virtual ~TWUIStateConfigurationProvider() = default;
    virtual bool showGenericPage() const = 0;
    virtual std::vector<TWEditorPage> stateConfiguration(CharacterType characterType) const = 0;
};

} // namespace ZRTonewrightUI
