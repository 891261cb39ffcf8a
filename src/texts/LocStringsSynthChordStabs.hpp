#pragma once
// The synth chord stabs' details page.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthChordStabs {

const std::string& menuLabelPhrasing();
const std::string& menuPhrasingOptionShort();
const std::string& menuPhrasingOptionShortShort();
const std::string& menuPhrasingOptionAccentuated1();
const std::string& menuPhrasingOptionAccentuated1Short();
const std::string& menuPhrasingOptionAccentuated2();
const std::string& menuPhrasingOptionAccentuated2Short();
const std::string& menuPhrasingOptionAccentuated3();
const std::string& menuPhrasingOptionAccentuated3Short();
const std::string& menuPhrasingOptionAccentuated4();
const std::string& menuPhrasingOptionAccentuated4Short();
const std::string& menuPhrasingOptionMedium();
const std::string& menuPhrasingOptionMediumShort();
const std::string& menuPhrasingOptionLong();
const std::string& menuPhrasingOptionLongShort();
const std::string& menuLabelFills();
const std::string& menuLabelRhythm();
const std::string& noteLength();
const std::string& strum();

} // namespace ZRTonewrightUI::LocStrings::SynthChordStabs
