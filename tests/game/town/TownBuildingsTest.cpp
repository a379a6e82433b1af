/*
 * Plays a market stall through its life: built on an empty place, grown into a bigger one, and
 * refused when no layout is left. The tests drive the town system through the building object's
 * craft and then look the results up by custom tag, because each build replaces the object it was
 * made on. The vendor, the knowledge of unlocked things and the order slots are checked alongside,
 * as a build or the town's quality changes them. All tests of the fixture share the definitions
 * and the two layouts set up here.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {

// The graph creates its own nodes, so a test cannot reach them directly; they leave their answers
// here. The list outlives a test and has to be cleared before use.
List<bool> answers;

// Notes the answer that reached it.
class NoteAnswer final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto answer = AddValueInput<bool>("Answer");
        // The input is read when the action runs and not when the ports are registered, so each
        // firing of the event asks anew.
        AddAction([=] { answers.Add(answer.Value()); });
    }
};
// Makes the type known by name, which lets the graph text below mention NoteAnswer.
REFLECT(NoteAnswer, HMCustomFlowNode) {}

namespace {

// The craftsIn lists form the chain: stall_small is built on stall_place and stall_big on
// stall_small. The vendor has three tiers, one more than there are layouts, so its own limit is
// not what stops the last build.
constexpr std::string_view ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: plank, stackCount: 50, basePrice: 3}]
wgoDefs:
  - {id: stall_place, interactionType: TownBuildingPlace}
  - {id: stall_tent}
  - {id: stall_tent_big}
  - {id: stall_sign}
  - {id: stall_yard}
  - {id: grocer_woman}
  - {id: stall_small}
  - {id: stall_big}
vendorDefs:
  - id: grocer
    startTier: 1
    lockedByDefaultInOrdersWindow: true
    tierDataList: [{}, {}, {}]
townBuildingDefs:
  - {id: stall_small, craftsIn: [stall_place], vendorId: grocer, characterId: grocer_woman, lvlUpId: stall_big}
  - {id: stall_big, craftsIn: [stall_small], vendorId: grocer}
  - {id: hidden_stall, craftsIn: [stall_place], isNeedsUnlock: true}
)";

class TownBuildingsTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS);
        save = game->GetGameSave();
        save->vendorSystem->PrepareForGame();
        // The ending of this tag, market, is handed on to everything built here: the tent, sign,
        // yard and character are found under t_b_tent_market and the like.
        place = Home()->AddWgoData("stall_place", {4, 0, 4}, "t_b_signboard_market");
        place->GetTownBuildingWgoComponent()->sceneConfiguration = Layouts();
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }

    static Ref<TownBuildingSceneConfiguration> Layouts() {
        const Ref<TownBuildingSceneConfiguration> layouts = New<TownBuildingSceneConfiguration>();
        // One layout is made per tent, in the order they are built. Their number sets how often a
        // place can be built on, here twice.
        for (const char* tentId : {"stall_tent", "stall_tent_big"}) {
            const Ref<TownBuildingTierSceneConfiguration> tier = New<TownBuildingTierSceneConfiguration>();
            tier->tent->wgoId = tentId;
            tier->tent->position = {4, 0, 5};
            tier->sign->wgoId = "stall_sign";
            tier->sign->position = {5, 0, 4};
            // The scale is left at zero on purpose, to show that the sign still appears at full
            // size.
            tier->sign->scale = {};
            layouts->tierDataList.Add(tier);
        }
        // Only the first layout has a yard, so growing to the second has something to take down.
        layouts->tierDataList[0]->yard->wgoId = "stall_yard";
        return layouts;
    }

    // As the end of the building's craft on the object does.
    void Build(const Ref<WgoData>& on, std::string buildingId) {
        // The building is not passed to the town system, which gets only the object. The id has to
        // be put into the object's last started craft first, behind the craft prefix.
        on->GetCraftComponent()->SetLastStartedCraftWithRequirements(
            New<CraftElement>(std::string(TownSystem::TOWN_BUILDING_CRAFT_PREFIX) + buildingId, 1, nullptr));
        save->townSystem->CreateTownBuildingOnWgo(on);
    }

    // Objects are looked up afresh after each build, since a reference taken earlier may be to one
    // that has been replaced.
    Ref<WgoData> Tagged(std::string_view tag) const { return World()->GetWgoDataByCustomTag(tag); }

    Ref<GameSave> save;
    Ref<WgoData> place;
};

TEST_F(TownBuildingsTest, AVendorsBuildingGrowsTierByTierAndKeepsItsCharacter) {
    const Ref<Vendor> grocer = save->vendorSystem->GetVendor("grocer");
    Build(place, "stall_small");

    const Ref<WgoData> tent = Tagged("t_b_tent_market");
    const Ref<WgoData> character = Tagged("t_b_character_market");
    ASSERT_TRUE(tent);
    ASSERT_TRUE(character);
    EXPECT_EQ(tent->id, "stall_tent");
    EXPECT_FALSE(World()->GetWgoData(place->UniqueId())) << "the place gives way to the building";
    // The link is held as a unique id, so it has to be renewed whenever the tent is replaced; the
    // same check follows the second build.
    EXPECT_EQ(character->LinkedToTownBuildingUniqueId(), tent->UniqueId());
    // The index counts what has been built: 1 after the first layout, 2 after the second.
    EXPECT_EQ(tent->GetTownBuildingWgoComponent()->TierIndex(), 1);
    EXPECT_EQ(tent->GetTownBuildingWgoComponent()->TownBuildingId(), "stall_small");
    ASSERT_TRUE(Tagged("t_b_sign_market"));
    EXPECT_EQ(Tagged("t_b_sign_market")->Scale(), Vector3(1, 1, 1)) << "a zero scale stands for one";
    EXPECT_TRUE(Tagged("t_b_yard_market"));
    // The vendor starts out locked in the orders window, so it is the build that unlocks it.
    EXPECT_TRUE(save->knowledgeSystem->IsVendorForOrdersUnlocked("grocer"));
    EXPECT_EQ(grocer->curTier, 1) << "the first build does not raise the vendor";

    // The value is set on the character and read back from the new tent below, so it must still be
    // reachable through the building after the change.
    character->SetGameRes("available_by_time", 9);
    // The second build is made on the tent, as the original place no longer exists.
    Build(tent, "stall_big");
    const Ref<WgoData> bigTent = Tagged("t_b_tent_market");
    ASSERT_TRUE(bigTent);
    EXPECT_EQ(bigTent->id, "stall_tent_big");
    EXPECT_EQ(Tagged("t_b_sign_market")->id, "stall_sign") << "the tags grown from the tent keep their own prefixes";
    EXPECT_FALSE(World()->GetWgoData(tent->UniqueId()));
    EXPECT_FALSE(Tagged("t_b_yard_market")) << "the first tier's yard is taken down";
    EXPECT_EQ(character->LinkedToTownBuildingUniqueId(), bigTent->UniqueId());
    EXPECT_EQ(bigTent->GetGameRes("available_by_time"), 9);
    EXPECT_EQ(grocer->curTier, 2);
}

// Once every layout is built, another build leaves the world as it is.
TEST_F(TownBuildingsTest, ABuildBeyondTheLastLayoutIsRefused) {
    Build(place, "stall_small");
    const Ref<WgoData> tent = Tagged("t_b_tent_market");
    Build(tent, "stall_big");
    const Ref<WgoData> bigTent = Tagged("t_b_tent_market");
    ASSERT_FALSE(TownSystem::HasLayoutForNextTier(bigTent));
    // Counted after both builds, so any object added or removed by the refused one shows as a
    // difference.
    const int objects = Home()->wgoDataList.Count();

    Build(bigTent, "stall_big");

    EXPECT_EQ(Home()->wgoDataList.Count(), objects);
    EXPECT_TRUE(World()->GetWgoData(bigTent->UniqueId()));
    EXPECT_EQ(bigTent->GetTownBuildingWgoComponent()->TierIndex(), 2);
    // The vendor still has a third tier to go to, so staying at 2 shows that the refused build
    // stopped before raising it.
    EXPECT_EQ(save->vendorSystem->GetVendor("grocer")->curTier, 2);
}

TEST_F(TownBuildingsTest, APlaceOffersWhatIsUnlockedForIt) {
    List<std::string> offered;
    // Of three definitions, stall_big is left out because it is built on stall_small, and
    // hidden_stall because it is not unlocked yet.
    for (const Ref<TownBuildingDef>& building : TownBuildingWgoComponent::GetAvailableBuildings(place)) {
        offered.Add(building->id);
    }
    EXPECT_EQ(offered, List<std::string>{"stall_small"});
    save->knowledgeSystem->UnlockTownBuilding("hidden_stall");
    EXPECT_EQ(TownBuildingWgoComponent::GetAvailableBuildings(place).Count(), 2);
    // A building open from the start can be locked too, which leaves only hidden_stall on offer.
    save->knowledgeSystem->LockTownBuilding("stall_small");
    EXPECT_EQ(TownBuildingWgoComponent::GetAvailableBuildings(place).Count(), 1);
}

TEST_F(TownBuildingsTest, TheQualityOpensOrderSlotsAndRaisesItsEventOnlyOnAChange) {
    int changes = 0;
    TownSystem::OnQualityChanged.Add({Unowned, [&changes] { ++changes; }});
    const Ref<TownSystem> town = save->townSystem;
    // The third slot opens at exactly 40: a quality of 39 still gives two.
    town->SetQuality(39);
    EXPECT_EQ(save->vendorSystem->currentOrders.Count(), 2);
    town->SetQuality(40);
    EXPECT_EQ(save->vendorSystem->currentOrders.Count(), 3);
    town->SetQuality(40);
    // Three calls make two changes, as setting 40 a second time raises nothing.
    EXPECT_EQ(changes, 2);
    town->SetQuality(0);
    EXPECT_EQ(save->vendorSystem->currentOrders.Count(), 3) << "slots once open stay open";
    // The event is static and its listener refers to a local variable, so it must be removed
    // before the test ends.
    TownSystem::OnQualityChanged.Clear();
}

// A villager's script asks the building it belongs to whether it trades and whether it can grow.
TEST_F(TownBuildingsTest, AVillagersScriptAsksItsBuildingForAVendorAndANextLevel) {
    WriteContent("catalog.yaml", "prefixes:\n  VisualScripts/WGODataScripts/: scripts/wgos\n");
    // One event runs both notes in order, so the first answer is about the vendor and the second
    // about the next level.
    WriteContent("scripts/wgos/grocer.yaml",
                 "type: FlowGraph\nflows: [[HM2Event: ask,"
                 " NoteAnswer: {Answer: {from: {Flow_HasTownBuildingVendor: {}}, port: HasLevelUp}},"
                 " NoteAnswer: {Answer: {from: {Flow_HasTownBuildingLevelUp: {}}, port: HasLevelUp}}]]");
    // The manager has to be in the scene before a script is created, as the calls below go through
    // its static methods.
    New<SceneObject>("WorldObjects")->AddComponent<WgoDataScriptsManager>();
    answers.Clear();
    Build(place, "stall_small");
    const Ref<WgoData> character = Tagged("t_b_character_market");
    ASSERT_TRUE(character);
    WgoDataScriptsManager::CreateScript(character, "grocer");

    WgoDataScriptsManager::FireEvent(character, "ask");
    EXPECT_EQ(answers, (List<bool>{true, true})) << "the small stall trades and grows into the big one";
    // The same character is asked again without a new script: it outlives the upgrade and is
    // linked to the new tent by then.
    Build(Tagged("t_b_tent_market"), "stall_big");
    answers.Clear();
    WgoDataScriptsManager::FireEvent(character, "ask");
    EXPECT_EQ(answers, (List<bool>{true, false})) << "the big stall trades and grows no further";
}

TEST_F(TownBuildingsTest, AScriptedBuildNeedsADefinitionAndAPlace) {
    // Each missing argument has its own message, and the calls return without throwing. The
    // definition is missing in the first call and the object in the second.
    log.ExpectError("Trying StartTownBuildingCraftOnWgoFromScript with null def!!!");
    log.ExpectError("Trying StartTownBuildingCraftOnWgoFromScript with null wgoData!!!");
    save->townSystem->StartTownBuildingCraftOnWgoFromScript(nullptr, place);
    save->townSystem->StartTownBuildingCraftOnWgoFromScript(
        GameBalance::Me()->GetDataOrNull<TownBuildingDef>("stall_small"), nullptr);
}

}  // namespace
}  // namespace hollowmere
