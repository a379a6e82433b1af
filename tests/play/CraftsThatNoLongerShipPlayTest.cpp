/*
 * Checks that a save naming crafts the game does not have can be continued, and that the stations
 * and their zombies go on working. The first fixture renames the queued crafts, saves, puts the
 * names back and loads; the tests then read the log, look for leftover names and wait for new
 * goods in the zone. The second fixture adds a run up to a chosen moment of a zombie's round trip,
 * so that the save falls while it is away from its station.
 */
#include <algorithm>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/navigation/movement/MovementComponent.h"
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
        // Elements are paired with a copy of their id, since the id inside the element is about to
        // change and is needed again after the save.
        List<std::pair<Ref<CraftElementBase>, std::string>> renamed;
        for (const std::string_view stationId : stationIds) {
            for (const Ref<CraftElementBase>& element : Record(stationId)->GetCraftComponent()->CraftElementsQueue()) {
                renamed.Add({element, element->CraftId()});
                // The prefix makes an id that the balance lacks and that can still be recognised:
                // stick becomes gone_stick.
                element->RenameCraft("gone_" + element->CraftId());
            }
        }
        // The save has to come between the two renames: earlier it would hold the real ids, and
        // later they would be back in place.
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        for (const auto& [element, craftId] : renamed) element->RenameCraft(craftId);
        return ContinueFromTheLastSave();
    }

    // An empty queue gives false as well, so this shows that the renamed crafts are gone and not
    // that the station has work.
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
    // The mining craft has to be under way before the save, otherwise the quarry would have no
    // craft to rename and the case would not be tested.
    ASSERT_TRUE(Record("zombie_quarry")->GetCraftComponent()->IsStarted()) << "the quarryman mines";
    QueueSticks(Record("workbench"), 2);

    ASSERT_TRUE(SaveWithGoneCraftsAndContinue({"zombie_quarry", "workbench"}));
    // The number covers the quarry and the bench together.
    EXPECT_TRUE(log.Contains("[SaveFixer] Removed 2 queued craft(s) missing from balance"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "drops the craft [gone_carrier_stone_zombie_craft] from its queue"));
    EXPECT_FALSE(HoldsAGoneCraft("zombie_quarry"));
    EXPECT_FALSE(HoldsAGoneCraft("workbench"));

    // Records are fetched anew after loading, because those from before belong to the game that
    // was left.
    const Ref<WgoData> quarry = Record("zombie_quarry");
    const int stonesBefore = HeldInZone(quarry, "stone");
    // Waits in steps of one second, 60 at most, and stops at the first new stone. The starting
    // count matters because the zone may hold stone already.
    for (int second = 0; second < 60 && HeldInZone(quarry, "stone") <= stonesBefore; ++second) RunFor(1);
    EXPECT_GT(HeldInZone(quarry, "stone"), stonesBefore) << "the quarryman mines on and stores its stone";

    const Ref<WgoData> bench = Record("workbench");
    QueueSticks(bench);
    ASSERT_FALSE(bench->GetCraftComponent()->CraftElementsQueue().IsEmpty());
    EXPECT_EQ(bench->GetCraftComponent()->CurrentCraftElement()->CraftId(), "stick") << "the bench takes new work";
}

// A work site whose craft the save names under an id that is gone, and where its zombie was when the game was saved.
struct SiteCase {
    // Also part of the test's name, so it has to keep to letters, digits and underscores.
    std::string_view stationId;
    std::string tool;
    // What is counted in the station's zone to show that work went on.
    std::string_view item;
    std::string_view phase;  // "at_work_point" or "on_its_way_back"
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// SiteCase. A failure then reads clay_zombie_crafter at_work_point and not as raw bytes.
void PrintTo(const SiteCase& site, std::ostream* out) { *out << site.stationId << " " << site.phase; }

class CraftsThatNoLongerShipAtASitePlayTest : public CraftsThatNoLongerShipPlayTest,
                                              public testing::WithParamInterface<SiteCase> {
protected:
    static bool IsAway(const Ref<WgoData>& station) { return station->GetGameResInt("stuff_disabled") == 1; }
    // True while one of the four marks is on the zombie. The marks differ by kind of site, so a
    // new kind needs its own here, or the phases below are misjudged.
    static bool HoldsAWorkPoint(const Ref<ZombieWgoData>& zombie) {
        const std::string_view marks[] = {"clay_point", "sand_point", "mine_point", "sawmill_point"};
        return std::ranges::any_of(marks, [&](std::string_view mark) { return zombie->GameResStrIfMade().Has(mark); });
    }

    // Runs the site until its zombie is where the case saves it; false when it never gets there.
    bool RunUntilThePhase(const Ref<WgoData>& station, const Ref<ZombieWgoData>& zombie, std::string_view phase) {
        const auto reached = [&] {
            const bool moving = zombie->GetMovementComponent()->IsMoving();
            // At the work point the zombie holds its mark and stands still; on the way back it has
            // given up the mark and moves. A phase other than at_work_point is treated as the way
            // back.
            if (phase == "at_work_point") return IsAway(station) && HoldsAWorkPoint(zombie) && !moving;
            return IsAway(station) && !HoldsAWorkPoint(zombie) && moving;
        };
        // The state is tested before each step, so the run stops on the very frame that matches.
        // The limit is 120 * 30 = 3600 steps.
        for (int frame = 0; frame < 120 * 30 && !reached(); ++frame) Step(1);
        return reached();
    }
};

TEST_P(CraftsThatNoLongerShipAtASitePlayTest, ItsZombieWorksOnAsTheQuarrymanDoes) {
    const SiteCase& site = GetParam();
    const Ref<WgoData> station = Record(site.stationId);
    ASSERT_TRUE(station);
    const Ref<ZombieWgoData> zombie = CarryNewZombie(site.tool);
    ASSERT_TRUE(StandAt(site.stationId));
    PressInteraction();
    ASSERT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
    ASSERT_TRUE(RunUntilThePhase(station, zombie, site.phase));

    // Nothing runs between reaching the phase and saving, since a further step could carry the
    // zombie into the next phase.
    ASSERT_TRUE(SaveWithGoneCraftsAndContinue({site.stationId}));
    EXPECT_TRUE(log.Contains("[SaveFixer] Removed 1 queued craft(s) missing from balance"));
    EXPECT_FALSE(HoldsAGoneCraft(site.stationId));

    const Ref<WgoData> loaded = Record(site.stationId);
    const int before = HeldInZone(loaded, site.item);
    for (int second = 0; second < 90 && HeldInZone(loaded, site.item) <= before; ++second) RunFor(1);
    EXPECT_GT(HeldInZone(loaded, site.item), before) << "the zombie works on and stores what it made";
    // The cast gives null when the station has no worker or one that is not a zombie; the loaded
    // zombie must still be tied to the station and keep its type.
    const Ref<ZombieWgoData> worker = As<ZombieWgoData>(loaded->Worker());
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->GetZombieType(), ZombieType::Crafter);
}

INSTANTIATE_TEST_SUITE_P(Sites, CraftsThatNoLongerShipAtASitePlayTest,
                         testing::Values(SiteCase{"clay_zombie_crafter", "pickaxe", "clay", "at_work_point"},
                                         SiteCase{"clay_zombie_crafter", "pickaxe", "clay", "on_its_way_back"},
                                         SiteCase{"sand_zombie_crafter", "pickaxe", "sand", "at_work_point"},
                                         SiteCase{"mine_ore_coal_crafter", "pickaxe", "iron_ore", "at_work_point"},
                                         SiteCase{"mine_ore_coal_crafter", "pickaxe", "iron_ore", "on_its_way_back"},
                                         SiteCase{"sawmill_wood_crafter", "axe", "plank", "at_work_point"},
                                         SiteCase{"sawmill_wood_crafter", "axe", "plank", "on_its_way_back"}),
                         [](const testing::TestParamInfo<SiteCase>& info) {
                             // Test names must be unique, and a station can appear twice, so the
                             // phase is added: clay_zombie_crafter_at_work_point.
                             return std::string(info.param.stationId) + "_" + std::string(info.param.phase);
                         });

}  // namespace
}  // namespace hollowmere
