#pragma once
// Names of the kit-piece glyphs. These come from the host application's main bundle, not
// the library's; a host without them shows the English names.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::GlyphDescription {

const std::string& agogo();
const std::string& bassdrops();
const std::string& bleep();
const std::string& bongos();
const std::string& boom();
const std::string& cabasa();
const std::string& cajon();
const std::string& castanets();
const std::string& chimes();
const std::string& claps();
const std::string& congas();
const std::string& crash();
const std::string& cowbell();
const std::string& footstomp();
const std::string& fxmisc();
const std::string& hihatclosed();
const std::string& hihatopen();
const std::string& jamblock();
const std::string& kick01();
const std::string& lowtom();
const std::string& percussionmisc();
const std::string& ride();
const std::string& rimclick();
const std::string& riser();
const std::string& shaker();
const std::string& shaker02();
const std::string& shekere();
const std::string& siren();
const std::string& sleighbells();
const std::string& snare01();
const std::string& swoosh();
const std::string& tambourine();
const std::string& timbales();
const std::string& triangle();
const std::string& woodblock();
const std::string& woodblock02();
const std::string& zap();

} // namespace ZRTonewrightUI::LocStrings::GlyphDescription
