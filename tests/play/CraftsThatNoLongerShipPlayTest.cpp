#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/world/data/WgoData.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// A save that an older release wrote may hold crafts that this one no longer has.
class CraftsThatNoLongerShipPlayTest : public ZombieYardPlayTest {
protected:
    // Writes the save with the stations' crafts under ids that no craft of the game has, as an older release might
    // have, and continues from it. Until the game is left, it goes on with its own crafts.
    bool SaveWithGoneCraftsAndContinue(std::initializer_list<std::string_view> stationIds) {
        List<std::pair<Ref<CraftElementBase>, std::string>> renamed;
        for (const std::string_view stationId : stationIds) {
            for (const Ref<CraftElementBase>& element : Record(stationId)->GetCraftComponent()->CraftElementsQueue()) {
                renamed.Add({element, element->CraftId()});
                element->RenameCraft("gone_" + element->CraftId());
            }
        }
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        for (const auto& [element, craftId] : renamed) element->RenameCraft(craftId);
        return ContinueFromTheLastSave();
    }

    static bool HoldsAGoneCraft(std::string_view stationId) {
        return Record(stationId)->GetCraftComponent()->CraftElementsQueue().Any(
            [](const Ref<CraftElementBase>& element) { return element->CraftId().starts_with("gone_"); });
    }
};

TEST_F(CraftsThatNoLongerShipPlayTest, ContinuingLetsThemGoAndTheQuarryAndTheBenchWorkOn) {
    const Ref<ZombieWgoData> quarryman = CarryNewZombie("pickaxe");
    ASSERT_TRUE(StandAt("zombie_quarry"));
    PressInteraction();
    ASSERT_EQ(quarryman->GetZombieType(), ZombieType::Quarryman);
    RunFor(1);
    ASSERT_TRUE(Record("zombie_quarry")->GetCraftComponent()->IsStarted()) << "the quarryman mines";
    QueueSticks(Record("workbench"), 2);

    ASSERT_TRUE(SaveWithGoneCraftsAndContinue({"zombie_quarry", "workbench"}));
    EXPECT_TRUE(log.Contains("[SaveFixer] Removed 2 queued craft(s) missing from balance"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "drops the craft [gone_carrier_stone_zombie_craft] from its queue"));
    EXPECT_FALSE(HoldsAGoneCraft("zombie_quarry"));
    EXPECT_FALSE(HoldsAGoneCraft("workbench"));

    const Ref<WgoData> quarry = Record("zombie_quarry");
    const int stonesBefore = HeldInZone(quarry, "stone");
    for (int second = 0; second < 60 && HeldInZone(quarry, "stone") <= stonesBefore; ++second) RunFor(1);
    EXPECT_GT(HeldInZone(quarry, "stone"), stonesBefore) << "the quarryman mines on and stores its stone";

    const Ref<WgoData> bench = Record("workbench");
    QueueSticks(bench);
    ASSERT_FALSE(bench->GetCraftComponent()->CraftElementsQueue().IsEmpty());
    EXPECT_EQ(bench->GetCraftComponent()->CurrentCraftElement()->CraftId(), "stick") << "the bench takes new work";
}

}  // namespace
}  // namespace hollowmere
