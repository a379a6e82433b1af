#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIBaseCraftWindow.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "support/game/KeysAlonePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

// At the workbench the arrows step from recipe to recipe, and Return sets up the lit plank.
TEST_F(KeysAlonePlayTest, ReturnSetsUpTheRecipeTheArrowsLitAtTheWorkbench) {
    StartInTheYard();
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("wood", 6));
    keeper->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    ASSERT_TRUE(OpenNearest<UICraftWindow>("workbench"));
    const Ref<UICraftWindow> bench = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(bench->IsShown());
    const auto litRecipe = [&]() -> Ref<UICraftPreviewItemCell> {
        const Ref<GamepadNavigationItem> focused = Focused(bench);
        return bench->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& recipe) {
            return focused && recipe && recipe->ItemCellGamepadNavigationItem() == focused;
        });
    };
    const Ref<UICraftPreviewItemCell> first = litRecipe();
    ASSERT_TRUE(first) << "the bench opens lit on a recipe, not on " << FocusedIn(bench);
    EXPECT_EQ(first, bench->GetComponentsInChildren<UICraftPreviewItemCell>().First()) << "the first recipe";
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(first->ItemCell()->GetRectTransform())) << "with its tooltip";
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    ASSERT_TRUE(litRecipe());
    EXPECT_NE(litRecipe(), first);
    Screenshot("keys_workbench_recipe_lit");
    for (int press = 0; press < 16 && litRecipe() && litRecipe()->Data()->CraftDef->id != "plank"; ++press) {
        PressKey(KeyCode::LeftArrow);
    }
    ASSERT_TRUE(litRecipe() && litRecipe()->Data()->CraftDef->id == "plank");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup->IsShown()) << "Return sets the lit recipe up";
    // The setup opens lit on the count's cell, so the first key counts up instead of only showing a light.
    const Ref<GamepadNavigationItem> output = setup->OutputItem()->GetUIItemCell()->GetGamepadNavigationItem();
    EXPECT_EQ(setup->GetGamepadNavigationController()->FocusedItem(), output) << "lit on " << FocusedIn(setup);
    PressKey(KeyCode::W);
    RunFor(0.3f);
    EXPECT_EQ(setup->Record()->CraftsCount, 2) << "the first W makes it two planks";
    Screenshot("keys_workbench_recipe_setup");
}

// What the nails' tooltip in the setup leaves in sight: the output it explains, the arrow to it, the needs, each of
// the squares and the two buttons with their key tips.
void ExpectTheSetupsPartsInSight(const Ref<UICraftSelectionWindow>& setup, const Rect& bubble) {
    const Ref<Transform> content = setup->GetTransform()->Find("Frame/Content");
    ASSERT_TRUE(content);
    List<std::string> parts{"Output", "Makes", "Start", "StartTip", "AddToQueue", "AddToQueueTip"};
    for (const char* need : {"Needs/Need1", "Needs/Need2", "Needs/Need3", "Needs/Need4"}) parts.Add(need);
    for (const std::string& part : parts.Items()) {
        const Ref<Transform> shown = content->Find(part);
        if (!shown || !shown->GetSceneObject()->IsActiveInHierarchy()) continue;
        EXPECT_FALSE(bubble.Overlaps(RectTransform::Of(shown->GetSceneObject())->WorldRect()))
            << "the tooltip at " << bubble.ToString() << " covers " << part;
    }
    for (const Ref<Image>& square : content->Find("Ticks/Backs")->GetSceneObject()->GetComponentsInChildren<Image>()) {
        EXPECT_FALSE(bubble.Overlaps(square->GetRectTransform()->WorldRect()))
            << "the tooltip at " << bubble.ToString() << " covers a square";
    }
}

// At the unlit furnace the nails lack its fuel: the recipe's tooltip names it, and G on the grey Craft button of its
// setup says why it starts nothing instead of doing nothing.
TEST_F(KeysAlonePlayTest, AtTheUnlitFurnaceTheNailsNameTheFuelAndAGRefusedSaysWhy) {
    StartInTheYard();
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("iron_ore", 4));
    ASSERT_TRUE(OpenNearest<UICraftWindow>("furnace"));
    const Ref<UICraftWindow> furnace = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(furnace->IsShown());
    const Ref<ICraftable> station = furnace->Record()->CraftComponent->Craftable();
    ASSERT_EQ(New<MultiInventory>(station->CraftableObjectInventory())->GetTotalCount("fire"), 0) << "starts unlit";
    const std::string missingFuel =
        MireLocBase::L("ui_craft_status_missing_goods", MireLocBase::L("fire") + " \u00D72");
    const auto litCraftId = [&]() -> std::string {
        const Ref<GamepadNavigationItem> focused = Focused(furnace);
        const Ref<UICraftPreviewItemCell> lit =
            furnace->CraftPreviewItemCells().Find([&](const Weak<UICraftPreviewItemCell>& recipe) {
                return focused && recipe && recipe->ItemCellGamepadNavigationItem() == focused;
            });
        return lit && lit->Data()->CraftDef ? lit->Data()->CraftDef->id : std::string();
    };
    for (int press = 0; press < 16 && litCraftId() != "nails"; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(litCraftId(), "nails");
    RunFor(0.3f);
    // The line names the fuel with no sack beside it, which would read as one more thing it lacks.
    EXPECT_TRUE(ShownTooltipTexts().Contains(missingFuel)) << testing::PrintToString(ShownTooltipTexts());
    const Ref<UICraftPreviewItemCell> nails = furnace->CraftPreviewItemCells().Find(
        [](const Weak<UICraftPreviewItemCell>& recipe) { return recipe && recipe->Data()->CraftDef->id == "nails"; });
    const Ref<Transform> notNow = nails->GetSceneObject()->GetTransform()->Find("CannotStart");
    const Ref<Transform> unlearnt = nails->GetSceneObject()->GetTransform()->Find("Unknown/Lock");
    ASSERT_TRUE(notNow && notNow->GetSceneObject()->IsActiveInHierarchy()) << "the recipe is marked as not startable";
    EXPECT_NE(notNow->GetComponent<Image>()->GetSprite()->Name(), unlearnt->GetComponent<Image>()->GetSprite()->Name())
        << "not with the padlock of a recipe still to be learnt";
    Screenshot("keys_furnace_nails_without_fuel");

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup->IsShown());
    ASSERT_FALSE(setup->StartCraftButton()->Interactable()) << "nothing to burn, no start";
    // Lit on the count, the nails' tooltip leaves in sight the cell it explains, the arrow to it and the squares.
    RunFor(0.2f);
    ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(setup->OutputItem()->GetUIItemCell()->GetRectTransform()));
    ExpectTheSetupsPartsInSight(setup, ShownTooltip());
    Screenshot("keys_furnace_nails_setup_lit");
    PressKey(KeyCode::G);
    RunFor(0.3f);
    EXPECT_TRUE(setup->IsShown()) << "a refused G leaves the setup open";
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(setup->StartCraftButton()->GetRectTransform()))
        << "the refusal is told at the grey button";
    EXPECT_TRUE(TooltipSays(missingFuel)) << testing::PrintToString(ShownTooltipTexts());
    EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(FindShown("Content/StartTip"))->WorldRect()))
        << "the key's tip under the button stays readable";
    Screenshot("keys_furnace_nails_refused_g");
}

struct SetupScreen {
    const char* language;
    int width;
    int height;
};

void PrintTo(const SetupScreen& screen, std::ostream* out) {
    *out << screen.language << " " << screen.width << "x" << screen.height;
}

class KeysAloneSetupScreenTest : public KeysAlonePlayTest, public testing::WithParamInterface<SetupScreen> {};

// The furnace's nails set up, lit on their count: the tooltip stands inside the setup's frame, its lines wrapped
// narrower where it must, and leaves in sight what it explains, the arrow to it and the squares, in German at the
// smallest screen as in English at the usual one.
TEST_P(KeysAloneSetupScreenTest, TheNailsTooltipStaysInsideTheSetupAndOffWhatItExplains) {
    GameSettings::Instance()->language = GetParam().language;
    ModsBootstrap::ReloadMods(false);
    StartInTheYard();
    ApplyScreenSize(GetParam().width, GetParam().height);
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("iron_ore", 4));
    ASSERT_TRUE(OpenNearest<UICraftWindow>("furnace"));
    const Ref<UICraftWindow> furnace = MireUI::GetWindow<UICraftWindow>();
    const Ref<UICraftPreviewItemCell> nails = furnace->CraftPreviewItemCells().Find(
        [](const Weak<UICraftPreviewItemCell>& recipe) { return recipe && recipe->Data()->CraftDef->id == "nails"; });
    ASSERT_TRUE(nails);
    for (int press = 0; press < 16 && Focused(furnace) != nails->ItemCellGamepadNavigationItem(); ++press)
        PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup->IsShown());
    ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(setup->OutputItem()->GetUIItemCell()->GetRectTransform()));
    const Rect bubble = ShownTooltip();
    const Rect frame = RectTransform::Of(setup->GetTransform()->Find("Frame")->GetSceneObject())->WorldRect();
    EXPECT_TRUE(frame.Contains(bubble.Min()) && frame.Contains(bubble.Max()))
        << "the tooltip at " << bubble.ToString() << " leaves the setup's frame " << frame.ToString();
    ExpectTheSetupsPartsInSight(setup, bubble);
    Screenshot(
        Format("keys_furnace_nails_setup_{0}_{1}x{2}", GetParam().language, GetParam().width, GetParam().height));
    GameSettings::Instance()->language = "en";
}

INSTANTIATE_TEST_SUITE_P(Screens, KeysAloneSetupScreenTest,
                         testing::Values(SetupScreen{"de", 800, 600}, SetupScreen{"en", 1280, 720}));

// The yard's three craft stations open lit on their first recipe with its tooltip, so the first Right moves on from
// it. The last hand wins the tooltip: the pointer moved onto another recipe shows that one's, and a key after it the
// lit recipe's again.
TEST_F(KeysAlonePlayTest, TheCraftStationsOpenLitWithTheFirstRecipesTooltipAndTheLastHandWinsTheTooltip) {
    StartInTheYard();
    MoveMouse({2, 2});
    for (const char* station : {"workbench", "furnace", "kitchen_oven"}) {
        SCOPED_TRACE(station);
        ASSERT_TRUE(OpenNearest<UICraftWindow>(station));
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        ASSERT_TRUE(window->IsShown());
        const List<Ref<UICraftPreviewItemCell>> recipes = window->GetComponentsInChildren<UICraftPreviewItemCell>();
        ASSERT_GE(recipes.Count(), 2);
        const auto tooltipOn = [](const Ref<UICraftPreviewItemCell>& recipe) {
            return UITooltip::IsTooltipShowingAtTarget(recipe->ItemCell()->GetRectTransform());
        };
        const auto litRecipe = [&]() -> Ref<UICraftPreviewItemCell> {
            const Ref<GamepadNavigationItem> focused = Focused(window);
            return recipes.Find([&](const Ref<UICraftPreviewItemCell>& recipe) {
                return focused && recipe->ItemCellGamepadNavigationItem() == focused;
            });
        };
        EXPECT_EQ(litRecipe(), recipes[0]) << "lit as it opens on " << FocusedIn(window);
        RunFor(0.3f);
        EXPECT_TRUE(tooltipOn(recipes[0])) << "the lit recipe explains itself";
        Screenshot(Format("keys_{}_opens_lit", station));

        MoveMouse(CenterOnScreen(recipes[0]->ItemCell()));
        RunFor(0.5f);
        EXPECT_TRUE(tooltipOn(recipes[0])) << "the pointer onto the lit recipe keeps its tooltip";
        MoveMouse(CenterOnScreen(recipes[1]->ItemCell()));
        RunFor(0.5f);
        EXPECT_TRUE(tooltipOn(recipes[1])) << "the pointer's recipe";

        PressKey(KeyCode::RightArrow);
        RunFor(0.5f);
        const Ref<UICraftPreviewItemCell> lit = litRecipe();
        ASSERT_TRUE(lit) << "the key lights a recipe, not " << FocusedIn(window);
        EXPECT_TRUE(tooltipOn(lit)) << "the key's recipe, under the resting pointer";
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        MoveMouse({2, 2});
    }
}

}  // namespace
}  // namespace hollowmere
