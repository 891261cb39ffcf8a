// The editor header's left column: the player picker of each player picture with its title and
// name above the regenerate button, the button hidden as for the pad player, and a column too
// short for its picture.
#include "binding/TWToggleViewModels.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterPickerAndRegenerateButtonView.hpp"
#include "shell/TWCharacterPickerButtonView.hpp"
#include "shell/TWRegenerateButtonView.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Image = TWCharacterPickerImageV2;

// A cell adds 8 of padding above and below this height, so 250 becomes the 266 that the window
// size in shellHeaderSubjects counts for each row; change both together.
constexpr double columnHeight = 250;

// Each call makes its own view model, so the cells of the sheet share no picture or text, and both
// buttons get actions that do nothing. The width is left open while the height is fixed. Padding
// comes before the background so that the colour also covers the margin around the column.
ui::View header(Image image, const std::string& title, const std::string& name, bool regenerateShown,
                double height = columnHeight) {
    auto model = TWCharacterPickerViewModelV2::make();
    model->image.set(image);
    model->label.set(title);
    model->subLabel.set(name);
    return ui::View(TWCharacterPickerAndRegenerateButtonView(TWCharacterPickerButtonView(model, [] {}),
                                                             TWRegenerateButtonView(TWGenericBooleanViewModel::make(regenerateShown), [] {})))
        .frame(std::nullopt, height)
        .padding(8)
        .background(TWColors::editorContainerBackground());
}

// Eleven cells in rows of six give one full row and one of five. The last cell is 132 high, 148
// with its padding, and sits vertically centred in a row that its neighbours make 266 high.
ui::View headers() {
    return sheet({
                     header(Image::acousticDrummer, "Songwriter", "Kyle", true),
                     header(Image::electronicDrummer, "Hip Hop", "Maurice", true),
                     header(Image::percussionDrummer, "Latin", "Isabela", true),
                     header(Image::bassPlayer, "Funk", "Darnell", true),
                     header(Image::uprightBassPlayer, "Jazz", "Elliott", true),
                     header(Image::keyboardPlayer, "Ballad", "Noelle", true),
                     header(Image::padPlayer, "Ambient", "Aurora", false),
                     header(Image::synthStepBass, "Techno", "Kai", true),
                     header(Image::synthSubBass, "Trap", "Ronin", true),
                     header(Image::none, "", "", true),
                     header(Image::acousticDrummer, "Short Column", "Picture Hidden", true, 132),
                 },
                 6, 12);
}

} // namespace

std::vector<Subject> shellHeaderSubjects() {
    // Six columns and two rows plus the sheet's padding of 12 on each side: 888 by 556.
    return {{.name = "shell-header", .makeView = headers, .sizes = {{"", {6 * 144 + 24, 2 * 266 + 24}}}, .truncatedTexts = {}}};
}

} // namespace preview
