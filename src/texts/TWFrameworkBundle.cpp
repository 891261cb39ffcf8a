#include "texts/TWFrameworkBundle.hpp"

#include <system_error>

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
    std::error_code error;
    auto moduleDirectory = base::Bundle::moduleDirectory(&MySecretClass::anchor);
    if (moduleDirectory) {
        auto beside = *moduleDirectory / resourceDirectoryName;
        if (std::filesystem::is_directory(beside, error)) return base::Bundle(beside);
    }
#ifdef TW_SOURCE_RESOURCES_DIR
    std::filesystem::path source(TW_SOURCE_RESOURCES_DIR);
    if (std::filesystem::is_directory(source, error)) return base::Bundle(source);
#endif
    // A bundle without tables: every text shows its English default.
    return base::Bundle(moduleDirectory.value_or(std::filesystem::path()) / resourceDirectoryName);
}

base::Bundle frameworkBundle() { return local(); }

} // namespace ZRTonewrightUI
