#include "engine/scene/SceneObject.h"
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
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(zombie));
    EXPECT_FALSE(World()->GetWgoData(zombie->UniqueId()));
}

TEST_F(ZombieHandlersTest, AFreeFighterIsFreeAgainWhenTaken) {
    log.ExpectError("couldn't find a MireAudio object");
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToFightersContainer();
    zombie->GetGameResStr().Set("fighters_flag", "red");
    EXPECT_TRUE(HandlerFor<ZombieInteractionHandler>(zombie)->Interact({}));
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(zombie->GetGameResStr().Has("fighters_flag"));
}

// Nothing is to be done at a prepared table; its one row is a note without a key that says when the body rises.
TEST_F(ZombieHandlersTest, APreparedTableOffersNothingButSaysWhenTheBodyRises) {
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
