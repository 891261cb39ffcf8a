/*
 * Opens, resizes and closes the character picker's popover in a hosted view tree and inspects what
 * is presented. The popover view gets a builder for its content, which runs on opening and not
 * before, so each test can count the builds. The built content owns its own interactor and reads
 * the host afresh, and closing the popover releases it. The last test swaps the real style picker
 * for a small probe to see which presentation style the content receives.
 */
#include <gtest/gtest.h>

#include "StylePickerTestSupport.hpp"
#include "rx/MainRunLoop.hpp"
#include "shell/TWCharacterPickerPopoverView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
namespace catalogue = sample_host::SampleCatalogue;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Shows the presentation style its content is handed.
struct StyleProbe {
    // Turns the environment value into text, since the inspector can read a text node under the
    // "probe" identifier but not the environment itself.
    ui::View body(ui::Context& ctx) const {
        return ui::Text(std::string(vf::nameOf(ctx.environment<vf::PresentationStyleKey>()))).accessibilityIdentifier("probe");
    }
};

// Hosts the picker button with the real style picker behind it. The view is declared last and so
// destroyed first, before the fixture gives up the host and the counters.
struct PlayerPicker {
    explicit PlayerPicker(std::optional<ui::UserInterfaceSizeClass> sizeClass = ui::UserInterfaceSizeClass::regular) {
        // The main run loop is shared by the whole process, so work left by an earlier test is
        // thrown away here, and the destructor does the same for the next one.
        rx::MainRunLoop::main().discardAll();
        catalogue::install(*host);
        host->setCurrentCharacter(catalogue::character(catalogue::bigRoomKit));
        // The builder below captures copies of these shared pointers instead of the fixture
        // itself, so it stays valid on its own while the fixture reads the same counter and weak
        // pointer.
        auto builds = this->builds;
        auto datasource = host;
        auto lastObjects = this->lastObjects;
        auto picker = TWCharacterPickerPopoverView<TWStylePickerPopover>{
            TWCharacterPickerViewModelV2::make(), [builds, datasource, lastObjects] {
                ++*builds;
                auto objects = stylepicker_test::makeObjects(datasource);
                *lastObjects = objects.interactor;
                return stylepicker_test::makePopover(objects);
            }};
        view = std::make_unique<ui::ViewHost>(ui::View(std::move(picker)).environment<ui::HorizontalSizeClassKey>(sizeClass),
                                              ui::Size{800, 900});
    }
    ~PlayerPicker() { rx::MainRunLoop::main().discardAll(); }

    ui::NodePtr menu() const { return t::findByIdentifier(*view, "playerMenu"); }
    bool press() { return t::tap(*view, t::findByType<ui::Button>(t::findByType<TWCharacterPickerButtonView>(*view))); }
    // Finds the node that carries the popover modifier and goes from there to the content, which
    // gives the content of the current opening each time it is called.
    ui::NodePtr content() const { return t::popoverContent(t::find(view->root(), [](const ui::Node& node) {
        return node.modifier<ui::Popover>() != nullptr;
    })); }
    // Reads the open state from the menu node's identifier parameter, as the text "true" or
    // "false".
    std::optional<std::string> isOn() const { return t::identifierParameter(menu(), "isOn"); }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<int> builds = std::make_shared<int>(0);
    // The outer pointer is shared so that the builder can write to it; the inner one is weak so
    // that watching the interactor does not keep it alive after the popover closes.
    std::shared_ptr<std::weak_ptr<TWCharacterPickerPopoverInteractor>> lastObjects =
        std::make_shared<std::weak_ptr<TWCharacterPickerPopoverInteractor>>();
    std::unique_ptr<ui::ViewHost> view;
};

TEST(TWCharacterPickerPopoverView, APressOpensThePopoverAndAnotherLeavesItOpen) {
    PlayerPicker f;
    EXPECT_EQ(f.isOn(), "false");
    EXPECT_TRUE(f.view->presentations().empty());
    EXPECT_EQ(*f.builds, 0) << "nothing is built before the first opening";

    ASSERT_TRUE(f.press());
    ASSERT_EQ(f.view->presentations().size(), 1u);
    EXPECT_EQ(f.view->presentations()[0].kind, ui::PresentationKind::popover);
    EXPECT_EQ(f.isOn(), "true");
    EXPECT_EQ(*f.builds, 1);

    ASSERT_TRUE(f.press());
    EXPECT_EQ(f.view->presentations().size(), 1u) << "pressing again does not close it";
    EXPECT_EQ(f.isOn(), "true");
    // Still one build: a press while the popover is open keeps the existing content instead of
    // rebuilding it.
    EXPECT_EQ(*f.builds, 1);

    ASSERT_TRUE(t::dismissPopover(*f.view, f.menu()));
    EXPECT_TRUE(f.view->presentations().empty());
    EXPECT_EQ(f.isOn(), "false");
}

TEST(TWCharacterPickerPopoverView, TheStylePickerTakesItsOwnSizeInThePopover) {
    PlayerPicker f;
    ASSERT_TRUE(f.press());
    ASSERT_EQ(f.view->presentations().size(), 1u);
    const auto frame = f.view->presentations()[0].frame;
    EXPECT_DOUBLE_EQ(frame.size.width, 340);
    // The height follows the list: 122 + 168 + 252 = 542 for the drummers. Choosing the bass
    // category below shrinks the open popover, but no further than 420.
    EXPECT_DOUBLE_EQ(frame.size.height, 122 + 56 * 3 + 36 * 7) << "the drummer list: 3 genres, 7 characters";
    ASSERT_TRUE(t::pick(*f.view, t::findByType<ui::Picker>(f.content()), ui::AnyEquatable(std::string(catalogue::bassCategory))));
    EXPECT_DOUBLE_EQ(f.view->presentations()[0].frame.size.height, 420) << "a short list keeps the least height";
}

TEST(TWCharacterPickerPopoverView, EachOpeningStartsFromTheHostAndClosingReleasesItsObjects) {
    PlayerPicker f;
    ASSERT_TRUE(f.press());
    // Moves to the bass category first, so that the second opening has a choice to forget.
    ASSERT_TRUE(t::pick(*f.view, t::findByType<ui::Picker>(f.content()), ui::AnyEquatable(std::string(catalogue::bassCategory))));
    EXPECT_FALSE(f.lastObjects->expired());
    ASSERT_TRUE(t::dismissPopover(*f.view, f.menu()));
    EXPECT_TRUE(f.lastObjects->expired()) << "the objects live only as long as the content";

    // Changed while the popover is closed. The reopened picker can show "Drums" only if it was
    // built again from the host, with neither the old category nor the old objects carried over.
    f.host->setCharacterCategories({{catalogue::drummerCategory, "Drums"}});
    ASSERT_TRUE(f.press());
    EXPECT_EQ(*f.builds, 2);
    const auto picker = t::findByType<ui::Picker>(f.content());
    EXPECT_EQ(t::accessibilityElement(*f.view, picker)->properties.value, "Drums")
        << "the category chosen before is forgotten and the host's catalogue read again";
}

TEST(TWCharacterPickerPopoverView, HandsTheContentItsPresentationStyleBySizeClass) {
    // Compact gives the content the sheet style, while regular and a missing size class give
    // popover. Only the style handed to the content varies; the kind of presentation is a popover
    // in all three rows.
    const struct {
        std::optional<ui::UserInterfaceSizeClass> sizeClass;
        vf::PresentationStyle style;
    } rows[] = {
        {ui::UserInterfaceSizeClass::compact, vf::PresentationStyle::sheet},
        {ui::UserInterfaceSizeClass::regular, vf::PresentationStyle::popover},
        {std::nullopt, vf::PresentationStyle::popover},
    };
    for (const auto& r : rows) {
        auto model = TWCharacterPickerViewModelV2::make();
        ui::ViewHost view(ui::View(TWCharacterPickerPopoverView<StyleProbe>{model, [] { return StyleProbe{}; }})
                              .environment<ui::HorizontalSizeClassKey>(r.sizeClass),
                          {800, 600});
        ASSERT_TRUE(t::tap(view, t::findByType<ui::Button>(view.root())));
        ASSERT_EQ(view.presentations().size(), 1u);
        EXPECT_EQ(view.presentations()[0].kind, ui::PresentationKind::popover) << "always a popover";
        EXPECT_EQ(t::text(t::findByIdentifier(view.presentations()[0].content, "probe")), std::string(vf::nameOf(r.style)));
    }
}

} // namespace
