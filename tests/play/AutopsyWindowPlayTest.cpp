// The autopsy window: what its keys light and name, what its marks say, and how the organs come to be known.

#include <gmock/gmock.h>

#include <optional>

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
#include "support/game/AutopsyPlayTest.h"
#include "support/game/CarriedZombie.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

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

// What a player reads beside an organ's bubble: the body's picture and skull counts, and the headers of the grids.
const char* const READ_BESIDE_AN_ORGAN[] = {"Corpse/Portrait", "Corpse/Skulls", "Organs/Header", "Pockets/Header"};

// With dissection learnt the window opens lit on the bones, the first organ, and the arrows step from organ to organ.
// At every screen size each organ's bubble stands by it with its tail on it, and leaves the body's picture, its skull
// counts and the grids' headers readable; where there is no room for more, it lies over the other organs, which have
// bubbles of their own, rather than stand past one with its tail on that one.
TEST_F(AutopsyPlayTest, ByTheKeysEachOrgansBubbleStandsByItAndLeavesTheBodyReadable) {
    LearnDissection();
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    for (const auto [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ApplyScreenSize(width, height);
        const Ref<UIAutopsyWindow> window = OpenWindow();
        ASSERT_TRUE(window);
        RunFor(0.3f);
        const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
        const Ref<GamepadNavigationItem> first = navigation->IsEnabled() ? navigation->FocusedItem() : nullptr;
        ASSERT_TRUE(first && first->GetSceneObject() == FindShown("Slots/Bones/Cell")) << "lit on the bones";
        // The bones, then right to the brain and the heart, then down to the skull.
        const std::pair<const char*, std::optional<KeyCode>> steps[] = {{"Bones", std::nullopt},
                                                                        {"Brain", KeyCode::RightArrow},
                                                                        {"Heart", KeyCode::RightArrow},
                                                                        {"Skull", KeyCode::DownArrow}};
        for (const auto& [organ, key] : steps) {
            if (key) PressKey(*key);
            RunFor(0.3f);
            const Ref<GamepadNavigationItem> lit = navigation->FocusedItem();
            ASSERT_TRUE(lit && lit->GetSceneObject() == FindShown(Format("Slots/{0}/Cell", organ))) << organ;
            ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy()) << organ << " has a bubble";
            EXPECT_TRUE(TooltipPointsAtAndLeavesInSight(RectTransform::Of(lit->GetSceneObject())->WorldRect()))
                << "the bubble of the " << organ;
            for (const char* part : READ_BESIDE_AN_ORGAN) {
                const Ref<SceneObject> read = FindShown(part);
                ASSERT_TRUE(read) << part;
                EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(read)->WorldRect()))
                    << "the bubble of the " << organ << " at " << ShownTooltip().ToString() << " covers " << part;
            }
            Screenshot(Format("autopsy-window-{0}-bubble-{1}x{2}", organ, width, height));
        }
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }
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

}  // namespace
}  // namespace hollowmere
