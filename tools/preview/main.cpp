// Draws every preview subject to PNG and SVG in one folder (build/preview, or the folder given)
// and prints the path of each picture written.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "preview/pages/Picture.hpp"

int main(int argc, char** argv) {
    // An argument that starts with a dash is an option this program does not have, not a folder.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        const bool help = argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
        (help ? std::cout : std::cerr) << "usage: preview [output folder]\n";
        return help ? 0 : 2;
    }
    const std::filesystem::path folder = argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path("build/preview");
    int failures = 0;
    for (const auto& subject : preview::subjects()) {
        for (const auto& picture : preview::draw(subject)) {
            const auto written = preview::write(picture, folder);
            if (!written) {
                std::cerr << "preview: could not write " << (folder / picture.name).string() << ".png/.svg\n";
                ++failures;
                continue;
            }
            std::cout << written->png.string() << '\n' << written->svg.string() << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}
