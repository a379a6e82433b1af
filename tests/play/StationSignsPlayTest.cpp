#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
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
#include "game/ui/hud/bubbles/StationSignText.h"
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
#include "support/game/StationSigns.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// The small pictures over the stations of the shipped world say in words what they wait for, under the pointer and
// under the key hint of the station the keeper stands at, and never stand over the keeper.
class StationSignsPlayTest : public ZombieYardPlayTest {
protected:
    int shots = 0;

    static std::string TextsIn(const Ref<Component>& root) {
        std::string texts;
        if (!root) return "nothing";
        for (const Ref<TextLabel>& label : root->GetComponentsInChildren<TextLabel>()) {
            if (label->GetSceneObject()->IsActiveInHierarchy()) texts += "[" + label->Text() + "]";
        }
        return texts;
    }

    // The hint of what the keeper's key serves: the station, or the zombie at work there.
    Ref<UIInteractionHintWidget> TheKeepersKeyHint() const {
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        const Ref<UIObjectBubble> bubble = target ? DisplayedBubbleOf(target) : nullptr;
        return bubble ? bubble->GetComponentInChildren<UIInteractionHintWidget>() : nullptr;
    }

    // Each sign over the station names what it waits for, beside the key hint and in its tooltip.
    void ExpectSignsSayWhatTheyWaitFor(const Ref<Wgo>& station, std::string_view expectedWords) {
        const std::string shot = Format("station_sign_{0}_{1}", station->Data()->id, ++shots);
        const List<ShownSign> signs = SignsOver(station);
        ASSERT_FALSE(signs.IsEmpty()) << station->Data()->id << " shows a sign";
        for (const ShownSign& sign : signs) {
            EXPECT_NE(sign.text.find(expectedWords), std::string::npos) << sign.text;
            EXPECT_FALSE(sign.text.starts_with("sign_")) << "a text id, not words: " << sign.text;
            EXPECT_TRUE(ShowsIn(TheKeepersKeyHint(), sign.text))
                << "under the key hint: " << sign.text << " in " << TextsIn(TheKeepersKeyHint());
            MoveMouse(CenterOnScreen(sign.widget));
            RunFor(1);
            EXPECT_TRUE(ShowsIn(UITooltip::Instance(), sign.text)) << "in the tooltip: " << sign.text;
            ExpectTheTooltipLeavesTheKeyHintReadable();
            Screenshot(shot);
            MoveMouse({5, 5});
            RunFor(0.3f);
        }
    }

    // The hint beside the sign says in short what the tooltip explains: the tooltip lies beside it, not over it.
    void ExpectTheTooltipLeavesTheKeyHintReadable() const {
        const Ref<UIInteractionHintWidget> hint = TheKeepersKeyHint();
        if (!hint || !hint->GetSceneObject()->IsActiveInHierarchy()) return;
        const Rect tooltip = UITooltip::Instance()->RootTransform()->WorldRect();
        const Rect shown = hint->GetRectTransform()->WorldRect();
        EXPECT_FALSE(tooltip.Overlaps(shown))
            << "the tooltip at " << tooltip.x << ", " << tooltip.y << " (" << tooltip.width << " x " << tooltip.height
            << ") over the key hint at " << shown.x << ", " << shown.y << " (" << shown.width << " x " << shown.height
            << ")";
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

    // The keeper stands anywhere around the station, at it or at a neighbour: no sign of it lies over him.
    void ExpectNoSignOverTheKeeperAround(const Ref<Wgo>& station) {
        int overlaps = 0;
        std::string first;
        for (float x = -1.8f; x <= 1.81f; x += 0.6f) {
            for (float z = -1.5f; z <= 1.51f; z += 0.5f) {
                player->SetPosition(station->Data()->Position() + Vector3(x, 0, z), true, true);
                RunFor(0.25f);
                StepAndDraw();
                Canvas::ForceUpdateCanvases();
                const std::optional<Rect> keeper = KeeperOnScreen::Figure();
                if (!keeper) continue;
                for (const ShownSign& sign : SignsOver(station)) {
                    if (!sign.widget->GetRectTransform()->WorldRect().Overlaps(*keeper)) continue;
                    if (overlaps++ == 0) first = Format("{0} at {1}, {2}", sign.text, x, z);
                }
            }
        }
        EXPECT_EQ(overlaps, 0) << station->Data()->id << ": first " << first;
    }

    // The first press lays the carried body on the table, the second opens its window.
    void LayABodyDownAndOpenTheTable() {
        MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
        PressKey(KeyCode::E);
        RunFor(0.3f);
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }

    // Beside what the queued job waits for, the key hint says that the work key works it.
    void ExpectTheKeyHintOffersWork() {
        const std::string texts = TextsIn(TheKeepersKeyHint());
        EXPECT_NE(texts.find(Localized("hint_work")), std::string::npos) << texts;
    }

    // What a job worked by hand says after its name.
    static std::string WaitsForYourWork() {
        const std::string words = Localized("sign_waits_for_your_work");
        return words.substr(words.find("%1") + 2);
    }

    // The keeper walks up to the embalming table with a body and lays the good into one of its pockets.
    Ref<Wgo> QueueEmbalmingWith(const std::string& good) {
        const Ref<Wgo> table = GoUpTo("embalming_table_1");
        if (!table) return nullptr;
        MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>(good, 2));
        LayABodyDownAndOpenTheTable();
        Click("Cells/Cell2");
        RunFor(0.2f);
        PressInThePicker(good, "the pocket's + cell opens the picker");
        RunFor(0.5f);
        EXPECT_FALSE(table->Data()->GetCraftComponent()->CraftElementsQueue().IsEmpty());
        ExpectTheKeyHintOffersWork();
        return table;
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
    EXPECT_TRUE(ExpectTheSignShowsTheGoodItNames(bench));
    ExpectNoSignOverTheKeeper(bench);
    ExpectNoSignOverTheKeeperAround(bench);

    // Whatever holds a craft up, its sign has words for it.
    const Ref<CraftComponent> craft = bench->Data()->GetCraftComponent();
    for (int status = 1; status <= static_cast<int>(CraftStatus::NoExtension); ++status) {
        const std::string words = StationSignText::ForCraftStatus(craft, static_cast<CraftStatus>(status));
        EXPECT_FALSE(words.empty() || words.starts_with("sign_")) << "status " << status << ": " << words;
    }
}

// Each craft of the yard's stations that the keeper serves himself, queued with nothing laid in, has a sign that shows
// the first of the goods it names: that good's own picture, not the crossed-out sack that stands for any goods.
TEST_F(StationSignsPlayTest, EachStationsSignShowsTheGoodsItWaitsFor) {
    player->GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    for (const char* stationId : {"workbench", "furnace", "kitchen_oven"}) {
        SCOPED_TRACE(stationId);
        const Ref<Wgo> station = GoUpTo(stationId);
        ASSERT_TRUE(station);
        const Ref<CraftComponent> craft = station->Data()->GetCraftComponent();
        int shown = 0;
        for (const Ref<CraftDef>& definition : GameBalance::Me()->craftDefs) {
            if (!definition->craftsIn.Contains(stationId) || definition->isHidden) continue;
            const auto params =
                New<CraftParamsData>(definition->id, station->Data(), CraftParamsData::CraftParamsType::Common, -1);
            const auto element = New<CraftElement>(definition->id, 1, definition->needItems, params);
            craft->AddToQueue(element);
            station->DrawWidgets();
            RunFor(0.3f);
            if (ExpectTheSignShowsTheGoodItNames(station)) ++shown;
            if (shown == 1) Screenshot(Format("station_sign_lacks_{0}", stationId));
            craft->RemoveFromQueue(element, true);
            RunFor(0.1f);
        }
        EXPECT_GT(shown, 0) << "no craft of it waits for goods";
    }
}

// A crafter at the workbench with no caretaker in the yard, and the caretakers' post that nobody serves: both cards
// say who is missing.
TEST_F(StationSignsPlayTest, TheBenchAndThePostWithoutACaretakerSayWhoIsMissing) {
    const Ref<WgoData> bench = Record("workbench");
    CarryNewZombie("hammer");
    ASSERT_TRUE(StandAt("workbench"));
    PressInteraction();
    QueueSticks(bench);
    ViewOf("workbench")->DrawWidgets();
    RunFor(0.5f);
    ExpectSignsSayWhatTheyWaitFor(ViewOf("workbench"), Localized(StationSignText::NO_CARETAKER_HERE));
    ExpectNoSignOverTheKeeper(ViewOf("workbench"));
    ExpectNoSignOverTheKeeperAround(ViewOf("workbench"));

    ASSERT_TRUE(StandAt("zombie_supplier_station"));
    RunFor(0.3f);
    const Ref<Wgo> post = ViewOf("zombie_supplier_station");
    ExpectSignsSayWhatTheyWaitFor(post, Localized(StationSignText::POST_WITHOUT_CARETAKER));
    ExpectNoSignOverTheKeeper(post);
}

// A crafter at the workbench with its log laid in: while it works and once the sticks are made, the sign's words say
// what goes on at that moment. Made, the sticks wait for a caretaker to take them out; the bench is not full.
TEST_F(StationSignsPlayTest, AZombiesBenchSaysWhatGoesOnAtEachStep) {
    const Ref<WgoData> bench = Record("workbench");
    CarryNewZombie("hammer");
    ASSERT_TRUE(StandAt("workbench"));
    PressInteraction();
    bench->CraftableObjectCraftInventory()->AddItemToInventory(New<Item>("wood", 1));
    QueueSticks(bench);
    RunFor(0.5f);
    const Ref<CraftComponent> craft = bench->GetCraftComponent();
    std::string working = Localized("sign_zombie_works_it");
    working.replace(working.find("%1"), 2, Localized("stick"));
    EXPECT_EQ(StationSignText::ForCraft(craft), working);

    RunUntil([&] { return craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp; }, 30);
    ASSERT_EQ(craft->Status(), CraftComponentStatus::WaitingForWorkerPickUp);
    ViewOf("workbench")->DrawWidgets();
    RunFor(0.5f);
    ExpectSignsSayWhatTheyWaitFor(ViewOf("workbench"), Localized("sign_waits_for_collection"));
}

// A zombie set to saw with an empty hand: the sign asks for the axe in its own hand, in words that read right before
// a tool whose name starts with a vowel.
TEST_F(StationSignsPlayTest, ASawmillsZombieWithoutAnAxeWaitsForOneInItsOwnHand) {
    CarryNewZombie();
    ASSERT_TRUE(StandAt("sawmill_wood_crafter"));
    PressInteraction();
    RunFor(1);
    const std::string asked = Localized("sign_zombie_needs_tool");
    ExpectSignsSayWhatTheyWaitFor(ViewOf("sawmill_wood_crafter"), asked.substr(0, asked.find("%1")) + Localized("axe"));
}

// A cut queued at the autopsy table waits for the keeper's work, and says so.
TEST_F(StationSignsPlayTest, AQueuedCutAtTheAutopsyTableSaysItWaitsForTheKeepersWork) {
    const Ref<Wgo> table = GoUpTo("autopsy_table_1");
    ASSERT_TRUE(table);
    GameBalance::Me()->GetDataOrNull<TechDef>("dissection")->Unlock(true);
    LayABodyDownAndOpenTheTable();
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    StartFromTheSetup();
    ExpectTheKeyHintOffersWork();
    ExpectSignsSayWhatTheyWaitFor(table, Localized("extract_heart"));
    ExpectSignsSayWhatTheyWaitFor(table, WaitsForYourWork());
    ExpectNoSignOverTheKeeper(table);
    ExpectNoSignOverTheKeeperAround(table);
}

// Herbs laid into a body's pocket at the embalming table: the queued work waits for the keeper, and says so.
TEST_F(StationSignsPlayTest, AQueuedEmbalmingSaysItWaitsForTheKeepersWork) {
    const Ref<Wgo> table = QueueEmbalmingWith("embalming_herbs");
    ASSERT_TRUE(table);
    ExpectSignsSayWhatTheyWaitFor(table, Localized("embalm_embalming_herbs"));
    ExpectSignsSayWhatTheyWaitFor(table, WaitsForYourWork());
    ExpectNoSignOverTheKeeper(table);
    ExpectNoSignOverTheKeeperAround(table);
}

// The marsh herb that the pedlar sells embalms as well, and its sign names that work, not some work or other.
TEST_F(StationSignsPlayTest, AMarshHerbQueuedAtTheEmbalmingTableNamesItsWork) {
    const Ref<Wgo> table = QueueEmbalmingWith("marsh_herb");
    ASSERT_TRUE(table);
    ExpectSignsSayWhatTheyWaitFor(table, Localized("embalm_marsh_herb"));
    for (const ShownSign& sign : SignsOver(table)) {
        EXPECT_EQ(sign.text.find(Localized("sign_this_work")), std::string::npos) << sign.text;
    }
}

}  // namespace
}  // namespace hollowmere
