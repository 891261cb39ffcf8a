// Uses the library as a host would, without the sample host: finds its resources beside the
// library, looks a text up in them and dispatches an announcement.
//   consumer <expected resource directory> <expected German title of the main page>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Locale.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "texts/LocStringsEditorPicker.hpp"
#include "texts/TWFrameworkBundle.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: consumer <resource directory> <German main page title>\n");
        return 2;
    }
    int failures = 0;

    std::error_code error;
    auto expectedDirectory = std::filesystem::canonical(argv[1], error);
    auto resourcePath = ZRTonewrightUI::local().resourcePath();
    if (error || std::filesystem::canonical(resourcePath, error) != expectedDirectory || error) {
        std::fprintf(stderr, "resources: %s, expected %s\n", resourcePath.c_str(), argv[1]);
        ++failures;
    }

    base::setPreferredLanguages({"de"});
    const std::string expectedTitle = argv[2];
    const auto& title = ZRTonewrightUI::LocStrings::EditorPicker::mainEditor();
    if (title != expectedTitle) {
        std::fprintf(stderr, "main page title: \"%s\", expected \"%s\"\n", title.c_str(), expectedTitle.c_str());
        ++failures;
    }

    auto dispatcher = std::make_shared<ZRTonewrightUI::TWProductionMessageDispatcher>();
    dispatcher->dispatchAllValuesDidChange();

    if (failures == 0) std::printf("consumer: resources at %s, main page \"%s\"\n", resourcePath.c_str(), title.c_str());
    return failures == 0 ? 0 : 1;
}
