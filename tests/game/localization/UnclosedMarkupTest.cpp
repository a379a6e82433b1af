/*
 * Checks that UnclosedMarkup::Mend cuts out markup that is opened and never closed, and reports
 * which openers it cut. A table pairs each input with the text and openers expected, and a second
 * test sends the English and German texts through the same call and expects them back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "game/localization/MireLoc.h"
#include "game/localization/UnclosedMarkup.h"

namespace hollowmere {
namespace {

TEST(UnclosedMarkupTest, WhatIsOpenedAndNeverClosedIsLeftOutAndWhatIsWholeStays) {
    const struct {
        const char* text;
        const char* shown;
        List<std::string> openers;
    } cases[] = {
        {"Take #(item_axe) now, @(GameKeyInteraction) (*coin*) [planks] <color=#fff>x</color>",
         "Take #(item_axe) now, @(GameKeyInteraction) (*coin*) [planks] <color=#fff>x</color>",
         {}},
        {"Take #(item_axe now", "Take now", {"#("}},
        {"Press @(GameKeyInteraction to open", "Press to open", {"@("}},
        {"Costs 5 (*gld coins", "Costs 5 coins", {"(*"}},
        {"Costs 5 (*gld and (*coin*)", "Costs 5 and (*coin*)", {"(*"}},
        {"I'll take the [planks.", "I'll take the planks.", {"["}},
        {"Costs 5 <sprite name=\"gld coins", "Costs 5 coins", {"<sprite"}},
        {"#(a\nline two)", "\nline two)", {"#("}},
        {"(* [ #(", "", {"(*", "[", "#("}},
        {"a < b, 3 <= 4", "a < b, 3 <= 4", {}},
    };
    for (const auto& [text, shown, openers] : cases) {
        const UnclosedMarkup::Mended mended = UnclosedMarkup::Mend(text);
        EXPECT_EQ(mended.text, shown) << text;
        EXPECT_EQ(mended.openers, openers) << text;
    }
}

// The game's own texts close all they open, so none of them loses a piece.
TEST(UnclosedMarkupTest, TheShippedTextsLeaveNothingOpen) {
    for (const char* language : {"en", "de"}) {
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        ASSERT_TRUE(table);
        // Without a lower bound an almost empty table would let the loop pass with little checked.
        ASSERT_GT(table->TextEntryCount(), 100);
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            const std::string text = table->GetTextWithMarkup(index);
            EXPECT_EQ(UnclosedMarkup::Mend(text).text, text) << language << " " << table->GetTextIdAt(index);
        }
    }
}

}  // namespace
}  // namespace hollowmere
