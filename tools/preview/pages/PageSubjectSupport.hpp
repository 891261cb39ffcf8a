#pragma once
// What the subjects of the editors' pages share: a page shown at the size classes its window
// gives, the usual window sizes of a page, the host's variation patterns, and finding what a
// subject's preparation clicks.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/AnyValue.hpp"
#include "host/SampleCatalogue.hpp"
#include "preview/pages/Subject.hpp"
#include "ui/ui.hpp"

namespace preview {

// The view on the editor's background, given the size classes the editor's container derives
// from the space it is given.
ui::View atSizeClasses(const ui::View& view);
// As above, the view made anew for each space it is given.
ui::View madeAtSizeClasses(const std::function<ui::View()>& makeView);

// A page at the widest class, at large and at small (stacked); `smallHeight` is the small window's.
std::vector<SubjectSize> pageSizesDownToSmall(double smallHeight = 380);
// A synth page at the widest class, at large and at medium (below, in a window tall enough for both).
std::vector<SubjectSize> pageSizesDownToMedium();

// Variations of `lanes` lanes each, taken in turn from the steps given.
using sample_host::SampleCatalogue::variationPatterns;

// The first node, depth first from `node`, that matches; none when `node` is none.
ui::NodePtr firstNode(const ui::NodePtr& node, const std::function<bool(const ui::Node&)>& matches);
ui::NodePtr identified(const ui::NodePtr& node, const std::string& identifier);

// Clicks the first button inside `node`; nothing when there is none.
void tapFirstButton(ui::ViewHost& host, const ui::NodePtr& node);
// Opens the first menu inside `node`; nothing when there is none.
void openFirstMenu(ui::ViewHost& host, const ui::NodePtr& node);
// Opens the settings popover of a page whose "moreMenu" holds its button.
void openMoreMenu(ui::ViewHost& host);

} // namespace preview
