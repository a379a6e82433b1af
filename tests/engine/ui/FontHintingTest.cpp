#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/SystemFonts.h"
#include "support/LetterGaps.h"

namespace engine {
namespace {

// Words whose letters a serif face drawn in one bit at 10 pixels by its own rules sets unevenly: a gap after each w,
// and neighbours that touch.
constexpr char WORDS[] = "wake up Change weapon Move down";
constexpr int SMALL = 10;

Ref<Font> SerifHintedBy(FontHinting hinting) {
    const Ref<Font> font = Font::FromFile(SystemFonts::Locate("DejaVu Serif", "Book").path);
    if (font) font->SetHinting(hinting);
    return font;
}

TEST(FontHinting, TheAutomaticRulesSetTheLettersOfASerifDrawnInOneBitEvenly) {
    const Ref<Font> own = SerifHintedBy(FontHinting::Own);
    const Ref<Font> automatic = SerifHintedBy(FontHinting::Automatic);
    ASSERT_TRUE(own && automatic);

    // The fault that the automatic rules mend, seen here so that the test knows it measures the right thing.
    const std::vector<int> byItsOwnRules = GapsBetweenLetters(own, WORDS, SMALL);
    EXPECT_EQ(std::ranges::max(byItsOwnRules), 3) << "the gap after a w";
    EXPECT_EQ(std::ranges::min(byItsOwnRules), 0) << "touching letters";

    const std::vector<int> byTheEngines = GapsBetweenLetters(automatic, WORDS, SMALL);
    EXPECT_EQ(byTheEngines.size(), byItsOwnRules.size());
    EXPECT_LE(std::ranges::max(byTheEngines), 2);
    EXPECT_GE(std::ranges::min(byTheEngines), 1);
}

}  // namespace
}  // namespace engine
