#pragma once

#include <set>
#include <string>

namespace ZRTonewrightUI {

using TWParameterIDSet = std::set<std::string, std::less<>>;

// Everything that reacts to parameter changes. Dispatchers hold receivers weakly, so only
// objects owned by a std::shared_ptr can be registered.
class TWMessageReceiver {
public:
    virtual ~TWMessageReceiver() = default;
    // Read once by a dispatcher at registration (and again at deregistration).
    virtual const TWParameterIDSet& supportedValueDidChangeParameterIDs() const = 0;
    virtual void valueDidChange(const std::string& parameterID) = 0;
    virtual void allValuesDidChange() = 0;
};

// Stands in where a receiver is required but nothing must react.
class TWMessageReceiverNullObject : public TWMessageReceiver {
public:
    TWMessageReceiverNullObject() = default;
    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return supportedValueDidChangeParameterIDs_; }
    void valueDidChange(const std::string&) override {}
    void allValuesDidChange() override {}

private:
    TWParameterIDSet supportedValueDidChangeParameterIDs_;
};

} // namespace ZRTonewrightUI
