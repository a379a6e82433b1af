/*
 * Drives interaction handlers directly, without a scene full of views: a test puts a record in the
 * world, HandlerFor hangs a view on it, and the handler's answers are compared with the record,
 * the zombie store and the player's overhead slot. Taking a zombie is checked from a plain
 * workstation, from a kiln whose craft waits to be collected, and from the fighters. A last test
 * covers the table where a body is prepared. The kiln tests extend the balance text before the
 * world starts, because their craft is not part of the shared one.
 */
#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/world/interactions/InteractionInfo.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ResurrectionInteractionHandler.h"
#include "game/zombies/ZombieInteractionHandler.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

class ZombieHandlersTest : public ZombieFixture {
protected:
    // The view gets its record before Init, so the handler starts from a view that already knows
    // what it shows. Handler can be any type with a default constructor and an Init that takes the
    // view.
    template <class Handler>
    Ref<Handler> HandlerFor(const Ref<WgoData>& record) {
        const Ref<Wgo> view = New<SceneObject>(record->id)->AddComponent<Wgo>();
        view->SetData(record);
        const Ref<Handler> handler = New<Handler>();
        handler->Init(view);
        return handler;
    }
};

TEST_F(ZombieHandlersTest, TakingAWorkingZombieReleasesItAndGivesItToThePlayer) {
    // Declared ahead of the interaction, because lifting the body onto the player tries to play a
    // sound and logs this error.
    log.ExpectError("couldn't find a MireAudio object");
    const Ref<WgoData> bench = Home()->AddWgoData("workbench", {4, 0, 4});
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToStationWgoData(bench->UniqueId(), zombie->zombieItem, {});
    const Ref<ZombieInteractionHandler> handler = HandlerFor<ZombieInteractionHandler>(zombie);
    EXPECT_TRUE(handler->HasInteraction({}));
    EXPECT_TRUE(handler->Interact({}));
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_TRUE(bench->WorkerId().IsEmpty());
    EXPECT_EQ(Player()->OverheadItem(), zombie->zombieItem);
    // The next two checks belong together: the record leaves the world but is kept in the store,
    // so the zombie is put away rather than destroyed.
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(zombie));
    EXPECT_FALSE(World()->GetWgoData(zombie->UniqueId()));
}

// A kiln that its zombie keeps firing: bricks from clay, without the keeper.
class ZombieAtAKilnTest : public ZombieHandlersTest {
protected:
    void SetUp() override {
        // The first two edits repeat a section's heading and add rows right under it, so the rows
        // already there stay; craftDefs goes on the end with its own heading. All of it has to be
        // done before StartWorld takes the text.
        std::string rows = BALANCE;
        rows = Strings::Replace(rows, "itemDefs:\n",
                                "itemDefs:\n  - {id: clay, stackCount: 20}\n  - {id: brick, stackCount: 20}\n");
        rows = Strings::Replace(
            rows, "wgoDefs:\n",
            "wgoDefs:\n  - {id: kiln, interactionType: Craft, isAutoCrafter: true, canInsertZombie: true, "
            "craftInventorySize: 10, autocraftTickDuration: 1}\n");
        rows +=
            "craftDefs:\n  - {id: brick, craftsIn: [kiln], isAuto: true, needItems: [clay=5], outputItems: [brick=4], "
            "duration: 2}\n";
        StartWorld(rows);
        kiln = Home()->AddWgoData("kiln", {4, 0, 1});
    }

    // Fires one batch of bricks until the kiln waits for them to be taken out.
    void FireBricksToTheEnd() const {
        // Five clay is what one batch needs, and one batch yields four bricks after a duration of
        // 2.
        const Ref<CraftComponent> craft = kiln->GetCraftComponent();
        kiln->CraftInventory()->AddItemToInventory(New<Item>("clay", 5));
        const auto params = New<CraftParamsData>("brick", kiln, CraftParamsData::CraftParamsType::Common, -1);
        craft->AddToQueue(New<CraftElement>("brick", 1, GameBalance::GetCraftDefBase("brick")->needItems, params));
        craft->TryStartCurCraft(true, nullptr);
        // The bound of 20 steps is far above the duration of 2. A craft that does not get to its
        // last phase therefore ends the loop and fails at the status check instead of hanging the
        // run.
        for (int step = 0; step < 20 && !craft->HasPreFinishUpdate(); ++step) craft->Update(1);
        craft->PreFinishUpdate(CraftComponent::FINISH_HELD_TIME);
        // A failed ASSERT returns from this helper alone; the test that called it still runs on.
        ASSERT_EQ(craft->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);
    }

    Ref<WgoData> kiln;
};

TEST_F(ZombieAtAKilnTest, LiftingTheWorkerOffAFinishedCraftCollectsIt) {
    log.ExpectError("couldn't find a MireAudio object");
    FireBricksToTheEnd();
    // The worker is attached after the firing, so the craft is already waiting to be collected
    // when the zombie is lifted off.
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToStationWgoData(kiln->UniqueId(), zombie->zombieItem, {});
    EXPECT_TRUE(HandlerFor<ZombieInteractionHandler>(zombie)->Interact({}));
    EXPECT_EQ(kiln->GetCraftComponent()->Status(), CraftComponentStatus::Finished) << "the bricks are taken out";
}

TEST_F(ZombieHandlersTest, AFreeFighterIsFreeAgainWhenTaken) {
    log.ExpectError("couldn't find a MireAudio object");
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToFightersContainer();
    // The flag is set by hand, so that its absence at the end shows that the interaction clears
    // it.
    zombie->GetGameResStr().Set("fighters_flag", "red");
    EXPECT_TRUE(HandlerFor<ZombieInteractionHandler>(zombie)->Interact({}));
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(zombie->GetGameResStr().Has("fighters_flag"));
}

// Nothing is to be done at a prepared table; its one row is a note without a key that says when the body rises.
TEST_F(ZombieHandlersTest, APreparedTableOffersNothingButSaysWhenTheBodyRises) {
    // A workbench serves as the table, since the answers checked here change with the PREPARED_RES
    // value alone. The same handler is asked before and after the value is set, which shows that
    // it looks at the record anew and keeps no earlier answer.
    const Ref<WgoData> table = Home()->AddWgoData("workbench", {6, 0, 6});
    const Ref<ResurrectionInteractionHandler> handler = HandlerFor<ResurrectionInteractionHandler>(table);
    EXPECT_TRUE(handler->HasInteraction({}));
    table->SetGameRes(std::string(ResurrectionInteractionHandler::PREPARED_RES), 1);
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_FALSE(handler->Interact({}));
    const InteractionInfos rows = handler->FormInteractionInfo();
    ASSERT_EQ(rows.list.Count(), 1);
    EXPECT_TRUE(rows.list.First().isNote);
    EXPECT_EQ(rows.list.First().text, MireLocBase::L("hint_rises_in_sleep"));
}

}  // namespace
}  // namespace hollowmere
