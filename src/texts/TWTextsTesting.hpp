#pragma once
// Seams for tests of the texts: which bundle the library's texts come from, an observer of every
// lookup, and forgetting what was resolved. None of this is safe while other threads read texts.

#include <functional>
#include <optional>

#include "base/Bundle.hpp"
#include "texts/TWTextCatalogue.hpp"

namespace ZRTonewrightUI::TWTextsTesting {

// The library's texts are looked up in this bundle in place of the library's own, or again in
// the library's own for nothing. The host application's texts follow base::Bundle::setMain.
void setLibraryBundle(std::optional<base::Bundle> bundle);

// Called with each text as it is looked up (aliases look nothing up); empty to stop.
void setLookupObserver(std::function<void(const TWTextEntry&)> observer);

// Every text reads as unresolved again. References handed out earlier stay valid and show the
// new text once it is resolved.
void forgetResolvedTexts();

} // namespace ZRTonewrightUI::TWTextsTesting
