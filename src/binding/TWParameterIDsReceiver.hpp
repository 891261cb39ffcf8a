#pragma once
// The identifier set a receiver stores at creation. A dispatcher reads it once, at registration, so
// a receiver whose set may be replaced or changed in place lets its creator do so only before that.
// Receivers have identity: they are held by std::shared_ptr and never copied.

#include <functional>
#include <utility>

#include "binding/TWMessageReceiver.hpp"

namespace ZRTonewrightUI {

class TWParameterIDsReceiver : public TWMessageReceiver {
public:
    TWParameterIDsReceiver(const TWParameterIDsReceiver&) = delete;
    TWParameterIDsReceiver& operator=(const TWParameterIDsReceiver&) = delete;

    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override {
        return supportedValueDidChangeParameterIDs_;
    }

protected:
    explicit TWParameterIDsReceiver(TWParameterIDSet parameterIDs)
        : supportedValueDidChangeParameterIDs_(std::move(parameterIDs)) {}

    TWParameterIDSet& storedParameterIDs() { return supportedValueDidChangeParameterIDs_; }

private:
    TWParameterIDSet supportedValueDidChangeParameterIDs_;
};

class TWWritableParameterIDsReceiver : public TWParameterIDsReceiver {
public:
    virtual void setSupportedValueDidChangeParameterIDs(TWParameterIDSet parameterIDs) {
        storedParameterIDs() = std::move(parameterIDs);
    }
    virtual void modifySupportedValueDidChangeParameterIDs(const std::function<void(TWParameterIDSet&)>& change) {
        change(storedParameterIDs());
    }

protected:
    using TWParameterIDsReceiver::TWParameterIDsReceiver;
};

} // namespace ZRTonewrightUI
