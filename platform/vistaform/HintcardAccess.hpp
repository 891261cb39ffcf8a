#pragma once
// The host's handle to its contextual help. The library never looks inside it: it is kept as
// the host passed it and carried down the view tree, where the host's help system finds it next
// to the help identifiers of the views.

#include <memory>
#include <utility>

namespace ZRVistaformControls {

class HintcardAccess {
public:
    // No contextual help.
    HintcardAccess() = default;
    explicit HintcardAccess(std::shared_ptr<const void> hostContext) : hostContext_(std::move(hostContext)) {}

    const std::shared_ptr<const void>& hostContext() const { return hostContext_; }

    // The same handle, not an equal one.
    friend bool operator==(const HintcardAccess& lhs, const HintcardAccess& rhs) {
        return lhs.hostContext_ == rhs.hostContext_;
    }

private:
    std::shared_ptr<const void> hostContext_;
};

} // namespace ZRVistaformControls
