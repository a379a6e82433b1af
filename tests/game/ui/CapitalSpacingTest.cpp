#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/text/Font.h"
#include "game/Prelude.h"
#include "support/LetterGaps.h"

namespace hollowmere {
namespace {

// Words of the German interface whose capitals stood apart from the next letter ("[P feil rechts]", "P flanz
// K arotten"), and a few more capitals of the texts.
constexpr const char* CAPITAL_WORDS[] = {"Pfeil", "Kr", "Pflanz", "Karotten", "Kraut", "Eimer", "Feld", "Taste"};
constexpr char LOWER_CASE_SAMPLE[] = "sphinx of black quartz judge my vow the five boxing wizards jump quickly";

// The room met most often between the lower-case letters of the sample: the face's own spacing at that size.
int UsualGap(const Ref<Font>& font, int size) {
    std::map<int, int> countByGap;
    for (const int gap : GapsBetweenLetters(font, LOWER_CASE_SAMPLE, size)) ++countByGap[gap];
    return std::ranges::max_element(countByGap, {}, [](const auto& entry) { return entry.second; })->first;
}

// The shipped fonts at every size the windows and the HUD draw them, their labels shrunk to fit included.
TEST(CapitalSpacing, ACapitalIsSetNoFurtherFromTheNextLetterThanTheFaceSetsItsLowerCaseLetters) {
    for (const char* address : {"fonts/default", "fonts/bold", "fonts/small", "fonts/title"}) {
        const Ref<Font> font = Assets::Load<Font>(address);
        ASSERT_TRUE(font) << address;
        for (int size = 6; size <= 13; ++size) {
            const int usualGap = UsualGap(font, size);
            for (const std::string word : CAPITAL_WORDS) {
                const std::vector<int> gaps = GapsBetweenLetters(font, word, size);
                ASSERT_FALSE(gaps.empty());
                EXPECT_LE(gaps.front(), usualGap)
                    << address << " at " << size << " pixels: " << word << " has " << gaps.front()
                    << " blank columns after its capital, its lower-case letters " << usualGap;
            }
        }
    }
}

}  // namespace
}  // namespace hollowmere
