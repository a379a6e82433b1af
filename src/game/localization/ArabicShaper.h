#pragma once

#include "game/Prelude.h"

// Prepares Arabic text. The game's labels order the runs of a line themselves and need only `Shape`; the other
// steps make text for a label that lays every character leftwards.
namespace MirelightTechnology::ArabicShaper {

inline constexpr char32_t TATWEEL = 0x0640;
inline constexpr char32_t LAM = 0x0644;

// The three steps below in a row.
std::string ShapeForRender(std::string_view text, bool keepTashkeel = true);
// Gives each letter the form that its neighbours ask for.
std::string Shape(std::string_view text);
std::string RemoveTashkeel(std::string_view text);
// Reverses numbers and Latin words, so that they come out in reading order, and mirrors brackets. Tags stay whole.
std::string FixDirectionalRuns(std::string_view text);

bool IsTashkeel(char32_t character);
// A mark that letters join across.
bool IsTransparent(char32_t character);
bool IsStrongRtl(char32_t character);
bool JoinsToFollowing(char32_t character);
bool AcceptsJoinFromPreceding(char32_t character);
char32_t MirrorBracket(char32_t character);

// The nearest character that is not transparent; 0 when there is none.
char32_t PrevSolid(std::u32string_view text, int index);
char32_t NextSolid(std::u32string_view text, int index, int& solidIndex);
// The index of the ">" of the tag that opens there; -1 when none does.
int FindTagEnd(std::u32string_view text, int open);

}  // namespace MirelightTechnology::ArabicShaper
