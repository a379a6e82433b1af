#pragma once

#include "engine/ui/text/FontFace.h"

// The fonts installed on the machine.
namespace engine::SystemFonts {

// The closest match; its path is empty only when there are no fonts at all.
FontSource Locate(const std::string& family, const std::string& style);

// A face that has the character, at that size or at the least at which it can be read. Null if there is none.
FontFace* FallbackFor(char32_t character, int pixelSize, bool monochrome);

}  // namespace engine::SystemFonts
