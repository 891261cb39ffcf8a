// Finding a picker's chosen row among its rows without resolving them, so a closed pop-up
// picker can show it.
#include <optional>
#include <string>

#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

// The first text a row shows. Composites are not opened: their bodies need a context.
std::optional<std::string> firstText(const View& view) {
    if (const auto* text = view.as<Text>()) return text->string();
    if (const auto* toggle = view.as<Toggle>()) return firstText(toggle->label);
    if (const auto* button = view.as<Button>()) return firstText(button->label);
    if (const auto* label = view.as<Label>()) return firstText(label->title);
    const ViewList* children = nullptr;
    if (const auto* stack = view.as<HStack>()) children = &stack->children;
    if (const auto* stack = view.as<VStack>()) children = &stack->children;
    if (const auto* group = view.as<Group>()) children = &group->children;
    if (!children) return std::nullopt;
    for (const auto& child : *children) {
        if (auto found = firstText(child)) return found;
    }
    return std::nullopt;
}

const Tag* tagOf(const View& view) {
    for (const auto& modifier : view.modifiers()) {
        if (const auto* tag = modifier.as<Tag>()) return tag;
    }
    return nullptr;
}

// Rows are the tagged views; containers without a tag are opened as the menu lists them.
std::optional<std::string> rowText(const View& view, const AnyEquatable& selection) {
    if (const auto* tag = tagOf(view)) {
        if (tag->value == selection) return firstText(view);
        return std::nullopt;
    }
    auto among = [&](const ViewList& views) -> std::optional<std::string> {
        for (const auto& child : views) {
            if (auto found = rowText(child, selection)) return found;
        }
        return std::nullopt;
    };
    if (const auto* group = view.as<Group>()) return among(group->children);
    if (const auto* stack = view.as<VStack>()) return among(stack->children);
    if (const auto* stack = view.as<HStack>()) return among(stack->children);
    if (const auto* section = view.as<Section>()) return rowText(section->content, selection);
    if (const auto* branch = view.as<ConditionalContent>()) {
        return rowText(branch->condition ? branch->trueContent : branch->falseContent, selection);
    }
    if (const auto* rows = view.as<ForEachView>()) {
        for (const auto& row : rows->rows) {
            if (auto found = rowText(row.second, selection)) return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Picker::selectedRowText() const { return rowText(content, selection()); }

} // namespace ui
