/*
 * Puts zombies to work at a mine, a porter station and a garden station, then asks each station's
 * interaction handler what it offers and, at the mine, lets it take the worker away. The stations
 * are defined by extra balance text that SetUp adds before the world starts. A test adds a station
 * record, HandlerFor gives it a view and a handler, and the checks read the records afterwards,
 * because the outcome is spread over station, zombie and player.
 */
#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/player/PlayerData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/GardenStationInteractionHandler.h"
#include "game/zombies/PorterStationInteractionHandler.h"
#include "game/zombies/ZombieMineInteractionHandler.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// Stations that a carried zombie works at, as the keeper finds them with a zombie already on them.
class ZombieStationHandlersTest : public ZombieFixture {
protected:
    void SetUp() override {
        std::string balance = BALANCE;
        // The offset 9 is the length of "wgoDefs:" with its line break, so the new entries become
        // the first of that list. BALANCE has to contain exactly that line.
        balance.replace(balance.find("wgoDefs:\n") + 9, 0,
                        "  - {id: mine_point, interactionType: ZombieMine, canInsertZombie: true}\n"
                        "  - {id: builder_mine}\n"
                        "  - {id: porter_station, interactionType: PorterStation, canInsertZombie: true}\n"
                        "  - {id: garden_station, interactionType: GardenStation, canInsertZombie: true}\n");
        // Added at the very end as a top-level key of its own, so BALANCE must end with a line
        // break.
        balance += "craftDefs:\n  - {id: dig, craftsIn: [mine_point], outputItems: [], duration: 4}\n";
        StartWorld(balance);
    }

    template <class Handler>
    Ref<Handler> HandlerFor(const Ref<WgoData>& record) {
        // The view gets its record before the handler is initialised with the view, so the handler
        // never starts on a view without data.
        const Ref<Wgo> view = New<SceneObject>(record->id)->AddComponent<Wgo>();
        view->SetData(record);
        const Ref<Handler> handler = New<Handler>();
        handler->Init(view);
        return handler;
    }

    Ref<ZombieWgoData> CrafterOn(const Ref<WgoData>& station) {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        // The link has two sides: the station records its worker, and the zombie records the
        // station's id along with its own item. A test of taking the zombie away needs both to be
        // set.
        station->TrySetWorker(zombie);
        zombie->AttachToCraftWgoData(station->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }
};

TEST_F(ZombieStationHandlersTest, TakingAMinerOnItsWayFreesItsWorkPointAndClearsTheMine) {
    log.ExpectError("couldn't find a MireAudio object");
    // The zombie's broken-off errand goes to its script, which this bare world has not got.
    log.ExpectError("Cannot find instance WgoDataScriptsManager");
    log.ExpectError("cannot find active script for wgo data [zombie]");
    const Ref<WgoData> mine = Home()->AddWgoData("mine_point", {4, 0, 4});
    const Ref<WgoData> builder = Home()->AddWgoData("builder_mine", {8, 0, 8});
    // The held work point is found in two steps: the zombie's "mine_point" text names the key
    // "mine_point_2", and the 1 under that key on the builder's mine marks it as held. Taking the
    // zombie must clear both, or the point would stay occupied by nobody.
    builder->SetGameRes("mine_point_2", 1);
    mine->SetGameRes("stuff_disabled", 1);
    const Ref<ZombieWgoData> zombie = CrafterOn(mine);
    // Stands for a miner still on its way; the handler has to switch this back on, as checked
    // below.
    zombie->SetIsInteractable(false);
    zombie->GetGameResStr().Set("mine_point", "mine_point_2");
    // Leaves a dig waiting in the queue, so that the empty queue after the interaction proves it
    // was cancelled.
    const auto params = New<CraftParamsData>("dig", mine, CraftParamsData::CraftParamsType::Common, -1);
    mine->GetCraftComponent()->AddToQueue(New<CraftElement>("dig", 1, params));

    const Ref<ZombieMineInteractionHandler> handler = HandlerFor<ZombieMineInteractionHandler>(mine);
    ASSERT_TRUE(handler->HasInteraction({}));
    EXPECT_TRUE(handler->HasInteraction2({})) << "the worker can be inspected";
    EXPECT_TRUE(handler->Interact({}));

    EXPECT_EQ(builder->GetGameRes("mine_point_2"), 0) << "the held work point is free again";
    EXPECT_FALSE(zombie->GetGameResStr().Has("mine_point"));
    EXPECT_EQ(mine->GetGameRes("stuff_disabled"), 0);
    EXPECT_TRUE(mine->GetCraftComponent()->CraftElementsQueue().IsEmpty());
    EXPECT_TRUE(mine->WorkerId().IsEmpty());
    EXPECT_TRUE(zombie->IsInteractable());
    // The keeper carries the zombie's own item, the same object and not a new one of the same
    // kind.
    EXPECT_EQ(Player()->OverheadItem(), zombie->zombieItem);
}

TEST_F(ZombieStationHandlersTest, WhatEachStationOffersWithItsZombieOnIt) {
    log.ExpectError("couldn't find a MireAudio object");
    const Ref<WgoData> porter = Home()->AddWgoData("porter_station", {4, 0, 4});
    const Ref<WgoData> garden = Home()->AddWgoData("garden_station", {6, 0, 6});
    const Ref<PorterStationInteractionHandler> porterHandler = HandlerFor<PorterStationInteractionHandler>(porter);
    const Ref<GardenStationInteractionHandler> gardenHandler = HandlerFor<GardenStationInteractionHandler>(garden);
    EXPECT_TRUE(porterHandler->HasInteraction2({})) << "the porter station's window opens even without a porter";
    EXPECT_FALSE(porterHandler->HasInteraction({})) << "nothing to put down and nobody to take";
    EXPECT_FALSE(gardenHandler->HasInteraction({}));

    // The handlers made above are kept, so the changed answers show that they look at the station
    // when asked and not just once in Init.
    porter->TrySetWorker(MakePlaced());
    garden->TrySetWorker(MakePlaced());
    EXPECT_TRUE(porterHandler->HasInteraction({}));
    EXPECT_FALSE(gardenHandler->HasInteraction({})) << "a gardener is taken where it stands, not at its station";
    EXPECT_FALSE(gardenHandler->HasInteraction2({}));

    // The carried item belongs to a second zombie. It cannot be put down either, because the
    // station already has its porter, so both ways to interact are closed.
    Player()->AddOverheadItem(MakeStored()->zombieItem);
    EXPECT_FALSE(porterHandler->HasInteraction({})) << "with his hands full the keeper cannot take the porter";
}

}  // namespace
}  // namespace hollowmere
