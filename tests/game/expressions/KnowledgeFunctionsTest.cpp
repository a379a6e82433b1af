/*
 * Runs rules that unlock, lock and query what the player knows, and rules that start crafts or
 * open windows. The fixture begins the progression and adds a new world, but no object is in
 * scope, so functions that need a station or an unlocked page refuse.
 */
#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class KnowledgeFunctions : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin();
        game->gameSave->worldData = New<WorldData>();
    }

    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }
};

TEST_F(KnowledgeFunctions, UnlockAndAskAboutWhatThePlayerKnows) {
    // Within a row the left side of "and" acts first, so the query on the right sees the change
    // just made. The two reputation gains add up to the 3 + 2 = 5 read below.
    const std::pair<const char*, const char*> steps[] = {
        {"IsTechUnlocked('')", "False"},
        {"IsMapDayIconUnlocked('')", "False"},
        {"UnlockMapDayIcon('full_moon') and IsMapDayIconUnlocked('full_moon')", "True"},
        {"LockMapDayIcon('full_moon') and IsMapDayIconUnlocked('full_moon')", "False"},
        {"AddRep('rep_baker', 3) and AddRep('rep_baker', 2)", "True"},
        {"HasCraft() or IsNotCraftingNow() or StartCraft('x')", "False"},
    };
    for (const auto& [rule, expected] : steps) EXPECT_EQ(Run(rule), expected) << rule;
    EXPECT_EQ(player->GetNPCRep("rep_baker"), 5);
    EXPECT_TRUE(knowledge->IsMapDayIconUnlocked("full_moon") == false);
}

TEST_F(KnowledgeFunctions, CraftsNeedAStationAndAnId) {
    log.ExpectError("wgoId or craftId is null. wgoId: furnace, craftId: ");
    EXPECT_EQ(Run("StartCraftOnWgo('furnace', '')"), "False");
    EXPECT_EQ(Run("CrIn_SummQualGrd('bodypart')"), "0");
}

TEST_F(KnowledgeFunctions, LockedPagesAndTechsOpenNoWindow) {
    // The tab is locked and the tree requested in one rule, so the request meets the lock.
    EXPECT_EQ(Run("ChangeCharTabLockedState(2, true) and TryOpenTechTree()"), "False");
    log.ExpectError("Tech:[joinery] is not unlocked!!!");
    EXPECT_EQ(Run("ShowTechUnlock('joinery')"), "False");
    EXPECT_EQ(Run("OpenAutopsyWindow() or OpenGardenWindow() or OpenSurveyResultWindow([unset])"), "False");
    // This variant gives empty text where OpenAutopsyWindow gives False.
    EXPECT_EQ(Run("OpenAutopsyWindow_CB()"), "");
}

}  // namespace
}  // namespace hollowmere
