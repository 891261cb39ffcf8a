// Uses the library as a host would, without the sample host: finds its resources beside the
// library, looks a text up in them, dispatches an announcement and draws a system symbol.
//   consumer <expected resource directory> <expected German title of the main page>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Locale.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "render/Renderer.hpp"
#include "render/SystemSymbols.hpp"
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

    render::DisplayListBuilder builder({24, 24});
    builder.image({{0, 0}, {24, 24}}, render::SystemSymbols::standard().symbol("lock.fill"), true, ui::Color::white());
    const auto symbol = render::renderBitmap(builder.finish(), {2});
    if (!symbol || !symbol->inkBounds()) {
        std::fprintf(stderr, "the symbol lock.fill did not draw\n");
        ++failures;
    }

    if (failures == 0) std::printf("consumer: resources at %s, main page \"%s\"\n", resourcePath.c_str(), title.c_str());
    return failures == 0 ? 0 : 1;
}
