#pragma once

#include <fstream>
#include <iterator>
#include <limits>
#include <source_location>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {

// The keeper driven by nothing but the player's hands on the keys and the mouse, or on the pad: every step is what
// those hands do, and the test only looks at the game to steer and to check.
class KeeperPlayTest : public GamePlayTest {
protected:
    static constexpr float CLOSE_ENOUGH = 0.2f;

    static Ref<PlayerController> Player() { return MainGame::GetPlayerController(); }
    static Ref<PlayerData> Record() { return MainGame::GetPlayerData(); }
    static Vector3 Position() { return Record()->Position(); }
    static std::string SceneId() { return Record()->currentGameSceneId; }
    static Ref<Wgo> Target() { return Player()->GetPlayerInteractionComponent()->WgoUnderInteraction(); }
    static bool HasControl() { return Player() && Player()->IsControlsEnabled(); }

    static bool QuestDone(std::string_view quest) {
        return Progression::Quests()->IsQuestInStatus(quest, QuestStatus::Completed);
    }

    // Points the keys or the stick that way, as the player's hands do; a zero direction lets go.
    // Steers from the player towards the spot, letting go of each axis as it gets there. Held up by something, it
    // steps aside for a moment, as a player would.
    void WalkTo(float x, float z, std::source_location caller = std::source_location::current()) {
        SCOPED_TRACE(testing::Message() << "walking to " << x << ", " << z << " from line " << caller.line());
        if (!TryWalkTo(x, z)) FAIL() << "stuck at " << Position().x << ", " << Position().z;
    }

    // The same, answering false where he is stuck: for a spot that something may stand on.
    bool TryWalkTo(float x, float z) {
        const auto sign = [](float offset) {
            return offset < -CLOSE_ENOUGH ? -1.0f : offset > CLOSE_ENOUGH ? 1.0f : 0.0f;
        };
        constexpr int MOST_FRAMES = 20 * FRAMES_PER_SECOND;
        constexpr int CHECK_EVERY = FRAMES_PER_SECOND / 2;
        Vector3 lastChecked = Position();
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            const Vector3 here = Position();
            const Vector2 wanted{sign(x - here.x), sign(z - here.z)};
            if (wanted == Vector2{0, 0}) {
                Steer(wanted);
                return true;
            }
            if (frame % CHECK_EVERY == CHECK_EVERY - 1) {
                if (Vector3::Distance(here, lastChecked) < 0.1f) StepAside(wanted);
                lastChecked = Position();
            }
            if (wanted != heldDirection) Steer(wanted);
            Step();
        }
        Steer({0, 0});
        return false;
    }

    // Held up by the thing in reach, he steps aside away from its middle, the short way round it. Stopped on the
    // diagonal, as at the corner of the thing he walks at, he lets go of one of the two keys instead, as a player does
    // who means to walk round it: first the left or right one, the next time the other. Where that key alone takes
    // him nowhere either, he stands in a nook, as between a bench and the worker standing at it, and backs out of it
    // along the other key.
    void StepAside(Vector2 wanted) {
        const Ref<Wgo> holdingUp = Target();
        if (holdingUp && wanted.x != 0 && wanted.y != 0) {
            constexpr float MOVED = 0.05f;
            const Vector3 before = Position();
            keepsTheUpDownKey = !keepsTheUpDownKey;
            Steer(keepsTheUpDownKey ? Vector2{0, wanted.y} : Vector2{wanted.x, 0});
            RunFor(0.4f);
            if (Vector3::Distance(Position(), before) >= MOVED) return;
            Steer(keepsTheUpDownKey ? Vector2{wanted.x, -wanted.y} : Vector2{-wanted.x, wanted.y});
            RunFor(0.4f);
            return;
        }
        Vector2 aside = wanted.x != 0 ? Vector2{0, -wanted.x} : Vector2{wanted.y, 0};
        if (holdingUp) {
            const Vector3 away = Position() - holdingUp->Data()->Position();
            if (Vector2::Dot(aside, {away.x, away.z}) < 0) aside = -aside;
        }
        Steer(aside);
        RunFor(0.4f);
    }

    // A short step in one direction turns the keeper that way, onto whatever stands there.
    void Face(Vector2 direction) {
        Steer(direction);
        Step(4);
        Steer({0, 0});
        RunFor(0.2f);
    }

    void PressInteraction() {
        if (usesPad) {
            PressButton(PadButton::South);
            return;
        }
        HoldKey(KeyCode::E);
        Step(2);
        ReleaseKey(KeyCode::E);
    }

    // The key that works a tree or a station with the tool in hand.
    void HoldWork() { usesPad ? HoldButton(PadButton::West) : HoldKey(KeyCode::F); }
    void ReleaseWork() { usesPad ? ReleaseButton(PadButton::West) : ReleaseKey(KeyCode::F); }

    static constexpr Vector2 NORTH{0, 1}, SOUTH{0, -1}, EAST{1, 0}, WEST{-1, 0};

    // Of the objects so named in the player's scene, the one nearest to the player, shown or not.
    static Ref<WgoData> RecordOf(std::string_view wgoId) {
        Ref<WgoData> nearest;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->wgoDataList) {
            if (record->id != wgoId) continue;
            if (!nearest || DistanceTo(record->Position()) < DistanceTo(nearest->Position())) nearest = record;
        }
        return nearest;
    }

    static Ref<Wgo> ViewOf(std::string_view wgoId) {
        const Ref<WgoData> record = RecordOf(wgoId);
        return record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
    }

    static float DistanceTo(Vector3 point) { return Vector3::Distance(Position(), point); }

    static int Pockets(std::string_view itemId) {
        return Record()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The tool belt keeps a place for each kind of tool, empty or not.
    static bool IsInHand(std::string_view toolId) {
        const Ref<Item> held = Record()->toolBeltInventory->GetItemById(toolId);
        return held && !held->IsEmpty();
    }

    static std::string Light() { return EnvironmentEngine::Instance()->TimesOfDay()->Name(); }

    static float Energy() { return Record()->GetRes(PlayerEnergyGameResSystem::RES_ID); }

    // The item cell that shows that item, in a window whose path holds `where`.
    // A cell that takes a press comes first: the zone's stores below the pockets show their stacks greyed out.
    static Ref<SceneObject> CellShowing(std::string_view itemId, std::string_view where) {
        Ref<SceneObject> greyedOut;
        for (const Ref<UIItemCell>& cell : Scenes::FindComponents<UIItemCell>()) {
            const Ref<Item> shown = cell->DisplayingItem();
            if (!shown || shown->id != itemId || !cell->GetSceneObject()->IsActiveInHierarchy()) continue;
            if (cell->GetSceneObject()->Path().find(where) == std::string::npos) continue;
            if (cell->IsInteractable()) return cell->GetSceneObject();
            if (!greyedOut) greyedOut = cell->GetSceneObject();
        }
        return greyedOut;
    }

    void ClickCell(std::string_view itemId, std::string_view where, KeyCode button = KeyCode::Mouse0) {
        const Ref<SceneObject> cell = CellShowing(itemId, where);
        ASSERT_TRUE(cell) << "no cell shows " << itemId << " in " << where;
        ClickOn(cell, button);
        RunFor(0.2f);
    }

    // Moves a whole stack across a chest's window; a stack of more than one asks how many, and all is the answer.
    // With the pad, the select button on the stack's cell, and again on the count.
    void MoveAcross(std::string_view itemId, std::string_view where) {
        if (usesPad) {
            SelectCellByPad(itemId, where);
        } else {
            ClickCell(itemId, where);
        }
        if (!IsOpen<UIItemCountWindow>()) return;
        usesPad ? PressButton(PadButton::South) : Click("Buttons/Ok");
        RunFor(0.2f);
    }

    void SelectCellByPad(std::string_view itemId, std::string_view where) {
        const Ref<SceneObject> cell = CellShowing(itemId, where);
        ASSERT_TRUE(cell) << "no cell shows " << itemId << " in " << where;
        SelectByPad(cell);
    }

    // The window's focus led onto it by the direction pad, and the select button.
    void SelectByPad(const Ref<SceneObject>& target) { UseInWindow(target, KeyCode::Mouse0, PadButton::South); }

    // The verb for a cell or a button of a window, as a player uses it. With the mouse it is brought into view by the
    // wheel and clicked with `mouseButton`; with the pad the focus is led onto it, which scrolls its list, and
    // `padButton` is pressed. Either way it throws at once, naming it, when it is not shown where it is used.
    // `navigation` is the window's pad navigation where that is not the nearest above the target.
    void UseInWindow(const Ref<SceneObject>& target, KeyCode mouseButton, PadButton padButton,
                     const Ref<GamepadNavigationController>& navigation = nullptr) {
        if (usesPad) {
            FocusOnByPad(target, navigation);
            PressButton(padButton);
        } else {
            ClickInView(target, mouseButton);
        }
        RunFor(0.2f);
    }

    // Brings it where the player sees it: the wheel over its list, or the pad's focus led onto it.
    void BringIntoView(const Ref<SceneObject>& target) { usesPad ? FocusOnByPad(target) : ScrollIntoView(target); }

    // The focus led onto the target by the direction pad; its list scrolls to show it within a few frames.
    void FocusOnByPad(const Ref<SceneObject>& target, Ref<GamepadNavigationController> navigation = nullptr) {
        if (!navigation) navigation = target->GetComponentInParent<GamepadNavigationController>();
        const Ref<GamepadNavigationItem> item = target->GetComponent<GamepadNavigationItem>();
        if (!item || !navigation)
            throw InvalidOperationException(Format("The pad does not reach [{0}]", target->Path()));
        FocusByPad(navigation, item);
        for (int frame = 0; frame < 30 && !IsHitAtItsMiddle(target); ++frame) Step();
        if (!IsHitAtItsMiddle(target)) {
            throw InvalidOperationException(Format("[{0}] has the pad's focus but is not shown", target->Path()));
        }
    }

    // A click, or with the pad the select button once the focus is on it.
    void Choose(const Ref<SceneObject>& target) { usesPad ? SelectByPad(target) : ClickOn(target); }

    // A click on a window's button, or the pad's button that stands for it.
    using GamePlayTest::Press;
    void Press(const Ref<SceneObject>& button, PadButton padButton) {
        usesPad ? PressButton(padButton) : ClickOn(button);
    }

    template <class Window>
    static bool IsOpen() {
        const Ref<Window> window = MireUI::GetWindow<Window>();
        return window && window->IsShown();
    }

    // Along a way known to be clear, spot after spot.
    void FollowWay(const List<Vector2>& way) {
        for (const Vector2& spot : way) WalkTo(spot.x, spot.y);
    }

    // Walks round to a side of the object and turns to it until it is the one in reach, as a player shuffles about.
    void WalkUpTo(std::string_view wgoId, float reach = 1.4f) {
        SCOPED_TRACE(wgoId);
        struct Side {
            Vector3 offset;
            Vector2 facing;
        };
        List<Side> sides{
            {{0, 0, -reach}, NORTH}, {{reach, 0, 0}, WEST}, {{-reach, 0, 0}, EAST}, {{0, 0, reach}, SOUTH}};
        const Ref<WgoData> record = RecordOf(wgoId);
        ASSERT_TRUE(record);
        const Vector3 middle = record->Position();
        // Sides within a few centimetres of the nearest count as near as it, and the first listed of them is taken:
        // a walk a hair longer or shorter than the last run's never sends him round to the far side of a tree.
        constexpr float ABOUT_AS_FAR = 0.05f;
        float nearest = std::numeric_limits<float>::max();
        for (const Side& side : sides) nearest = Math::Min(nearest, DistanceTo(middle + side.offset));
        sides.SortBy(
            [&](const Side& side) { return Math::Max(DistanceTo(middle + side.offset), nearest + ABOUT_AS_FAR); });
        for (const Side& side : sides) {
            const Vector3 spot = middle + side.offset;
            if (!TryWalkTo(spot.x, spot.z)) continue;
            if (StepUntilInReach(side.facing, GameScene::GetWgoViewGlobal(record->UniqueId()))) return;
        }
        FAIL() << "never in reach, last at " << Position().x << ", " << Position().z;
    }

    // Steps that way until the object is the one in reach, and stops there.
    bool StepUntilInReach(Vector2 direction, const Ref<Wgo>& view) {
        Steer(direction);
        for (int frame = 0; frame < FRAMES_PER_SECOND && Target() != view; ++frame) Step();
        Steer({0, 0});
        RunFor(0.1f);
        return Target() == view;
    }

    // Goes through the door in front of the player and waits until the new place is in view and in hand.
    void UseDoor(const std::string& arrivalScene) {
        PressInteraction();
        RunUntil([&] { return SceneId() == arrivalScene && !MireUI::Get<UIFade>()->IsFadeShowing() && HasControl(); },
                 20);
        RunFor(0.3f);
    }

    // Brings that object into view, aims the mouse at its middle and clicks, refusing if something else is in the way.
    void ClickOn(const Ref<SceneObject>& target, KeyCode button = KeyCode::Mouse0) { ClickInView(target, button); }

    // Saving the game as it stands, reading that back and saving it again must give the same bytes.
    void ExpectSavesAlike(const std::string& stage) {
        SCOPED_TRACE(stage);
        const Ref<SaveSlotData> first = MainGame::Instance()->GetSaveSlotData()->Copy();
        first->slotName = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
        SaveAsOnWaking(first, MainGame::Instance()->GetGameSave());
        Ref<GameSave> read;
        SaveSystem::Load(first, {Unowned, [&read](Ref<GameSave> save) { read = save; }});
        ASSERT_TRUE(read);
        const Ref<SaveSlotData> second = first->Copy();
        second->slotName = SaveSystem::GetNameForNewSlot(SaveSystem::SaveSlotDataList());
        SaveAsOnWaking(second, read);

        const std::vector<uint8_t> written = BodyOf(first);
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(written == BodyOf(second)) << "the save read back is written differently";
        SaveSystem::Remove(first);
        SaveSystem::Remove(second);
    }

    static std::vector<uint8_t> BodyOf(const Ref<SaveSlotData>& slot) {
        std::ifstream file(SaveSystem::GetFolderForSlotData(slot) + slot->slotName + SaveSystem::DATA_FILE_EXTENSION,
                           std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Pictures are named after the test that takes them; the pad's way through passes the same places, so its
    // pictures carry a name of their own.
    void Look(const std::string& name) {
        SetDrawing(Drawing::On);
        Screenshot(picturePrefix + (usesPad ? "pad_" : "") + name);
        SetDrawing(Drawing::Skipped);
    }

    // Presses a button of the main menu that starts a game, and waits until the game is in hand.
    void ClickInTheMenu(std::string_view button) {
        StartAGameBy([&] { Click(button); });
    }

    void StartAGameBy(const std::function<void()>& press) {
        bool hasStarted = false;
        const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
        MainGame::OnGameStarted.Add(onStarted);
        const ScopeGuard stopListening([&] { MainGame::OnGameStarted.Remove(onStarted); });
        press();
        RunUntil([&] { return hasStarted; }, 30);
        RunUntil([] { return HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
    }

    void CloseWindowWithEscape() {
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }

    // A step down a list of answers or buttons: the arrow key, or the pad's direction pad.
    void PressDown() { usesPad ? PressButton(PadButton::Down) : PressKey(KeyCode::DownArrow); }
    // Takes what the list has chosen: Return, or the pad's select button.
    void PressConfirm() { usesPad ? PressButton(PadButton::South) : PressKey(KeyCode::Return); }

    // Leads the pad's focus onto the item with the direction pad: each press goes the way the item lies on screen,
    // along the longer way first; the other way when the focus cannot go there or comes back to where it has been.
    void FocusByPad(const Ref<GamepadNavigationController>& navigation, const Ref<GamepadNavigationItem>& target) {
        ASSERT_TRUE(target) << "the item takes the pad's focus";
        List<Ref<GamepadNavigationItem>> visited;
        bool turnAside = false;
        for (int press = 0; press < 60 && navigation->FocusedItem() != target; ++press) {
            const Ref<GamepadNavigationItem> focused = navigation->FocusedItem();
            ASSERT_TRUE(focused) << "something has the pad's focus";
            visited.AddUnique(focused);
            const Vector2 way = CenterOnScreen(target) - CenterOnScreen(focused);
            const PadButton across = way.x > 0 ? PadButton::Right : PadButton::Left;
            const PadButton upOrDown = way.y > 0 ? PadButton::Up : PadButton::Down;
            const bool acrossFirst = (std::abs(way.x) > std::abs(way.y)) != turnAside;
            PressButton(acrossFirst ? across : upOrDown);
            if (navigation->FocusedItem() == focused) PressButton(acrossFirst ? upOrDown : across);
            turnAside = visited.Contains(navigation->FocusedItem());
        }
        ASSERT_EQ(navigation->FocusedItem(), target)
            << "the direction pad reaches the item at " << CenterOnScreen(target).x << ", " << CenterOnScreen(target).y
            << " from " << CenterOnScreen(navigation->FocusedItem()).x << ", "
            << CenterOnScreen(navigation->FocusedItem()).y << " in group " << navigation->FocusedItem()->group
            << " (its own " << target->group << ")";
    }

    // Escape, or the pad's back button.
    void LeaveTheWindow() {
        if (!usesPad) return CloseWindowWithEscape();
        PressButton(PadButton::East);
        RunFor(0.3f);
    }

    void WorkUntilTheQueueIsDone(std::string_view station) {
        HoldWork();
        RunUntil([&] { return RecordOf(station)->GetCraftComponent()->CraftElementsQueue().IsEmpty(); }, 40);
        ReleaseWork();
    }

    std::string picturePrefix = "keeper_";
    bool keepsTheUpDownKey = false;  // which of the diagonal's keys he kept when last held up on it
};

}  // namespace hollowmere
