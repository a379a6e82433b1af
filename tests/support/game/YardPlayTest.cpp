#include "support/game/YardPlayTest.h"

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

void YardPlayTest::SetUp() {
    GamePlayTest::SetUp();
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    player = MainGame::GetPlayerController();
    RunFor(0.5f);
}

Ref<Wgo> YardPlayTest::ViewOf(std::string_view wgoId) {
    const Vector3 keeper = MainGame::GetPlayerData()->Position();
    Ref<Wgo> nearest;
    float nearestDistance = 0;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        if (!view->Data() || view->Data()->id != wgoId) continue;
        const float distance = (view->Data()->Position() - keeper).SqrMagnitude();
        if (nearest && distance >= nearestDistance) continue;
        nearest = view;
        nearestDistance = distance;
    }
    return nearest;
}

void YardPlayTest::WalkUpTo(const Ref<Wgo>& object) {
    player->SetPosition(object->Data()->Position() + Vector3(0, 0, -1.3f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::W);
    RunFor(0.6f);
    ReleaseKey(KeyCode::W);
    RunFor(0.2f);
}

}  // namespace hollowmere
