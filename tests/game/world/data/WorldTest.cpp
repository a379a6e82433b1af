/*
 * Builds a world from YAML scene content and checks what its records, lookups and zones report as
 * objects are added, changed, moved and removed. SetUp installs shared state first (definitions,
 * baked data, the date and the game instance), and NewGame then creates the save and its world
 * from the scene configuration. Several tests pass through SaveAndLoad, which swaps in a world
 * read from the serialized one, so records are looked up again by id or tag afterwards. Zone
 * results depend on the coordinates given in the fixture.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/content/ConditionalLoadContentPart.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

constexpr const char* BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: wood}]
wgoDefs:
  - {id: tree, wgoGroup: trees}
  - {id: statue, quality: 5}
  - {id: rubble, quality: -2}
  - {id: chest, inventorySize: 10, openInMultiInventory: true}
wsoDefs: [{id: ruin}]
worldZoneDefs: [{id: yard, stringFormat: "LE{1 + 2}|LE{ }|{0}"}, {id: plot, hasCustomQualityZones: true}]
constDefs: [{id: spawn_distance, floatValue: 10}]
)";

// Positions here are relative to the scene, so the chest at 1 ends up at x = 101. The trees land
// at 150 and 152, well outside the yard, and so do not count in its quality or store.
constexpr const char* HOME = R"(
SceneWgoContentData:
SceneWgoContentPart:
  wgos:
    - [tree, [50, 0, 0]]
    - [tree, [52, 0, 0]]
    - {id: chest, position: [1, 0, 1], customTag: store, startReses: {startItems: [[wood, 1]], startGameRes: {locked: 1}}}
  wsos: [[ruin, [3, 0, 40]]]
  zones: [plot, yard]
)";

// The scene lies at x = 100. The yard spans (100, 0) to (110, 10), and the plot its corner from (106, 6).
class WorldTest : public SceneTest {
protected:
    void SetUp() override {
        WriteContent("catalog.yaml", "prefixes: {Assets/AddressableAssets/WorldZones/: zones}");
        WriteContent("zones/yard.yaml",
                     "{position: [5, 0, 5], BoxCollider: {size: [10, 1, 10]}, WorldZone: {id: yard}}");
        // Lies wholly within the yard, so both zones hold its points; the priority of 1 is what
        // lets the plot win them.
        WriteContent("zones/plot.yaml", R"(
position: [8, 0, 8]
BoxCollider: {size: [4, 1, 4]}
WorldZone: {id: plot, processingPriority: 1}
children:
  Terrace: {position: [0, 2, 0], BoxCollider: {size: [2, 1, 2]}, WorldZoneElevationArea: {}}
)");
        WriteContent("Home_ContentPartData.yaml", HOME);
        WriteContent("Home_ContentPartFestivalData.yaml",
                     "{SceneWgoContentData: {}, SceneWgoContentPart: {wgos: [[chest, [2, 0, 2], festive]]}}");
        // Definitions must be active before NewGame at the end of SetUp, because the records
        // created there refer to them by id.
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(BALANCE)));
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        DateTime::SetNow(DateTime(2030, 6, 1));

        // The object is spawned inactive, and the fixture creates the save and the world itself in
        // NewGame.
        game = Spawn("{active: false, MainGame: {}}")->GetComponent<MainGame>();
        MainGame::SetInstance(game);
        MainGame::SetPlayerData(NewBare<PlayerData>());
        game->gameSceneConfigs = {HomeConfig()};
        NewGame();
    }

    static Ref<GameSceneConfig> HomeConfig() {
        auto config = Read<Ref<GameSceneConfig>>(ParseYaml(R"(
sceneGlobalPosition: [100, 0, 0]
contentDataRefs: [Home_ContentPartData, Home_ContentPartFestivalData]
autoLoadFlags: [true, false]
)"));
        config->SetName("Home");
        // Runs parallel to contentDataRefs and autoLoadFlags: the first content has no condition
        // and loads by itself, the second loads only when its condition holds.
        config->conditionalLoads = {nullptr, New<HalloweenConditionalLoadContentPart>()};
        return config;
    }

    void NewGame() {
        // The scene configuration is reused from one game to the next, so whatever a game changes
        // must not reach the authored records.
        game->gameSave = New<GameSave>();
        world = game->gameSave->worldData;
        world->InitFromSceneConfigs(game->gameSceneConfigs);
        world->PrepareForGame();
    }

    void SaveAndLoad() {
        // Both the fixture's pointer and the save's are replaced, since code under test may reach
        // the world through either. References taken earlier still point into the old world.
        world = game->gameSave->worldData = DeserializeGraph<WorldData>(SerializeGraph(world));
        StepFrames();
        world->PrepareForGame();
    }

    Ref<WgoData> Add(std::string id, float x, float z) {
        // Takes world coordinates, unlike the content text: x = 102 is inside the yard, which
        // begins at 100.
        return world->GetGameSceneDataById("Home")->AddWgoData(std::move(id), {x, 0, z});
    }

    // Looked up at each call, so that the zone is the current world's after a load.
    Ref<WorldZoneData> Yard() { return world->GetWorldZoneDataById("yard"); }
    Ref<WorldZoneData> Plot() { return world->GetWorldZoneDataById("plot"); }

    Ref<MainGame> game;
    Ref<WorldData> world;
};

int WoodIn(const Ref<WgoData>& wgoData) { return wgoData->GetInventory()->Data()->GetTotalCountInInventory("wood"); }

TEST_F(WorldTest, NewGamesGetTheAuthoredRecordsWithTheSameIdsAndNoSharedState) {
    const Ref<WgoData> chest = world->GetWgoDataByCustomTag("store");
    const Ref<WsoData> ruin = world->GetWsoDataByDefId("ruin").First();
    EXPECT_EQ(chest->Position(), Vector3(101, 0, 1));
    EXPECT_EQ(ruin->Position(), Vector3(103, 0, 40));
    EXPECT_EQ(WoodIn(chest), 1);
    EXPECT_EQ(world->GetWgoDataListByGroup("trees")->Count(), 2);
    // Raises locked from 1 to 5 and empties the chest in the first game. The second game must read
    // 1 and 1 wood again, under the same id.
    chest->AddGameRes("locked", 4);
    chest->GetInventory()->Clear();

    NewGame();

    const Ref<WgoData> secondChest = world->GetWgoData(chest->UniqueId());
    EXPECT_NE(secondChest, chest);
    EXPECT_EQ(secondChest->GetGameRes("locked"), 1);
    EXPECT_EQ(WoodIn(secondChest), 1);
    EXPECT_TRUE(world->GetWsoData(ruin->UniqueId()));
}

TEST_F(WorldTest, SeasonalContentJoinsALoadedWorldAndItsZonesOnce) {
    // One day before the seasonal content starts; the same load a day later brings it in.
    DateTime::SetNow(DateTime(2030, 10, 23));
    SaveAndLoad();
    EXPECT_FALSE(world->GetWgoDataByCustomTag("festive"));

    DateTime::SetNow(DateTime(2030, 10, 24));
    // The second pass loads a save that already contains the festive chest, which must not be
    // added again. The yard then has two storages: that chest and the store.
    for (int load = 0; load < 2; ++load) {
        SaveAndLoad();
        EXPECT_EQ(world->GetWgoDataListByCustomTag("festive")->Count(), 1);
        EXPECT_EQ(Yard()->MultiInventoryWgoDatas().Count(), 2);
    }
}

TEST_F(WorldTest, LookupsFollowChangesAndReplacements) {
    // Held across the changes on purpose: the list itself must empty as its trees go, not just the
    // answer to a new lookup.
    const Ref<WgoDataList> trees = world->GetWgoDataList("tree");
    const Ref<WgoData> changed = trees->First();
    const Ref<WgoData> replaced = trees->Last();

    world->ChangeWgoData(changed, "statue");
    // ChangeWgoData kept the record and its id, whereas this creates another record at the same
    // place and the old id no longer finds anything.
    const Ref<WgoData> rubble = world->ReplaceWgoData(replaced, "rubble");

    EXPECT_TRUE(trees->IsEmpty());
    EXPECT_FALSE(world->GetWgoDataListByGroup("trees"));
    EXPECT_EQ(world->GetWgoData("statue"), world->GetWgoData(changed->UniqueId()));
    EXPECT_FALSE(world->GetWgoData(replaced->UniqueId()));
    EXPECT_EQ(rubble->Position(), replaced->Position());
}

// The store of a zone is every storage among its members, and follows them as they join, change and leave.
TEST_F(WorldTest, AZonesStoreHoldsWhatItsStoragesHoldAsTheyComeChangeAndGo) {
    // Builds a new MultiInventory at each call, so the sum reflects the zone's storages at that
    // moment.
    const auto woodInTheYard = [this](const Ref<WgoData>& excluded = {}) {
        return New<MultiInventory>(Yard(), excluded)->GetTotalCount("wood");
    };
    const Ref<WgoData> first = world->GetWgoDataByCustomTag("store");
    EXPECT_EQ(woodInTheYard(), 1);

    const Ref<WgoData> second = Add("chest", 104, 4);
    second->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
    EXPECT_EQ(woodInTheYard(), 2) << "a chest that joins lends its wood";
    EXPECT_EQ(woodInTheYard(first), 1) << "the chest asked to be left out is";

    // Its wood was not taken out first; it stops counting because the statue's definition does not
    // set openInMultiInventory.
    world->ChangeWgoData(second, "statue");
    EXPECT_EQ(woodInTheYard(), 1) << "a chest that became a statue is no storage";
    world->RemoveWgoDataFromGameScene(first);
    EXPECT_EQ(woodInTheYard(), 0) << "a removed chest is gone from the store";

    const Ref<WgoData> third = Add("chest", 103, 3);
    third->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
    SaveAndLoad();
    EXPECT_EQ(woodInTheYard(), 1) << "a read zone finds its storages again";
}

TEST_F(WorldTest, MovingToAMissingSceneLeavesTheObjectWhereItIs) {
    log.ExpectError("[WorldData]: incorrect game scene id was provided [Nowhere]");
    const Ref<WgoData> chest = world->GetWgoData("chest");

    world->MoveWgoDataToAnotherGameScene(chest, "Nowhere");

    EXPECT_EQ(world->GetWgoData(chest->UniqueId()), chest);
    EXPECT_EQ(chest->WorldId(), "Home");
    EXPECT_EQ(chest->GetWorldZoneData(), Yard());
}

TEST_F(WorldTest, AnObjectJoinsTheHighestZoneThatHoldsIt) {
    // A zone includes its lower edges and excludes its upper ones: (100, 0) belongs to the yard
    // and x = 110 does not. At (106, 6) both zones match and the plot's higher priority decides.
    EXPECT_EQ(Add("tree", 100, 0)->GetWorldZoneData(), Yard());
    EXPECT_EQ(Add("tree", 106, 6)->GetWorldZoneData(), Plot());
    EXPECT_FALSE(Add("tree", 110, 5)->GetWorldZoneData());

    // An inactive zone is passed over, so the point falls to the yard beneath it.
    Plot()->SetIsActive(false);
    EXPECT_EQ(Add("tree", 107, 7)->GetWorldZoneData(), Yard());
}

TEST_F(WorldTest, QualityFollowsTheMembersAndRemembersItsBest) {
    const Ref<WgoData> statue = Add("statue", 102, 2);
    Add("rubble", 103, 2);
    // The sum is 5 - 2 = 3. The best stays at the 5 reached while the statue stood alone, even
    // after it is removed and the world is loaded with a total of -2.
    EXPECT_EQ(Yard()->GetTotalQuality(), 3);
    EXPECT_EQ(Yard()->GetTotalQuality(WorldZoneWgoQualityType::ConveyorCells), 2);

    world->RemoveWgoDataFromGameScene(statue);
    SaveAndLoad();

    EXPECT_EQ(Yard()->GetTotalQuality(), -2);
    EXPECT_EQ(Yard()->maxReachedQuality, 5);
}

TEST_F(WorldTest, ABatchOfJoinsAndLeavesCountsTheBestQualityOnceWhereTheZoneEndsUp) {
    {
        // Holds back the update of the best quality until the outermost batch goes out of scope;
        // the inner one ending changes nothing. The steps are +5, -2, -5 and +5, so the zone ends
        // at 3.
        const WorldZoneQualityBatch outer;
        const Ref<WgoData> statue = Add("statue", 102, 2);
        {
            const WorldZoneQualityBatch inner;
            Add("rubble", 103, 2);
        }
        EXPECT_EQ(Yard()->maxReachedQuality, 0) << "the inner batch ended inside the outer one";
        world->RemoveWgoDataFromGameScene(statue);
        Add("statue", 104, 2);
    }
    // Alone, the first statue would have set the best to 5 before the rubble came.
    EXPECT_EQ(Yard()->maxReachedQuality, 3);
    EXPECT_EQ(Yard()->GetTotalQuality(), 3);

    // With no batch open, 3 + 5 = 8 becomes the best immediately.
    Add("statue", 105, 2);
    EXPECT_EQ(Yard()->maxReachedQuality, 8) << "without a batch each join counts at once";
}

TEST_F(WorldTest, TheQualityTextFillsInItsRulesAndABlankRuleCountsAsNothing) {
    Add("statue", 102, 2);
    // The yard's stringFormat has three pieces: the rule 1 + 2 gives 3, the blank rule gives 0,
    // and {0} is replaced by the total quality of 5.
    EXPECT_EQ(Yard()->GetQualityString(nullptr), "3|0|5");
}

TEST_F(WorldTest, AnObjectCountsOnceForCustomQualityAndOnlyWhileItIsThere) {
    Add("statue", 107, 7);
    const Ref<WgoData> outsider = Add("statue", 111, 7);
    // The two rectangles overlap and reach from x = 106 to 114, beyond the plot's edge at 110. The
    // outsider lies in both and the first statue is also a member, yet each counts once: 5 + 5 =
    // 10.
    Plot()->AddCustomQualityRect({106, 6, 8, 2});
    Plot()->AddCustomQualityRect({106, 6, 8, 3});
    EXPECT_EQ(Plot()->GetTotalQuality(), 10);

    // At 112 the outsider is still inside the rectangles; at 130 it has left them, and only the
    // member's 5 remains.
    world->RelocateWgoData(outsider, {112, 0, 7});
    EXPECT_EQ(Plot()->GetTotalQuality(), 10);

    world->RelocateWgoData(outsider, {130, 0, 7});
    EXPECT_EQ(Plot()->GetTotalQuality(), 5);
}

TEST_F(WorldTest, OrdersAreHandedOutByPriorityThenAge) {
    const SGuid target = Add("statue", 102, 2)->UniqueId();
    const Ref<OrderBase> pickup = New<PickupOrder>(target, New<Item>("wood"));
    // Asks for 2 wood and is not handed out at any point below, even when it is the last order
    // without an executor.
    const Ref<OrderBase> tooLarge = New<DeliveryOrder>(target, New<Item>("wood", 2));
    const Ref<OrderBase> delivery = New<DeliveryOrder>(target, New<Item>("wood"));
    const Ref<OrderBase> laterDelivery = New<DeliveryOrder>(target, New<Item>("wood"));
    const Ref<OrderBase> finish = New<FinishCraftOrder>(target);
    for (const auto& order : {pickup, tooLarge, delivery, laterDelivery, finish}) Yard()->PlaceNewOrder(order);

    for (const auto& expected : {finish, delivery, laterDelivery, pickup}) {
        EXPECT_EQ(Yard()->GetOrderForCaretaker(), expected);
        // Claiming an order is what makes the next request return a different one.
        expected->SetExecutorUniqueId(SGuid::NewGuid());
    }
    EXPECT_FALSE(Yard()->GetOrderForCaretaker());

    Yard()->RemoveOrdersByTarget(target);
    // Of five orders the four claimed ones remain; the unclaimed oversized delivery is the one
    // removed.
    EXPECT_EQ(Yard()->Orders().Count(), 4);
}

TEST_F(WorldTest, AGardenOrderWhoseBedIsGoneIsWithdrawnWhenAGardenerLooksForWork) {
    const SGuid bed = Add("statue", 102, 2)->UniqueId();
    // Its target is a new id that no record has, which stands for a bed that is gone. The taken
    // order has such a target too, but its executor protects it.
    const Ref<OrderBase> lost = New<GatherOrder>(SGuid::NewGuid());
    const Ref<OrderBase> harvest = New<GatherOrder>(bed);
    const Ref<OrderBase> taken = New<GatherOrder>(SGuid::NewGuid());
    taken->SetExecutorUniqueId(SGuid::NewGuid());
    for (const auto& order : {lost, harvest, taken}) Yard()->PlaceNewOrder(order);

    // Called for its side effect as well: looking for work is what withdraws the lost order, even
    // when none is handed out.
    EXPECT_FALSE(Yard()->GetOrderForGardener(nullptr)) << "nobody to take the harvest";
    EXPECT_EQ(Yard()->Orders(), (List<Ref<OrderBase>>{harvest, taken})) << "a claimed order stays with its gardener";
}

TEST_F(WorldTest, ASpawnerIsHeldBackUntilThePlayerIsBeyondTheSpawnDistance) {
    const auto spawns = New<WgoDelayedSpawnSystem>();
    const Ref<WgoData> spawner = Add("tree", 10, 0);
    spawns->Add(spawner, nullptr);

    // At x = 10 the spawner is exactly at the spawn distance of 10 and is still held; 10.01 is
    // beyond it and releases it.
    spawns->CustomUpdate(1);
    EXPECT_TRUE(spawns->Contains(spawner));

    world->RelocateWgoData(spawner, {10.01f, 0, 0});
    spawns->CustomUpdate(1);
    EXPECT_FALSE(spawns->Contains(spawner));
}

TEST_F(WorldTest, AZoneViewAgreesWithItsRecordAndFollowsIt) {
    const Ref<WorldZone> view = WorldZone::Spawn(Plot(), nullptr);
    EXPECT_EQ(Plot()->wholeZoneRect, Rect(106, 6, 4, 4));
    // The terrace box covers z from 7 to 9, but the recorded area starts at 8.5. The height
    // queries follow the recorded range of 8.5 to 10.5, so z = 10 finds the terrace and z = 8 does
    // not.
    EXPECT_EQ(Plot()->elevationAreas.First().xzRect, Rect(107, 8.5f, 2, 2));

    float height = 0;
    EXPECT_TRUE(view->TryGetBuildElevationY(108, 10, height));
    EXPECT_EQ(height, 2);
    EXPECT_FALSE(view->TryGetBuildElevationY(108, 8, height));

    Plot()->SetIsActive(false);
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
}

TEST_F(WorldTest, QueuedDropsAreLaidOutWhenTheSceneStarts) {
    const Ref<GameSceneData> scene = world->GetGameSceneDataById("Home");
    // A drop of zero items may be queued, but it is discarded when the queue is processed, so two
    // entries leave one item lying in the scene.
    scene->AddDropToQueue(New<Item>("wood", 0), {});
    scene->AddDropToQueue(New<Item>("wood"), {});
    EXPECT_TRUE(scene->droppedItems.IsEmpty());

    scene->ProcessQueuedDrops();

    EXPECT_EQ(scene->droppedItems.Count(), 1);
    EXPECT_TRUE(scene->queuedDrops.IsEmpty());
}

}  // namespace
}  // namespace hollowmere
