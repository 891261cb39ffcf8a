/*
 * Covers the bass editors' extra menu from its list of controller numbers up to the finished view.
 * The factory joins a target menu and an offset slider to two host parameters, and the same tests
 * run for both basses because only the parameter IDs differ. Menu positions count from zero while
 * host values count from the target's declared minimum, so much of the checking concerns that
 * conversion. Labels follow the current locale, which is why each test sets one before it builds
 * any items.
 */
#include <gtest/gtest.h>

#include "SynthTestSupport.hpp"
#include "base/Locale.hpp"
#include "core/TWParameterIDs.hpp"
#include "editors/synths/bass/TWCCTargetMenuItemsProvider.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_test;
namespace t = ui::testing;

// Restores the locale the suite runs in.
struct LocaleScope {
    // The old identifier is saved in the initializer, before the body replaces it. The locale is
    // shared by the entire process, so the destructor has to put it back, even when a failed
    // assertion leaves a test early.
    explicit LocaleScope(const std::string& identifier) : previous(base::currentLocaleIdentifier()) {
        base::setCurrentLocaleIdentifier(identifier);
    }
    ~LocaleScope() { base::setCurrentLocaleIdentifier(previous); }
    std::string previous;
};

TEST(TWCCTargetMenuItemsProvider, NamesEveryControllerNumberInOrderInTheLocalesDigits) {
    struct Case {
        const char* locale;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"en_US", "CC 0", "CC 127"},
        {"de_DE", "CC 0", "CC 127"},
        {"ar_EG", "CC \u0660", "CC \u0661\u0662\u0667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleScope locale(c.locale);
        // The items must be made after the locale is set, since the digits are written into the
        // labels at this point. In Egyptian Arabic the last label is spelled with the digits for
        // 1, 2 and 7.
        const auto items = makeCCTargetMenuItems();
        ASSERT_EQ(items.size(), 128U);
        EXPECT_EQ(items.front().label, c.first);
        EXPECT_EQ(items.back().label, c.last);
        for (const auto& item : items) {
            EXPECT_FALSE(item.shortLabel.has_value());
            EXPECT_EQ(item.hintcardIdentifier, "");
        }
    }
    const LocaleScope english("en_US");
    EXPECT_EQ(TWCCTargetMenuItemsProvider{}.items()[64].label, "CC 64") << "the position is the controller number";
}

struct Kind {
    const char* name;
    std::string target;
    std::string offset;
};

const Kind kinds[] = {
    {"step bass", std::string(TWParameterIDs::SynthStepBass::accentCCNr), std::string(TWParameterIDs::SynthStepBass::accentCCOffset)},
    {"pump bass", std::string(TWParameterIDs::SynthSubBass::pumpCCTarget), std::string(TWParameterIDs::SynthSubBass::pumpOffset)},
};

struct MoreMenuHost : HostedSynth {
    // The target always spans 128 values, matching the 128 menu items, and only its starting point
    // moves: a minimum of 1 gives 1 to 128. The call record is not cleared here, so a test that
    // compares calls must clear it first.
    explicit MoreMenuHost(const Kind& kind, std::int64_t targetMinimum = 0, std::int64_t target = 7) {
        host->declareInteger(kind.target, targetMinimum, targetMinimum + 127, target);
        host->declareInteger(kind.offset, -64, 64, -12);
        factory = TWSynthBassEditorFactoryMoreMenu::make(host, dispatcher, formatter, kind.target, kind.offset);
        refresh();
    }
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> factory;
};

TEST(TWSynthBassEditorFactoryMoreMenu, RegistersTheOffsetThenTheTargetAndReadsBothOnTheFirstRefresh) {
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const LocaleScope english("en_US");
        MoreMenuHost e(kind);
        const auto& f = *e.factory;
        // Registration order is part of the contract, and the addresses are compared to prove that
        // these very interactors were registered, offset first, and nothing else.
        EXPECT_EQ(e.dispatcher->order, (std::vector<const TWMessageReceiver*>{f.offsetInteractor().get(), f.ccTargetInteractor().get()}));
        EXPECT_EQ(f.ccTargetViewModel()->items.get().size(), 128U);
        EXPECT_EQ(f.ccTargetViewModel()->selectedIndex.get(), 7);
        EXPECT_EQ(f.ccTargetViewModel()->selectedItemLabel.get(), "CC 7");
        EXPECT_EQ(f.offsetViewModel()->value.get(), -12);
        EXPECT_EQ(f.offsetViewModel()->minValue, -64);
        const auto& bundle = f.moreMenuViewModels();
        // Both calls must return the same object, so a view can hold on to the bundle and still
        // share its models with the factory.
        EXPECT_EQ(&bundle, &f.moreMenuViewModels()) << "kept";
        EXPECT_EQ(bundle.ccTargetViewModel, f.ccTargetViewModel());
        EXPECT_EQ(bundle.ccTargetController, f.ccTargetInteractor());
        EXPECT_EQ(bundle.offsetViewModel, f.offsetViewModel());
    }
}

TEST(TWSynthBassEditorFactoryMoreMenu, CountsTheMenuFromTheTargetsDeclaredMinimum) {
    struct Case {
        std::int64_t minimum;
        std::int64_t hostValue;
        std::optional<std::int64_t> selected;
        const char* label;
        std::int64_t pick;
        const char* written;
    };
    // The index is the host value minus the minimum, and a pick adds it back: with a minimum of 1,
    // host value 65 selects item 64, and picking 64 writes 65. A host value outside the list, such
    // as 128 from 0 or 0 from 1, selects nothing, yet a later pick still writes a proper value.
    const Case cases[] = {
        {0, 64, 64, "CC 64", 64, "setValue(accentCCNr, 64)"},
        {1, 65, 64, "CC 64", 64, "setValue(accentCCNr, 65)"},
        {0, 128, std::nullopt, "", 1, "setValue(accentCCNr, 1)"},
        {1, 0, std::nullopt, "", 0, "setValue(accentCCNr, 1)"},
    };
    const LocaleScope english("en_US");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " / " + std::to_string(c.hostValue));
        // Only the first kind is used, because the expected calls spell out its target ID.
        MoreMenuHost e(kinds[0], c.minimum, c.hostValue);
        const auto& viewModel = e.factory->ccTargetViewModel();
        EXPECT_EQ(viewModel->selectedIndex.get(), c.selected);
        EXPECT_EQ(viewModel->selectedItemLabel.get(), c.label);
        e.host->clearCalls();
        e.factory->ccTargetInteractor()->select(c.pick);
        EXPECT_EQ(e.host->calls(), Calls{c.written});
    }
}

TEST(TWSynthBassDetailsMoreMenuView, ShowsTheTargetMenuAndTheOffsetUnderThePagesTitlesAndWritesBoth) {
    const LocaleScope english("en_US");
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        MoreMenuHost e(kind);
        const TWSynthBassDetailsMoreMenuView view(e.factory->moreMenuViewModels(), "Accent Settings", "Shift Start");
        EXPECT_EQ(view.title, "Accent Settings");
        ui::ViewHost window(ui::View(view), {370, 300});
        const auto menu = t::findByHelpIdentifier(window.root(), "BDE_162_CCTarget");
        const auto offset = t::findByHelpIdentifier(window.root(), "BDE_163_Offset");
        ASSERT_TRUE(menu && offset);
        EXPECT_TRUE(t::findByText(menu, "CC Target"));
        EXPECT_TRUE(t::findByText(offset, "Shift Start"));
        EXPECT_LT(menu->frame().origin.y, offset->frame().origin.y) << "the menu first";
        e.host->clearCalls();
        ASSERT_TRUE(t::pick(window, menu, ui::AnyEquatable(std::int64_t{64})));
        // A pick is a single write without an edit around it, whereas the offset step below is
        // wrapped in a start and an end.
        EXPECT_EQ(e.host->calls(), Calls{"setValue(" + kind.target + ", 64)"});
        window.update();
        // Nothing is copied into the model by hand here. The new label shows that the written
        // value came round again through the observer and dispatcher of the base fixture.
        EXPECT_EQ(e.factory->ccTargetViewModel()->selectedItemLabel.get(), "CC 64") << "back from the host";
        e.host->clearCalls();
        // The search begins at the offset row, so it can only find that row's scrubber. One step
        // takes -12 to -11.
        ASSERT_TRUE(t::increment(window, t::findByType<ZRVistaformControls::Scrubber<std::int64_t>>(offset)));
        EXPECT_EQ(e.host->calls(), (Calls{"startEditing", "setValue(" + kind.offset + ", -11)", "endEditing"}));
    }
}

} // namespace
