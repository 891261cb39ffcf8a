/*
 * Checks two bindings that carry data one way, into a view model property. The first reads a typed
 * host parameter on each message and writes a fallback when the value is absent or does not
 * convert. The second ignores the host's values and writes what a provider function returns. Both
 * wait for a message before the first write, and setUp supplies the all-values one.
 */
#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWLabelViewModels.hpp"
#include "binding/TWToggleViewModels.hpp"

namespace {

using namespace binding_test;

const std::string kLock = "Common.swingLock";

TEST(TWGenericValueUpdateInteractor, ALockGlyphShowsOnlyWhileTheLockReadsTrue) {
    HostedBinding f;
    auto label = TWLockGlyphLabelViewModel::make("Swing");
    // The last argument is the fallback, written whenever the parameter cannot be read as a bool.
    auto interactor = f.registered(TWGenericValueUpdateInteractor<TWLockGlyphLabelViewModel, bool>::make(
        f.host, label, &TWLockGlyphLabelViewModel::showLockGlyph, kLock, false));
    f.host->store(kLock, true);
    EXPECT_FALSE(label->showLockGlyph.get());
    EXPECT_EQ(f.host->valueReads(), 0u);
    f.setUp();
    EXPECT_TRUE(label->showLockGlyph.get());

    struct Step {
        std::optional<base::AnyValue> stored;
        bool shows;
    };
    // The steps run in order on one label, and each expected state differs from the one before. A
    // binding that kept its last state would therefore fail: the string after true must give
    // false, and so must 0.5 after 1.
    for (const Step& step : {Step{std::nullopt, false}, Step{base::AnyValue(true), true},
                             Step{base::AnyValue("locked"), false}, Step{base::AnyValue(1), true},
                             Step{base::AnyValue(0.5), false}}) {
        if (step.stored) {
            f.host->change(kLock, *step.stored);
        } else {
            f.host->erase(kLock);
            f.host->announce(kLock);
        }
        EXPECT_EQ(label->showLockGlyph.get(), step.shows);
    }
    EXPECT_EQ(label->label, "Swing");
}

// The initial values differ from the fallbacks 7 and "none", so the first write is visible.
// Setting count notifies the object's observers; plainText is an ordinary member and notifies
// nobody.
struct Flags : rx::ObservableObject {
    rx::Published<std::int64_t> count{this, -1};
    std::string plainText = "unset";
};

TEST(TWGenericValueUpdateInteractor, WritesEveryMessageAndPlainPropertiesToo) {
    HostedBinding f;
    auto flags = std::make_shared<Flags>();
    auto count = f.registered(
        TWGenericValueUpdateInteractor<Flags, std::int64_t>::make(f.host, flags, &Flags::count, "n", 7));
    auto text = f.registered(
        TWGenericValueUpdateInteractor<Flags, std::string>::make(f.host, flags, &Flags::plainText, "s", "none"));
    int notifications = 0;
    auto token = flags->objectDidChange().sink([&] { ++notifications; });
    f.setUp();
    EXPECT_EQ(flags->count.get(), 7);
    EXPECT_EQ(flags->plainText, "none");
    f.host->change("n", 3);
    f.host->change("n", 3);
    f.host->change("s", "hello");
    EXPECT_EQ(flags->count.get(), 3);
    EXPECT_EQ(flags->plainText, "hello");
    // One for the fallback 7 at set-up and two for the equal values 3 and 3, so a repeated value
    // is not filtered out. The text writes add nothing.
    EXPECT_EQ(notifications, 3); // the published property, on every message
}

TEST(TWGenericUpdateProviderInteractor, IsCalledOncePerMessage) {
    HostedBinding f;
    auto visible = TWGenericBooleanViewModel::make();
    int calls = 0;
    // Odd calls return true and even calls false, so the shown value also tells which call
    // produced it.
    auto byParameter = f.registered(TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>::make(
        visible, &TWGenericBooleanViewModel::isOn, [&] { return ++calls % 2 == 1; }, {"a", "b"}));
    f.setUp();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(visible->isOn.get());
    // The announced 1 is not what gets written: the message merely triggers call 2, whose result
    // is false.
    f.host->change("b", 1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(visible->isOn.get());
    f.host->change("unrelated", 1);
    EXPECT_EQ(calls, 2);
}

TEST(TWGenericUpdateProviderInteractor, WithoutIdentifiersOnlyAllValuesMessagesReachIt) {
    HostedBinding f;
    auto label = TWGenericLabelViewModel::make("before");
    int calls = 0;
    auto interactor = f.registered(TWGenericUpdateProviderInteractor<std::string, TWGenericLabelViewModel>::make(
        label, &TWGenericLabelViewModel::label, [&] { return "call " + std::to_string(++calls); }));
    // With no identifiers given, this message is not routed to the interactor, so the label keeps
    // its first text.
    f.host->change("a", 1);
    EXPECT_EQ(label->label.get(), "before");
    f.setUp();
    f.setUp();
    EXPECT_EQ(label->label.get(), "call 2");
}

} // namespace
