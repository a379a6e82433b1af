#include <set>

#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

// The zones of a new game's world, from the scenes' content parts and the zones' templates.
class ZoneLinksTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
    }

    static std::set<std::string> ZonesOfTheWorld() {
        std::set<std::string> zones;
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            for (const Ref<WorldZoneData>& zone : scene->worldZones) zones.insert(zone->id);
        }
        return zones;
    }
};

// Names that look like zones in the code but name none: the town's quality is the town's own, and the garden's beds
// stand in the yard, with nothing that reads the garden's name.
const std::set<std::string> NO_ZONES{"town", MireConsts::GARDEN_WORLD_ZONE_ID};

// The zones that the game's code asks for by name: its zone constants and the literals of its zone lookups.
std::set<std::string> ZonesOfTheCode() {
    static const std::regex named(
        R"re((?:ZONE\w*(?:\[\])?\s*=|GetWorldZoneDataById\(|[Qq]ualityOf\(|\bZone\(|ZoneQuality\([^"]*)\s*"([a-z][a-z0-9_]*[a-z0-9])")re");
    std::set<std::string> zones{MireConsts::WorldZones::MORGUE, MireConsts::WorldZones::RESURRECTION,
                                MireConsts::WorldZones::ZEZOVIVEZ};
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(named)) {
        if (!NO_ZONES.contains(found.text)) zones.insert(found.text);
    }
    return zones;
}

// The rule functions whose first argument is a zone.
constexpr std::string_view ZONE_RULES[] = {"WZQual",
                                           "WZQualPowerSource",
                                           "WZQualConveyorCells",
                                           "WZAddAdditionalQuality",
                                           "AddCustomRectToWZ",
                                           "RemoveCustomRectFromWZ",
                                           "UpgradePRMachineZombieCap"};

// The zones that the content names: the balance's rows, the windows' templates, the scenes' parts and the rules that
// read or raise a zone's quality.
std::set<std::string> ZonesOfTheContent() {
    const std::vector<Document> balance = ShippedContent::YamlFiles("balance");
    const std::vector<Document> templates = ShippedContent::YamlFiles("templates");
    std::set<std::string> zones;
    for (const char* key : {"curWorldZoneId", "attachedWorldZoneId", "targetWorldZone"})
        zones.merge(ShippedContent::TextsOf(balance, key));
    zones.merge(ShippedContent::TextsOf(templates, "worldZoneId"));
    zones.merge(ShippedContent::TextsOf(ShippedContent::YamlFiles("templates/world"), "zones"));
    for (std::string_view rule : ZONE_RULES) zones.merge(ShippedContent::ArgumentsOfCalls(rule));
    return zones;
}

TEST_F(ZoneLinksTest, EveryZoneThatTheCodeOrTheContentNamesIsInANewGamesWorld) {
    const std::set<std::string> world = ZonesOfTheWorld();
    const std::set<std::string> ofTheCode = ZonesOfTheCode();
    const std::set<std::string> ofTheContent = ZonesOfTheContent();
    ASSERT_GE(ofTheCode.size(), 6u);
    ASSERT_GE(ofTheContent.size(), 8u);
    for (const auto& [names, whose] : {std::pair{&ofTheCode, "the code"}, std::pair{&ofTheContent, "the content"}}) {
        for (const std::string& zone : *names) {
            EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<WorldZoneDef>(zone)) << zone << ", named by " << whose;
            EXPECT_TRUE(world.contains(zone)) << zone << ", named by " << whose << ", is in no scene";
        }
    }
}

TEST_F(ZoneLinksTest, EveryZoneOfTheBalanceIsInTheWorldAndEveryZoneOfTheWorldInTheBalance) {
    const std::set<std::string> world = ZonesOfTheWorld();
    for (const Ref<WorldZoneDef>& zone : GameBalance::Me()->worldZoneDefs)
        EXPECT_TRUE(world.contains(zone->id)) << zone->id << " is in no scene";
    for (const std::string& zone : world)
        EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<WorldZoneDef>(zone)) << zone << " has no row in the balance";
}

// A desk builds for the zone that holds it; the zone of a hidden desk would be none.
TEST_F(ZoneLinksTest, EveryZonesDeskStandsInItsZone) {
    for (const Ref<WorldZoneDef>& zone : GameBalance::Me()->worldZoneDefs) {
        if (zone->builderId.empty()) continue;
        const bool served =
            MainGame::GetWorldData()->GetWgoDataList(zone->builderId)->Any([&](const Ref<WgoData>& desk) {
                Ref<WorldZoneData> built;
                return WgoDataExtensions::TryGetNearestBuilderWorldZone(desk, built) && built->id == zone->id;
            });
        EXPECT_TRUE(served) << "no " << zone->builderId << " builds for " << zone->id;
    }
}

// The graveyard's quality is what sermons pay for and what the machine's window, the map and the save slots show.
TEST_F(ZoneLinksTest, TheGraveyardZoneHoldsTheOldGraves) {
    const Ref<WorldZoneData> graveyard =
        MainGame::GetWorldData()->GetWorldZoneDataById(MireConsts::WorldZones::ZEZOVIVEZ);
    ASSERT_TRUE(graveyard);
    const Ref<WgoData> grave = MainGame::GetWorldData()->GetWgoData("grave_body");
    ASSERT_TRUE(grave);
    EXPECT_TRUE(graveyard->wgoDataList.Contains(grave->UniqueId()));
}

}  // namespace
}  // namespace hollowmere
