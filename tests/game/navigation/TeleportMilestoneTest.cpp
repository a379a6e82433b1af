/*
 * Builds a single milestone object with its handler and checks that the handler offers its use
 * only after the player's count of activated milestones has left zero. The offer is then read as
 * shown to the player and carried out. The handler has to be bound to an object that already has
 * its data.
 */
#include "engine/scene/SceneObject.h"
#include "game/localization/MireLoc.h"
#include "game/navigation/graphs/TeleportMilestoneInteractionHandler.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class TeleportMilestoneTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin("wgoDefs: [{id: teleport_milestone, interactionType: TeleportMilestone}]");
        const Ref<Wgo> view = New<SceneObject>("Milestone")->AddComponent<Wgo>();
        view->SetData(New<WgoData>("teleport_milestone", Vector3{1, 0, 1}));
        handler = New<TeleportMilestoneInteractionHandler>();
        handler->Init(view);
    }

    Ref<TeleportMilestoneInteractionHandler> handler;
};

TEST_F(TeleportMilestoneTest, AMilestoneOffersItsUseOnceOneHasBeenActivated) {
    // The event goes to the object's script, and this object runs none, in a test without the main scene.
    log.ExpectError("Cannot find instance WgoDataScriptsManager On Scene.");
    log.ExpectError("cannot find active script for wgo data [teleport_milestone]");
    const Ref<PlayerController> interactor = game->playerController;
    EXPECT_FALSE(handler->HasInteraction(interactor));
    // The offer hangs on this resource of the player alone; nothing on the milestone itself
    // changes between the two checks.
    player->SetRes(TeleportMilestoneInteractionHandler::MILESTONES_ACTIVATED, 1);
    EXPECT_TRUE(handler->HasInteraction(interactor));

    const InteractionInfos infos = handler->FormInteractionInfo();
    ASSERT_EQ(infos.list.Count(), 1);
    // The text is the icon of the interaction key followed directly by the localized word.
    EXPECT_EQ(infos.list.First().text, ControllerIconLibrary::GetIconId(GameKey::Interaction) + MireLoc::L("ui_use"));
    EXPECT_TRUE(handler->Interact(interactor));
}

}  // namespace
}  // namespace hollowmere
