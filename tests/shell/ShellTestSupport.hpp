#pragma once
// The sample host as the shell's tests drive it, and a counter of an object's change notices.

#include <memory>
#include <string>
#include <vector>

#include "host/SampleHost.hpp"
#include "rx/Published.hpp"

namespace shell_test {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;

// Counts the change notices an observable object sends while the counter lives.
class ChangeCounter {
public:
    explicit ChangeCounter(const rx::ObservableObject& object)
        : count_(std::make_shared<int>(0)),
          subscription_(object.objectDidChange().sink([count = count_] { ++*count; })) {}
    int count() const { return *count_; }

private:
    std::shared_ptr<int> count_;
    rx::AnyCancellable subscription_;
};

inline CharacterType kind(int raw) { return static_cast<CharacterType>(raw); }

} // namespace shell_test
