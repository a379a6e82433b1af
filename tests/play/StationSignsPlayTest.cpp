#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/KeeperOnScreen.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The small pictures over the stations of the shipped world say in words what they wait for, under the pointer and
// under the key hint of the station the keeper stands at, and never stand over the keeper.
class StationSignsPlayTest : public YardPlayTest {
protected:
    // A sign shown over the station: its widget and the words of its record.
    struct ShownSign {
        Ref<MireWidgetBase> widget;
        std::string text;
    };

    static Ref<UIObjectBubble> BubbleOf(const Ref<Wgo>& station) {
        Ref<UIObjectBubble> bubble;
        UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(station->Data()->UniqueId(), bubble);
        return bubble;
    }

    static List<ShownSign> SignsOver(const Ref<Wgo>& station) {
        List<ShownSign> signs;
        const Ref<UIObjectBubble> bubble = BubbleOf(station);
        if (!bubble) return signs;
        for (int index = 0; index < bubble->displayedWidgets.Count() && index < bubble->dataList.Count(); ++index) {
            const Ref<MireWidgetBase> widget = bubble->displayedWidgets[index];
            const Ref<IStationSignData> record = As<IStationSignData>(bubble->dataList[index]);
            if (!widget || !record || !widget->GetSceneObject()->IsActiveInHierarchy()) continue;
            signs.Add({widget, record->WhatItWaitsFor()});
        }
        return signs;
    }

    static bool ShowsIn(const Ref<Component>& root, const std::string& text) {
        return root && root->GetComponentsInChildren<TextLabel>().Any([&](const Ref<TextLabel>& label) {
            return label->GetSceneObject()->IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
        });
    }

    static std::string TextsIn(const Ref<Component>& root) {
        std::string texts;
        if (!root) return "nothing";
        for (const Ref<TextLabel>& label : root->GetComponentsInChildren<TextLabel>()) {
            if (label->GetSceneObject()->IsActiveInHierarchy()) texts += "[" + label->Text() + "]";
        }
        return texts;
    }

    static Ref<UIInteractionHintWidget> KeyHintOver(const Ref<Wgo>& station) {
        const Ref<UIObjectBubble> bubble = BubbleOf(station);
        return bubble ? bubble->GetComponentInChildren<UIInteractionHintWidget>() : nullptr;
    }

    // Each sign over the station names what it waits for, beside the key hint and in its tooltip.
    void ExpectSignsSayWhatTheyWaitFor(const Ref<Wgo>& station, std::string_view expectedWords) {
        const List<ShownSign> signs = SignsOver(station);
        ASSERT_FALSE(signs.IsEmpty()) << station->Data()->id << " shows a sign";
        for (const ShownSign& sign : signs) {
            EXPECT_NE(sign.text.find(expectedWords), std::string::npos) << sign.text;
            EXPECT_FALSE(sign.text.starts_with("sign_")) << "a text id, not words: " << sign.text;
            EXPECT_TRUE(ShowsIn(KeyHintOver(station), sign.text))
                << "under the key hint: " << sign.text << " in " << TextsIn(KeyHintOver(station));
            MoveMouse(CenterOnScreen(sign.widget));
            RunFor(1);
            EXPECT_TRUE(ShowsIn(UITooltip::Instance(), sign.text)) << "in the tooltip: " << sign.text;
            Screenshot(Format("station_sign_{0}", station->Data()->id));
            MoveMouse({5, 5});
            RunFor(0.3f);
        }
    }

    // The keeper walks into the station by the keys from each side; where he stands, no sign lies over him.
    void ExpectNoSignOverTheKeeper(const Ref<Wgo>& station) {
        struct Side {
            const char* name;
            Vector3 start;
            KeyCode key;
        };
        const Side sides[] = {{"south", {0, 0, -1.4f}, KeyCode::W},
                              {"north", {0, 0, 1.4f}, KeyCode::S},
                              {"west", {-1.6f, 0, 0}, KeyCode::D},
                              {"east", {1.6f, 0, 0}, KeyCode::A}};
        for (const Side& side : sides) {
            player->SetPosition(station->Data()->Position() + side.start, true, true);
            RunFor(0.4f);
            HoldKey(side.key);
            RunFor(0.8f);
            ReleaseKey(side.key);
            RunFor(0.4f);
            StepAndDraw();
            Canvas::ForceUpdateCanvases();
            const std::optional<Rect> keeper = KeeperOnScreen::Figure();
            ASSERT_TRUE(keeper);
            for (const ShownSign& sign : SignsOver(station)) {
                const Rect drawn = sign.widget->GetRectTransform()->WorldRect();
                EXPECT_FALSE(drawn.Overlaps(*keeper))
                    << station->Data()->id << " from the " << side.name << ": " << sign.text << " at " << drawn.x
                    << ", " << drawn.y << " over the keeper at " << keeper->x << ", " << keeper->y;
            }
            Screenshot(Format("station_sign_{0}_{1}", station->Data()->id, side.name));
        }
    }

    void StartFromTheSetup() {
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        ASSERT_TRUE(setup && setup->IsShown());
        setup->StartCraftButton()->ForceOnClick();
        RunFor(0.5f);
    }
};

// Planks queued at the workbench with no logs in the pockets: the crossed-out sack names the logs it lacks.
TEST_F(StationSignsPlayTest, TheWorkbenchsSignNamesTheLogsItLacks) {
    player->GetPlayerData()->inventory->Data()->GetInventory().Clear();
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const Ref<Wgo> bench = GoUpTo("workbench");
    ASSERT_TRUE(bench);
    const Ref<UICraftWindow> window = OpenWithTheKey<UICraftWindow>();
    ASSERT_TRUE(window);
    const Ref<UICraftPreviewItemCell> planks =
        window->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& candidate) {
            return candidate->Data() && candidate->Data()->CraftDef && candidate->Data()->CraftDef->id == "plank";
        });
    ASSERT_TRUE(planks);
    planks->ItemCell()->OnPress();
    RunFor(0.2f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup && setup->IsShown());
    setup->AddToQueueButton()->ForceOnClick();
    RunFor(0.2f);
    window->Close();
    RunFor(0.5f);
    ExpectSignsSayWhatTheyWaitFor(bench, Localized("wood"));
    ExpectNoSignOverTheKeeper(bench);
}

// A cut queued at the autopsy table waits for the keeper's work, and says so.
TEST_F(StationSignsPlayTest, AQueuedCutAtTheAutopsyTableSaysItWaitsForTheKeepersWork) {
    const Ref<Wgo> table = GoUpTo("autopsy_table_1");
    ASSERT_TRUE(table);
    GameBalance::Me()->GetDataOrNull<TechDef>("dissection")->Unlock(true);
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    StartFromTheSetup();
    ExpectSignsSayWhatTheyWaitFor(table, Localized("extract_heart"));
    ExpectNoSignOverTheKeeper(table);
}

// Herbs laid into a body's pocket at the embalming table: the queued work waits for the keeper.
TEST_F(StationSignsPlayTest, AQueuedEmbalmingSaysItWaitsForTheKeepersWork) {
    const Ref<Wgo> table = GoUpTo("embalming_table_1");
    ASSERT_TRUE(table);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 2));
    keeper->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    Click("Cells/Cell2");
    RunFor(0.2f);
    PressInThePicker("embalming_herbs", "the pocket's + cell opens the picker");
    RunFor(0.5f);
    ASSERT_FALSE(table->Data()->GetCraftComponent()->CraftElementsQueue().IsEmpty());
    ExpectSignsSayWhatTheyWaitFor(table, "");
    ExpectNoSignOverTheKeeper(table);
}

}  // namespace
}  // namespace hollowmere
