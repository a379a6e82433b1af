#include "engine/scene/SceneObject.h"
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

TEST_F(ZombieHandlersTest, APreparedTableOffersNothing) {
    const Ref<WgoData> table = Home()->AddWgoData("workbench", {6, 0, 6});
    const Ref<ResurrectionInteractionHandler> handler = HandlerFor<ResurrectionInteractionHandler>(table);
    EXPECT_TRUE(handler->HasInteraction({}));
    table->SetGameRes(std::string(ResurrectionInteractionHandler::PREPARED_RES), 1);
    EXPECT_FALSE(handler->HasInteraction({}));
    EXPECT_FALSE(handler->Interact({}));
    EXPECT_TRUE(handler->FormInteractionInfo().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
