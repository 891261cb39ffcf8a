/*
 * Files each receiver twice, under its parameter identifiers and in a set of all receivers, and
 * delivers messages from the matching one. Registering and deregistering must therefore change
 * both.
 */
#include "binding/TWMessageDispatcher.hpp"

namespace ZRTonewrightUI {

namespace {
void deliverAllValuesDidChange(const TWReceiverSet& receivers) {
    // The snapshot keeps every receiver alive until it has been called.
    for (const auto& receiver : receivers.allObjects()) receiver->allValuesDidChange();
}
} // namespace

void TWProductionMessageDispatcher::register_(const std::shared_ptr<TWMessageReceiver>& receiver) {
    if (!receiver) return;
    modifyMap([&](TWMessageReceiverMap& receiverMap) {
        // A receiver without identifiers gets no entry here and is reached by all-values messages
        // alone.
        for (const auto& parameterID : receiver->supportedValueDidChangeParameterIDs()) {
            receiverMap.map[parameterID].insert(receiver);
        }
    });
    modifyReceivers([&](TWReceiverSet& all) { all.insert(receiver); });
}

void TWProductionMessageDispatcher::deregister(const std::shared_ptr<TWMessageReceiver>& receiver) {
    if (!receiver) return;
    modifyMap([&](TWMessageReceiverMap& receiverMap) {
        // The identifiers are asked for again, so they must be the same as at registration; an
        // entry under a dropped identifier would stay behind.
        for (const auto& parameterID : receiver->supportedValueDidChangeParameterIDs()) {
            auto found = receiverMap.map.find(parameterID);
            if (found != receiverMap.map.end()) found->second.remove(receiver);
        }
    });
    modifyReceivers([&](TWReceiverSet& all) { all.remove(receiver); });
}

void TWProductionMessageDispatcher::dispatchValueDidChange(const std::string& parameterID) {
    const auto& receiverMap = map().map;
    auto found = receiverMap.find(parameterID);
    // find adds no entry for an identifier nobody registered, as operator[] would.
    if (found == receiverMap.end()) return;
    for (const auto& receiver : found->second.allObjects()) receiver->valueDidChange(parameterID);
}

void TWProductionMessageDispatcher::dispatchAllValuesDidChange() { deliverAllValuesDidChange(receivers()); }

void TWRegionSelectionMessageDispatcher::dispatchAllValuesDidChange() { deliverAllValuesDidChange(receivers_); }

} // namespace ZRTonewrightUI
