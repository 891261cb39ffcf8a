#pragma once
// The sample host's catalogue of player styles: categories, their genres and characters, as a
// host lists them for the style picker, and the regions of its players' kinds. Tests and the
// preview share it.

#include <cstddef>
#include <string>
#include <vector>

#include "base/AnyValue.hpp"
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
inline constexpr const char* riverside = "Riverside Bass";

// Installs the catalogue (three categories with genres, one still empty) into the host.
void install(SampleDatasource& host);
// The catalogue's character of that identifier; a blank one when there is none.
Character character(const char* identifier);
// Declares the parameters a region of that kind's editor reads, with their ranges and a value
// each, and the character values its pickers and menus show. A kind the catalogue does not list
// gets nothing.
void storeRegion(SampleDatasource& host, CharacterType kind);
// Makes the catalogue's character of that identifier the current one, over a region of its kind.
void select(SampleDatasource& host, const char* identifier);
// Variations of `lanes` lanes each, taken in turn from the steps given, as the host stores them.
base::AnyValue variationPatterns(const std::vector<std::string>& steps, std::size_t lanes = 1);
} // namespace SampleCatalogue

} // namespace sample_host
