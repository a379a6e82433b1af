/*
 * Runs the interaction handlers of several small stations, and the crane's animation states, on
 * records in a started world. Station state such as inventory, running craft and target storage
 * lives in the record. A test therefore prepares the record, puts a view or handler over it, acts,
 * and reads the result back from the record, the dropped items or the log. Crafts have to be
 * started before a handler is asked, because the running craft is what changes its answer.
 */
#include "engine/scene/SceneObject.h"
#include "game/crafting/AlchemyInteractionHandler.h"
#include "game/crafting/CargoLiftInteractionHandler.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/LiftCraneStates.h"
#include "game/crafting/PanicReductionMachineInteractionHandler.h"
#include "game/crafting/ReservoirInteractionHandler.h"
#include "game/crafting/ReservoirView.h"
#include "game/crafting/SurveyInteractionHandler.h"
#include "game/crafting/WellUpgradeInteractionHandler.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// A cargo lift with two storages of one id, a well, a survey table, an alchemy table and a panic reduction machine.
class SmallStationsTest : public WorldDataTest {
protected:
    // The sizes matter to the tests. A storage has one slot and logs stack to five, so five logs
    // fill it. The well has three slots, enough for twelve water in stacks of ten plus one log.
    static constexpr const char* STATIONS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: log, stackCount: 5}
  - {id: water, stackCount: 10}
  - {id: fish}
  - {id: sack, itemSize: Big}
wgoDefs:
  - {id: cargo_lift, interactionType: CargoLift, inventorySize: 4}
  - {id: lift_storage, inventorySize: 1}
  - {id: well, interactionType: WellUpgrade, inventorySize: 3}
  - {id: survey_table, interactionType: Survey, craftInventorySize: 2}
  - {id: alchemy_table, interactionType: Alchemy, craftInventorySize: 3}
  - {id: pr_machine_1, interactionType: PanicReductionMachine}
  - {id: pond, interactionType: Reservoir}
craftDefs:
  - {id: surv:log, craftsIn: [survey_table], duration: 5}
  - {id: brew_log, craftsIn: [alchemy_table], duration: 5}
  - {id: scrap_machine, craftsIn: [pr_machine_1], isObjDestroyCraft: true, duration: 5}
worldZoneDefs: [{id: yard}]
)";

    void SetUp() override { StartWorld(STATIONS); }

    // Each call builds a new scene object and view over the same record, so a test may ask for
    // several views of one station and they share its state.
    Ref<Wgo> ViewOf(const Ref<WgoData>& record) {
        const Ref<Wgo> view = New<SceneObject>(record->id)->AddComponent<Wgo>();
        view->SetData(record);
        return view;
    }

    // A handler works on the view it gets in Init, so it has to be initialised before it is asked
    // anything.
    template <class Handler>
    Ref<Handler> HandlerFor(const Ref<WgoData>& record) {
        const Ref<Handler> handler = New<Handler>();
        handler->Init(ViewOf(record));
        return handler;
    }

    // The params carry the same craft id and station as the element they go with. A failed ASSERT
    // leaves only this helper and marks the test as failed; the calling test still runs on.
    static void Start(const Ref<WgoData>& station, const std::string& craftId) {
        const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
        ASSERT_TRUE(station->GetCraftComponent()->TryStartCraft(New<CraftElement>(craftId, 1, params)));
    }

    static int Count(const Ref<WgoData>& record, std::string_view itemId) {
        return record->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // A drop may already lie in the scene or still wait in the queue, so both lists are added. The
    // sum counts entries, not units.
    int DroppedCount() const { return Home()->droppedItems.Count() + Home()->queuedDrops.Count(); }
};

TEST_F(SmallStationsTest, TheCraneDeliversToTheFirstStorageAndDropsWhatDoesNotFit) {
    const Ref<WgoData> lift = Home()->AddWgoData("cargo_lift", {1, 0, 1});
    const Ref<WgoData> first = Home()->AddWgoData("lift_storage", {4, 0, 4});
    const Ref<WgoData> second = Home()->AddWgoData("lift_storage", {6, 0, 6});
    lift->GetInventory()->AddItemToInventory(New<Item>("log", 5));
    lift->GetInventory()->AddItemToInventory(New<Item>("fish", 1));
    lift->GetGameResStr().Set(TARGET_STORAGE_RES, "lift_storage");

    // The target id is read from the lift's string resources, so it has to be set before this
    // call. The five logs take the storage's only slot, which leaves no room for the fish.
    LiftCraneDeliverSMB::Deliver(ViewOf(lift), "crane");

    // The lift is emptied whether or not everything fits, so what the storage refuses has to reach
    // the ground or it would be lost.
    EXPECT_EQ(lift->GetInventory()->Data()->TotalItemsCount(), 0);
    EXPECT_EQ(Count(first, "log"), 5);
    EXPECT_EQ(Count(second, "log"), 0) << "only the first storage of the id is served";
    EXPECT_EQ(DroppedCount(), 1) << "the fish had no room and lies beside the storage";
}

TEST_F(SmallStationsTest, TheIdleStateForgetsTheTargetSoALaterExitMovesNothing) {
    const Ref<WgoData> lift = Home()->AddWgoData("cargo_lift", {1, 0, 1});
    Home()->AddWgoData("lift_storage", {4, 0, 4});
    lift->GetInventory()->AddItemToInventory(New<Item>("log", 2));
    lift->GetGameResStr().Set(TARGET_STORAGE_RES, "lift_storage");
    const Ref<Wgo> crane = ViewOf(lift);

    // Both states share the target kept on the lift's record, so the reset here is what the
    // delivery below finds.
    LiftCraneIdleSMB::ResetTarget(crane, "crane");
    LiftCraneDeliverSMB::Deliver(crane, "crane");

    // Having no target is a normal case for a crane at rest, so it gives a warning and not an
    // error, and the load is left alone.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LiftCraneDeliverSMB] No target storage ID found for crane crane"));
    EXPECT_EQ(Count(lift, "log"), 2);
}

TEST_F(SmallStationsTest, AMissingCraneOrStorageIsLoggedAndTheLoadStays) {
    const Ref<WgoData> lift = Home()->AddWgoData("cargo_lift", {1, 0, 1});
    lift->GetInventory()->AddItemToInventory(New<Item>("log", 2));
    lift->GetGameResStr().Set(TARGET_STORAGE_RES, "nowhere");
    // A target that names no storage is an error, unlike an unset one. The storage is looked up
    // before anything is moved, so the two logs stay on the lift.
    log.ExpectError("[LiftCraneDeliverSMB] Target storage WGO nowhere not found!");
    log.ExpectError("[LiftCraneDeliverSMB] No WGO found for crane lost");
    log.ExpectError("[LiftCraneIdleSMB] No WGO found for crane lost");

    LiftCraneDeliverSMB::Deliver(ViewOf(lift), "crane");
    // An empty view has to be logged, not read. The crane's name is passed separately, so the
    // message can still tell which crane it was.
    LiftCraneDeliverSMB::Deliver({}, "lost");
    LiftCraneIdleSMB::ResetTarget({}, "lost");

    EXPECT_EQ(Count(lift, "log"), 2);
}

TEST_F(SmallStationsTest, TheUpgradedWellDropsItsWaterAndOffersDrawingBeside) {
    const Ref<WgoData> well = Home()->AddWgoData("well", {2, 0, 2});
    const Ref<WellUpgradeInteractionHandler> handler = HandlerFor<WellUpgradeInteractionHandler>(well);
    // A dry well has nothing to hand over, yet the info still lists drawing, so the two answers
    // must not be taken as one.
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_EQ(handler->FormInteractionInfo().list.Count(), 1) << "only the drawing while it is dry";

    well->GetInventory()->AddItemToInventory(New<Item>("water", 12));
    well->GetInventory()->AddItemToInventory(New<Item>("log", 1));
    ASSERT_TRUE(handler->HasInteraction({}));
    EXPECT_EQ(handler->FormInteractionInfo().list.Count(), 2);

    EXPECT_TRUE(handler->Interact({}));
    EXPECT_EQ(Count(well, "water"), 0);
    EXPECT_EQ(Count(well, "log"), 1) << "only water is handed over";
    // How many entries twelve water makes on the ground is left open, so the check asks only for
    // at least one.
    EXPECT_GE(DroppedCount(), 1);
}

TEST_F(SmallStationsTest, AStartedCraftKeepsTheWindowsShut) {
    const Ref<WgoData> survey = Home()->AddWgoData("survey_table", {2, 0, 2});
    const Ref<WgoData> alchemy = Home()->AddWgoData("alchemy_table", {5, 0, 5});
    // Nothing advances time in this test, so both crafts are still running when the handlers are
    // asked.
    Start(survey, "surv:log");
    Start(alchemy, "brew_log");
    // Opening a window with none loaded would log an error, so a quiet log shows that none was asked for.
    EXPECT_TRUE(HandlerFor<SurveyInteractionHandler>(survey)->Interact({}));
    // Interact answers true although no window is asked for, so a false result cannot be used to
    // detect a busy table.
    EXPECT_TRUE(HandlerFor<AlchemyInteractionHandler>(alchemy)->Interact({}));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "MireUI"));
}

// A mix id that no formula makes has no definition: the table refuses it, says why, and stays free.
TEST_F(SmallStationsTest, AMixWithoutADefinitionIsRefusedAndTheTableStaysFree) {
    const Ref<WgoData> alchemy = Home()->AddWgoData("alchemy_table", {5, 0, 5});
    const Ref<CraftComponent> crafts = alchemy->GetCraftComponent();
    // Params can be built for an id that has no definition; the refusal comes only from
    // TryStartCraft. The Start helper is no use for this step because it asserts success.
    const auto params = New<CraftParamsData>("mix:log", alchemy, CraftParamsData::CraftParamsType::Common, -1);

    EXPECT_FALSE(crafts->TryStartCraft(New<CraftElementMix>("mix:log", 1, params)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No definition for craft [mix:log]"));

    // The state check alone would miss leftovers of the refused mix. Starting an ordinary craft
    // afterwards shows that the table really takes work again, through the ASSERT inside Start.
    EXPECT_FALSE(crafts->IsStarted());
    Start(alchemy, "brew_log");
}

TEST_F(SmallStationsTest, AMachineBeingTornDownOffersNothing) {
    const Ref<WgoData> machine = Home()->AddWgoData("pr_machine_1", {3, 0, 3});
    const Ref<PanicReductionMachineInteractionHandler> handler =
        HandlerFor<PanicReductionMachineInteractionHandler>(machine);
    // An idle machine offers its interaction, which shows that the refusals below come from the
    // running craft and not from the setup.
    EXPECT_TRUE(handler->HasInteraction({}));
    Start(machine, "scrap_machine");
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_FALSE(handler->Interact({}));
    // The refused Interact must also leave no trace: no worker is assigned to a machine that is
    // about to go.
    EXPECT_TRUE(machine->WorkerId().IsEmpty());
    // The refusal belongs to the panic machine's own handler. A cargo lift handler over the same
    // record, with the same craft running, still offers its interaction.
    EXPECT_TRUE(HandlerFor<CargoLiftInteractionHandler>(machine)->HasInteraction({}));
}

TEST_F(SmallStationsTest, APondOffersNoFishingWhileTheKeeperCarriesTwoThings) {
    const Ref<WgoData> pond = Home()->AddWgoData("pond", {8, 0, 8});
    const Ref<ReservoirInteractionHandler> handler = HandlerFor<ReservoirInteractionHandler>(pond);
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // The limit is raised first so that both sacks can be held. The handler's calls get only an
    // empty argument, so the load is read from the game's player data.
    player->SetOverheadStackLimit(2);
    player->AddOverheadItem(New<Item>("sack", 1));
    EXPECT_TRUE(handler->HasInteraction({}));
    player->AddOverheadItem(New<Item>("sack", 1));
    // Without this stop, a second sack that was not taken up would make the refusals below fail
    // for the wrong reason.
    ASSERT_EQ(player->OverheadCount(), 2);
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_FALSE(handler->Interact({}));
}

TEST_F(SmallStationsTest, ThePondRipplesMoreWithEachFishUpToFive) {
    // Each fish adds 0.1, so three give 0.3 and five give 0.5. From there the rate is capped, and
    // 6 and 40 both stay at 0.5.
    for (const auto& [fish, rate] : {std::pair{0.0f, 0.0f}, {3.0f, 0.3f}, {5.0f, 0.5f}, {6.0f, 0.5f}, {40.0f, 0.5f}})
        EXPECT_FLOAT_EQ(ReservoirView::EmissionRateFor(fish), rate) << fish;
}

}  // namespace
}  // namespace hollowmere
