#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// What becomes of a small kana that no longer fits its line.
enum class SmallKanaKinsoku {
    Oikomi,   // it is squeezed in
    Oidashi,  // it takes the character before it to the next line
};

// Breaks Chinese, Japanese and Korean text into lines. A wide character counts two units, any other one.
namespace CjkWrapper {

std::string Wrap(std::string_view text, int maxWidth, SmallKanaKinsoku smallKana = SmallKanaKinsoku::Oidashi);
std::string WrapParagraph(std::string_view text, int maxWidth, SmallKanaKinsoku smallKana);
// How many characters must leave the end of the line with the one that overflows; -1 when all of them would.
int ComputeCarry(std::u32string_view text, int lineStart, int minCarry, SmallKanaKinsoku smallKana);

int GetCharacterWidth(char32_t character);
int MeasureWidth(std::u32string_view text);

bool IsSmallKana(char32_t character);
bool IsNoStartOther(char32_t character);
bool IsNoEnd(char32_t character);

}  // namespace CjkWrapper
}  // namespace MirelightTechnology
