#include <string>

#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/map/UIMapActivityIconHint.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/StationSigns.h"
#include "support/game/WindowParts.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

struct ReadScreen {
    const char* language;
    int width;
    int height;
};

void PrintTo(const ReadScreen& screen, std::ostream* out) {
    *out << screen.language << " " << screen.width << "x" << screen.height;
}

// What a new keeper reads on the shipped yard, in either language and at the smallest screen as at the usual one:
// figures that count what they say, and a station's hint that says a thing once.
class NewKeeperReadsPlayTest : public ZombieYardPlayTest, public testing::WithParamInterface<ReadScreen> {
protected:
    void SetUp() override {
        ZombieYardPlayTest::SetUp();
        GameSettings::Instance()->language = GetParam().language;
        ModsBootstrap::ReloadMods(false);
        ApplyScreenSize(GetParam().width, GetParam().height);
        RunFor(0.3f);
    }
    void TearDown() override {
        GameSettings::Instance()->language = "en";
        ZombieYardPlayTest::TearDown();
    }

    std::string ShotName(const std::string& what) const {
        return Format("{0}_{1}_{2}x{3}", what, GetParam().language, GetParam().width, GetParam().height);
    }

    // The week's three mornings on which the village brings a body.
    static void DeliverTheWeeksBodies() {
        for (const Ref<GameLogicData>& logic : GameLogicsSystem::Data()->gameLogics) {
            if (logic->id.ends_with("_body_delivery")) logic->TryExecute();
        }
    }

    // Walks up to the yard's milestone and reads it, which opens the map.
    Ref<MapPageWidget> ReadTheYardsMilestone() {
        const Ref<WgoData> stone = MainGame::GetWorldData()->GetWgoData("milestone_yard");
        player->SetPosition(stone->Position() + Vector3(0, 0, -1.2f), true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        const Ref<UIMapWindow> map = MireUI::GetWindow<UIMapWindow>();
        RunUntil([&] { return map->IsShown(); }, 3);
        RunFor(0.2f);
        return map->MapPageWidget();
    }

    // Holds the key while the mark lies outside the map's view, at most three seconds.
    void PanUntilInView(std::string_view mark, KeyCode key) {
        const Ref<SceneObject> view = FindShown("Scroll/Viewport");
        const Ref<SceneObject> icon = FindShown(mark);
        const auto inView = [&] {
            Canvas::ForceUpdateCanvases();
            const Rect shown = RectTransform::Of(view)->WorldRect();
            const Rect drawn = RectTransform::Of(icon)->WorldRect();
            return shown.Contains(drawn.Min()) && shown.Contains(drawn.Max());
        };
        HoldKey(key);
        RunUntil(inView, 3);
        ReleaseKey(key);
        RunFor(0.3f);
        ASSERT_TRUE(inView()) << mark << " panned into the map's view";
    }

    static Ref<UIMapActivityIconHint> ShownHint(const Ref<MapPageWidget>& page) {
        return page->GetComponentsInChildren<UIMapActivityIconHint>(Inactive::Include)
            .Find([](const Ref<UIMapActivityIconHint>& each) { return each->IsShown(); });
    }

    // Everything the hint of what the keeper's key serves says, line after line.
    std::string KeyHintWords() const {
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        const Ref<UIObjectBubble> bubble = target ? DisplayedBubbleOf(target) : nullptr;
        const Ref<UIInteractionHintWidget> hint =
            bubble ? bubble->GetComponentInChildren<UIInteractionHintWidget>() : nullptr;
        std::string words;
        if (!hint) return words;
        for (const Ref<TextLabel>& label : hint->GetComponentsInChildren<TextLabel>()) {
            if (label->GetSceneObject()->IsActiveInHierarchy()) words += "[" + label->Text() + "]";
        }
        return words;
    }

    static std::string LitPath(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        return lit ? lit->GetSceneObject()->Path() : "nothing";
    }

    // Presses each key in turn, as often as it takes, until an item whose path ends so is lit; at most eight presses
    // of each.
    void LightByTheKeys(const Ref<MireWindowBase>& window, std::string_view pathEnd,
                        std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            for (int press = 0; press < 8 && !LitPath(window).ends_with(pathEnd); ++press) {
                PressKey(key);
                RunFor(0.15f);
            }
        }
        RunFor(0.4f);
        ASSERT_TRUE(LitPath(window).ends_with(pathEnd)) << "lit: " << LitPath(window);
    }

    // The shown tooltip says the text, and lies clear of the headers named.
    static void ExpectTheTooltipSays(const std::string& textId, const Ref<MireWindowBase>& window,
                                     std::initializer_list<const char*> headers, std::string_view how) {
        ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveSelf()) << textId << " " << how;
        EXPECT_TRUE(TooltipSays(Localized(textId))) << textId << " " << how;
        for (const char* header : headers) {
            const Ref<Transform> part = window->GetTransform()->Find(header);
            ASSERT_TRUE(part) << header;
            EXPECT_FALSE(ShownTooltip().Overlaps(RectTransform::Of(part->GetSceneObject())->WorldRect()))
                << textId << " " << how << " covers " << header;
        }
    }

    // The titles of the pockets, the belt and the mastery on the character page.
    static constexpr std::initializer_list<const char*> PAGE_TITLES = {
        "Frame/Content/char_page_main/Inventories/Header", "Frame/Content/char_page_main/Right/ToolBelt/Label",
        "Frame/Content/char_page_main/Right/Mastery/Label"};

    Ref<CharacterWindow> OpenTheCharacterPage() {
        PressKey(KeyCode::I);
        RunFor(0.4f);
        const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
        return window->IsShown() ? window : nullptr;
    }

    static int TimesSaid(const std::string& words, const std::string& what) {
        int times = 0;
        for (size_t at = words.find(what); at != std::string::npos; at = words.find(what, at + what.size())) ++times;
        return times;
    }
};

// The morgue's day icon on the map counts the bodies held against the room that its tables and pallet give: after
// the week's three deliveries a keeper reads three of four, not three of nothing.
TEST_P(NewKeeperReadsPlayTest, TheMorguesDayIconCountsItsBodiesAgainstTheRoomOfItsTablesAndPallet) {
    DeliverTheWeeksBodies();
    Progression::Knowledge()->knownMapZones.Add("quarry_fields");  // the morgue's side of the map, walked by now
    RunFor(0.3f);
    // Reading the stone marks the days on the map; the keeper then opens his own map and pans it east to the morgue.
    ReadTheYardsMilestone();
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    PressKey(KeyCode::M);
    RunFor(0.3f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const Ref<MapPageWidget> page = window->GetComponentInChildren<MapPageWidget>();
    ASSERT_TRUE(page);
    PanUntilInView("Days/Envy", KeyCode::D);
    Hover("Days/Envy");
    RunFor(0.3f);
    const Ref<UIMapActivityIconHint> shown = ShownHint(page);
    ASSERT_TRUE(shown) << "the morgue's icon shows its hint";
    EXPECT_EQ(shown->TitleLabel()->Text(), Localized("ui_map_day_title_envy"));
    EXPECT_EQ(shown->Label()->Text(), "3/4");
    Screenshot(ShotName("morgue_bodies_against_room"));
}

// The empty caretakers' post shows a sign that asks for a zombie, and its key hint repeats the sign's words: walked
// up to from each side, the hint names the post and asks for a zombie once.
TEST_P(NewKeeperReadsPlayTest, TheEmptyCaretakersPostAsksForAZombieOnceFromEverySide) {
    struct Side {
        const char* name;
        Vector3 start;
        KeyCode walk;
    };
    static constexpr Side SIDES[] = {{"south", {0, 0, -2}, KeyCode::W},
                                     {"north", {0, 0, 2}, KeyCode::S},
                                     {"west", {-2, 0, 0}, KeyCode::D},
                                     {"east", {2, 0, 0}, KeyCode::A}};
    const Ref<WgoData> post = MainGame::GetWorldData()->GetWgoData("zombie_supplier_station");
    ASSERT_TRUE(post);
    const std::string name = WGOInteractionHandlerBase::FixSpace(Localized("zombie_supplier_station"));
    const std::string sign = Localized(StationSignText::POST_WITHOUT_CARETAKER);
    const std::string ask = WGOInteractionHandlerBase::FixSpace(Localized("hint_bring_a_zombie"));
    int reached = 0;
    for (const Side& side : SIDES) {
        player->SetPosition(post->Position() + side.start, true, true);
        RunFor(0.5f);
        HoldKey(side.walk);
        RunUntil(
            [&] {
                const Ref<Wgo> under = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
                return under && under->Data() == post;
            },
            1.5f);
        ReleaseKey(side.walk);
        RunFor(0.5f);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        EXPECT_TRUE(target && target->Data() == post) << "the post is reached from the " << side.name;
        if (!target || target->Data() != post) continue;
        ++reached;
        const std::string words = KeyHintWords();
        EXPECT_EQ(TimesSaid(words, name), 1) << side.name << ": " << words;
        EXPECT_EQ(TimesSaid(words, sign), 1) << side.name << ": " << words;
        EXPECT_EQ(TimesSaid(words, ask), 0) << side.name << ": " << words;
        if (reached == 1) Screenshot(ShotName("caretakers_post_empty"));
    }
}

// The tool belt's armour, sword and bow figures say what they count, under the pointer and lit by the arrow keys,
// and their tooltips leave the belt's and the mastery's titles readable.
TEST_P(NewKeeperReadsPlayTest, TheToolBeltsFiguresSayWhatTheyCountUnderThePointerAndLitByTheKeys) {
    const Ref<CharacterWindow> window = OpenTheCharacterPage();
    ASSERT_TRUE(window);
    const std::pair<const char*, const char*> figures[] = {
        {"Stats/Armor", "tt_belt_armor"}, {"Stats/Sword", "tt_belt_sword"}, {"Stats/Bow", "tt_belt_bow"}};
    for (const auto& [figure, textId] : figures) {
        Hover(figure);
        RunFor(0.6f);
        ExpectTheTooltipSays(textId, window, PAGE_TITLES, "under the pointer");
    }
    Screenshot(ShotName("belt_bow_figure_hovered"));
    MoveMouse({2, 2});
    RunFor(0.3f);

    LightByTheKeys(window, "Stats/Armor", {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow});
    ExpectTheTooltipSays("tt_belt_armor", window, PAGE_TITLES, "lit by the keys");
    Screenshot(ShotName("belt_armor_figure_lit"));
    PressKey(KeyCode::RightArrow);
    RunFor(0.4f);
    EXPECT_TRUE(LitPath(window).ends_with("Stats/Sword")) << LitPath(window);
    ExpectTheTooltipSays("tt_belt_sword", window, PAGE_TITLES, "lit by the keys");
    PressKey(KeyCode::RightArrow);
    RunFor(0.4f);
    EXPECT_TRUE(LitPath(window).ends_with("Stats/Bow")) << LitPath(window);
    ExpectTheTooltipSays("tt_belt_bow", window, PAGE_TITLES, "lit by the keys");
}

// A zombie put to work at the bench and looked at with the action key: its armour, attack and tool figures and its
// skulls say what they count, under the pointer and lit by the arrow keys.
TEST_P(NewKeeperReadsPlayTest, TheZombiesFiguresSayWhatTheyCountUnderThePointerAndLitByTheKeys) {
    CarryNewZombie("hammer");
    ASSERT_TRUE(StandAt("workbench"));
    PressKey(KeyCode::E);
    RunFor(0.5f);
    PressKey(KeyCode::F);
    RunFor(0.5f);
    const Ref<UIZombieWorkerWindow> window = MireUI::GetWindow<UIZombieWorkerWindow>();
    ASSERT_TRUE(window->IsShown()) << "the action key looks at the bench's zombie";
    EXPECT_NE(LitPath(window), "nothing") << "opened by the keys, the window shows where the arrows start";
    Screenshot(ShotName("zombie_window_opened_by_keys"));
    const std::initializer_list<const char*> titles = {
        "Frame/Header/Title", "Frame/Content/Pages/Character/Grids/Equipment/Header", "Frame/Content/Mastery"};
    const std::pair<const char*, const char*> figures[] = {{"Values/Armor", "tt_zombie_armor_value"},
                                                           {"Values/Attack", "tt_zombie_attack_value"},
                                                           {"Values/Talent", "tt_zombie_tool_talent_value"},
                                                           {"Skulls/White", "tt_zombie_3"},
                                                           {"Skulls/Red", "tt_zombie_3"}};
    for (const auto& [figure, textId] : figures) {
        MoveMouse(CenterOnScreen(RectTransform::Of(FindShown(figure))));
        RunFor(0.6f);
        ExpectTheTooltipSays(textId, window, titles, std::string("under the pointer on ") + figure);
    }
    Screenshot(ShotName("zombie_red_skulls_hovered"));
    MoveMouse({2, 2});
    RunFor(0.3f);

    LightByTheKeys(window, "Values/Armor", {KeyCode::RightArrow, KeyCode::UpArrow});
    ExpectTheTooltipSays("tt_zombie_armor_value", window, titles, "lit by the keys");
    Screenshot(ShotName("zombie_armor_figure_lit"));
    for (const auto& [figure, textId] : {std::pair{"Values/Attack", "tt_zombie_attack_value"},
                                         std::pair{"Values/Talent", "tt_zombie_tool_talent_value"}}) {
        PressKey(KeyCode::DownArrow);
        RunFor(0.4f);
        EXPECT_TRUE(LitPath(window).ends_with(figure)) << LitPath(window);
        ExpectTheTooltipSays(textId, window, titles, "lit by the keys");
    }
    LightByTheKeys(window, "Content/Skulls", {KeyCode::UpArrow, KeyCode::LeftArrow});
    ExpectTheTooltipSays("tt_zombie_3", window, titles, "lit by the keys");
    Screenshot(ShotName("zombie_skulls_lit"));

    // The perks tab counts the perks taken against the red skulls' room.
    Hover("TabsRow/Perks");
    RunFor(0.6f);
    ExpectTheTooltipSays("tt_zombie_perks_tab", window, titles, "under the pointer");
    MoveMouse({2, 2});
    RunFor(0.3f);
    LightByTheKeys(window, "TabsRow/Perks", {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow});
    ExpectTheTooltipSays("tt_zombie_perks_tab", window, titles, "lit by the keys");
    Screenshot(ShotName("zombie_perks_tab_lit"));
}

// Every slot of the tool belt, under the pointer and lit by the arrow keys: its tooltip leaves the titles of the
// pockets, the belt and the mastery readable.
TEST_P(NewKeeperReadsPlayTest, ABeltSlotsTooltipLeavesTheTitlesOfThePageReadable) {
    const Ref<CharacterWindow> window = OpenTheCharacterPage();
    ASSERT_TRUE(window);
    const Ref<Transform> belt = window->GetTransform()->Find("Frame/Content/char_page_main/Right/ToolBelt");
    ASSERT_TRUE(belt);
    for (const char* row : {"Tools", "Arms"}) {
        for (const Ref<Transform>& slot : belt->Find(row)->Children()) {
            const std::string path = Format("{0}/{1}/Cell", row, slot->GetSceneObject()->Name());
            MoveMouse(CenterOnScreen(RectTransform::Of(FindShown(path))));
            RunFor(0.6f);
            if (!UITooltip::Instance()->GetSceneObject()->IsActiveSelf()) continue;  // a worn tool shows its own
            for (const char* title : PAGE_TITLES) {
                const Rect header =
                    RectTransform::Of(window->GetTransform()->Find(title)->GetSceneObject())->WorldRect();
                EXPECT_FALSE(ShownTooltip().Overlaps(header)) << path << " under the pointer covers " << title;
            }
        }
    }
    Screenshot(ShotName("belt_slot_hovered"));
    MoveMouse({2, 2});
    RunFor(0.3f);

    LightByTheKeys(
        window, "Arms/BodyArmor/Cell",
        {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow});
    ExpectTheTooltipSays("tt_belt_slot_empty", window, PAGE_TITLES, "lit by the keys");
    Screenshot(ShotName("belt_slot_lit"));
}

// The chest's arrow that stores what the chest already holds (the keys have a key of their own for it): its tooltip
// leaves the titles of both sides readable.
TEST_P(NewKeeperReadsPlayTest, TheChestsStoreAllArrowLeavesTheTitlesOfBothSidesReadable) {
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("stick", 3));
    const Ref<Wgo> chest = ViewOf("chest");
    ASSERT_TRUE(chest && StandAt("chest"));
    const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
    PressKey(KeyCode::E);
    RunUntil([&] { return window->IsShown(); }, 2);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    const std::initializer_list<const char*> titles = {"Frame/Header/Title", "Frame/Content/Left/Title",
                                                       "Frame/Content/Right/Title"};
    Hover("Left/List/Viewport/Content/Item/Header/MoveAll");
    RunFor(0.6f);
    ExpectTheTooltipSays("btn_hint_move_all_identical_items", window, titles, "under the pointer");
    Screenshot(ShotName("chest_store_all_hovered"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NewKeeperReadsPlayTest,
                         testing::Values(ReadScreen{"de", 800, 600}, ReadScreen{"en", 1280, 720},
                                         ReadScreen{"de", 1600, 900}),
                         [](const testing::TestParamInfo<ReadScreen>& info) {
                             return Format("{0}_{1}x{2}", info.param.language, info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace hollowmere
