#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

class CounterModel : public rx::ObservableObject {
public:
    rx::Published<int> count{this, 0};
};

// Shows a state counter and a button that increments it.
struct Counter {
    std::string identifier;
    ui::View body(ui::Context& ctx) const {
        auto clicks = ctx.state<int>("clicks", 0);
        return ui::VStack({ui::Text("clicks " + std::to_string(clicks.get())),
                           ui::Button("More", [clicks] { clicks.set(clicks.get() + 1); }).accessibilityIdentifier(identifier)});
    }
};

struct ObservingLabel {
    std::shared_ptr<CounterModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        return ui::Text("count " + std::to_string(model->count.get()));
    }
};

TEST(ViewHostState, SurvivesReResolutionWhileIdentityHolds) {
    ui::ViewHost host(Counter{"more"}, {400, 300});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
    EXPECT_TRUE(t::findByText(host, "clicks 2"));

    host.setRoot(Counter{"more"});
    EXPECT_TRUE(t::findByText(host, "clicks 2"));
}

TEST(ViewHostState, StartsOverWhenTheExplicitIdChanges) {
    ui::ViewHost host(ui::View(Counter{"more"}).id(1), {400, 300});
    t::tap(host, t::findByIdentifier(host, "more"));
    EXPECT_TRUE(t::findByText(host, "clicks 1"));

    host.setRoot(ui::View(Counter{"more"}).id(2));
    EXPECT_TRUE(t::findByText(host, "clicks 0"));
}

TEST(ViewHostObservation, ReResolvesOnUpdateAfterTheObjectChanges) {
    auto model = std::make_shared<CounterModel>();
    ui::ViewHost host(ui::VStack({ObservingLabel{model}, ui::Text("static")}), {400, 300});
    model->count.set(5);
    EXPECT_TRUE(t::findByText(host, "count 0"));
    EXPECT_TRUE(host.needsUpdate());
    host.update();
    EXPECT_TRUE(t::findByText(host, "count 5"));
}

} // namespace
