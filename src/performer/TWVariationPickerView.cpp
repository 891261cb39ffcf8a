/*
 * Draws the picker button and presents the popover of variations from it. The width decides what
 * the button shows, and the pieces travel as closures down to an inner view, which builds the
 * button and attaches the popover. One shared boolean links the two: a press turns it on, the
 * presentation binding reads it and writes it back, and the number glyph takes its active colours
 * from it. The views read their text and patterns from observed view models, while a chosen
 * variation goes to the interactor handed to the popover.
 */
#include "performer/TWVariationPickerView.hpp"

#include <charconv>

#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "performer/TWVariationPickerPopoverView.hpp"
#include "texts/AxStrings.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

namespace {

// One style object serves every button; it is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const std::shared_ptr<const ui::ButtonStyle>& plainButtonStyle() {
    static const std::shared_ptr<const ui::ButtonStyle> style = std::make_shared<const ui::PlainButtonStyle>();
    return style;
}

// The button, its background bound to the hover colour, clipped to its rounded shape.
struct TWVariationPickerButtonInternalView {
    std::function<ui::View()> contentView;
    std::function<void()> action;
    ui::Binding<ui::Color> backgroundColor;

    ui::View body(ui::Context&) const {
        // Calling an empty std::function throws std::bad_function_call, so missing content becomes
        // an empty view here and a missing action becomes a lambda that does nothing.
        auto label = (contentView ? contentView() : ui::View(ui::EmptyView())).contentShape(ui::Rectangle());
        const auto shape = ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous);
        return ui::View(ui::Button(action ? action : [] {}, std::move(label)))
            .buttonStyle(plainButtonStyle())
            .background(ui::View(backgroundColor.get()))
            .clipShape(shape);
    }
};

// Owns the hover colour as view state, clear at first, and passes the binding to the inner view,
// which only reads it. The hover handler captures the binding by value, so it does not depend on
// this struct still existing.
struct TWVariationPickerButtonView_Deskora {
    std::function<ui::View()> contentView;
    std::function<void()> action;

    ui::View body(ui::Context& ctx) const {
        auto backgroundColor = ctx.state<ui::Color>("backgroundColor", ui::Color::clear());
        return ui::View(TWVariationPickerButtonInternalView{contentView, action, backgroundColor})
            .onHover([backgroundColor](bool inside) {
                backgroundColor.set(inside ? TWColors::VariationPicker::numberBackground2() : ui::Color::clear());
            });
    }
};

// Joins button, popover and accessibility text. The closures hold the selection state weakly, so
// they do not keep it alive; once it is gone a press does nothing and the popover counts as
// closed.
struct PickerInternalView {
    std::shared_ptr<TWGenericBooleanViewModel> selectionState;
    std::shared_ptr<TWVariation::LabelGlyphViewModel> labelViewModel;
    std::function<ui::View()> labelView;
    std::function<ui::View()> contentView;
    std::function<ui::View()> popoverView;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(selectionState);
        ctx.observe(labelViewModel);
        std::weak_ptr<TWGenericBooleanViewModel> weakSelection = selectionState;
        const auto label = labelView, content = contentView;
        // The third member, the follow line, is left empty, so this button shows only label and
        // content.
        auto button = TWVariationPickerButtonView{
            [label, content] {
                return ui::View(TWVariationPickerButtonContentView{label, content, {}})
                    .padding(8);
            },
            [weakSelection] {
                // Sets the state on and does not toggle it; turning it off is left to the setter
                // of the binding below.
                if (auto selection = weakSelection.lock()) selection->isOn.set(true);
            }};
        ui::Binding<bool> isPresented(
            [weakSelection] {
                const auto selection = weakSelection.lock();
                return selection && selection->isOn.get();
            },
            [weakSelection](bool isOn) {
                if (auto selection = weakSelection.lock()) selection->isOn.set(isOn);
            });
        // The content has 8 points of padding inside the button's background, and the -8 here
        // takes them back horizontally in layout: 8 - 8 = 0. The hover tint therefore reaches 8
        // points past the content on either side without shifting the neighbours, while the
        // vertical padding still counts.
        return ui::View(std::move(button))
            .padding(ui::Edges::horizontal, -8)
            .popover(isPresented, ui::PopoverOptions{std::nullopt, false}, popoverView)
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityLabel(AxStrings::variationPickerButtonLabel())
            .accessibilityValue(TWVariation::pickerAccessibilityValue(labelViewModel->label.get()));
    }
};

ui::View emptyView() { return ui::EmptyView(); }

} // namespace

// Cuts the label at its first ".", drops one leading "+", and accepts the rest only if all of it
// parses as a number. "12.circle" gives 12 and "+3" gives 3, while "", "3a" and "++5" give an
// empty string.
std::string TWVariation::pickerAccessibilityValue(const std::string& label) {
    std::string_view number(label);
    // Without a "." find returns npos, and substr then keeps the whole text.
    number = number.substr(0, number.find('.'));
    // One sign at most: "+-5" is no number.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && number.front() == '-') return {};
    }
    std::int64_t n = 0;
    const auto* end = number.data() + number.size();
    // std::from_chars accepts "-" but not "+", which is why the plus is removed above. It stops at
    // the first character that does not fit, so the comparison with end rejects trailing text; a
    // number too large for 64 bits comes back as an error.
    const auto [parsed, error] = std::from_chars(number.data(), end, n);
    if (number.empty() || error != std::errc() || parsed != end) return {};
    return AxStrings::patternValue(n);
}

// Two separate size classes are at work: the Tonewright one decides between number and grid, the
// ui one between sheet and popover. A narrow picker can thus still open a popover.
ui::View TWVariation::PickerView::body(ui::Context& ctx) const {
    const bool narrow = ctx.environment<TWHorizontalSizeClassKey>() < TWHorizontalSizeClass::medium;
    const bool compact = ctx.environment<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
    // Copied into locals so the closures below share ownership of the models and do not capture
    // this, which may be gone when they run.
    const auto labelViewModel = picker.labelViewModel;
    const auto patternViewModel = picker.patternViewModel;
    const auto selection = selectionState;
    // In the narrow case the label stays empty and the number moves into the content slot;
    // otherwise the label holds the number and the content the grid.
    std::function<ui::View()> label = emptyView;
    std::function<ui::View()> content;
    if (narrow) {
        content = [labelViewModel] { return ui::View(PickerMenuCompactPickerRepresentation{labelViewModel}); };
    } else {
        label = [labelViewModel, selection] { return ui::View(LabelView{labelViewModel, selection}); };
        content = [patternViewModel] { return ui::View(PickerButtonPatternView{patternViewModel}); };
    }
    const auto variations = picker.popoverVariationsViewModel;
    const auto controller = picker.popoverInteractor;
    // The text size limits and the grid metrics are set on the popover's content, so they leave
    // the button's own grid alone.
    auto popover = [variations, controller, compact] {
        return ui::View(TWVariationPickerPopoverView{variations, controller})
            .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxxLarge)
            .modifier(vf::presentationStyle(compact ? vf::PresentationStyle::sheet : vf::PresentationStyle::popover))
            .environment<TWVariationPatternMetricsKey>(TWVariationPatternMetrics::popover());
    };
    return ui::View(PickerInternalView{selectionState, labelViewModel, label, content, popover})
        .frame(ui::FlexibleFrame{.minHeight = minimumHeight});
}

// A glyph of "3" draws the symbol "3.circle.fill". The disc behind it is inset by 2 points so that
// its colour shows through the figures and not around the rim. Without a selection state the idle
// colours are used.
ui::View TWVariation::LabelView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    ctx.observe(selectionState);
    namespace P = TWColors::VariationPicker;
    const bool active = selectionState && selectionState->isOn.get();
    // The symbol's figures are cut out of its disc: the disc takes the circle colour and what
    // lies beneath shows as the numeral.
    auto symbol = ui::View(ui::Image::system(viewModel->glyph.get() + ".circle.fill"))
                      .foregroundColor(active ? P::numberBackgroundActive() : P::numberBackground())
                      .background(ui::Circle().fill(active ? P::numberActive() : P::number()).padding(2));
    return font(symbol, TWFont::accent).fontWeight(ui::FontWeight::medium);
}

// Gives the label a fresh boolean that stays false, so opening the popover does not change its
// colours. Hit testing is off, which leaves the press to the enclosing button.
ui::View TWVariation::PickerMenuCompactPickerRepresentation::body(ui::Context&) const {
    return ui::View(LabelView{viewModel, TWGenericBooleanViewModel::make(false)})
        .allowsHitTesting(false)
        .frame(ui::FlexibleFrame{.minWidth = 100, .maxWidth = 200, .alignment = ui::Alignment::leading()});
}

// Pattern and lane states are combined anew on each pass, so a change to either one is enough to
// alter the grid.
ui::View TWVariation::PickerButtonPatternView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    return ui::View(TWVariationPatternView{TWVariationPatternViewModelFactory::makeElements(viewModel->variationPattern.get(),
                                                                                            viewModel->laneEnabledState.get())})
        .environment<TWVariationPatternViewColorsKey>(TWVariationPatternViewColors::picker());
}

ui::View TWVariationPickerButtonView::body(ui::Context&) const {
    return TWVariationPickerButtonView_Deskora{contentView, action};
}

// Label and content each place the shared guide at half their own height, and the row aligns on
// it. With a label 20 high and content 40 high, the label's top sits 20 - 10 = 10 below the
// content's top. The follow line sets no guide here, so it extends the column downwards without
// moving the number.
ui::View TWVariationPickerButtonContentView::body(ui::Context&) const {
    const auto guide = variationIconCenter();
    const auto centre = [](const ui::ViewDimensions& d) { return d.height / 2; };
    auto label = (labelView ? labelView() : emptyView()).padding(ui::Edges::leading, 2).alignmentGuide(guide, centre);
    auto content = (contentView ? contentView() : emptyView())
                       .frame(ui::FlexibleFrame{.alignment = ui::Alignment::leading()})
                       .alignmentGuide(guide, centre);
    std::vector<ui::View> column{std::move(content)};
    // Without a follow line the column is the content alone, padding and all.
    if (followView) column.push_back(followView().padding(ui::Edges::top, 6).padding(ui::Edges::bottom, 3));
    // The spacer has 14 as its minimum and also as its fixed width, so the gap does not grow when
    // the row is given more room.
    return ui::HStack(guide, 0,
                      {std::move(label), ui::Spacer(14).frame(14, std::nullopt),
                       ui::VStack(ui::alignment::leading, 0, std::move(column))});
}

} // namespace ZRTonewrightUI
