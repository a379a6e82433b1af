/*
 * Drives world-object records through a small world built from one inline balance text: tests add
 * records to the home scene, then damage, redefine, link, remove or save and load them. Results
 * are read back from the world's lookups, the scene's drop queue and the records themselves. Time
 * moves only when a test steps it or updates a system by hand, so the expected values depend on
 * exact sums of seconds. After a load the tests fetch records again by id or definition instead of
 * using the references they held before. Some parts of a record are made on first use, and two
 * helper structs observe that without causing it.
 */
#include "engine/reflect/Serializer.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/DecoyComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/drops/DropData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WgoDataWorkbench.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/objects/Wgo.h"
#include "support/game/EventListener.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// Expected values below are worked out from these numbers, so a change here must be carried into
// the tests. The _p and _r buildings belong to the object whose id precedes the suffix: shelf_r
// yields 2 wood when the shelf is taken down, and jar, which has no _r entry, returns the 1 wood
// that jar_p costs. The lamp_p entry names no area type, which is what keeps a lamp standing when
// its bench is removed.
constexpr const char* BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: wood, stackCount: 10}]
perkDefs:
  - {id: damp, perkAddType: Update, setGameResOnAdd: {water: 2}, setGameResOnRemove: {water: 0}}
wgoDefs:
  - {id: tree, hp: 3, deathChanceItems: [wood=2], replaceToWgoOnDie: '"stump"', customDeathTime: 1}
  - {id: stump, hp: 5, inventorySize: 2}
  - {id: chest, inventorySize: 10, openInMultiInventory: true, startItems: [wood=4]}
  - {id: bench, craftInventorySize: 4}
  - {id: post, hp: 10, hpAction: {isValidAction: true, hp: 4, expression: '@cracked += 1'}}
  - {id: shelf, inventorySize: 2}
  - {id: jar}
  - {id: lamp}
worldZoneDefs: [{id: yard, builderId: bench}]
buildingDefs:
  - {id: shelf_p, needItems: [wood=3], chooseCustomBuildAreaType: FullCoverSoft}
  - {id: shelf_r, outputItems: wood=2}
  - {id: jar_p, needItems: [wood=1], chooseCustomBuildAreaType: FullCoverSoft}
  - {id: lamp_p, needItems: [wood=5]}
)";

class WgoDataTest : public WorldDataTest {
protected:
    void SetUp() override { StartWorld(BALANCE); }

    // Only x varies, so x alone decides whether a record stands inside the yard or within a
    // builder's reach. Two records may share the default place, as the bench and its extension do
    // in the unlinking test.
    Ref<WgoData> Add(std::string id, float x = 1) { return Home()->AddWgoData(std::move(id), {x, 0, 1}); }

    // Sets the parent and the extension, as building mode does.
    static void Attach(const Ref<WgoData>& parent, const Ref<WgoData>& extension) {
        // The link is stored at both ends as unique ids, one list on each record, so both calls
        // are needed before a test can check either side.
        parent->AddWorkbenchExtension(extension->UniqueId());
        extension->AddWorkbenchParent(parent->UniqueId());
    }

    // Keys have the form tag:value. Each listener gets the address of the one shared list, so the
    // list shows the order across keys as well as repeats. Call this before the damage that should
    // be heard.
    void WatchThresholds(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            game->gameSave->globalEventsSystem->AddEvent(
                New<EventListener>(GlobalEventsSystem::Event::Type::WgoCustomTagHpValueReached, key, &thresholds));
    }

    // Adds up the counts of the queued drops without looking at the item, which works because wood
    // is the one item these definitions yield. A single drop of 2 wood therefore counts as 2.
    int DroppedWood() const {
        return Home()->queuedDrops.Sum([](const auto& drop) { return drop->GetItem()->Count(); });
    }

    List<std::string> thresholds;  // reached, in the order fired
};

TEST_F(WgoDataTest, FellingATreeDropsItsItemsAndLeavesItsReplacement) {
    // Three damage takes the tree from 3 hit points to 0. Its customDeathTime of 1 does not hold
    // this death back, because SetCustomDeathMoment was not called, so the half second stepped
    // next is enough.
    Add("tree", 4)->HpComponent()->ApplyDamage(3);
    StepSeconds(0.5f);

    EXPECT_EQ(DroppedWood(), 2);
    EXPECT_FALSE(World()->GetWgoData("tree"));
    EXPECT_EQ(World()->GetWgoData("stump")->Position(), Vector3(4, 0, 1));
}

TEST_F(WgoDataTest, ATimedDeathThatWasSavedCompletesAfterLoading) {
    const Ref<WgoData> tree = Add("tree");
    // Marked before the killing hit, so that the death waits for its time instead of finishing
    // within the next half second as in the test above.
    tree->SetCustomDeathMoment();
    tree->HpComponent()->ApplyDamage(3);
    StepSeconds(0.5f);
    // Puts the tree into the part of the save that keeps pending deaths. The half second stepped
    // before this line does not count towards the wait.
    game->gameSave->wgoCustomDeathSystemData->AddCustomDeath(tree);

    SaveAndLoad();
    // The wait is 1 second from the definition: after 0.5 nothing has dropped, and 0.5 + 0.5
    // completes it. The second update also shows that the loaded entry still finds its tree.
    game->wgoCustomDeathSystem->CustomUpdate(0.5f);
    EXPECT_EQ(DroppedWood(), 0);

    game->wgoCustomDeathSystem->CustomUpdate(0.5f);
    EXPECT_EQ(DroppedWood(), 2);
    EXPECT_TRUE(World()->GetWgoData("stump"));
}

TEST_F(WgoDataTest, ChangingTheDefinitionKeepsItemsAndFollowsTheNewHitPointsOnce) {
    const Ref<WgoData> chest = Add("chest");
    // The chest has 10 slots and the stump 2, but the 4 wood form one stack, as wood stacks to 10,
    // and so they still fit. Hit points come from the new definition, which gives 5.
    World()->ChangeWgoData(chest, "stump");
    EXPECT_EQ(chest->GetInventory()->Data()->GetTotalCountInInventory("wood"), 4);
    EXPECT_EQ(chest->HpComponent()->Hp(), 5);
    // A second subscription would handle each later loss of hit points twice, so the count is
    // checked after the change here and again after a teardown, a change and a new preparation.
    EXPECT_EQ(chest->HpComponent()->OnHpChanged.ListenerCount(), 1);

    // This time the definition changes while the record is torn down. Preparing it afterwards must
    // leave one listener, whichever of the two steps subscribes.
    chest->DeInit();
    World()->ChangeWgoData(chest, "tree");
    chest->PrepareForGame();
    EXPECT_EQ(chest->HpComponent()->OnHpChanged.ListenerCount(), 1);
}

TEST_F(WgoDataTest, ACopySharesValuesButNotItemsAndItsValuesAreSaved) {
    const Ref<WgoData> source = New<WgoData>("chest", Vector3(1, 0, 1));
    // The first argument is an offset, not a place: 1 + 2 gives x = 3 in the loaded record. The
    // copy also carries the source's unique id, which is how it is found after the load.
    const Ref<WgoData> copy = source->CreateDataFromMe({2, 0, 0}, "Home", true);
    // These writes go to the source after the copy was made, and the copy is what gets saved.
    // Finding them in the loaded record proves that the values, texts and direction are shared,
    // while the 4 wood that survive Clear prove that the inventory is not.
    source->SetGameRes("locked", 1);
    source->GetGameResStr().Set("owner", "miller");
    source->SetMovableDirection({-1, 0});
    source->GetInventory()->Clear();
    World()->AddWgoData(copy);

    SaveAndLoad();

    const Ref<WgoData> loaded = World()->GetWgoData(source->UniqueId());
    EXPECT_EQ(loaded->Position(), Vector3(3, 0, 1));
    EXPECT_EQ(loaded->GetGameRes("locked"), 1);
    EXPECT_EQ(loaded->GetGameResStr().Get("owner"), "miller");
    EXPECT_EQ(loaded->GetDirection(), Direction::Left);
    EXPECT_EQ(loaded->GetInventory()->Data()->GetTotalCountInInventory("wood"), 4);
}

// The parts that a record makes on first use, whether it has made them yet.
struct MadeParts {
    bool movement, craft, spawn, town, cluster, craftInventory;

    // Reads through the IfMade accessors alone. The ordinary getters would create the part being
    // asked about, and the check would then report its own side effect.
    explicit MadeParts(const WgoData& record)
        : movement(record.MovementComponentIfMade()),
          craft(record.CraftComponentIfMade()),
          spawn(record.SpawnWgoComponentIfMade()),
          town(record.TownBuildingWgoComponentIfMade()),
          cluster(record.TownClusterRepairWgoComponentIfMade()),
          craftInventory(record.OwnCraftInventoryIfMade()) {}
    // Arguments follow the order of the fields. Six plain flags in a row give the compiler nothing
    // to catch a swap with, so keep this order when adding a part.
    MadeParts(bool movement, bool craft, bool spawn, bool town, bool cluster, bool craftInventory)
        : movement(movement),
          craft(craft),
          spawn(spawn),
          town(town),
          cluster(cluster),
          craftInventory(craftInventory) {}

    bool operator==(const MadeParts&) const = default;
};

void MakeEveryPart(const WgoData& record) {
    // The getters are const and still create the part on demand, so calling them and dropping the
    // results is enough to make it.
    record.GetMovementComponent();
    record.GetCraftComponent();
    record.SpawnWGOComponent();
    record.GetTownBuildingWgoComponent();
    record.GetTownClusterRepairWgoComponent();
    record.OwnCraftInventory();
}

TEST_F(WgoDataTest, APartIsMadeOnFirstUseBoundToItsRecordAndSavedAsIfItHadBeenMadeAtOnce) {
    const Ref<WgoData> jar = Add("jar");
    const Ref<WgoData> bench = Add("bench", 2);
    EXPECT_EQ(MadeParts(*jar), MadeParts(false, false, false, false, false, false));
    // The bench's definition sets craftInventorySize, so its craft inventory exists from the
    // start; the jar's sets none and has to wait for a first use.
    EXPECT_EQ(MadeParts(*bench), MadeParts(false, false, false, false, false, true));

    // Taken before the parts exist and compared byte for byte with a save taken after. Equal bytes
    // mean that looking at a record cannot alter what is written for it.
    const std::vector<uint8_t> savedUnmade = engine::SerializeGraph(jar);
    MakeEveryPart(*jar);
    EXPECT_EQ(engine::SerializeGraph(jar), savedUnmade);
    // The part made late must point back at the record that made it, not at a copy or at nothing.
    EXPECT_EQ(As<WgoData>(jar->GetCraftComponent()->Craftable()), jar);
    EXPECT_EQ(jar->CraftInventory(), jar->OwnCraftInventory());
}

TEST_F(WgoDataTest, ARecordReadFromASaveKeepsOnlyThePartsThatHoldMoreThanNewOnes) {
    const Ref<WgoData> jar = Add("jar");
    const Ref<WgoData> lamp = Add("lamp", 2);
    const Ref<WgoData> bench = Add("bench", 3);
    MakeEveryPart(*jar);
    // Three sub ticks make this component differ from a new one, so it has to survive the load.
    // The jar's parts were made too but hold nothing beyond their defaults, so they are gone
    // afterwards.
    lamp->GetCraftComponent()->SetZombieSubTicks(3);
    bench->CraftInventory()->AddItemToInventory(New<Item>("wood", 2));

    SaveAndLoad();

    const Ref<WgoData> loadedLamp = World()->GetWgoData(lamp->UniqueId());
    EXPECT_EQ(MadeParts(*World()->GetWgoData(jar->UniqueId())), MadeParts(false, false, false, false, false, false));
    EXPECT_EQ(MadeParts(*loadedLamp), MadeParts(false, true, false, false, false, false));
    EXPECT_EQ(loadedLamp->GetCraftComponent()->ZombieSubTicks(), 3);
    const Ref<WgoData> loadedBench = World()->GetWgoData(bench->UniqueId());
    EXPECT_EQ(loadedBench->CraftInventory()->Data()->GetTotalCountInInventory("wood"), 2);
}

// The values, texts, events and perks that a record makes on first use, whether it has made them yet. A record that
// holds none reads the same empty ones as a record read with nothing in it.
struct MadeValues {
    bool values, texts, events, perks;

    explicit MadeValues(const WgoData& record) {
        // A record built with the ForReading tag holds none of the four, so its IfMade accessors
        // return the shared empty objects. Comparing addresses rather than contents tells a
        // container that was made but is empty from one that was not made.
        const Ref<WgoData> unmade = New<WgoData>(engine::ForReading{});
        values = &record.GameResIfMade() != &unmade->GameResIfMade();
        texts = &record.GameResStrIfMade() != &unmade->GameResStrIfMade();
        events = &record.EventsIfMade() != &unmade->EventsIfMade();
        perks = &record.ActivePerksIfMade() != &unmade->ActivePerksIfMade();
    }
    MadeValues(bool values, bool texts, bool events, bool perks)
        : values(values), texts(texts), events(events), perks(perks) {}

    bool operator==(const MadeValues&) const = default;
};

TEST_F(WgoDataTest, ValuesEventsAndPerksAreMadeWhenFirstWrittenAndSavedAsIfTheyHadBeenMadeAtOnce) {
    const Ref<WgoData> jar = Add("jar");
    // Reads, failed lookups, removals of what is not there and the assignment of an empty GameRes
    // all have to leave the record without containers. The check after them would catch any one
    // that creates its container just to find nothing in it.
    EXPECT_EQ(jar->GetGameRes("water"), 0);
    EXPECT_TRUE(jar->IsGameResEmpty());
    EXPECT_FALSE(jar->HasPerk("damp"));
    EXPECT_EQ(WgoEvents::PeekFirstAddedEvent(*jar), nullptr);
    EXPECT_FALSE(WgoEvents::FireInteractionEvent(*jar));
    WgoEvents::RemoveInteractionEvent(*jar, "knock");
    jar->RemoveAllPerks();
    jar->SetGameRes(GameRes());
    EXPECT_EQ(MadeValues(*jar), MadeValues(false, false, false, false));

    const std::vector<uint8_t> savedUnmade = engine::SerializeGraph(jar);
    // Unlike the IfMade forms, these accessors hand out something writable and therefore create
    // it. The save must still be byte for byte the one taken before.
    jar->GetGameRes();
    jar->GetGameResStr();
    jar->Events();
    jar->ActivePerks();
    EXPECT_EQ(MadeValues(*jar), MadeValues(true, true, true, true));
    EXPECT_EQ(engine::SerializeGraph(jar), savedUnmade);
}

TEST_F(WgoDataTest, ARecordReadFromASaveKeepsOnlyTheValuesEventsAndPerksThatHoldSomething) {
    const Ref<WgoData> jar = Add("jar");
    const Ref<WgoData> lamp = Add("lamp", 2);
    const Ref<WgoData> bench = Add("bench", 3);
    // Made but left empty, so the load should drop both again.
    jar->GetGameRes();
    jar->Events();
    lamp->GetGameResStr().Set("owner", "miller");
    WgoEvents::AddInteractionEvent(*lamp, "knock");
    // The perk writes water = 2 as it is added, which is why the loaded bench has values as well
    // as perks in the check below.
    bench->AddPerk("damp");

    SaveAndLoad();

    EXPECT_EQ(MadeValues(*World()->GetWgoData(jar->UniqueId())), MadeValues(false, false, false, false));
    const Ref<WgoData> loadedLamp = World()->GetWgoData(lamp->UniqueId());
    EXPECT_EQ(MadeValues(*loadedLamp), MadeValues(false, true, true, false));
    EXPECT_EQ(loadedLamp->GameResStrIfMade().Get("owner"), "miller");
    EXPECT_EQ(WgoEvents::PeekFirstAddedEvent(*loadedLamp)->str, "knock");
    const Ref<WgoData> loadedBench = World()->GetWgoData(bench->UniqueId());
    EXPECT_EQ(MadeValues(*loadedBench), MadeValues(true, false, false, true));
    EXPECT_TRUE(loadedBench->HasPerk("damp"));
    EXPECT_EQ(loadedBench->GetGameRes("water"), 2);
}

TEST_F(WgoDataTest, InteractionEventsFireOldestFirstAndEarningsAreAnnouncedOnce) {
    // The event goes to the object's script, and this object runs none, in a test without the main scene.
    log.ExpectError("Cannot find instance WgoDataScriptsManager On Scene.");
    // Both messages come from firing work_spot, which has no script to go to here.
    log.ExpectError("cannot find active script for wgo data [bench]");
    const Ref<WgoData> board = Add("bench");
    WgoEvents::AddInteractionEvent(*board, "work_spot", true);
    // Two earnings add up to 30 + 20 = 50 money but queue a single event. The last check shows
    // this, as nothing is left once that event has fired.
    WgoDataExtensions::StorePaletteTradingResult(board, 30);
    WgoDataExtensions::StorePaletteTradingResult(board, 20);
    EXPECT_EQ(board->GetGameRes("money"), 50);
    EXPECT_EQ(WgoEvents::PeekFirstAddedEvent(*board)->CustomIcon(), "icon_speech_bubble");

    // Returns false because no script takes the event, yet the event has left the queue: the coins
    // event is now first. The result therefore does not tell whether something was removed.
    EXPECT_FALSE(WgoEvents::FireInteractionEvent(*board));
    EXPECT_EQ(WgoEvents::PeekFirstAddedEvent(*board)->CustomIcon(), "icon_coins_bubble");
    EXPECT_TRUE(WgoEvents::FireInteractionEvent(*board));
    EXPECT_FALSE(WgoEvents::PeekFirstAddedEvent(*board));
}

TEST_F(WgoDataTest, ADelayedEventKeepsItsTimeAcrossASave) {
    // The event goes to the object's script, and this object runs none, in a test without the main scene.
    log.ExpectError("Cannot find instance WgoDataScriptsManager On Scene.");
    log.ExpectError("cannot find active script for wgo data [bench]");
    // Goes through game->gameSave at each call, so that after a load it asks the save then in
    // place.
    const auto isWaiting = [this] { return !game->gameSave->wgoDelayedEventSystemData->wgoUniqueIds.IsEmpty(); };
    WgoEvents::AddDelayedEvent(*Add("bench"), "ring", 3);
    // Two of the 3 seconds pass before the save. After it, 2 + 0.5 still waits and 2 + 0.5 + 0.5
    // is due; a timer that restarted on load would still be waiting at the end.
    game->wgoDelayedEventsSystem->CustomUpdate(2);

    SaveAndLoad();
    game->wgoDelayedEventsSystem->CustomUpdate(0.5f);
    EXPECT_TRUE(isWaiting());

    game->wgoDelayedEventsSystem->CustomUpdate(0.5f);
    EXPECT_FALSE(isWaiting());
}

TEST_F(WgoDataTest, AChestSuppliesTheStationsOfItsZone) {
    Add("chest");
    // The 4 wood are the chest's startItems, offered because its definition sets
    // openInMultiInventory. A bench at x = 5 shares the chest's zone, and one at x = 15 does not.
    EXPECT_EQ(Add("bench", 5)->GetCraftableMultiInventory()->GetTotalCount("wood"), 4);
    EXPECT_EQ(Add("bench", 15)->GetCraftableMultiInventory()->GetTotalCount("wood"), 0);
}

TEST_F(WgoDataTest, ABuilderFindsItsZoneOnlyWithinReach) {
    Ref<WorldZoneData> zone;
    // The bench is the yard's builderId, and 18 is near enough while 22 is not. The chest stands
    // much closer at x = 1 and is still refused, so being near is not sufficient without being the
    // builder.
    EXPECT_TRUE(WgoDataExtensions::TryGetNearestBuilderWorldZone(Add("bench", 18), zone));
    EXPECT_FALSE(WgoDataExtensions::TryGetNearestBuilderWorldZone(Add("bench", 22), zone));
    EXPECT_FALSE(WgoDataExtensions::TryGetNearestBuilderWorldZone(Add("chest"), zone));
}

TEST_F(WgoDataTest, RemovingAnExtensionUnlinksItFromItsWorkbench) {
    const Ref<WgoData> bench = Add("bench");
    const Ref<WgoData> extension = Add("stump");
    bench->AddWorkbenchExtension(extension->UniqueId());
    extension->AddWorkbenchParent(bench->UniqueId());

    // Removal is asked of the extension, and it is the bench, the record that stays, that must
    // lose the id.
    World()->RemoveWgoDataFromGameScene(extension);

    EXPECT_TRUE(bench->AttachedWorkbenchExtensions().IsEmpty());
}

TEST_F(WgoDataTest, APerkIsTakenOnceAndItsRemovalResetsItsValues) {
    // The second AddPerk causes this error. For a perk of type Update, adding it again is reported
    // and not applied a second time.
    log.ExpectError("with PerkAddType:[Update]");
    const Ref<WgoData> bench = Add("bench");
    bench->AddPerk("damp");
    bench->AddPerk("damp");
    EXPECT_EQ(bench->GetGameRes("water"), 2);

    bench->RemovePerk("damp");
    EXPECT_FALSE(bench->HasPerk("damp"));
    // Zero comes from the perk's setGameResOnRemove; it is not the restored value from before the
    // perk.
    EXPECT_EQ(bench->GetGameRes("water"), 0);
}

TEST_F(WgoDataTest, FallingHitPointsFireTheThresholdsOfTheTagThatTheyPassAndTheActionAtItsValue) {
    // Six of the keys are there to stay silent or to fire at one point only: gate: and gate:x
    // carry no number, gates and yard are other tags, gate:12 lies above the starting 10, and
    // gate:5 waits for the second hit.
    WatchThresholds({"gate:9", "gate:8", "gate:5", "gate:", "gate:x", "gates:8", "yard:8", "gate:12"});
    const Ref<WgoData> post = Home()->AddWgoData("post", {1, 0, 1}, "gate");

    // From 10 to 7 the points pass 9 and then 8. The next hit goes from 7 to 4, passes 5 and lands
    // on 4, where the post's hpAction runs. Neither 9 nor 8 fires again.
    post->HpComponent()->ApplyDamage(3);
    EXPECT_EQ(thresholds, (List<std::string>{"gate:9", "gate:8"}));
    EXPECT_EQ(post->GetGameRes("cracked"), 0);

    post->HpComponent()->ApplyDamage(3);
    EXPECT_EQ(thresholds, (List<std::string>{"gate:9", "gate:8", "gate:5"}));
    EXPECT_EQ(post->GetGameRes("cracked"), 1) << "the action runs at 4 hit points";
}

TEST_F(WgoDataTest, ARecordPreparedAgainAfterAChangeOfDefinitionHearsItsHitPointsOnce) {
    WatchThresholds({"gate:8"});
    const Ref<WgoData> chest = Home()->AddWgoData("chest", {1, 0, 1}, "gate");
    World()->ChangeWgoData(chest, "post");
    chest->DeInit();
    chest->PrepareForGame();

    // One hit from 10 to 4 passes 8 and reaches the action's value. If the record listened twice,
    // gate:8 would appear twice and cracked would be 2.
    chest->HpComponent()->ApplyDamage(6);
    EXPECT_EQ(thresholds, (List<std::string>{"gate:8"}));
    EXPECT_EQ(chest->GetGameRes("cracked"), 1);
    // The lookup by definition follows the change: the same record is found under post and no
    // longer under chest.
    EXPECT_EQ(World()->GetWgoData("post"), chest);
    EXPECT_FALSE(World()->GetWgoData("chest"));
}

TEST_F(WgoDataTest, RemovingAStationTakesDownWhatCoversItsSlotsAndDropsTheirWorth) {
    const Ref<WgoData> bench = Add("bench");
    const Ref<WgoData> shelf = Add("shelf", 2);
    const Ref<WgoData> jar = Add("jar", 3);
    const Ref<WgoData> lamp = Add("lamp", 4);
    Attach(bench, shelf);
    Attach(bench, lamp);
    // The jar hangs on the shelf, not on the bench, so it can only fall if taking down the shelf
    // repeats the process for the shelf's own extensions.
    Attach(shelf, jar);
    shelf->GetInventory()->AddItemToInventory(New<Item>("wood", 4));

    World()->RemoveWgoDataFromGameScene(bench);

    EXPECT_FALSE(World()->GetWgoData(shelf->UniqueId()));
    EXPECT_FALSE(World()->GetWgoData(jar->UniqueId())) << "the shelf took down what covered its own slot";
    EXPECT_EQ(World()->GetWgoData(lamp->UniqueId()), lamp) << "a lamp covers no slot";
    EXPECT_EQ(DroppedWood(), 2 + 4 + 1) << "the shelf's removal yield, what it held, and what the jar cost";
}

TEST_F(WgoDataTest, MovingAStationOnlyKeepsTheLinksAmongWhatMovesWithIt) {
    const Ref<WgoData> bench = Add("bench");
    const Ref<WgoData> shelf = Add("shelf", 2);
    const Ref<WgoData> lamp = Add("lamp", 4);
    Attach(bench, shelf);
    Attach(bench, lamp);

    // The set names what moves along with the bench. The lamp is not in it, so its link is cut at
    // both ends; the shelf's link stays at both ends.
    WgoWorkbench::UnlinkWorkbenchExtensionsOutside(*bench, OrderedSet<SGuid>{shelf->UniqueId()});

    EXPECT_EQ(bench->AttachedWorkbenchExtensions(), (List<SGuid>{shelf->UniqueId()}));
    EXPECT_TRUE(lamp->WorkbenchParents().IsEmpty());
    EXPECT_EQ(shelf->WorkbenchParents(), (List<SGuid>{bench->UniqueId()}));
}

TEST_F(WgoDataTest, ADecoyDrawsAttackersAndTakesNoHarm) {
    const Ref<WgoData> post = Add("post");
    const Ref<Wgo> view = New<SceneObject>("post")->AddComponent<Wgo>();
    view->SetData(post);
    const Ref<DecoyComponent> decoy = view->GetSceneObject()->AddComponent<DecoyComponent>();

    decoy->Initialize(view);
    // The damage goes straight to the record's component, not through the view, so the protection
    // has to reach the record. Without it, 10 - 5 would leave 5.
    post->HpComponent()->ApplyDamage(5);

    EXPECT_EQ(view->AttackPriority(), 20);
    EXPECT_EQ(decoy->attachedWgo, view);
    EXPECT_EQ(post->HpComponent()->Hp(), 10);
}

}  // namespace
}  // namespace hollowmere
