#include "texts/TWFrameworkBundle.hpp"

namespace ZRTonewrightUI {

namespace {

// Marks the module that holds the library; nothing else uses it.
struct MySecretClass {
    static const char anchor;
};
const char MySecretClass::anchor = 0;

constexpr const char* resourceDirectoryName = "ZRTonewrightUI.resources";

} // namespace

base::Bundle local() {
    // Nothing else is searched: without the directory the bundle has no tables, and every text
    // shows its English default.
    auto moduleDirectory = base::Bundle::moduleDirectory(&MySecretClass::anchor);
    return base::Bundle(moduleDirectory.value_or(std::filesystem::path()) / resourceDirectoryName);
}

base::Bundle frameworkBundle() { return local(); }

} // namespace ZRTonewrightUI
