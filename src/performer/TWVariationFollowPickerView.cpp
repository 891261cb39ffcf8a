/*
 * Builds the follow picker button and ties a popover to it. FollowPickerView::body reads two size
 * classes and packs the label, the content, the follow line and the popover into closures;
 * FollowPickerInternalView observes the view models and lays those parts out as one button. The
 * one shared model written here is selectionState: a click turns it on, and the popover's binding
 * reads it and writes it back. The two free functions turn the glyph and the follow string into
 * the accessibility value and the coloured text runs.
 */
#include "performer/TWVariationFollowPickerView.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "performer/TWVariationFollowPickerPopoverView.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "performer/TWVariationPickerView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsVariations.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI::TWVariation {

namespace vf = ZRVistaformControls;

namespace {

// A missing and an empty follow string both count as no text, so the button keeps its 8 points of
// bottom padding in either case.
bool hasFollowText(const FollowLabelViewModel& model) {
    const auto& followString = model.followString.get();
    return followString && !followString->empty();
}

// The grid of the selected variation, or one lane of empty steps under the manual-pattern text.
struct FollowPickerContentMainView {
    std::shared_ptr<PatternViewModel> patternViewModel;
    std::shared_ptr<FollowLabelViewModel> followViewModel;
    std::vector<std::string> emptyPatternPlaceholder;

    // patternText decides the form: while it is null the real grid is shown, otherwise its text
    // lies over the placeholder.
    ui::View body(ui::Context& ctx) const {
        ctx.observe(followViewModel);
        const auto& patternText = followViewModel->patternText.get();
        if (!patternText) return PickerButtonPatternView{patternViewModel};
        // The placeholder gets a model of its own; writing the empty lane into patternViewModel
        // would wipe the variation's pattern, which must be there again when patternText goes back
        // to null.
        auto placeholder = PatternViewModel::make();
        placeholder->variationPattern.set(emptyPatternPlaceholder);
        return ui::ZStack(ui::Alignment::leading(),
                          {PickerButtonPatternView{placeholder},
                           font(ui::Text(*patternText), TWFont::label1).foregroundColor(TWColors::yellow())});
    }
};

struct FollowPickerContentFollowTextView {
    std::shared_ptr<FollowLabelViewModel> followViewModel;

    // A null string gives no view at all. Any other string stays on one line and is cut at its
    // end, so a long track name cannot make the button taller.
    ui::View body(ui::Context& ctx) const {
        ctx.observe(followViewModel);
        const auto& followString = followViewModel->followString.get();
        if (!followString) return ui::EmptyView();
        return font(ui::Text::attributed(followLineRuns(*followString)), TWFont::label2)
            .foregroundColor(TWColors::yellow())
            .padding(ui::Edges::bottom, 0)
            .truncationMode(ui::TruncationMode::tail)
            .lineLimit(1);
    }
};

struct FollowPickerInternalView {
    std::shared_ptr<TWGenericBooleanViewModel> selectionState;
    std::shared_ptr<LabelGlyphViewModel> labelViewModel;
    std::shared_ptr<FollowLabelViewModel> followViewModel;
    std::function<ui::View()> labelView;
    std::function<ui::View()> contentView;
    std::function<ui::View()> followView;
    std::function<ui::View()> popoverView;

    // Observes all three models because padding, follow line and popover state are worked out anew
    // on each pass.
    ui::View body(ui::Context& ctx) const {
        ctx.observe(selectionState);
        ctx.observe(labelViewModel);
        ctx.observe(followViewModel);
        auto isFocused = ctx.state<bool>("isFocused", false);
        auto cachedValue = ctx.state<std::string>("cachedAccessibilityValueText", std::string());
        // The follow line takes the place of the bottom padding: 0 with text, 8 without. The same
        // number is taken off again outside the button, so both uses must stay equal.
        const double bottom = hasFollowText(*followViewModel) ? 0 : 8;

        // The closures below hold the models weakly, so a button or popover callback that outlives
        // its model does nothing instead of keeping it alive.
        std::weak_ptr<TWGenericBooleanViewModel> weakSelection = selectionState;
        // Without a follow string there is no follow line, nor its padding: the button ends at the grid.
        const auto label = labelView, content = contentView;
        const auto follow = followViewModel->followString.get() ? followView : std::function<ui::View()>();
        auto button = TWVariationPickerButtonView{
            [label, content, follow, bottom] {
                return ui::View(TWVariationPickerButtonContentView{label, content, follow})
                    .padding(ui::Edges::horizontal, 8)
                    .padding(ui::Edges::top, 8)
                    .padding(ui::Edges::bottom, bottom);
            },
            [weakSelection] {
                if (auto selection = weakSelection.lock()) selection->isOn.set(true);
            }};
        // Once the model is gone this reads false. A dismissal by the user comes back through the
        // setter, which keeps selectionState in step with what is on screen.
        ui::Binding<bool> isPresented(
            [weakSelection] {
                const auto selection = weakSelection.lock();
                return selection && selection->isOn.get();
            },
            [weakSelection](bool isOn) {
                if (auto selection = weakSelection.lock()) selection->isOn.set(isOn);
            });
        // Read when it runs: the value is refreshed on appearance and focus changes only.
        std::weak_ptr<LabelGlyphViewModel> weakLabel = labelViewModel;
        std::weak_ptr<FollowLabelViewModel> weakFollow = followViewModel;
        // If either model is gone, the last cached value stays.
        auto refreshValue = [weakLabel, weakFollow, cachedValue] {
            const auto labelModel = weakLabel.lock();
            const auto followModel = weakFollow.lock();
            if (!labelModel || !followModel) return;
            cachedValue.set(followPickerAccessibilityValue(labelModel->glyph.get(), followModel->followString.get()));
        };
        // The negative paddings cancel the 8, 8 and bottom paddings inside the button: its content
        // keeps its inset while the surrounding layout sees no extra size. Change one set only
        // together with the other.
        return ui::View(std::move(button))
            .padding(ui::Edges::horizontal, -8)
            .padding(ui::Edges::top, -8)
            .padding(ui::Edges::bottom, -bottom)
            .popover(isPresented, ui::PopoverOptions{std::nullopt, false}, popoverView)
            .onAppear(refreshValue)
            .onChange<bool>(isFocused.get(), [refreshValue](const bool&) { refreshValue(); })
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityFocused(isFocused)
            .accessibilityLabel(AxStrings::variationFollowPickerButtonLabel())
            .accessibilityValue(cachedValue.get());
    }
};

// One lane of sixteen steps, each written as a dot.
std::vector<std::string> sixteenEmptySteps() { return {std::string(16, '.')}; }

} // namespace

std::string followPickerAccessibilityValue(const std::string& glyph, const std::optional<std::string>& followString) {
    auto value = pickerAccessibilityValue(glyph);
    // Compares only the part before the first dot, so "pencil" and a dotted name such as
    // "pencil.circle" both match. Without a dot, find gives npos and substr keeps the whole glyph.
    // This runs only when the glyph gave no value of its own.
    if (value.empty() && std::string_view(glyph).substr(0, glyph.find('.')) == "pencil") {
        value = AxStrings::variationPickerButtonManualPatternValue();
    }
    if (followString) value += "," + AxStrings::followingPrompt(*followString);
    return value;
}

// Cuts the string around the label into at most three runs and leaves out empty ones. With the
// label "Follow:", "A Follow: B" has at = 2 and gives "A ", "Follow:" and " B"; "Follow: B" has at
// = 0 and gives only the last two.
std::vector<ui::TextRun> followLineRuns(const std::string& followString) {
    const auto& label = LocStrings::Variations::followLabel();
    // An empty label would be found at position 0 and add an empty run, so it is treated as not
    // found and the string stays whole.
    const auto at = label.empty() ? std::string::npos : followString.find(label);
    if (at == std::string::npos) return {ui::TextRun{followString}};
    std::vector<ui::TextRun> runs;
    if (at > 0) runs.push_back({followString.substr(0, at)});
    // Only this run carries its own font and colour; the others take the ones the follow text view
    // sets.
    runs.push_back({label, TWFont::label2.font(), TWColors::controlLabel()});
    if (at + label.size() < followString.size()) runs.push_back({followString.substr(at + label.size())});
    return runs;
}

// The closures capture a copy of this view, and with it its shared pointers, so they can still run
// after body has returned.
ui::View FollowPickerView::body(ui::Context& ctx) const {
    // Two separate measures: narrow, from the app's own size class, changes what the button shows,
    // while compact, from the ui library's, only chooses between sheet and popover.
    const bool narrow = ctx.environment<TWHorizontalSizeClassKey>() < TWHorizontalSizeClass::medium;
    const bool compact = ctx.environment<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
    const auto view = *this;
    auto label = [view, narrow]() -> ui::View {
        if (narrow) return ui::EmptyView();
        return LabelView{view.picker.labelViewModel, view.selectionState};
    };
    // In a narrow layout the label closure yields nothing and this slot shows the label model in
    // compact form instead of the grid.
    auto content = [view, narrow] {
        auto slot = narrow ? ui::View(PickerMenuCompactPickerRepresentation{view.picker.labelViewModel})
                           : ui::View(FollowPickerContentMainView{view.picker.patternViewModel, view.picker.followLabelViewModel,
                                                                 sixteenEmptySteps()});
        return std::move(slot).dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxLarge);
    };
    auto follow = [view] { return ui::View(FollowPickerContentFollowTextView{view.picker.followLabelViewModel}); };
    // The popover allows text one step larger than the button does, xxxLarge against xxLarge, and
    // sets its own pattern metrics for the grids inside it.
    auto popover = [view, compact] {
        const auto& p = view.picker;
        return ui::View(TWVariationFollowPickerPopoverView{p.popoverVariationsViewModel, p.popoverManualModeViewModel,
                                                           p.popoverManualModeIsFirstUsageViewModel, p.popoverFollowChordsViewModel,
                                                           p.popoverFollowTrackViewModel, p.popoverFollowTrackAllowedViewModel,
                                                           p.popoverController, view.additionalViewVisibilityViewModel,
                                                           view.additionalView})
            .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxxLarge)
            .modifier(vf::presentationStyle(compact ? vf::PresentationStyle::sheet : vf::PresentationStyle::popover))
            .environment<TWVariationPatternMetricsKey>(TWVariationPatternMetrics::popover());
    };
    return FollowPickerInternalView{selectionState, picker.labelViewModel, picker.followLabelViewModel, label, content, follow,
                                    popover};
}

} // namespace ZRTonewrightUI::TWVariation
