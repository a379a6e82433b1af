#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerResSystems.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/buffs/UIBuffsDisplay.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/hud/notifications/UIItemNotifications.h"
#include "game/ui/hud/popups/UIGameResNotificator.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"
#include "support/game/StationSigns.h"

namespace hollowmere {
namespace {

// What the HUD shows of a day's work in the temple yard: the energy it costs, what is picked up and what is eaten.
class HUDWorkPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        data = MainGame::GetPlayerData();
        RunFor(0.3f);
    }

    static Ref<HUD> Hud() { return MireUI::Get<HUD>(); }

    // Stands the keeper that far east of the thing and walks him west by the keys until it is what he is at.
    void WalkFromTheEastUpTo(const Ref<Wgo>& thing, float distance) {
        player->SetPosition(thing->Data()->Position() + Vector3(distance, 0, 0), false, true);
        RunFor(0.3f);
        HoldKey(KeyCode::A);
        RunUntil([&] { return Target() == thing; }, 3);
        ReleaseKey(KeyCode::A);
        RunFor(0.5f);
    }

    static Ref<UIObjectBubble> BubbleOver(const Ref<Wgo>& thing) {
        Ref<UIObjectBubble> bubble;
        UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(thing->Data()->UniqueId(), bubble);
        return bubble;
    }

    // Every text the bubble shows, one after the other.
    static std::string TextsOf(const Ref<UIObjectBubble>& bubble) {
        std::string texts;
        if (!bubble) return texts;
        for (const Ref<TextLabel>& label : bubble->GetComponentsInChildren<TextLabel>()) {
            if (label->GetSceneObject()->IsActiveInHierarchy()) texts += label->Text() + "\n";
        }
        return texts;
    }

    static float EnergyBar() {
        return Hud()->GetTransform()->Find("LeftUp/Bars/Energy")->GetComponent<Slider>()->Value();
    }

    // The texts of the resource popups rising at this moment.
    static List<std::string> RisingPopups() {
        List<std::string> texts;
        for (const Ref<UIResElement>& popup : Hud()->GetComponentsInChildren<UIResElement>()) {
            if (!popup->GetSceneObject()->IsActiveInHierarchy()) continue;
            const std::string text = popup->GetComponentInChildren<TextLabel>()->Text();
            if (!texts.Contains(text)) texts.Add(text);
        }
        return texts;
    }

    static Ref<Wgo> TreeAt(Vector3 position) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList) {
            if (record->id == "tree" && Vector3::Distance(record->Position(), position) < 0.1f)
                return GameScene::GetWgoViewGlobal(record->UniqueId());
        }
        return {};
    }

    void DropBesideThePlayer(const std::string& itemId, int count, Vector3 offset) const {
        List<Ref<Item>> dropped;
        MainGame::Instance()->dropSystem->DropItem(New<Item>(itemId, count), data->currentGameSceneId,
                                                   data->Position() + offset, dropped);
    }

    int InInventory(const std::string& itemId) const {
        return data->inventory->Data()->GetTotalCountInInventory(itemId);
    }

    static Ref<Wgo> NearestView(std::string_view wgoId, Vector3 to) {
        Ref<Wgo> nearest;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (!view->Data() || view->Data()->id != wgoId) continue;
            if (!nearest ||
                Vector3::Distance(view->Data()->Position(), to) < Vector3::Distance(nearest->Data()->Position(), to))
                nearest = view;
        }
        return nearest;
    }

    Ref<Wgo> Target() const { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); }

    Ref<PlayerController> player;
    Ref<PlayerData> data;
};

TEST_F(HUDWorkPlayTest, ChoppingLowersTheEnergyBarAndEachPopupShowsAWholeNumber) {
    const Ref<Wgo> tree = TreeAt({-5, 0, -2});
    ASSERT_TRUE(tree);
    player->SetPosition({-4.2f, 0, -2.1f}, false, true);
    player->PhysicalBody()->SetFacingDirection({-1, 0});
    RunFor(0.3f);
    const float barBefore = EnergyBar();

    List<std::string> popups;
    HoldKey(KeyCode::F);
    int firstPopupFrame = -1;
    for (int frame = 0; frame < 4 * FRAMES_PER_SECOND; ++frame) {
        Step();
        for (const std::string& text : RisingPopups()) {
            if (!popups.Contains(text)) popups.Add(text);
        }
        if (firstPopupFrame < 0 && !popups.IsEmpty()) firstPopupFrame = frame;
        if (frame == firstPopupFrame + 20) Screenshot("hud-work-popups");  // once it has faded in
    }
    ReleaseKey(KeyCode::F);

    EXPECT_LT(EnergyBar(), barBefore);
    ASSERT_FALSE(popups.IsEmpty()) << "each swing's cost rises from the keeper";
    for (const std::string& text : popups) {
        EXPECT_EQ(text.front(), '-') << text;
        EXPECT_EQ(text.find('.'), std::string::npos) << "whole units only: " << text;
    }
}

// A nearly spent keeper still sees a sliver of energy left, and a wholly spent one an empty bar.
TEST_F(HUDWorkPlayTest, TheEnergyBarIsEmptyOnlyWhenTheEnergyIsAllGone) {
    const Ref<PlayerEnergyGameResSystem> energy = PlayerEnergyGameResSystem::GetSystem();
    ASSERT_TRUE(energy);
    energy->Set(0.5f);
    Step(2);
    EXPECT_GT(EnergyBar(), 0.01f) << "half a point left shows";
    energy->Set(0);
    Step(2);
    ASSERT_EQ(data->GetRes(PlayerEnergyGameResSystem::RES_ID), 0);
    EXPECT_EQ(EnergyBar(), 0);
}

// The pines, birches and autumn oaks of the yard are trees of their own look that the axe fells like the green oaks.
TEST_F(HUDWorkPlayTest, EveryKindOfTreeShowsItsOwnLookAndIsFelledLikeAnOak) {
    const auto shownSprites = [](const Ref<Wgo>& tree) {
        List<std::string> sprites;
        for (const Ref<SpriteRenderer>& renderer : tree->GetComponentsInChildren<SpriteRenderer>()) {
            if (renderer->sprite) sprites.Add(renderer->sprite->Name());
        }
        return sprites;
    };
    const std::pair<Vector3, const char*> trees[] = {
        {{-10.64f, 0, -0.15f}, "tree_fir"}, {{-9.18f, 0, -5.04f}, "tree_birch"}, {{-14, 0, -9.4f}, "tree_oak_orange"}};
    for (const auto& [position, look] : trees) {
        const Ref<Wgo> tree = TreeAt(position);
        ASSERT_TRUE(tree) << look;
        EXPECT_TRUE(shownSprites(tree).Contains(look)) << look;
        EXPECT_FALSE(shownSprites(tree).Contains("tree_oak_green")) << look;

        player->SetPosition(position + Vector3(0.8f, 0, -0.1f), false, true);
        player->PhysicalBody()->SetFacingDirection({-1, 0});
        RunFor(0.5f);
        ASSERT_EQ(Target(), tree) << look;
        EXPECT_FALSE(HintOver(tree).empty()) << look;
        Screenshot(std::string("hud-felling-") + look);

        const Weak<WgoData> record = tree->Data();
        HoldKey(KeyCode::F);
        RunUntil([&] { return !record || !MainGame::GetWorldData()->GetWgoData(record->UniqueId()); }, 15);
        ReleaseKey(KeyCode::F);
    }
}

// A crown reaches far above the trunk, so a keeper well north of a tree is hidden by its top; the tree fades then, as
// it does when he stands right behind it, and comes back once he steps out from behind it. The trees of the scenery
// that cannot be felled fade alike.
TEST_F(HUDWorkPlayTest, ATreeFadesWhileItsCrownHidesTheKeeperWhereverHeStandsBehindIt) {
    const auto lookAt = [](Vector3 position) {
        return Scenes::FindComponents<Object3D>().Find([&](const Ref<Object3D>& look) {
            return look->GetSceneObject()->IsActiveInHierarchy() &&
                   Vector3::Distance(look->GetTransform()->Position(), position) < 0.1f;
        });
    };
    // The autumn oak comes last: a scene of the fallen stones beside it takes the camera once he leaves it.
    const std::pair<Vector3, const char*> trees[] = {{{-10.64f, 0, -0.15f}, "fir"},
                                                     {{-9.18f, 0, -5.04f}, "birch"},
                                                     {{1.37f, 0, -17.19f}, "fir of the scenery"},
                                                     {{5.15f, 0, -14.09f}, "oak of the scenery"},
                                                     {{-14, 0, -9.4f}, "autumn oak"}};
    const float behindTheTrunk[] = {0.4f, 1.4f, 2.4f};
    for (const auto& [position, kind] : trees) {
        player->SetPosition(position + Vector3(0, 0, behindTheTrunk[0]), false, true);
        RunFor(2);  // the camera comes after him
        for (const float distance : behindTheTrunk) {
            player->SetPosition(position + Vector3(0, 0, distance), false, true);
            RunFor(0.5f);
            const Ref<Object3D> tree = lookAt(position);
            ASSERT_TRUE(tree) << kind;
            EXPECT_GT(tree->TransparencyValue(), 0.9f) << kind << " with the keeper " << distance << " behind it";
        }
        Screenshot(std::string("tree-faded-") + kind);
        player->SetPosition(position + Vector3(2.5f, 0, 2.4f), false, true);
        RunFor(0.5f);
        EXPECT_EQ(lookAt(position)->TransparencyValue(), 0) << kind << " with the keeper beside it";
    }
}

TEST_F(HUDWorkPlayTest, TwoPickUpsOfOneItemShowOnePanelWithTheirSum) {
    const int before = InInventory("stone");
    DropBesideThePlayer("stone", 2, {1.0f, 0, 0});
    DropBesideThePlayer("stone", 3, {2.2f, 0, 0});
    RunFor(0.6f);
    HoldKey(KeyCode::D);
    RunUntil([&] { return InInventory("stone") == before + 5; }, 5);
    ReleaseKey(KeyCode::D);

    const List<Ref<UIBaseNotification>> panels = UINotificator::Instance()->DisplayingItems().FindAll(
        [](const Ref<UIBaseNotification>& shown) { return Is<UIItemAddNotification>(shown); });
    ASSERT_EQ(panels.Count(), 1);
    EXPECT_EQ(panels.First()->GetTransform()->Find("Count")->GetComponent<TextLabel>()->Text(), "+5");
    Screenshot("hud-pickup-sum");
}

TEST_F(HUDWorkPlayTest, PinnedFoodEatenByItsSlotKeyLeavesOneLessAndABuffThatCountsDown) {
    PlayerEnergyGameResSystem::GetSystem()->Set(20);
    data->inventory->AddItemToInventory(New<Item>("baked_fish", 2));
    data->SetHotBarItemAtIndex("baked_fish", 0);
    Step();

    PressKey(KeyCode::Alpha1);
    RunFor(0.5f);
    EXPECT_EQ(InInventory("baked_fish"), 1);
    const auto shownBuffs = [] {
        List<Ref<UIBuffElement>> shown;
        for (const Ref<UIBuffElement>& buff : Hud()->GetComponentsInChildren<UIBuffElement>())
            if (buff->GetSceneObject()->IsActiveInHierarchy()) shown.Add(buff);
        return shown;
    };
    ASSERT_EQ(shownBuffs().Count(), 1);
    const Ref<TextLabel> time = shownBuffs().First()->GetTransform()->Find("Time/Text")->GetComponent<TextLabel>();
    const std::string first = time->Text();
    Screenshot("hud-buff");
    RunFor(2);
    EXPECT_NE(time->Text(), first) << "the time left counts down";
    EXPECT_LT(time->Text(), first);
}

TEST_F(HUDWorkPlayTest, WalkingUpToATreeShowsItsActionAndToARockALockWithoutAPick) {
    const Ref<Wgo> tree = TreeAt({-5, 0, -2});
    ASSERT_TRUE(tree);
    player->SetPosition({-4.2f, 0, -2.1f}, false, true);
    player->PhysicalBody()->SetFacingDirection({-1, 0});
    RunFor(0.5f);
    ASSERT_EQ(Target(), tree);
    const std::string chop = HintOver(tree);
    EXPECT_FALSE(chop.empty());
    EXPECT_EQ(chop.find("icon_lock"), std::string::npos) << chop;

    const Ref<Wgo> rock = NearestView("stone", data->Position());
    ASSERT_TRUE(rock);
    ASSERT_EQ(InInventory("pickaxe"), 0);
    player->SetPosition(rock->Data()->Position() + Vector3(0.8f, 0, 0), false, true);
    player->PhysicalBody()->SetFacingDirection({-1, 0});
    RunFor(0.5f);
    ASSERT_EQ(Target(), rock);
    EXPECT_EQ(HintOver(rock), "<sprite name=\"icon_lock\">");
    Screenshot("hud-hint-lock");
}

// Walking up to the yard's rock by the keys with no pickaxe anywhere, the keeper reads under the lock that he must come
// by one; with one in his pockets, that he must put it on his belt. With the pickaxe on his belt, he steps back up to
// the rock and the lock and the words have given way to the action.
TEST_F(HUDWorkPlayTest, ARockLockedForAPickaxeSaysWhereTheKeepersPickaxeMustGo) {
    const Ref<Wgo> rock = NearestView("stone", data->Position());
    ASSERT_TRUE(rock);
    ASSERT_TRUE(data->GetInventory()->GetItemsByType(ItemType::Pickaxe, true).IsEmpty()) << "none to begin with";
    WalkFromTheEastUpTo(rock, 1.8f);
    Screenshot("hud-hint-lock-pickaxe-nowhere");
    const std::string pocketsWords = MireLocBase::L("hint_tool_not_on_belt", Localized("pickaxe"));
    const std::string noneWords = MireLocBase::L("hint_tool_not_at_hand", Localized("pickaxe"));
    EXPECT_EQ(HintOver(rock), "<sprite name=\"icon_lock\">");
    EXPECT_TRUE(ShowsIn(BubbleOver(rock), noneWords)) << "under the lock: " << noneWords;
    EXPECT_FALSE(ShowsIn(BubbleOver(rock), pocketsWords)) << "there is no pickaxe in his pockets to choose";

    ASSERT_TRUE(data->inventory->Data()->AddItemToInventory(New<Item>("pickaxe", 1)));
    const Ref<Item> pickaxe = data->inventory->Data()->GetItemByType(ItemType::Pickaxe);
    ASSERT_TRUE(pickaxe);
    ASSERT_FALSE(data->EquippedItemOfType(ItemType::Pickaxe)) << "in the pockets, not on the belt";
    WalkFromTheEastUpTo(rock, 1.8f);
    Screenshot("hud-hint-lock-pickaxe-in-the-pockets");
    EXPECT_EQ(HintOver(rock), "<sprite name=\"icon_lock\">");
    EXPECT_TRUE(ShowsIn(BubbleOver(rock), pocketsWords)) << "under the lock: " << pocketsWords;
    EXPECT_FALSE(ShowsIn(BubbleOver(rock), noneWords));

    data->EquipItem(pickaxe);
    ASSERT_TRUE(data->EquippedItemOfType(ItemType::Pickaxe));
    WalkFromTheEastUpTo(rock, 1.8f);
    EXPECT_EQ(HintOver(rock).find("icon_lock"), std::string::npos) << HintOver(rock);
    EXPECT_FALSE(ShowsIn(BubbleOver(rock), pocketsWords));
}

// Planks queued by the keys at the workbench of a new game, whose hammer still lies in the yard's chest: the hint says
// once that the hammer must be on the belt and that he has none with him, and never to choose it among his pockets.
TEST_F(HUDWorkPlayTest, PlanksQueuedWithTheHammerStillInTheChestSayToFindOneFirst) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    ASSERT_TRUE(data->GetInventory()->GetItemsByType(ItemType::Hammer, true).IsEmpty());
    WalkFromTheEastUpTo(bench, 2.2f);
    PressKey(KeyCode::E);
    RunUntil([] { return MireUI::GetWindow<UICraftWindow>() && MireUI::GetWindow<UICraftWindow>()->IsShown(); }, 3);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    PressKey(KeyCode::H);
    RunFor(0.5f);
    ASSERT_FALSE(bench->Data()->GetCraftComponent()->CraftElementsQueue().IsEmpty()) << "the planks are queued";
    PressKey(KeyCode::Escape);
    RunUntil([] { return !MireUI::GetWindow<UICraftWindow>() || !MireUI::GetWindow<UICraftWindow>()->IsShown(); }, 3);
    RunFor(0.5f);
    Screenshot("hud-hint-workbench-hammer-in-the-chest");
    const std::string hint = TextsOf(BubbleOver(bench));
    const std::string hammer = Localized("hammer");
    EXPECT_NE(hint.find(MireLocBase::L("hint_tool_not_at_hand", hammer)), std::string::npos) << hint;
    EXPECT_EQ(hint.find(MireLocBase::L("hint_tool_not_on_belt", hammer)), std::string::npos) << hint;
    EXPECT_EQ(hint.find(MireLocBase::L("sign_needs_tool", hammer)), std::string::npos) << "said once: " << hint;
}

}  // namespace
}  // namespace hollowmere
