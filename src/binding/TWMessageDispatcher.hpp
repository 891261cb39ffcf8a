#pragma once
// Routing of the host's change announcements to weakly held receivers. Delivery is synchronous
// and in no particular order. A dispatch calls the receivers live when it starts, each once,
// holding them until called; receivers registered during a dispatch are not called by it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/WeakSet.hpp"
#include "binding/TWMessageReceiver.hpp"

namespace ZRTonewrightUI {

class TWMessageDispatchable {
public:
    virtual ~TWMessageDispatchable() = default;
    virtual void dispatchValueDidChange(const std::string& parameterID) = 0;
    virtual void dispatchAllValuesDidChange() = 0;
};

class TWMessageDispatcherRegistration {
public:
    virtual ~TWMessageDispatcherRegistration() = default;
    virtual void register_(const std::shared_ptr<TWMessageReceiver>& receiver) = 0;
};

class TWMessageDispatcherDeregistration {
public:
    virtual ~TWMessageDispatcherDeregistration() = default;
    virtual void deregister(const std::shared_ptr<TWMessageReceiver>& receiver) = 0;
};

class TWMessageDispatcher : public TWMessageDispatchable,
                            public TWMessageDispatcherDeregistration,
                            public TWMessageDispatcherRegistration {};

using TWReceiverSet = base::WeakSet<TWMessageReceiver>;

struct TWMessageReceiverMap {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Sets are created on first registration for an identifier and never removed.
    std::unordered_map<std::string, TWReceiverSet, Hash, std::equal_to<>> map;
};

class TWProductionMessageDispatcher : public TWMessageDispatcher {
public:
    TWProductionMessageDispatcher() = default;

    virtual const TWMessageReceiverMap& map() const { return map_; }
    virtual void setMap(TWMessageReceiverMap map) { map_ = std::move(map); }
    virtual void modifyMap(const std::function<void(TWMessageReceiverMap&)>& change) { change(map_); }
    virtual const TWReceiverSet& receivers() const { return receivers_; }
    virtual void setReceivers(TWReceiverSet receivers) { receivers_ = std::move(receivers); }
    virtual void modifyReceivers(const std::function<void(TWReceiverSet&)>& change) { change(receivers_); }

    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override;
    void deregister(const std::shared_ptr<TWMessageReceiver>& receiver) override;
    void dispatchValueDidChange(const std::string& parameterID) override;
    void dispatchAllValuesDidChange() override;

private:
    TWMessageReceiverMap map_;
    TWReceiverSet receivers_;
};

// Passes only all-values messages.
class TWRegionSelectionMessageDispatcher final : public TWMessageDispatcher {
public:
    TWRegionSelectionMessageDispatcher() = default;

    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override { receivers_.insert(receiver); }
    void deregister(const std::shared_ptr<TWMessageReceiver>& receiver) override { receivers_.remove(receiver); }
    void dispatchValueDidChange(const std::string&) override {}
    void dispatchAllValuesDidChange() override;

    const TWReceiverSet& receivers() const { return receivers_; }

private:
    TWReceiverSet receivers_;
};

} // namespace ZRTonewrightUI
