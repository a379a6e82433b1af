#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {

// A player without a mouse: the arrow keys, Return and Escape alone.
class KeysAlonePlayTest : public GamePlayTest {
protected:
    static Ref<GamepadNavigationItem> Focused(const Ref<MireWindowBase>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    }
    static std::string FocusedIn(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = Focused(window);
        return focused ? focused->GetSceneObject()->Name() : "nothing";
    }

    // Presses Down until that item of the window has the focus, at most once for each of its items.
    void MoveFocusDownTo(const Ref<MireWindowBase>& window, std::string_view name) {
        for (int press = 0; press < 16 && FocusedIn(window) != name; ++press) PressKey(KeyCode::DownArrow);
        ASSERT_EQ(FocusedIn(window), name);
    }

    // A new game with the keeper in the yard and the opening fade gone.
    void StartInTheYard() {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunFor(0.5f);
    }

    static Ref<GameSettings> Settings() { return GameSettings::Instance(); }

    // Whether the lit item shows whole in the view of the list it stands in, where it stands in one.
    static bool IsLitItemInSight(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = Focused(window);
        if (!focused) return false;
        const Ref<ScrollRect> list = focused->GetComponentInParent<ScrollRect>();
        return !list || UIExtensions::IsRectTransformFullyInsideOtherRectTransform(list->Viewport(),
                                                                                   focused->GetRectTransform());
    }
    // Presses the key that many times, and fails on each lit item that its list shows out of sight.
    void PressKeepingTheLitItemInSight(const Ref<MireWindowBase>& window, KeyCode key, int presses) {
        for (int press = 0; press < presses; ++press) {
            PressKey(key);
            RunFor(0.25f);
            EXPECT_TRUE(IsLitItemInSight(window)) << "press " << press << " lit " << FocusedIn(window);
        }
    }

    // The keys of the window's foot that its row names no tip for with the keyboard: Return and Escape as much as the
    // window's own actions, so that the foot names every key the pad's foot names.
    static std::string KeysWithoutATip(const Ref<MireWindowBase>& window) {
        const Ref<MireButtonTipsStr> foot = window->ButtonTips();
        if (!foot || !foot->CachedTips()) return "no foot";
        List<GameKey> named;
        for (const MireGameKeyTip& tip : foot->CachedTips()->Items()) {
            if (!tip.ToString().empty()) named.Add(tip.key);
        }
        std::string missing;
        for (const MireGameKeyTip& tip : foot->CachedTips()->Items()) {
            if (!named.Contains(tip.key)) missing += Enumeration::GetNameOfStaticField<GameKey>(tip.key.value) + " ";
        }
        return missing;
    }

    // Walks up to the nearest object of that id by hand and opens its window with the interaction key.
    template <class Window>
    Ref<MireWindowBase> OpenNearest(std::string_view wgoId) {
        const Ref<Wgo> thing = ViewOf(wgoId);
        if (!thing) return nullptr;
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        for (const Vector3 side : {Vector3{0, 0, -0.7f}, Vector3{0.7f, 0, 0}, Vector3{-0.7f, 0, 0}}) {
            player->SetPosition(thing->Data()->Position() + side, true, true);
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == thing) break;
        }
        PressKey(KeyCode::E);
        RunFor(0.5f);
        return MireUI::GetWindow<Window>();
    }

    // Puts the keeper into that scene and walks him up to the object there.
    template <class Window>
    Ref<MireWindowBase> OpenIn(const std::string& sceneId, std::string_view wgoId, const std::string& light) {
        const Ref<WgoData> thing = MainGame::GetWorldData()->GetWgoData(wgoId);
        if (!thing) return nullptr;
        PlacePlayer(sceneId, thing->Position() + Vector3(0, 0, -1.5f), light);
        RunFor(0.5f);
        return OpenNearest<Window>(wgoId);
    }

    // With a rod on the belt and worms in the pockets, he faces the pond from its east bank and uses it.
    Ref<MireWindowBase> OpenTheFishing() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        keeper->toolBeltInventory->AddItemToInventory(New<Item>("fishing_rod"));
        keeper->GetInventory()->AddItemToInventory(New<Item>("worm", 2));
        keeper->interactedWithFishingReservoirOnce = true;
        player->SetPosition({-3.5f, 0, 6}, true, true);
        RunFor(0.5f);
        const Ref<Wgo> pond = ViewOf("pond");
        if (!pond) return nullptr;
        player->SetPosition(pond->Data()->Position() + Vector3(2.6f, 0, 0), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::A);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == pond; }, 2);
        ReleaseKey(KeyCode::A);
        PressKey(KeyCode::E);
        const Ref<UIFishingWindow> window = MireUI::GetWindow<UIFishingWindow>();
        RunUntil([&] { return window->IsShown(); }, 8);
        RunFor(0.5f);
        return window;
    }

    template <class Window>
    Ref<MireWindowBase> OpenByKey(KeyCode key) {
        PressKey(key);
        RunFor(0.5f);
        return MireUI::GetWindow<Window>();
    }

    // He walks up to the yard's milestone from the south and reads it, which opens the map at the stone.
    Ref<MireWindowBase> OpenTheMilestonesMap() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        player->SetPosition(MainGame::GetWorldData()->GetWgoData("milestone_yard")->Position() + Vector3(0, 0, -1.2f),
                            true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>();
        RunUntil([&] { return window->IsShown(); }, 3);
        RunFor(0.2f);
        return window;
    }

    // Escape brings up the pause, whose Tutorials button the keys reach and press once a tutorial was read.
    Ref<MireWindowBase> OpenTheTutorialList() {
        MainGame::Instance()->gameSave->knowledgeSystem->AddViewedTutorial("tut_energy_hdr");
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();
        if (!pause->IsShown()) return nullptr;
        MoveFocusDownTo(pause, "Tutorials");
        PressKey(KeyCode::Return);
        RunFor(0.5f);
        return MireUI::GetWindow<UITutorialListWindow>();
    }

    // A note is read as the game shows one: the window opened with the note's item.
    static Ref<MireWindowBase> OpenALongNote() {
        const Ref<UINotesWindow> window = MireUI::GetWindow<UINotesWindow>();
        window->Open(New<UINotesWindowData>(GameBalance::Me()->GetData<ItemDef>("test_note")));
        return window;
    }
};

}  // namespace hollowmere
