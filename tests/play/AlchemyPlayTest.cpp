#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/SurveyDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "support/LogCapture.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

class AlchemyPlayTest : public YardPlayTest {
protected:
    static Ref<UIAlchemyWindow> Window() { return MireUI::GetWindow<UIAlchemyWindow>(); }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    static Ref<WgoData> Table() { return MainGame::GetWorldData()->GetWgoData("alchemy_workbench"); }
    static Ref<WgoData> Shelf() { return MainGame::GetWorldData()->GetWgoData("alchemy_shelf"); }

    static void LearnRunesOf(const std::string& itemId) {
        Progression::Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull(itemId));
    }

    void UseTheTable() {
        TakeFromTheCrate();
        WalkUpTo(ViewOf("alchemy_workbench"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }

    // Clicks the ingredient place, then the item in the picker that it opens.
    void PutIn(int place, const std::string& itemId) { PickThrough(Window()->Ingredients()[place]->cell, itemId); }

    // What the keeper carries and what lies on the crate beside the table, which the table draws on too.
    static int Stock(const std::string& itemId) {
        return Keeper()->GetInventory()->Data()->GetTotalCountInInventory(itemId) +
               Shelf()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The keeper takes the crate's herbs, faith and fuel; the flasks stay on it for the table.
    static void TakeFromTheCrate() {
        for (const std::string itemId : {"red_mushroom", "marsh_herb", "faith", "fire"}) {
            for (const Ref<Item>& item : Shelf()->GetInventory()->RemoveItemById(itemId))
                Keeper()->GetInventory()->AddItemToInventory(item);
        }
    }

    static int PipsShown(int colour) {
        int shown = 0;
        for (const Weak<SceneObject>& pip : Window()->PipsOf(colour)) shown += Ref<SceneObject>(pip)->IsActiveSelf();
        return shown;
    }

    // Two red mushrooms and a marsh herb: the energy potion's two red runes and one green.
    void PutInAnEnergyPotion() {
        LearnRunesOf("red_mushroom");
        LearnRunesOf("marsh_herb");
        UseTheTable();
        ASSERT_TRUE(Window()->IsShown());
        PutIn(0, "red_mushroom");
        PutIn(1, "red_mushroom");
        PutIn(2, "marsh_herb");
    }

    void ChooseTheBoost() {
        ClickAt(CenterOnScreen(Window()->BoostItemCell()));
        RunFor(0.3f);
        const Ref<UIAlchemyBoostsWindow> boosts = MireUI::GetWindow<UIAlchemyBoostsWindow>();
        ASSERT_TRUE(boosts->IsShown());
        ASSERT_EQ(boosts->DisplayedBoostElements().Count(), 1);
        Screenshot("alchemy-boosts-window");
        ClickAt(CenterOnScreen(boosts->DisplayedBoostElements()[0]->WidgetButton()));
        RunFor(0.3f);
        EXPECT_FALSE(boosts->IsShown());
    }

    void Brew() {
        ClickAt(CenterOnScreen(Window()->CreateButton()));
        RunFor(0.3f);
    }

    // The table used by the keys alone, the pointer resting away from the window.
    void UseTheTableByKeys() {
        MoveMouse({2, 2});
        RunFor(0.2f);
        UseTheTable();
        ASSERT_TRUE(Window()->IsShown());
    }

    static Ref<GamepadNavigationItem> Lit() { return Window()->GetGamepadNavigationController()->FocusedItem(); }
    static Ref<GamepadNavigationItem> Place(int index) {
        return Ref<UIItemCell>(Window()->Ingredients()[index]->cell)->GetGamepadNavigationItem();
    }
    static Ref<GamepadNavigationItem> BoostPlace() { return Window()->BoostItemCell()->GetGamepadNavigationItem(); }
    static Ref<GamepadNavigationItem> BrewButton() {
        return Window()->CreateButton()->GetComponent<GamepadNavigationItem>();
    }
    // The potion's cell when its formula is known, else the question mark standing in for it.
    static Ref<GamepadNavigationItem> MixPlace() {
        for (const std::string_view path : {"Content/Result/Cell", "Content/Result/Unknown"}) {
            const Ref<SceneObject> shown = FindShown(path);
            const Ref<GamepadNavigationItem> item = shown ? shown->GetComponent<GamepadNavigationItem>() : nullptr;
            if (item && item->IsAvailable()) return item;
        }
        return nullptr;
    }

    static bool BrewSaysWhy() {
        return UITooltip::IsTooltipShowingAtTarget(Window()->CreateButton()->GetRectTransform());
    }

    static std::string BodyOf(std::string_view textId) {
        const std::string text = Localized(textId);
        return text.substr(text.rfind('\n') + 1);
    }
};

// With the keys, the tip under Brew names its key, grey until a mix can be brewed; the key then brews it.
TEST_F(AlchemyPlayTest, UnderBrewTheKeysTipNamesTheKeyThatBrews) {
    const auto startTip = [] { return FindShown("Content/StartTip")->GetComponent<TextLabel>()->Text(); };
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_NE(startTip().find("G</color>] <color="), std::string::npos) << "grey while nothing is in: " << startTip();
    Window()->Close();
    RunFor(0.3f);
    PutInAnEnergyPotion();
    EXPECT_EQ(startTip(), "[G] " + Localized("hint_alchemy"));
    const int mushrooms = Stock("red_mushroom");
    PressKey(KeyCode::G);
    RunFor(0.3f);
    EXPECT_LT(Stock("red_mushroom"), mushrooms) << "the key brews the mix";
}

TEST_F(AlchemyPlayTest, TheTableOpensItsWindowWithAPlaceForEachSlotAndTheBigFlask) {
    UseTheTable();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->Ingredients().Count(), 3);
    EXPECT_TRUE(Window()->IsBigView());
    EXPECT_FALSE(Window()->CreateButton()->Interactable());
    EXPECT_TRUE(Window()->BoostItemCell()->GetSceneObject()->IsActiveSelf()) << "the burner offers a boost";
    Screenshot("alchemy-window-empty");
}

// A table of two places beside the keeper: the third place made before for the yard's table stays hidden.
TEST_F(AlchemyPlayTest, ATableOfTwoPlacesShowsTwoSlotsAndTheSmallFlask) {
    UseTheTable();
    Window()->Close();
    RunFor(0.3f);
    Ref<WgoData> small;
    MainGame::GetWorldData()->AddWgoData("alchemy_mix", Table()->Position() + Vector3(-1.5f, 0, -1), "RuinedTemple", {},
                                         small);
    RunUntil([] { return bool(ViewOf("alchemy_mix")); }, 3);
    Window()->Open(New<UIAlchemyWindowData>(ViewOf("alchemy_mix")));
    RunFor(0.3f);
    EXPECT_FALSE(Window()->IsBigView());
    int shown = 0;
    for (const Ref<UIAlchemyIngredient>& slot : Window()->Ingredients())
        shown += slot->GetSceneObject()->IsActiveSelf();
    EXPECT_EQ(Window()->Ingredients().Count(), 3);
    EXPECT_EQ(shown, 2);
    Screenshot("alchemy-window-small");
}

TEST_F(AlchemyPlayTest, TheRunesFillTheFlaskAndBrewingTakesIngredientsAndFlasksOnce) {
    PutInAnEnergyPotion();
    EXPECT_EQ(Window()->MixCraftId(), "mix:marsh_herb:red_mushroom:red_mushroom");
    EXPECT_EQ(PipsShown(0), 2);
    EXPECT_EQ(PipsShown(1), 1);
    EXPECT_EQ(PipsShown(2), 0);
    ASSERT_TRUE(Window()->CreateButton()->Interactable());
    ClickAt(CenterOnScreen(Window()->PlusButton()));
    RunFor(0.1f);
    EXPECT_EQ(Window()->CraftCount(), 2);
    Screenshot("alchemy-window-mix");

    Brew();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(Stock("red_mushroom"), 6 - 4);
    EXPECT_EQ(Stock("marsh_herb"), 4 - 2);
    EXPECT_EQ(Stock("alchemy_flask"), 6 - 2);
    const Ref<CraftComponent> crafts = Table()->GetCraftComponent();
    EXPECT_TRUE(Is<CraftElementMix>(crafts->CurrentCraftElement()));
    int brewed = 0;
    for (const Ref<CraftElementBase>& element : crafts->CraftElementsQueue()) brewed += element->Count();
    EXPECT_EQ(brewed, 2) << "both mixes are on the table";
    EXPECT_FALSE(Table()->Worker()) << "the table lets the keeper go";
}

// The potion is rolled when Brew starts the mix and fixed once more when the keeper has worked it out, each roll with
// its line in the log; nothing comes out before the work is done, and then the keeper's stock gains one potion.
TEST_F(AlchemyPlayTest, APotionIsRolledWhenBrewStartsAndAgainWhenWorkedOutAndComesOutOnce) {
    constexpr std::string_view POTION_ROLLED = "Made craft output as common item [energy_potion]";
    const auto potions = [] {
        return Stock("energy_potion") + Table()->GetInventory()->Data()->GetTotalCountInInventory("energy_potion") +
               DroppedCount("energy_potion");
    };
    const auto rolls = [&](const LogCapture& captured) {
        int count = 0;
        for (const LogEntry& entry : captured.Entries()) count += entry.text.find(POTION_ROLLED) != std::string::npos;
        return count;
    };
    PutInAnEnergyPotion();
    LogCapture captured;
    Brew();
    const Ref<CraftComponent> crafts = Table()->GetCraftComponent();
    ASSERT_TRUE(crafts->IsStarted());
    EXPECT_EQ(rolls(captured), 1) << "Brew starts the mix";
    EXPECT_EQ(potions(), 0) << "nothing is brewed before the work";
    RunFor(2);
    EXPECT_EQ(potions(), 0) << "nor while the keeper stands idle";

    WalkUpTo(ViewOf("alchemy_workbench"));
    WorkUntilDone(crafts);
    RunFor(0.5f);
    EXPECT_EQ(rolls(captured), 2) << captured.ToString();
    EXPECT_EQ(potions(), 1) << "the worked-out mix gives its one potion";
}

// A brewing mix is worked with the work key whatever the keeper's learning, so the table's label offers that key
// rather than a lock and a learning level he need not reach, and holding it brews the mix out.
TEST_F(AlchemyPlayTest, ABrewingMixOffersTheWorkKeyAndHoldingItBrewsTheMixOut) {
    PutInAnEnergyPotion();
    ClickAt(CenterOnScreen(Window()->PlusButton()));
    Brew();
    const Ref<CraftComponent> crafts = Table()->GetCraftComponent();
    ASSERT_TRUE(Is<CraftElementMix>(crafts->CurrentCraftElement())) << "the second mix waits to be worked";
    ASSERT_EQ(MainGame::GetPlayerController()->GetMasteryLevelForTalentBranch("talent_blue"), 0)
        << "a new keeper has no learning";
    const std::string hint = HintOver(ViewOf("alchemy_workbench"));
    EXPECT_EQ(hint.find("icon_lock"), std::string::npos) << hint;
    EXPECT_NE(hint.find(ControllerIconLibrary::GetIconId(GameKey::Action)), std::string::npos) << hint;
    EXPECT_NE(hint.find(Localized("hint_work")), std::string::npos) << "the key is named with its work: " << hint;
    const Ref<IWGOInteractionHandler> handler = ViewOf("alchemy_workbench")->InteractionHandler();
    for (const InteractionInfo& row : As<WGOInteractionHandlerBase>(handler)->GetInteractionInfos().list)
        EXPECT_FALSE(row.assignedTalent) << "no talent's mark nor mastery bar for a mix that asks none";
    Screenshot("alchemy-table-brewing-hint");

    HoldKey(KeyCode::F);
    RunUntil([&] { return !crafts->IsStarted(); }, 20);
    ReleaseKey(KeyCode::F);
    EXPECT_TRUE(crafts->CraftElementsQueue().IsEmpty()) << "both mixes are brewed";
}

TEST_F(AlchemyPlayTest, ABoostIsBurntBeforeTheMixAndPaidFromTheYard) {
    LearnRunesOf("red_mushroom");
    LearnRunesOf("marsh_herb");
    UseTheTable();
    PutIn(0, "red_mushroom");
    PutIn(1, "marsh_herb");
    EXPECT_FALSE(Window()->CreateButton()->Interactable()) << "one red and one green make nothing";
    const Ref<UIMouseTooltip> why = Window()->CreateButton()->GetComponent<UIMouseTooltip>();
    ASSERT_TRUE(why) << "the grey Brew explains itself";
    EXPECT_EQ(why->LocalizationId(), "tt_alchemy_start_no_mix");
    MoveMouse(CenterOnScreen(Window()->CreateButton()));
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(Window()->CreateButton()->GetRectTransform()));
    Screenshot("alchemy-window-grey-brew");
    ChooseTheBoost();
    EXPECT_EQ(Window()->MixCraftId(), "mix:marsh_herb:red_mushroom:faith_boost");
    EXPECT_EQ(PipsShown(0), 2) << "the boost's red rune counts";
    Screenshot("alchemy-window-boost");

    Brew();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(Stock("faith"), 6 - 1);
    EXPECT_EQ(Stock("fire"), 6 - 2);
    EXPECT_EQ(Stock("red_mushroom"), 6 - 1);
    EXPECT_EQ(Stock("alchemy_flask"), 6 - 1);
    EXPECT_TRUE(Is<CraftElementMix>(Table()->GetCraftComponent()->CurrentCraftElement()));
}

// The fault mended here: a boost the table refuses used to let the mix brew unpaid.
TEST_F(AlchemyPlayTest, ABoostTheTableRefusesStopsTheBrewAndTakesNothing) {
    LearnRunesOf("red_mushroom");
    LearnRunesOf("marsh_herb");
    UseTheTable();
    PutIn(0, "red_mushroom");
    PutIn(1, "marsh_herb");
    ChooseTheBoost();
    Keeper()->GetInventory()->RemoveItemById("fire");

    Brew();
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Stock("faith"), 6);
    EXPECT_EQ(Stock("red_mushroom"), 6);
    EXPECT_EQ(Stock("alchemy_flask"), 6);
    EXPECT_FALSE(Table()->GetCraftComponent()->IsStarted());
}

// The fault mended here: the ingredients and flasks used to leave before the table decided.
TEST_F(AlchemyPlayTest, ABusyTableRefusesTheMixAndTakesNothing) {
    PutInAnEnergyPotion();
    const Ref<WgoData> table = Table();
    const auto params = New<CraftParamsData>("faith_boost", table, CraftParamsData::CraftParamsType::Common, -1);
    ASSERT_TRUE(table->GetCraftComponent()->TryStartCraft(New<CraftElement>("faith_boost", 1, params)));

    Window()->OnStartMix();
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Stock("red_mushroom"), 6);
    EXPECT_EQ(Stock("marsh_herb"), 4);
    EXPECT_EQ(Stock("alchemy_flask"), 6);
}

TEST_F(AlchemyPlayTest, OnlyStudiedIngredientsThatKeepEachSumWithinFiveAreOffered) {
    UseTheTable();
    const Ref<UIAlchemyWindow> window = Window();
    const auto offered = [&](const std::string& itemId) { return window->IsItemValidForMix(New<Item>(itemId, 1)); };
    EXPECT_FALSE(offered("red_mushroom")) << "its runes are not studied yet";
    EXPECT_FALSE(offered("faith")) << "not an ingredient";
    LearnRunesOf("red_mushroom");
    EXPECT_TRUE(offered("red_mushroom"));

    for (int place = 0; place < 3; ++place) PutIn(place, "red_mushroom");
    EXPECT_TRUE(offered("red_mushroom")) << "two other places of one red each leave room";
    EXPECT_EQ(PipsShown(0), 3);
    EXPECT_EQ(Window()->MixCraftId(), "mix:red_mushroom:red_mushroom:red_mushroom");
    EXPECT_FALSE(Window()->CreateButton()->Interactable()) << "no formula of three red";
}

// Without faith and fuel the boost is shaded and takes no press; drawing the list again keeps one entry.
TEST_F(AlchemyPlayTest, ABoostThatCannotBePaidIsShadedAndIgnoresPresses) {
    Keeper()->GetInventory()->RemoveItemById("faith");
    UseTheTable();
    Keeper()->GetInventory()->RemoveItemById("faith");
    ClickAt(CenterOnScreen(Window()->BoostItemCell()));
    RunFor(0.3f);
    const Ref<UIAlchemyBoostsWindow> boosts = MireUI::GetWindow<UIAlchemyBoostsWindow>();
    ASSERT_TRUE(boosts->IsShown());
    boosts->Redraw();
    ASSERT_EQ(boosts->DisplayedBoostElements().Count(), 1);
    const Ref<UIBoostElement> entry = boosts->DisplayedBoostElements()[0];
    RunFor(0.1f);
    EXPECT_TRUE(entry->IsCanNotCraftShown());
    EXPECT_EQ(entry->DisplayedIngredients().Count(), 2) << "faith and fuel";
    ClickAt(CenterOnScreen(entry->WidgetButton()));
    RunFor(0.3f);
    EXPECT_TRUE(boosts->IsShown());
    EXPECT_FALSE(Window()->BoostCraftElement());
}

// The ingredients stand under the station's name; a chosen one's tooltip hangs below it, clear of the name.
TEST_F(AlchemyPlayTest, ByPadAnIngredientsTooltipHangsBelowItClearOfTheStationsName) {
    PutInAnEnergyPotion();
    ConnectPad();
    RunFor(0.3f);
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    ASSERT_TRUE(tooltip && tooltip->GetSceneObject()->IsActiveInHierarchy() && tooltip->Target())
        << "the focused ingredient explains itself";
    const Rect ingredient = tooltip->Target()->WorldRect();
    EXPECT_LE(tooltip->RootTransform()->WorldRect().YMax(), ingredient.YMax() + 0.5f);
}

// The brew key on a mix that makes nothing says why at Brew, for the keys and the pad alike, with the pointer away.
TEST_F(AlchemyPlayTest, TheBrewKeyOnAMixThatMakesNothingSaysWhyAtBrew) {
    LearnRunesOf("red_mushroom");
    LearnRunesOf("marsh_herb");
    UseTheTable();
    PutIn(0, "red_mushroom");
    PutIn(1, "marsh_herb");
    ASSERT_FALSE(Window()->CreateButton()->Interactable());
    const Ref<RectTransform> brew = Window()->CreateButton()->GetRectTransform();
    MoveMouse({2, 2});
    RunFor(0.3f);
    ASSERT_FALSE(UITooltip::IsTooltipShowingAtTarget(brew));

    PressKey(KeyCode::G);
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(brew)) << "the key says why where it was pressed";
    EXPECT_TRUE(Window()->IsShown());
    Screenshot("alchemy-brew-key-refused");

    UITooltip::HideImmediately();
    ConnectPad();
    RunFor(0.2f);
    PressButton(PadButton::West);
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(brew)) << "and so does the pad's";
    EXPECT_FALSE(Table()->GetCraftComponent()->IsStarted());
}

// The arrow keys that light Brew bring up what the pointer on it would say: why nothing can be brewed yet.
TEST_F(AlchemyPlayTest, BrewLitByTheArrowKeysSaysWhyAsUnderThePointer) {
    LearnRunesOf("red_mushroom");
    LearnRunesOf("marsh_herb");
    UseTheTable();
    PutIn(0, "red_mushroom");
    PutIn(1, "marsh_herb");
    ASSERT_FALSE(Window()->CreateButton()->Interactable());
    const Ref<RectTransform> brew = Window()->CreateButton()->GetRectTransform();
    MoveMouse({2, 2});
    RunFor(0.3f);
    UITooltip::HideImmediately();
    const auto brewIsLit = [&] {
        const Ref<GamepadNavigationItem> lit = Window()->GetGamepadNavigationController()->FocusedItem();
        return lit && lit->GetSceneObject() == Window()->CreateButton()->GetSceneObject();
    };
    for (int press = 0; press < 12 && !brewIsLit(); ++press) PressKey(KeyCode::DownArrow);
    ASSERT_TRUE(brewIsLit()) << "the keys reach Brew";
    RunFor(0.3f);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(brew)) << "the lit button explains itself";
    Screenshot("alchemy-brew-lit-by-keys");
    PressKey(KeyCode::UpArrow);
    RunFor(0.5f);
    EXPECT_FALSE(UITooltip::IsTooltipShowingAtTarget(brew)) << "and the explanation leaves with the light";
}

// Opened by the keys, the first place is lit and the first arrow steps on. G on a table with nothing put in says so at
// Brew, and the reason goes, as a tooltip does, when the light moves on or the mix changes.
TEST_F(AlchemyPlayTest, ByKeysTheTableOpensLitAndAnEmptyMixSaysSoUntilTheLightMovesOn) {
    LearnRunesOf("red_mushroom");
    UseTheTableByKeys();
    EXPECT_EQ(Lit(), Place(0)) << "lit as it opens";
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Lit(), Place(1)) << "the first arrow steps";

    PressKey(KeyCode::G);
    Step(2);
    ASSERT_TRUE(BrewSaysWhy()) << "G says why where it was pressed";
    EXPECT_TRUE(TooltipSays(BodyOf("tt_alchemy_start_empty")));
    EXPECT_FALSE(TooltipSays(BodyOf("tt_alchemy_start_no_mix"))) << "no rune is in the flask";
    Screenshot("alchemy-empty-mix-refused");
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    EXPECT_FALSE(BrewSaysWhy()) << "the reason leaves with the light";

    for (int press = 0; press < 4 && Lit() != BrewButton(); ++press) PressKey(KeyCode::DownArrow);
    ASSERT_EQ(Lit(), BrewButton());
    PressKey(KeyCode::G);
    Step(2);
    ASSERT_TRUE(BrewSaysWhy());
    PressKey(KeyCode::LeftArrow);
    RunFor(0.3f);
    EXPECT_FALSE(BrewSaysWhy()) << "and from Brew itself";

    PressKey(KeyCode::G);
    Step(2);
    ASSERT_TRUE(BrewSaysWhy());
    PutIn(0, "red_mushroom");
    RunFor(0.3f);
    EXPECT_FALSE(BrewSaysWhy()) << "a new mix takes the old reason away";
}

// The arrows go where the picture shows the next control: the mix and its count lie under the boost and left of
// Brew, whether its formula is known or still a question mark, and every control is left by the way it was reached.
TEST_F(AlchemyPlayTest, TheArrowsReachTheMixCountFromTheBoostAndBrewAndLeaveItAgain) {
    LearnRunesOf("water");
    LearnRunesOf("marsh_herb");
    Shelf()->GetInventory()->AddItemToInventory(New<Item>("water", 4));
    struct Case {
        std::string name;
        List<std::string> ingredients;
    };
    for (const Case& mix : {Case{"known", {"red_mushroom", "red_mushroom", "marsh_herb"}},
                            Case{"unknown", {"marsh_herb", "water", "water"}}}) {
        SCOPED_TRACE(mix.name);
        LearnRunesOf("red_mushroom");
        UseTheTableByKeys();
        for (int place = 0; place < mix.ingredients.Count(); ++place) PutIn(place, mix.ingredients[place]);
        MoveMouse({2, 2});
        RunFor(0.2f);
        ASSERT_TRUE(MixPlace()) << "the mix is drawn";
        PressKey(KeyCode::UpArrow);  // the pointer took the light; a key brings it back
        const auto from = [this](const Ref<GamepadNavigationItem>& start, KeyCode key) {
            Window()->GetGamepadNavigationController()->SetFocusedItem(start);
            PressKey(key);
            return Lit();
        };
        EXPECT_EQ(from(BoostPlace(), KeyCode::DownArrow), MixPlace()) << "Down from the boost";
        EXPECT_EQ(from(BrewButton(), KeyCode::LeftArrow), MixPlace()) << "Left from Brew";
        EXPECT_EQ(from(MixPlace(), KeyCode::UpArrow), BoostPlace());
        EXPECT_EQ(from(MixPlace(), KeyCode::DownArrow), BrewButton());
        EXPECT_EQ(from(BoostPlace(), KeyCode::RightArrow), BoostPlace()) << "nothing lies right of the boost";
        EXPECT_EQ(from(Place(0), KeyCode::LeftArrow), Place(0)) << "nor left of the first place";
        EXPECT_EQ(from(Place(0), KeyCode::DownArrow), BoostPlace());

        from(MixPlace(), KeyCode::RightArrow);
        EXPECT_EQ(Window()->CraftCount(), 2) << "Right on the lit mix raises the count";
        EXPECT_EQ(Lit(), MixPlace());
        PressKey(KeyCode::LeftArrow);
        EXPECT_EQ(Window()->CraftCount(), 1);
        Screenshot("alchemy-mix-lit-" + mix.name);
        Window()->Close();
        RunFor(0.3f);
    }
}

// The mix's cell is pinned by its left edge, the first place by its middle; the light glides straight down between
// the two, where it swung out to the left of both while it moved.
TEST_F(AlchemyPlayTest, TheLightGlidesFromTheFirstPlaceToTheMixAlongTheirColumn) {
    PutInAnEnergyPotion();
    MoveMouse({2, 2});
    RunFor(0.2f);
    PressKey(KeyCode::UpArrow);
    ASSERT_EQ(Lit(), Place(0));
    RunFor(0.3f);
    const Ref<RectTransform> frame = RectTransform::Of(FindShown("Focus/Frame"));
    const Rect column = MixPlace()->GetRectTransform()->WorldRect();
    Window()->GetGamepadNavigationController()->SetFocusedItem(MixPlace());
    for (int frames = 0; frames < 8; ++frames) {
        Step(1);
        SCOPED_TRACE(frames);
        EXPECT_NEAR(frame->WorldRect().Center().x, column.Center().x, column.width * 0.05f);
    }
}

TEST_F(AlchemyPlayTest, ThePadBrewsWithTheStartKey) {
    PutInAnEnergyPotion();
    ConnectPad();
    RunFor(0.2f);
    SetDrawing(Drawing::On);
    Screenshot("alchemy-window-pad");
    SetDrawing(Drawing::Skipped);
    PressButton(PadButton::West);
    RunFor(0.3f);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Table()->GetCraftComponent()->IsStarted());
}

}  // namespace
}  // namespace hollowmere
