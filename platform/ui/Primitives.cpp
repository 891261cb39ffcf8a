// How the primitive views expand into children, and what they show in dumps.
#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Image.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"

namespace ui {

// Turns primitive views into the children that layout works on, and into short texts that describe
// them. An expansion collects the children in order; some carry a role, such as label or selected
// value, by which the layout code finds them again. Controls that can be styled look up a style in
// the environment and let it build the body, falling back to a plain label or stack. The image
// modifiers change nothing in place but return altered copies, so they can be chained.
std::string describe(double number);

namespace {

std::string spacingText(const std::optional<double>& spacing) {
    return spacing ? ", spacing: " + describe(*spacing) : std::string();
}

void expandAll(const ViewList& children, detail::Expansion& expansion) {
    // Counts the specs already collected as well as the new ones, so the loop below doesn't make
    // the list grow step by step.
    expansion.specs().reserve(expansion.specs().size() + children.size());
    for (const auto& child : children) expansion.child(child);
}

} // namespace

// The runs are joined with nothing between them, so any space between words must be in the runs
// themselves; their styling is lost.
std::string Text::string() const {
    std::string text;
    for (const auto& run : runs()) text += run.text;
    return text;
}

std::string Text::attributes() const {
    std::string text = describeValue(string());
    // Shown only when the text is made of several runs, as in "(3 runs)", because the joined
    // string no longer tells.
    if (runs().size() > 1) text += " (" + std::to_string(runs().size()) + " runs)";
    return text;
}

// A symbol has no bundle, so that field is empty. The source recorded here is what makes
// Image::sizeThatFits take the size from the font.
Image Image::system(std::string symbolName) { return Image(Source::system, std::move(symbolName), std::string()); }
Image Image::named(std::string imageName, std::string bundle) {
    return Image(Source::bundle, std::move(imageName), std::move(bundle));
}

Image Image::imageScale(ImageScale scale) const {
    // Changing a copy leaves the receiver as it was, so one image can be the base of several
    // variants.
    Image copy = *this;
    copy.scale_ = scale;
    return copy;
}

Image Image::resizable(EdgeInsets capInsets, ImageResizingMode mode) const {
    Image copy = *this;
    // From here on the image takes the size it is offered instead of its natural one.
    copy.resizable_ = true;
    copy.capInsets_ = capInsets;
    copy.resizingMode_ = mode;
    return copy;
}

Image Image::renderingMode(ImageRenderingMode mode) const {
    Image copy = *this;
    copy.rendering_ = mode;
    return copy;
}

Image Image::symbolRenderingMode(SymbolRenderingMode mode) const {
    Image copy = *this;
    copy.symbolRendering_ = mode;
    return copy;
}

std::string Image::attributes() const {
    std::string text = (source_ == Source::system ? "systemName: " : "named: ") + describeValue(name_);
    // Only what differs from the default is written, here and below, which keeps the text of a
    // plain image short.
    if (scale_ != ImageScale::medium) text += scale_ == ImageScale::small ? ", scale: small" : ", scale: large";
    if (resizable_) text += ", resizable";
    if (rendering_ == ImageRenderingMode::template_) text += ", template";
    return text;
}

std::string VStack::attributes() const { return "alignment: " + std::string(alignment.name()) + spacingText(spacing); }
void VStack::expand(detail::Expansion& expansion) const { expandAll(children, expansion); }

std::string HStack::attributes() const { return "alignment: " + std::string(alignment.name()) + spacingText(spacing); }
void HStack::expand(detail::Expansion& expansion) const { expandAll(children, expansion); }

std::string ZStack::attributes() const { return "alignment: " + describe(alignment); }
void ZStack::expand(detail::Expansion& expansion) const { expandAll(children, expansion); }

void Group::expand(detail::Expansion& expansion) const { expandAll(children, expansion); }

std::string Spacer::attributes() const { return minLength ? "minLength: " + describe(*minLength) : std::string(); }

void ConditionalContent::expand(detail::Expansion& expansion) const {
    // The slot depends on the condition, so the two branches stand in different slots even when
    // they hold the same kind of view.
    expansion.add(detail::ChildSlot::branch(condition), ChildRole::content, condition ? trueContent : falseContent,
                  expansion.environment());
}

void ForEachView::expand(detail::Expansion& expansion) const {
    expansion.specs().reserve(expansion.specs().size() + rows.size());
    // A row is known by its own identity, not by its position, so moving it in the list doesn't
    // change its key.
    for (const auto& [identity, view] : rows) expansion.keyed(identity, view);
}

std::string Button::attributes() const {
    if (!role) return {};
    return role == ButtonRole::destructive ? "role: destructive" : "role: cancel";
}

void Button::expand(detail::Expansion& expansion) const {
    const auto& environment = expansion.environment();
    const auto style = environment.get<ButtonStyleKey>();
    // Read, not made: most buttons are never pressed, and pressing one makes the state.
    const bool* pressed = expansion.context().node().stateValue<bool>(pressedStateName);
    // A null pointer means that no press has made the state yet, which counts as not pressed.
    const bool isPressed = pressed && *pressed;
    // Without a style the bare label is the body, and a press then changes nothing in it.
    View body = style ? style->makeBody(ButtonStyleConfiguration{label, isPressed, role}) : label;
    // An open menu marks its entries as the platform does: dimmed while disabled, red when destructive.
    if (environment.get<MenuContentKey>()) {
        // Being disabled is tested first, so a disabled destructive entry is dimmed and not red.
        if (!environment.get<IsEnabledKey>()) body = std::move(body).foregroundColor(Color::secondary());
        else if (role == ButtonRole::destructive) body = std::move(body).foregroundColor(Color::red());
    }
    expansion.child(std::move(body));
}

void Toggle::expand(detail::Expansion& expansion) const {
    const auto style = expansion.environment().get<ToggleStyleKey>();
    // The style gets the label and the on state and decides how both are drawn; without a style
    // only the label is left.
    expansion.child(style ? style->makeBody(ToggleStyleConfiguration{label, isOn}) : label);
}

std::string Slider::attributes() const {
    std::string text = "value: " + describe(value.get()) + ", range: " + describe(bounds.lowerBound) + "..." +
                       describe(bounds.upperBound);
    if (step) text += ", step: " + describe(*step);
    return text;
}

void Slider::expand(detail::Expansion& expansion) const { expansion.child(ChildRole::label, label); }

// A menu's entries are its presentation's content, not its children.
void Picker::expand(detail::Expansion& expansion) const {
    // Added in every style, even where it has no room of its own: the segmented layout gives it an
    // empty place.
    expansion.child(ChildRole::label, label);
    // In the other styles the rows themselves become children and no selected value is added,
    // which is how the layout tells an inline picker from a pop-up one.
    if (expansion.environment().get<PickerStyleKey>() != PickerStyle::menu) return expansion.child(content);
    // The trigger tells what is chosen; the picker's own value says it to assistive technologies.
    std::vector<View> shown;
    // With no text for the chosen row, only the arrows are shown. One line at most keeps a long
    // choice from making the control taller.
    if (auto text = selectedRowText()) shown.emplace_back(Text(std::move(*text)).lineLimit(1));
    shown.emplace_back(Image::system("chevron.up.chevron.down").imageScale(ImageScale::small));
    View value = HStack(alignment::vCenter, selectedValueSpacing, std::move(shown));
    // Disabled, it shows its choice dimmed, as the platform's pop-up does.
    if (!expansion.environment().get<IsEnabledKey>()) value = std::move(value).opacity(disabledValueOpacity);
    expansion.child(ChildRole::selectedValue, std::move(value).accessibilityHidden());
}

// The label is the menu's trigger, drawn by the button style as a button's label is.
void Menu::expand(detail::Expansion& expansion) const {
    const auto style = expansion.environment().get<ButtonStyleKey>();
    // The style is told that the trigger is not pressed and has no role, so it draws a menu in its
    // resting look.
    expansion.child(ChildRole::label, style ? style->makeBody(ButtonStyleConfiguration{label, false, std::nullopt}) : label);
}

std::string TextField::attributes() const { return describeValue(title) + ", text: " + describeValue(text.get()); }

void LabeledContent::expand(detail::Expansion& expansion) const {
    const auto style = expansion.environment().get<LabeledContentStyleKey>();
    // Without a style the label is stacked above the content.
    expansion.child(style ? style->makeBody(LabeledContentStyleConfiguration{label, content}) : View(VStack({label, content})));
}

Label::Label(std::string titleText, std::string systemImage)
    : title(detail::titleLabel(std::move(titleText))), icon(Image::system(std::move(systemImage))) {}

void Label::expand(detail::Expansion& expansion) const {
    const auto style = expansion.environment().get<LabelStyleKey>();
    // Without a style the icon stands before the title in a row.
    expansion.child(style ? style->makeBody(LabelStyleConfiguration{title, icon}) : View(HStack({icon, title})));
}

void Form::expand(detail::Expansion& expansion) const {
    // Added by slot and not through child(), because the content needs an environment of its own:
    // the form flag reaches what is inside the form, not the views beside it.
    expansion.add(detail::ChildSlot::position(0), ChildRole::content, content, expansion.environment().with<FormContentKey>(true));
}

Section::Section(std::string headerText, View sectionContent)
    : content(std::move(sectionContent)), header(detail::titleLabel(std::move(headerText))) {}

namespace {
// A section's header names its rows and its footer explains them: neither may read as a row. A
// font or colour the caller gives the view itself still wins.
View sectionNote(const View& note) { return note.font(Font::footnote()).foregroundColor(Color::secondary()); }
} // namespace

void Section::expand(detail::Expansion& expansion) const {
    // A missing header or footer adds no child, so sectionParts finds nothing under that role and
    // skips it.
    if (header) expansion.child(ChildRole::header, sectionNote(*header));
    expansion.child(content);
    if (footer) expansion.child(ChildRole::footer, sectionNote(*footer));
}

void NavigationStack::expand(detail::Expansion& expansion) const { expansion.child(root); }

std::string ScrollView::attributes() const {
    std::string text = axes == Axes::vertical ? "vertical" : axes == Axes::horizontal ? "horizontal" : "both";
    if (!showsIndicators) text += ", no indicators";
    return text;
}

void ScrollView::expand(detail::Expansion& expansion) const { expansion.child(content); }

// Its content exists once layout has given it a size.
void GeometryReader::expand(detail::Expansion& expansion) const {
    // Before layout there is no size, and the reader has no child at all; an empty content
    // function gives none either. The size must be known here because it is what the content is
    // built from.
    if (content && expansion.layoutSize()) expansion.child(content(GeometryProxy{*expansion.layoutSize()}));
}

} // namespace ui
