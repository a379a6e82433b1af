/*
 * Drives the keeper through the yard as a player would: he is set down near an object, walked into
 * reach with held keys, and then works or picks items through the windows. Each step is followed
 * by some running time, because movement, views and windows only change as frames pass. The
 * helpers share the player controller, which SetUp fetches once the new game has started.
 */
#include "support/game/YardPlayTest.h"

#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

void YardPlayTest::SetUp() {
    GamePlayTest::SetUp();
    StartNewGame();
    PlacePlayerInTheYard();
    // The fade is cleared at once rather than waited for, so tests begin with the yard in view.
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    player = MainGame::GetPlayerController();
    RunFor(0.5f);
}

std::string YardPlayTest::Thought() {
    // Bubbles that no longer exist are skipped, and the first live one answers even if several are
    // active.
    for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
        if (bubble) return bubble->TextToDisplay();
    }
    return {};
}

void YardPlayTest::WalkUpTo(const Ref<Wgo>& object) { WalkUpWith(object, {0, 0, -1.3f}, KeyCode::W); }

void YardPlayTest::WalkUpFromTheWest(const Ref<Wgo>& object) { WalkUpWith(object, {-1.3f, 0, 0}, KeyCode::D); }

void YardPlayTest::WalkUpWith(const Ref<Wgo>& object, Vector3 startOffset, KeyCode key) {
    // The offset and the key must agree: a start to the south goes with W, one to the west with D,
    // or he would walk away from the object.
    player->SetPosition(object->Data()->Position() + startOffset, true, true);
    RunFor(0.4f);
    HoldKey(key);
    RunFor(0.6f);
    ReleaseKey(key);
    RunFor(0.2f);
}

Ref<Wgo> YardPlayTest::GoUpTo(std::string_view wgoId) {
    const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(wgoId);
    if (!record) return nullptr;
    // The record exists without a view, so its position is used to bring the keeper near first;
    // the view is looked up only after a second has let it stream in.
    player->SetPosition(record->Position() + Vector3(0, 0, -1.5f), true, true);
    RunFor(1);
    const Ref<Wgo> view = ViewOf(wgoId);
    if (view) WalkUpTo(view);
    return view;
}

bool YardPlayTest::StandAt(const Ref<Wgo>& station) {
    // South, east, west, then north. The keeper stays on the first side that works, and on the
    // north side if none does.
    const Vector3 sides[] = {{0, 0, -0.8f}, {0.9f, 0, 0}, {-0.9f, 0, 0}, {0, 0, 0.8f}};
    for (const Vector3& side : sides) {
        player->SetPosition(station->Data()->Position() + side, true, true);
        RunFor(0.4f);
        if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == station) return true;
    }
    return false;
}

Ref<Item> YardPlayTest::NewBody(std::string_view kind) {
    // The kind must name a body definition in the balance, as the result is used without a check.
    return GameBalance::Me()->GetDataOrNull<BodyDef>(kind)->GenerateItem();
}

bool YardPlayTest::ShowsPicture(const Ref<Wgo>& view, std::string_view sprite) {
    return view->GetComponentsInChildren<SpriteRenderer>().Any([sprite](const Ref<SpriteRenderer>& drawn) {
        return drawn->sprite && drawn->sprite->Name() == sprite && drawn->GetSceneObject()->IsActiveInHierarchy();
    });
}

int YardPlayTest::DroppedCount(std::string_view itemId) {
    int count = 0;
    for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems) {
        // Stacks are summed, not drops: one drop of 3 and another of 1 count as 4.
        if (drop->GetItem() && drop->GetItem()->id == itemId) count += drop->GetItem()->Count();
    }
    return count;
}

void YardPlayTest::WorkUntilDone(const Ref<CraftComponent>& craft) {
    HoldKey(KeyCode::F);
    // The wait also ends at its limit of 20, with the craft perhaps still running, so a test that
    // needs the result should check it afterwards.
    RunUntil([&] { return !craft->IsStarted(); }, 20);
    ReleaseKey(KeyCode::F);
}

void YardPlayTest::PickThrough(const Ref<UIItemCell>& opener, std::string_view itemId) {
    ClickInView(opener->GetSceneObject());
    RunFor(0.3f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown());
    for (const Ref<InventoryWidget>& grid : picker->GetMultiInventoryWidget()->DrawnInventories()) {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            const Ref<Item> shown = cell->DisplayingItem();
            // The same item may also appear in a cell that takes no clicks, so the search goes on
            // past it.
            if (shown && shown->id == itemId && cell->IsInteractable()) {
                ClickInView(cell->GetSceneObject());
                RunFor(0.3f);
                return;
            }
        }
    }
    // Reached only when no grid had a usable cell. Like the assertion above, it ends just this
    // helper, and the calling test runs on.
    FAIL() << "the picker offers " << itemId;
}

void YardPlayTest::PressInThePicker(std::string_view itemId, std::string_view opener) {
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << opener;
    const Ref<UIItemCell> cell = picker->GetComponentsInChildren<UIItemCell>().Find(
        [&](const Ref<UIItemCell>& shown) { return shown->DisplayingItem() && shown->DisplayingItem()->id == itemId; });
    ASSERT_TRUE(cell);
    // The press goes straight to the cell without the mouse, so unlike PickThrough it neither
    // needs the cell in view nor asks whether it is interactable.
    cell->OnPress();
    RunFor(0.2f);
}

}  // namespace hollowmere
