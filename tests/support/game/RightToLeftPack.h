#pragma once

namespace hollowmere {

// The id of the pack written right to left, and the name of its own font file.
inline constexpr char RTL_PACK_ID[] = "arabic";
inline constexpr char RTL_PACK_FONT[] = "PackSerif.ttf";

// A pack written right to left in a font file of its own: a serif face, so that it shows beside the game's sans.
// It translates only the menu's buttons, so that its font also meets the English lines it leaves to the game.
void WriteRightToLeftPack();

}  // namespace hollowmere
