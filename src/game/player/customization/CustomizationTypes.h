#pragma once

namespace hollowmere {

enum class CustomizablePartType { Hair = 0, Beard = 1, Body = 2, Arms = 3, Head = 4 };

// The colour slots: one for hair and beard, three for the clothes.
enum class PlayerColorCustomizationType { Hed = 0, Bdy1 = 1, Bdy2 = 2, Bdy3 = 3 };

}  // namespace hollowmere
