/*
 * Runs the crematorium and autopsy table handlers against a small world and checks where the body
 * ends up, what becomes of the zombie's registry entry, and how the player's counters move. SetUp
 * places one crematorium and gives the counters known values. A test then puts a body over the
 * player's head, builds a handler on a view of the station and presses it. Interact is passed no
 * body, so the body has to be carried before the press.
 */
#include "engine/scene/SceneObject.h"
#include "game/crafting/AutopsyInteractionHandler.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CrematoriumCremation.h"
#include "game/crafting/CrematoriumInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// A crematorium whose fire needs a log and an autopsy table, beside the zombie rows.
class CorpseStationsTest : public ZombieFixture {
protected:
    // Both body items have an inventory of their own, which is what lets a demon heart lie inside
    // a corpse. The crematorium keeps its body and its log in separate inventories of 2 and 4
    // slots.
    static constexpr const char* STATIONS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: log, stackCount: 20}
  - {id: ash, stackCount: 20}
  - {id: body_corpse, itemGroupIds: [body, corpse], itemSize: Big, inventorySize: 12}
  - {id: body_zombie, itemGroupIds: [body, zombie], itemSize: Big, inventorySize: 12}
  - {id: demon_heart, type: Demon}
  - {id: collar_copper, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 4}
wgoDefs:
  - {id: zombie}
  - {id: crematorium, interactionType: Crematorium, inventorySize: 2, craftInventorySize: 4}
  - {id: autopsy_table, interactionType: Autopsy, inventorySize: 1}
craftDefs:
  - {id: burn_body, craftsIn: [crematorium], isAuto: true, needItems: [log], outputItems: [ash], duration: 2}
worldZoneDefs: [{id: yard}]
)";

    void SetUp() override {
        StartWorld(STATIONS);
        // This fixture sets up no MireAudio object, so the error about it is expected in these
        // tests.
        log.ExpectError("couldn't find a MireAudio object");
        crematorium = Home()->AddWgoData("crematorium", {4, 0, 4});
        Player()->SetOverheadStackLimit(2);
        // The two counters start at different values, so a check can tell which one moved: burning
        // one zombie must take cur_zombies_count from 2 to 1.
        Player()->SetRes("cur_bodies_count", 3);
        Player()->SetRes("cur_zombies_count", 2);
    }

    // A handler works on a Wgo view, not on the record, so a scene object is made for the record
    // here. The view must have its data before Init receives it.
    template <class Handler>
    Ref<Handler> HandlerFor(const Ref<WgoData>& record) {
        const Ref<Wgo> view = New<SceneObject>(record->id)->AddComponent<Wgo>();
        view->SetData(record);
        const Ref<Handler> handler = New<Handler>();
        handler->Init(view);
        return handler;
    }

    Ref<Item> CarryCorpse() {
        const Ref<Item> corpse = New<Item>("body_corpse", 1);
        Player()->AddOverheadItem(corpse);
        return corpse;
    }

    Ref<WgoData> crematorium;
};

TEST_F(CorpseStationsTest, ARefusedFireLeavesTheBodyWithThePlayerAndTheCountsAlone) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    Player()->AddOverheadItem(zombie->zombieItem);
    const auto params = New<CraftParamsData>("burn_body", crematorium, CraftParamsData::CraftParamsType::Common, -1);
    // The fire is lit directly on the craft component with no body inside, so the station is
    // already busy when the handler is asked.
    ASSERT_TRUE(crematorium->GetCraftComponent()->TryStartCraft(New<CraftElement>("burn_body", 1, params)));
    const Ref<CrematoriumInteractionHandler> handler = HandlerFor<CrematoriumInteractionHandler>(crematorium);
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_FALSE(handler->Interact({})) << "a burning fire takes no second body";
    EXPECT_EQ(Player()->OverheadItem()->UniqueId(), zombie->UniqueId());
    EXPECT_EQ(crematorium->GetInventory()->Data()->TotalItemsCount(), 0);
    EXPECT_EQ(Player()->GetResInt("cur_zombies_count"), 2);
    EXPECT_EQ(Zombies()->GetZombie(zombie->UniqueId()), zombie) << "the zombie is not deleted";
}

TEST_F(CorpseStationsTest, BurningAZombieTakesItFromTheRegistryAndDropsItsCollarAtTheEnd) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    Player()->AddOverheadItem(zombie->zombieItem);
    // The log goes into the craft inventory, apart from the main inventory, whose total must be 0
    // at the end.
    crematorium->CraftInventory()->AddItemToInventory(New<Item>("log", 1));
    const Ref<CrematoriumInteractionHandler> handler = HandlerFor<CrematoriumInteractionHandler>(crematorium);
    ASSERT_TRUE(handler->Interact({}));
    EXPECT_FALSE(Player()->HasOverheadItem());
    EXPECT_EQ(Player()->GetResInt("cur_zombies_count"), 1);
    EXPECT_FALSE(Zombies()->GetZombie(zombie->UniqueId()));
    EXPECT_TRUE(crematorium->GetCraftComponent()->IsStarted());

    // The end is called by hand, so the test does not have to run the craft through its duration.
    CrematoriumCremation::FinishZombieCremation(crematorium);
    EXPECT_EQ(crematorium->GetInventory()->Data()->TotalItemsCount(), 0);
    // A drop may still be queued or already lie in the scene, so the two lists are added up.
    ASSERT_EQ(Home()->droppedItems.Count() + Home()->queuedDrops.Count(), 1);
}

TEST_F(CorpseStationsTest, ADemonInsideIsNeitherBurntNorLaidOnTheTable) {
    const Ref<Item> corpse = CarryCorpse();
    corpse->AddItemToInventory(New<Item>("demon_heart", 1));
    EXPECT_FALSE(CrematoriumCremation::IsCrematableOverhead(corpse));
    const Ref<WgoData> table = Home()->AddWgoData("autopsy_table", {7, 0, 7});
    Ref<Item> insertable;
    EXPECT_FALSE(HandlerFor<AutopsyInteractionHandler>(table)->TryGetInsertableBodyOverhead(insertable));
}

TEST_F(CorpseStationsTest, TheFirstPressLaysTheBodyOnTheAutopsyTable) {
    const Ref<Item> corpse = CarryCorpse();
    const Ref<WgoData> table = Home()->AddWgoData("autopsy_table", {7, 0, 7});
    EXPECT_TRUE(HandlerFor<AutopsyInteractionHandler>(table)->Interact({}));
    EXPECT_FALSE(Player()->HasOverheadItem());
    Ref<Item> lying;
    ASSERT_TRUE(CrematoriumCremation::TryGetBody(table, lying));
    // Comparing unique ids shows that the very body carried lies there, not a new one of the same
    // kind.
    EXPECT_EQ(lying->UniqueId(), corpse->UniqueId());
}

}  // namespace
}  // namespace hollowmere
