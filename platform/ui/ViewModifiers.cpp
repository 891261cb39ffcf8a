// The built-in modifiers of View, instantiated here once rather than in every file that uses them.
#include "ui/ui.hpp"

namespace ui {

template class Modifiable<View>;

} // namespace ui
