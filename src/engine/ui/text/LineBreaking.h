#pragma once

namespace engine {

// A blank that a line may end on; it hangs past the edge and takes no room there.
bool IsBreakingSpace(char32_t character);

// Controls, joiners and the like, which have neither a glyph nor a width.
bool IsZeroWidth(char32_t character);

bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
