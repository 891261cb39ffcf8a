// The synth modulated pad's envelope page over a host's envelope: at the widest class (side panel
// beside), at large and at medium (below, in a window tall enough for both), and its settings
// popover open.
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "host/SampleHost.hpp"
#include "preview/pages/Subject.hpp"
#include "ui/Interaction.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Property = ZRTonewrightCore::TWParameterProperty;

struct EnvelopeHost {
    EnvelopeHost() {
        const auto integer = [this](const std::string& id, std::int64_t lo, std::int64_t hi, std::int64_t value) {
            host->declareParameter(id, {Property::Integer{lo, hi, lo}}, {double(lo), double(hi), std::nullopt, std::nullopt});
            host->store(id, value);
        };
        integer("SynthModulatedPad.envAttack", 0, 100, 25);
        integer("SynthModulatedPad.envAttackCurve", -100, 100, -40);
        integer("SynthModulatedPad.envHold", 0, 100, 30);
        integer("SynthModulatedPad.envDecay", 0, 100, 60);
        integer("SynthModulatedPad.envDecayCurve", -100, 100, 50);
        host->declareParameter("SynthModulatedPad.envPhase", {Property::Real{-50, 50, -50, -50}}, {-50, 50, std::nullopt, std::nullopt});
        host->store("SynthModulatedPad.envPhase", 12.0);
        integer("SynthModulatedPad.autoAlignPhase", 0, 1, 1);
        host->store("SynthModulatedPad.invertShape", true);
        integer("SynthModulatedPad.envLengthType", 0, 3, 3);
        integer("SynthKeysCommon.envTarget", 0, 127, 74);
        integer("SynthKeysCommon.envOffset", -64, 64, 8);
        host->declareParameter("SynthCommon.variation", {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
        host->store("SynthCommon.variation", std::int64_t{2});
        host->store("SynthCommon.accentsFromChords", false);
        base::AnyValue::List variations;
        for (const char* lane : {"x...x...x...x...", "x.......x.x.....", "x.x.x.x.x.x.x.x.", "x..............."})
            variations.emplace_back(base::AnyValue::List{std::string(lane)});
        host->setCharacterValues(base::AnyValue::Dictionary{{"SynthCommon.variationPatterns", base::AnyValue(std::move(variations))}});
        factory = std::make_shared<TWSynthEditorFactoryEnvelope>(host, dispatcher, formatter);
        dispatcher->dispatchAllValuesDidChange();
    }
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::shared_ptr<TWSynthEditorFactoryEnvelope> factory;
};

std::shared_ptr<EnvelopeHost> envelopeHost() {
    static const auto shared = std::make_shared<EnvelopeHost>();
    return shared;
}

ui::View envelopePage() {
    return ui::View(ui::GeometryReader([](const ui::GeometryProxy& proxy) {
               return TWSynthEditorViewFactoryEnvelope{envelopeHost()->factory}
                   .makeView()
                   .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

ui::NodePtr firstNode(const ui::NodePtr& node, const std::function<bool(const ui::Node&)>& matches) {
    if (!node) return nullptr;
    if (matches(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstNode(child, matches)) return found;
    }
    return nullptr;
}

void openMoreMenu(ui::ViewHost& host) {
    const auto more = firstNode(host.root(), [](const ui::Node& node) { return node.accessibility().identifier == "moreMenu"; });
    if (auto button = firstNode(more, [](const ui::Node& node) { return node.as<ui::Button>() != nullptr; })) ui::tap(host, button);
}

} // namespace

std::vector<Subject> modulatedPadSubjects() {
    return {
        {.name = "modulated-pad-envelope-page",
         .makeView = envelopePage,
         .sizes = {{"xlarge", {1100, 320}}, {"large", {900, 540}}, {"medium", {700, 540}}},
         .truncatedTexts = {}},
        {.name = "modulated-pad-envelope-settings", .makeView = envelopePage, .sizes = {{"", {1100, 480}}}, .truncatedTexts = {}, .prepare = openMoreMenu},
    };
}

} // namespace preview
