#pragma once
// The sample host's catalogue of player styles: categories, their genres and characters, as a
// host lists them for the style picker. Tests and the preview share it.

#include "host/SampleHost.hpp"

namespace sample_host {

namespace SampleCatalogue {
// Identifiers of a few entries that tests and the preview name.
inline constexpr const char* drummerCategory = "CategoryIdentifier_Drummer";
inline constexpr const char* bassCategory = "CategoryIdentifier_Bass";
inline constexpr const char* keyboardCategory = "CategoryIdentifier_Keyboard";
inline constexpr const char* emptyCategory = "CategoryIdentifier_Percussion"; // listed, without genres yet
inline constexpr const char* bigRoomKit = "Big Room-Kit";
inline constexpr const char* brooklyn = "Brooklyn";
inline constexpr const char* motown = "Motown Bass";

// Installs the catalogue (three categories with genres, one still empty) into the host.
void install(SampleDatasource& host);
// The catalogue's character of that identifier; a blank one when there is none.
Character character(const char* identifier);
} // namespace SampleCatalogue

} // namespace sample_host
