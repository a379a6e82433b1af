#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftSelectionOutputItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataAutopsy.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/CarriedZombie.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The morgue's autopsy table as the keeper uses it: a body laid on it, organs cut out and sewn in.
class AutopsyPlayTest : public YardPlayTest {
protected:
    static constexpr char TABLE_ID[] = "autopsy_table_1";

    // Until the keeper knows dissection every organ slot is a question mark that takes no press.
    static void LearnDissection() { GameBalance::Me()->GetDataOrNull<TechDef>("dissection")->Unlock(true); }

    // Views stream in near the keeper: he goes to the table first.
    Ref<Wgo> Table() { return GoUpTo(TABLE_ID); }

    Ref<UIAutopsyWindow> OpenWindow() { return OpenWithTheKey<UIAutopsyWindow>(); }

    // The setup window that an organ operation opens, confirmed with its start button.
    bool StartFromSetup(std::string_view craftId) {
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        if (!setup || !setup->IsShown() || !setup->Data() || setup->Data()->CraftDefinition->id != craftId)
            return false;
        setup->StartCraftButton()->ForceOnClick();
        RunFor(0.2f);
        return true;
    }

    static Ref<Item> BodyOn(const Ref<Wgo>& table) {
        for (const Ref<Item>& item : table->Data()->GetInventory()->Data()->GetInventory()) {
            if (item && !item->IsEmpty() && item->Definition()->IsInGroup("body")) return item;
        }
        return nullptr;
    }

    static int DropsOf(std::string_view itemId) {
        int count = 0;
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems) {
            if (drop->Id() == itemId) count += drop->Count();
        }
        return count;
    }

    // With a body on the table, its window shows the organs and no word of how to learn them.
    void ExpectTheOrgansKnownAtTheTable() {
        const Ref<Wgo> table = Table();
        ASSERT_TRUE(table);
        table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
        ASSERT_TRUE(OpenWindow());
        EXPECT_FALSE(FindShown("Content/OrgansUnknown")) << "the organs are known";
        EXPECT_FALSE(UIFixedTypeItemCell::IsAnyMainOrganUnknown());
        Screenshot("autopsy-window-organs-known-after-loading");
    }

    static std::string FirstQueuedCraft(const Ref<Wgo>& table) {
        const auto& queue = table->Data()->GetCraftComponent()->CraftElementsQueue();
        return queue.IsEmpty() ? std::string() : queue.First()->CraftId();
    }
};

TEST_F(AutopsyPlayTest, ABodyLaidOnTheTableHasItsOrganCutOutAsTheTablesNextWork) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the first press lays the body down";

    const Ref<UIAutopsyWindow> window = OpenWindow();
    ASSERT_TRUE(window) << "the second press opens the autopsy";
    Screenshot("autopsy-window-body");

    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart")) << "a filled slot of a corpse goes straight to the setup";
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(FirstQueuedCraft(table), "extract_heart");
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 1) << "the heart stays in until the work is done";

    // The keeper works the table with his hands until the cut is done.
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    EXPECT_FALSE(craft->IsStarted());
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 0) << "the heart is out";
    EXPECT_LT(MainGame::GetPlayerData()->GetRes("energy"), 100) << "the work costs energy";
}

// At the keyboard an empty table offers nothing to press and its foot names no Return; with a body on it the window
// opens lit on a cell, and the first Return acts on it.
TEST_F(AutopsyPlayTest, ByTheKeysTheWindowOpensLitAndNamesReturnOnlyWithABody) {
    const auto offersSelect = [](const Ref<UIAutopsyWindow>& window) {
        const std::optional<List<MireGameKeyTip>>& tips = window->ButtonTips()->CachedTips();
        return tips && tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; });
    };
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    Ref<UIAutopsyWindow> window = OpenWindow();
    ASSERT_TRUE(window) << "the empty table opens its window";
    EXPECT_FALSE(offersSelect(window)) << "nothing to press on an empty table";
    Screenshot("autopsy-window-empty-foot");
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    ASSERT_TRUE(lit && lit->IsAvailable()) << "lit as it opens";
    EXPECT_TRUE(lit->GetComponentInParent<BodyOrgansInventoryWidget>()) << "on an organ, not on Take the body";
    EXPECT_TRUE(offersSelect(window));
    Screenshot("autopsy-window-opens-lit");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(BodyOn(table)) << "the body stays on the table";
    EXPECT_TRUE(MireUI::GetWindow<UICraftSelectionWindow>()->IsShown()) << "the first Return opens the organ's work";
}

// Before dissection is learnt every organ is a question mark. Opened by the keys over a body with empty pockets, the
// window lights the first of them, whose tooltip says how to come to know the organs, and the foot names no Return,
// which does nothing there. The lit Bones of a known body leave the grid's header readable.
TEST_F(AutopsyPlayTest, ByTheKeysAQuestionMarkSaysHowToKnowTheOrgansAndTheFootNamesNoReturn) {
    const auto offersSelect = [](const Ref<UIAutopsyWindow>& window) {
        const std::optional<List<MireGameKeyTip>>& tips = window->ButtonTips()->CachedTips();
        return tips && tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; });
    };
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const Ref<Item> body = NewBody("villager");
    body->GetInventory().RemoveAll([](const Ref<Item>& part) {
        return !MireConsts::MAIN_ORGANS_TYPES.Contains(part->Definition()->type);
    });  // the coin out of his pocket
    MainGame::GetPlayerData()->AddOverheadItem(body);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    Ref<UIAutopsyWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> lit = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
    ASSERT_TRUE(lit) << "lit as it opens";
    EXPECT_TRUE(lit->GetComponentInParent<BodyOrgansInventoryWidget>()) << "on a question mark";
    EXPECT_TRUE(TooltipSays(MireLoc::L("ui_organs_unknown"))) << "the lit mark says how to know it";
    EXPECT_FALSE(offersSelect(window)) << "Return does nothing on a question mark";
    Screenshot("autopsy-window-unknown-organs");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(MireUI::GetWindow<UICraftSelectionWindow>()->IsShown());
    EXPECT_TRUE(window->IsShown());

    // The pointer on another mark tells the same.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    window = OpenWindow();
    ASSERT_TRUE(window);
    Hover("Slots/Skull/Cell");
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(MireLoc::L("ui_organs_unknown"))) << "hovered";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    LearnDissection();
    window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(offersSelect(window)) << "a known organ takes Return";
    const Ref<SceneObject> header = FindShown("Organs/Header");
    ASSERT_TRUE(header);
    EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(header)->WorldRect())) << "the lit organ's bubble";
    Screenshot("autopsy-window-opens-lit-header-clear");
}

// A shipped body carries a coin in its pocket. Before dissection is learnt the window opens lit on it, and its bubble
// leaves the take button and the line on the question marks readable. The arrows step from mark to mark, and each lit
// mark says how to come to know the organs.
TEST_F(AutopsyPlayTest, ByTheKeysTheQuestionMarksAreSteppedThroughAndEachSaysWhyBesideAPocketCoin) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    const Ref<UIAutopsyWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    RunFor(0.3f);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const auto lit = [&] { return navigation->IsEnabled() ? navigation->FocusedItem() : nullptr; };
    ASSERT_TRUE(lit());
    EXPECT_TRUE(lit()->GetComponentInParent<BodyPocketInventoryWidget>()) << "on the coin, the one thing to press";
    for (const char* path : {"Corpse/Take", "Content/OrgansUnknown"}) {
        const Ref<SceneObject> part = FindShown(path);
        ASSERT_TRUE(part) << path;
        EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(part)->WorldRect())) << "the coin's bubble on " << path;
    }
    Screenshot("autopsy-window-coin-lit-without-dissection");

    PressKey(KeyCode::UpArrow);
    RunFor(0.3f);
    PressKey(KeyCode::UpArrow);
    RunFor(0.3f);
    const Ref<GamepadNavigationItem> firstMark = lit();
    ASSERT_TRUE(firstMark && firstMark->GetComponentInParent<BodyOrgansInventoryWidget>()) << "up from the coin";
    EXPECT_TRUE(TooltipSays(MireLoc::L("ui_organs_unknown"))) << "the mark lit by the keys says why";
    Screenshot("autopsy-window-mark-lit-by-the-keys");
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    ASSERT_TRUE(lit());
    EXPECT_NE(lit(), firstMark);
    EXPECT_TRUE(lit()->GetComponentInParent<BodyOrgansInventoryWidget>()) << "right steps to the next mark";
    EXPECT_TRUE(TooltipSays(MireLoc::L("ui_organs_unknown"))) << "the next mark says why as well";
}

// An organ's work makes no item, so its setup shows a question mark for the result. Lit by the keys or under the
// pointer, that mark names the work and says what it does.
TEST_F(AutopsyPlayTest, TheSetupOfAnOrgansWorkSaysWhatItDoesOnItsResult) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    ASSERT_TRUE(OpenWindow());
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup && setup->IsShown() && setup->Data()) << "Return on the lit organ opens its work";
    const std::string craftId = setup->Data()->CraftDefinition->id;
    const std::string saysWhatItDoes = MireLoc::L(craftId + "_d");
    ASSERT_NE(saysWhatItDoes, craftId + "_d") << "the work has its description";
    const Ref<GamepadNavigationItem> lit = setup->GetGamepadNavigationController()->FocusedItem();
    ASSERT_TRUE(lit && lit->GetComponentInParent<UICraftSelectionOutputItemCell>()) << "the result is lit";
    EXPECT_TRUE(TooltipSays(MireLoc::L(craftId))) << "lit by the keys: " << craftId;
    EXPECT_TRUE(TooltipSays(saysWhatItDoes)) << "lit by the keys";
    Screenshot("autopsy-setup-result-lit-by-the-keys");

    Hover("Output/Cell");
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(saysWhatItDoes)) << "under the pointer";
}

// Come to the table from the north, behind it, the keeper lays the body down and works the cut there with F as well.
TEST_F(AutopsyPlayTest, FromBehindTheTableTheKeeperLaysTheBodyDownAndWorksIt) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    player->SetPosition(table->Data()->Position() + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    ASSERT_GT(MainGame::GetPlayerData()->Position().z, table->Data()->Position().z) << "he stands behind the table";
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the press from behind lays the body down";
    ASSERT_TRUE(OpenWindow());
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart"));

    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    EXPECT_GT(MainGame::GetPlayerData()->Position().z, table->Data()->Position().z) << "he worked it from behind";
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 0) << "the heart is out";
}

// Pressed against the table's back anywhere along it, F works the queued cut from where he stands: he is never sent
// round to the front, and what the cut takes out comes to him there.
TEST_F(AutopsyPlayTest, AlongTheWholeBackOfTheTableFWorksTheCutFromBehind) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    const Vector3 middle = table->Data()->Position();
    player->SetPosition(middle + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    ASSERT_TRUE(OpenWindow());
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart"));
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    int spots = 0;
    for (float along = -0.4f; along <= 0.41f && !craft->CraftElementsQueue().IsEmpty(); along += 0.16f, ++spots) {
        SCOPED_TRACE(testing::Message() << along << " along the back");
        player->SetPosition(middle + Vector3(along, 0, 1.6f), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::S);
        RunFor(0.6f);
        ReleaseKey(KeyCode::S);
        RunFor(0.1f);
        ASSERT_GT(MainGame::GetPlayerData()->Position().z, middle.z) << "he stands behind the table";
        // A short press: sent round, he walks on to the front after the key is let go.
        HoldKey(KeyCode::F);
        RunFor(0.2f);
        ReleaseKey(KeyCode::F);
        RunFor(2);
        const Vector3 after = MainGame::GetPlayerData()->Position();
        EXPECT_GT(after.z, middle.z) << "F sent him round to the front, to " << after.ToString();
    }
    EXPECT_GE(spots, 5) << "the cut lasted for spots from end to end of the back";
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    RunFor(1);
    EXPECT_EQ(DropsOf("heart"), 0) << "the heart does not lie on the ground";
    EXPECT_EQ(MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory("heart"), 1)
        << "the heart came to his pockets";
}

// With every pocket taken, what the cut takes out is not lost: it lies beside the table, the keeper is told why it
// did not come to him, and it comes to his pockets once he has made room and walks over it.
TEST_F(AutopsyPlayTest, WithFullPocketsTheCutOutBonesLieBesideTheTableUntilThereIsRoom) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    const Ref<Inventory> pockets = Progression::Player()->inventory;
    Ref<Item> filler;
    for (const Ref<ItemDef>& definition : GameBalance::Me()->itemDefs) {
        const Ref<Item> item = New<Item>(definition->id, 1);
        if (definition->id == "bones" || !pockets->CanAddItemToInventory(item)) continue;
        pockets->AddItemToInventory(item);
        filler = item;
    }
    ASSERT_FALSE(pockets->CanAddItemToInventory(New<Item>("bones", 1))) << "no pocket is left for the bones";

    ASSERT_TRUE(OpenWindow());
    Click("Slots/Bones/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_bones"));
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    RunFor(1.5f);
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("bones"), 0) << "the bones are out of the body";
    EXPECT_EQ(DropsOf("bones"), 1) << "they lie beside the table, not lost";
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "he is told that his pockets are full";
    Screenshot("autopsy-bones-beside-the-table-pockets-full");

    ASSERT_TRUE(filler);
    pockets->RemoveItemById(filler->id, 1);
    ASSERT_TRUE(pockets->CanAddItemToInventory(New<Item>("bones", 1))) << "a pocket is free again";
    const Vector3 standing = MainGame::GetPlayerData()->Position();
    player->SetPosition(standing + Vector3(0, 0, -3), true, true);
    RunFor(0.5f);
    HoldKey(KeyCode::W);
    RunFor(1.2f);
    ReleaseKey(KeyCode::W);
    RunFor(1.5f);
    EXPECT_EQ(DropsOf("bones"), 0);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("bones"), 1) << "with room made the bones come to him";
}

// The body the keeper lays down lies on the table to be seen, and goes with him when he takes it again.
TEST_F(AutopsyPlayTest, ABodyLaidOnTheTableLiesThereToSeeUntilItIsTaken) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    const auto bodyShown = [&] {
        return table->GetComponentsInChildren<SpriteRenderer>().Any([](const Ref<SpriteRenderer>& drawn) {
            return drawn->sprite && drawn->sprite->Name() == "autopsy_table_body";
        });
    };
    EXPECT_FALSE(bodyShown()) << "an empty table";
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    EXPECT_TRUE(bodyShown()) << "the body lies on the table";
    Screenshot("autopsy-table-with-body");

    ASSERT_TRUE(OpenWindow());
    EXPECT_TRUE(bodyShown()) << "and stays there while the window shows it";
    Click("Corpse/Take");
    RunFor(0.3f);
    EXPECT_FALSE(bodyShown()) << "taken off again";
}

// Before the keeper knows the organs, the window says how he comes to know them.
TEST_F(AutopsyPlayTest, WithoutDissectionTheWindowSaysHowToKnowTheOrgans) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    const Ref<SceneObject> hint = FindShown("Content/OrgansUnknown");
    ASSERT_TRUE(hint) << "the question marks are explained";
    EXPECT_EQ(hint->GetComponent<TextLabel>()->Text(), MireLoc::L("ui_organs_unknown"));
    Screenshot("autopsy-window-organs-unknown");
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
    RunFor(0.2f);

    LearnDissection();
    ASSERT_TRUE(OpenWindow());
    EXPECT_FALSE(FindShown("Content/OrgansUnknown")) << "with dissection learned the organs show";
}

// Learnt in the tree as the keeper learns it, dissection makes the organs known, and a saved game keeps them.
TEST_F(AutopsyPlayTest, DissectionLearntInTheTreeMakesTheOrgansKnownAlsoAfterASaveAndLoad) {
    ASSERT_FALSE(Progression::Knowledge()->IsTechUnlocked("dissection")) << "a new game has it still to learn";
    Progression::Player()->SetRes("tech_red", 2);
    PressKey(KeyCode::T);
    RunFor(0.5f);
    Click("tech_tab_Anatomy");
    RunFor(0.3f);
    Hover("dissection(Available)");
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(MireLoc::L("dissection_d"))) << "the card says what it gives";
    EXPECT_TRUE(TooltipSays(MireLoc::L("tt_tech_card_learn"))) << "and how it is learnt";
    Screenshot("dissection-card-tooltip");
    Click("dissection(Available)");
    RunFor(0.2f);
    Click("Buttons/Button0/MouseFace");
    RunFor(0.3f);
    ASSERT_TRUE(Progression::Knowledge()->IsTechUnlocked("dissection"));
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(UIFixedTypeItemCell::IsAnyMainOrganUnknown()) << "as soon as it is learnt";

    ASSERT_TRUE(SaveAndContinue());
    ExpectTheOrgansKnownAtTheTable();
}

// A game saved while dissection counted as known from the start, with none of its organs, gets them on loading.
TEST_F(AutopsyPlayTest, ASaveWithDissectionLearntButNoOrgansGetsThemOnLoading) {
    Progression::Knowledge()->UnlockTech("dissection", true);
    ASSERT_TRUE(Progression::Knowledge()->unlockedOrgans.IsEmpty());
    ASSERT_TRUE(SaveAndContinue());
    ExpectTheOrgansKnownAtTheTable();
}

// The two skull numbers under the body are only icons and figures: under the pointer each says what they count.
TEST_F(AutopsyPlayTest, TheBodysSkullNumbersSayWhatTheyCountUnderThePointer) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    for (const char* skulls : {"Corpse/Skulls/Red", "Corpse/Skulls/White"}) {
        SCOPED_TRACE(skulls);
        MoveMouse(CenterOnScreen(FindShown(skulls)->GetComponent<RectTransform>()));
        Step(2);
        EXPECT_TRUE(TooltipSays(MireLoc::L("ui_skulls_red"))) << testing::PrintToString(ShownTooltipTexts());
        Screenshot(Format("autopsy-window-skulls-tooltip-{0}", FindShown(skulls)->Name()));
        MoveMouse(CenterOnScreen(FindShown("Corpse/Take")->GetComponent<RectTransform>()));
        Step(2);
        EXPECT_FALSE(TooltipSays(MireLoc::L("ui_skulls_red"))) << "gone with the pointer";
    }
}

TEST_F(AutopsyPlayTest, AnEmptySlotTakesAnOrganFromTheKeepersStock) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("skull", 1));
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-window-missing-organs");

    Click("Slots/Skull/Cell");
    RunFor(0.2f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "an empty slot opens the organ picker";
    Screenshot("autopsy-organ-picker");
    const Ref<UIItemCell> skull = picker->GetComponentsInChildren<UIItemCell>().Find(
        [](const Ref<UIItemCell>& cell) { return cell->DisplayingItem() && cell->DisplayingItem()->id == "skull"; });
    ASSERT_TRUE(skull);
    skull->OnPress();
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(StartFromSetup("insert_skull"));
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 0) << "exactly one skull is taken";
    EXPECT_EQ(FirstQueuedCraft(table), "insert_skull");
}

// A body whose inside is full takes no more: a skull sewn into it must not vanish.
TEST_F(AutopsyPlayTest, AnOrganThatTheBodyRefusesComesBackToTheKeeperOrLiesBesideTheTable) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    const Ref<Item> body = BodyOn(table);
    for (int filled = 0; filled < 100 && body->AddItemToInventory(New<Item>("brain", 1)); ++filled) {
    }
    const int skullsInside = body->GetTotalCountInInventory("skull");
    const Ref<CraftDef> insertSkull = GameBalance::GetCraftDef("insert_skull");
    const auto finishedSewing = [&] {
        const auto element = New<CraftElement>(insertSkull, New<CraftParamsData>());
        element->Update(insertSkull->goldLevel);
        return element;
    };

    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    ASSERT_TRUE(table->Data()->TrySetWorker(MainGame::GetPlayerController()));
    WgoAutopsy::DefineResultForInsertOrganCraft(*table->Data(), insertSkull, finishedSewing());
    EXPECT_EQ(body->GetTotalCountInInventory("skull"), skullsInside);
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 1)
        << "the keeper who works the table gets the refused skull back";
    EXPECT_TRUE(log.Contains(LogLevel::Message, "the body refused [skull"));
    RunFor(2);
    Screenshot("autopsy-organ-refused");

    table->Data()->ClearWorker();
    const int dropsBefore = DropsOf("skull");
    WgoAutopsy::DefineResultForInsertOrganCraft(*table->Data(), insertSkull, finishedSewing());
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 1);
    EXPECT_EQ(DropsOf("skull"), dropsBefore + 1) << "with nobody at the table the skull lies beside it";
}

TEST_F(AutopsyPlayTest, APocketItemComesOutOnceAndLiesBesideTheTable) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell1");
    RunFor(0.2f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown());
    Screenshot("autopsy-pocket-dialog");
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunFor(0.2f);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());
    ASSERT_EQ(FirstQueuedCraft(table), "pocket_extract");
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("old_coin"), 2) << "nothing leaves the body before the work";

    const Ref<CraftElementBase> element = table->Data()->GetCraftComponent()->CraftElementsQueue().First();
    WgoAutopsy::DefineResultForExtractItemFromPocketCraft(*table->Data(), GameBalance::GetCraftDef("pocket_extract"),
                                                          element);
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("old_coin"), 1) << "one coin comes out at the work's end";
}

TEST_F(AutopsyPlayTest, TakingTheBodyEmptiesTheTableAndShowsTheEmptyPanel) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-window-empty");
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
    RunFor(0.2f);

    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    Click("Corpse/Take");
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());

    // With the keeper's hands full the pad's key lays the body at his feet.
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    ConnectPad();
    RunFor(0.2f);
    Screenshot("autopsy-window-pad");
    PressButton(PadButton::North);
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());
}

// With the keyboard the body's panel names the key that takes the body, and that key takes it.
TEST_F(AutopsyPlayTest, TheKeysTakeTheBodyAndThePanelNamesTheirKey) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    const std::string tip = FindShown("Corpse/KeyTip")->GetComponent<TextLabel>()->Text();
    EXPECT_EQ(tip.find("[H] "), 0u) << tip;
    Screenshot("autopsy-window-keys");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());
}

// The take button is wide enough for its caption, so it shows it on one line, in English and in German.
TEST_F(AutopsyPlayTest, TheTakeButtonsCaptionStaysOnOneLine) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        ASSERT_TRUE(OpenWindow());
        RunFor(0.2f);
        const Ref<SceneObject> button = FindShown("Corpse/Take");
        ASSERT_TRUE(button);
        const Ref<TextLabel> caption = button->GetComponentInChildren<TextLabel>();
        ASSERT_TRUE(caption);
        const float oneLine = caption->PreferredSizeOf("Xg").y;
        EXPECT_LT(caption->RenderedSize().y, oneLine * 1.5f) << "[" << caption->Text() << "] wraps";
        SetDrawing(Drawing::On);
        Screenshot(Format("autopsy-take-button-{}", LanguageIdOf(language)));
        SetDrawing(Drawing::Skipped);
        MireUI::GetWindow<UIAutopsyWindow>()->Close();
        RunFor(0.2f);
    }
}

// A carried zombie is laid on the table by name, not put down as a body, and the keeper takes the same zombie up again.
TEST_F(AutopsyPlayTest, ACarriedZombieIsLaidOnTheTableByNameAndTakenUpAgain) {
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    const Ref<Item> body = zombie->zombieItem;
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    RunUntil([&] { return !HintOver(table).empty(); }, 2);
    const std::string hint = HintOver(table);
    EXPECT_THAT(hint, testing::HasSubstr(Localized("hint_lay_zombie_on_table"))) << hint;
    EXPECT_THAT(hint, testing::EndsWith(": " + zombie->ShownName())) << hint;
    Screenshot("autopsy-lay-zombie");

    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    EXPECT_EQ(BodyOn(table)->UniqueId(), body->UniqueId());
    EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-zombie-window");
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    ASSERT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem()->UniqueId(), body->UniqueId());
    EXPECT_EQ(MainGame::GetZombieSystemData()->GetZombie(body->UniqueId()), zombie) << "the zombie is still known";
}

}  // namespace
}  // namespace hollowmere
