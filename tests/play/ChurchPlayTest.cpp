/*
 * Plays the chapel's tasks: holding a sermon, emptying the donation box, putting zombies to work
 * and receiving a corpse. A sermon runs through shared game state. The player's sermon_ready
 * decides whether the stand opens its window, and happiness limits how many parishioners come. The
 * chosen sermon waits on the stand as a craft element, and starting it spends happiness, stores a
 * result as the player's current sermon and puts its money in the donation box. The report then
 * shows that result, and the rewards lie on the ground once it is closed. Tests set these values
 * directly to reach a case, then act through keys, pointer or pad and read both the state and the
 * windows.
 */
#include <gmock/gmock.h>

#include "engine/graphs/FlowGraph.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/SermonDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/PerkSystemData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/town/ChurchZombieActivity.h"
#include "game/town/SermonResultData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/buffs/UIBuffsDisplay.h"
#include "game/ui/hud/notifications/UIMoneyChangedNotification.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIPrayReportWindow.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/InteractionInfo.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The accessors fetch their object from the running game at each call and the fixture keeps
// nothing of its own, so a test always sees the current state. Tests that walk up to something in
// the chapel go there first, because they need its view in the scene.
class ChurchPlayTest : public YardPlayTest {
protected:
    static Ref<UIPrayWindow> PrayWindow() { return MireUI::GetWindow<UIPrayWindow>(); }
    static Ref<UIPrayReportWindow> Report() { return MireUI::GetWindow<UIPrayReportWindow>(); }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }
    static Ref<WgoData> Stand() { return MainGame::GetWorldData()->GetWgoData("prayer_stand"); }
    static Ref<WgoData> DonationBox() { return MainGame::GetWorldData()->GetWgoData("donation_box"); }

    void GoToTheChapel() {
        // The half second lets the scene settle around the player before anything in it is looked
        // up or walked to.
        PlacePlayer("RuinedTemple", {-80.2f, 0, -78.6f}, "indoor");
        RunFor(0.5f);
    }

    // Puts a carried zombie on the place, where it shows as a figure, and takes it back with the second key.
    void PlaceAZombieAndTakeItBack(std::string_view placeId);

    // Does not check that a window opened, because that depends on sermon_ready: without a sermon
    // ready the same key makes the keeper speak instead. The caller checks the outcome it expects.
    void UseTheStand() {
        WalkUpTo(ViewOf("prayer_stand"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }

    // Picks the sermon item in the picker that the slot opens.
    void ChooseTheSermon() {
        ClickAt(CenterOnScreen(PrayWindow()->PrayInsertionCell()->ItemCell()));
        RunFor(0.3f);
        const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
        ASSERT_TRUE(picker->IsShown());
        // All the grids are searched, since the sermon can lie in any of them. The return after
        // the click matters: it ends the loops once the choice is made, and reaching the end means
        // that no cell showed a sermon.
        for (const Ref<InventoryWidget>& grid : picker->GetMultiInventoryWidget()->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (shown && shown->id == "sermon_plain") {
                    ClickAt(CenterOnScreen(cell));
                    RunFor(0.3f);
                    return;
                }
            }
        }
        FAIL() << "the picker shows the sermon";
    }

    static std::vector<std::string> HintsOf(const Ref<Wgo>& place) {
        std::vector<std::string> texts;
        for (const InteractionInfo& row :
             As<WGOInteractionHandlerBase>(place->InteractionHandler())->GetInteractionInfos().list) {
            // Rows without text are left out, so a test can state the exact list of hints that
            // have something to say.
            if (!row.text.empty()) texts.push_back(row.text);
        }
        return texts;
    }

    // Adds up the sizes of the stacks and not the number of drops: berries lying as a stack of 2
    // and a stack of 1 count as 3. Only the chapel's own scene is searched.
    static int DropsOf(std::string_view itemId) {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        int count = 0;
        for (const Ref<DropData>& drop : scene->droppedItems) {
            if (drop->GetItem()->id == itemId) count += drop->GetItem()->Count();
        }
        return count;
    }
};

TEST_F(ChurchPlayTest, ASermonIsHeldOnTheDayOfPrideAndPaysWhatItsReportShows) {
    GoToTheChapel();
    ASSERT_TRUE(Stand());
    // One more than the chapel holds, so that the limit shows: 6 visitors come and 7 - 6 = 1
    // happiness is left.
    Keeper()->SetRes("happiness", 7);
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("sermon_plain", 1));
    EXPECT_EQ(Keeper()->GetResInt("sermon_ready"), 1) << "a new game begins on the day of pride, past its morning";

    // As on the other days of the week, or once the day's sermon is held.
    Keeper()->SetRes("sermon_ready", 0);
    // First the refusal: the same visit to the stand must open nothing while sermon_ready is 0.
    UseTheStand();
    EXPECT_FALSE(PrayWindow()->IsShown()) << "no sermon before it is ready";

    Keeper()->SetRes("sermon_ready", 1);
    UseTheStand();
    ASSERT_TRUE(PrayWindow()->IsShown());
    // Kept in a local because the window works on this same object: the sermon chosen later must
    // appear in it.
    const Ref<UIPrayWindowData> sermon = PrayWindow()->Data();
    EXPECT_EQ(sermon->ChurchQuality, 6) << "the stand and the choir's place";
    EXPECT_EQ(sermon->ResultVisitors, 6) << "no more parishioners than the chapel holds";
    EXPECT_FALSE(PrayWindow()->StartButton()->Interactable());
    Screenshot("pray-window-empty");

    ChooseTheSermon();
    ASSERT_TRUE(sermon->SermonDef);
    // Six listeners make the success certain, so the rewards checked further on do not depend on
    // luck. With three listeners the chance is 75.
    EXPECT_EQ(PrayWindow()->Chance(), 100);
    EXPECT_TRUE(Stand()->GetCraftComponent()->CurrentCraftElement()) << "the sermon waits on the stand";
    EXPECT_TRUE(PrayWindow()->StartButton()->Interactable());
    const std::string foot = PrayWindow()->ButtonTips()->GetComponent<TextLabel>()->Text();
    // Searches for the words within the line, because the foot can name other keys as well.
    EXPECT_NE(foot.find(Localized("ui_pray_start")), std::string::npos)
        << foot << ": the foot names the key that preaches, which the sermon's tooltip can hide at the button";
    Screenshot("pray-window-chosen");
    MoveMouse(CenterOnScreen(PrayWindow()->PrayInsertionCell()));
    Step(2);
    Screenshot("pray-window-sermon-tooltip");

    ClickAt(CenterOnScreen(PrayWindow()->StartButton()));
    EXPECT_FALSE(PrayWindow()->IsShown());
    EXPECT_EQ(Keeper()->GetResInt("happiness"), 1);
    EXPECT_EQ(Stand()->GetGameResInt("cur_pray_ppl"), 6) << "the stand is the chapel's tribune";
    // Held in a local so that the box's money, and later the keeper's, can be compared with what
    // this sermon earned.
    const Ref<SermonResultData> result = Keeper()->currentSermon;
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->success);
    // The report does not come at once after the start, so the wait runs until it shows, for at
    // most 10 seconds.
    RunUntil([] { return Report()->IsShown(); }, 10);
    RunFor(0.3f);
    EXPECT_EQ(Keeper()->GetResInt("sermon_ready"), 0) << "the sermon is used up";
    EXPECT_EQ(DonationBox()->GetGameResInt("money"), result->Money());
    MoveMouse(CenterOnScreen(FindShown("Content/Gifts/Money")->GetComponent<RectTransform>()));
    Step(2);
    EXPECT_TRUE(TooltipSays(MireLocBase::L("tt_pray_money"))) << "the report tells where its money waits";
    Screenshot("pray-report-money-tooltip");
    EXPECT_TRUE(Report()->RewardBlock()->IsActiveSelf());
    // The list is kept because it is needed again after the report has closed, to compare with the
    // items lying on the ground.
    const List<Ref<Item>> shown = Report()->Data()->RewardItems;
    ASSERT_EQ(shown.Count(), 2) << "a basket of berries and a little faith";
    for (int cell = 0; cell < shown.Count(); ++cell)
        EXPECT_TRUE(Report()->RewardCells()[cell]->GetSceneObject()->IsActiveSelf());
    Screenshot("pray-report-success");

    ClickAt(CenterOnScreen(Report()->OkButton()));
    RunFor(0.3f);
    EXPECT_FALSE(Report()->IsShown());
    // The equality holds only if none of these items lay in the chapel before.
    for (const Ref<Item>& reward : shown)
        EXPECT_EQ(DropsOf(reward->id), reward->Count()) << "the items dropped are those the report showed";
    EXPECT_TRUE(MainGame::Instance()->GetGameSave()->perkSystemData->HasPerk("blessed"));

    // The donation box holds the sermon's money until the keeper takes it.
    const int money = Keeper()->GetResInt("money");
    WalkUpTo(ViewOf("donation_box"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_EQ(Keeper()->GetResInt("money"), money + result->Money());
    EXPECT_EQ(DonationBox()->GetGameResInt("money"), 0);
    RunFor(0.3f);
    const Ref<WGOInteractionHandlerBase> box =
        As<WGOInteractionHandlerBase>(ViewOf("donation_box")->InteractionHandler());
    ASSERT_TRUE(box);
    // It only says what it waits for.
    for (const InteractionInfo& row : box->GetInteractionInfos().list) {
        EXPECT_TRUE(row.text.empty() || row.isNote) << "the empty box still offers: " << row.text;
    }
    Screenshot("donation_box_emptied");
}

// Each money notice says whose coins they are: the donation box's by its name and picture, any other plain coins.
TEST_F(ChurchPlayTest, AMoneyNoticeNamesWhereItsCoinsCameFrom) {
    GoToTheChapel();
    // The money and the interaction event are both set by hand, which puts the box in the state a
    // sermon leaves without having to hold one.
    DonationBox()->SetGameRes("money", 12);
    WgoEvents::AddInteractionEvent(*DonationBox(), MireConsts::DONATION_BOX_SERMON_EVENT_ID);
    WalkUpTo(ViewOf("donation_box"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    // These coins come while the box's notice is still on the screen. They must open a second
    // notice with 5, not raise the first to 17.
    Keeper()->AddRes("money", 5);
    RunFor(0.3f);
    Screenshot("money-notices");

    // The name is looked up through the localization and the icon in the sprite collection, so the
    // ids are kept here and not the finished text or picture.
    struct Expected {
        const char* nameId;
        const char* iconId;
        int amount;
    };
    const Expected notices[] = {{"donation_box", "donation_box", 12}, {"ui_notification_money", "money", 5}};
    List<Ref<UIMoneyChangedNotification>> shown;
    // The notificator can show panels of other kinds, so only those that are money notices are
    // kept, in the order they are displayed.
    for (const Ref<UIBaseNotification>& panel : UINotificator::Instance()->DisplayingItems()) {
        if (const Ref<UIMoneyChangedNotification> money = As<UIMoneyChangedNotification>(panel)) shown.Add(money);
    }
    ASSERT_EQ(shown.Count(), 2) << "coins from elsewhere are not added to the box's";
    // The box's notice is expected first because its coins came first.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(notices[i].nameId);
        EXPECT_EQ(shown[i]->DisplayingCount(), notices[i].amount);
        EXPECT_EQ(shown[i]->NameLabel()->Text(), Localized(notices[i].nameId));
        EXPECT_EQ(shown[i]->IconImage()->GetSprite(), EasySpritesCollection::Instance()->GetSprite(notices[i].iconId));
        // Two missing sprites would compare equal in the check above, so this one makes sure that
        // there is a picture at all.
        EXPECT_TRUE(shown[i]->IconImage()->GetSprite());
    }
}

// The donation box's notice reads its name on one line, in English and in German.
TEST_F(ChurchPlayTest, TheDonationBoxsNoticeFitsItsNameOnOneLine) {
    GoToTheChapel();
    // The language is changed within one running game, so the box is filled and emptied again for
    // each round and the notice is built anew with that language's name.
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        DonationBox()->SetGameRes("money", 125);
        WgoEvents::AddInteractionEvent(*DonationBox(), MireConsts::DONATION_BOX_SERMON_EVENT_ID);
        WalkUpTo(ViewOf("donation_box"));
        PressKey(KeyCode::E);
        RunFor(0.3f);
        // Ends up holding the last money notice in the list, if there is one.
        Ref<UIMoneyChangedNotification> notice;
        for (const Ref<UIBaseNotification>& panel : UINotificator::Instance()->DisplayingItems())
            if (const auto money = As<UIMoneyChangedNotification>(panel)) notice = money;
        ASSERT_TRUE(notice);
        const Ref<TextLabel> name = notice->NameLabel();
        ASSERT_EQ(name->Text(), Localized("donation_box"));
        // The width the text would like on one line is compared with the width its label has. A
        // name that needs 130 in a label 120 wide fails, even if the label would wrap or cut it.
        const float room = RectTransform::Of(name->GetSceneObject())->Size().x;
        EXPECT_LE(name->PreferredWidth(), room) << "the name is " << name->PreferredWidth() << " wide in " << room;
        const Ref<TextLabel> amount = notice->AmountLabel();
        const float amountRoom = RectTransform::Of(amount->GetSceneObject())->Size().x;
        EXPECT_LE(amount->PreferredWidth(), amountRoom) << amount->PreferredWidth() << " wide in " << amountRoom;
        // Drawing is switched on only around the screenshot and two steps are run so that there is
        // a picture to take; the rest of the test runs without it.
        SetDrawing(Drawing::On);
        Step(2);
        Screenshot("donation-box-notice-" + LanguageIdOf(language));
        SetDrawing(Drawing::Skipped);
        // Gives this notice time to leave the screen, so that the next round does not pick it up
        // in place of its own.
        RunFor(6);
    }
}

// With no sermon in the pockets the picker says so and where one is bought; with one it offers it without a word.
TEST_F(ChurchPlayTest, TheSermonPickerSaysWhereASermonIsGotWhenThePocketsHoldNone) {
    // No sermon is put in the pockets at first, and the test relies on a new game giving the
    // keeper none.
    GoToTheChapel();
    Keeper()->SetRes("sermon_ready", 1);
    Keeper()->SetRes("happiness", 3);
    UseTheStand();
    ASSERT_TRUE(PrayWindow()->IsShown());
    ClickAt(CenterOnScreen(PrayWindow()->PrayInsertionCell()->ItemCell()));
    RunFor(0.3f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown());
    const Ref<TextLabel> note = picker->NothingToPickLabel();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(note->Text(), Localized("ui_pray_no_sermon"));
    Screenshot("pray-picker-no-sermon");
    // Closes only the picker. The sermon window beneath has to stay open, because its slot is
    // clicked again below.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    Keeper()->GetInventory()->AddItemToInventory(New<Item>("sermon_plain", 1));
    ClickAt(CenterOnScreen(PrayWindow()->PrayInsertionCell()->ItemCell()));
    RunFor(0.3f);
    ASSERT_TRUE(picker->IsShown());
    // The same label object is asked again, this time for being hidden. Its text may still be set,
    // so only its visibility tells.
    EXPECT_FALSE(note->GetSceneObject()->IsActiveInHierarchy()) << "a sermon in the pockets is offered silently";
}

// A sermon that too few would hear says where parishioners come from: the village's happiness, which its orders win.
TEST_F(ChurchPlayTest, TooFewParishionersSaysThatTheyComeForTheVillagesHappiness) {
    // Each round goes through the whole visit, since the texts are read from windows that are
    // opened in that round's language.
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        GoToTheChapel();
        Keeper()->SetRes("sermon_ready", 1);
        // Without happiness no parishioners come, which is the plainest case of too few.
        Keeper()->SetRes("happiness", 0);
        Keeper()->GetInventory()->AddItemToInventory(New<Item>("sermon_plain", 1));
        UseTheStand();
        ASSERT_TRUE(PrayWindow()->IsShown());
        ChooseTheSermon();
        const Ref<SceneObject> why = FindShown("Frame/Content/HowToGetMore");
        ASSERT_TRUE(why) << "the reason is shown";
        EXPECT_EQ(why->GetComponent<TextLabel>()->Text(), Localized("ui_parishioners_come_for_happiness"));
        // The sermon is chosen and ready, so the missing parishioners are all that holds the
        // button back.
        EXPECT_FALSE(PrayWindow()->StartButton()->Interactable());
        // The preaching key, refused, says why at the grey button instead of doing nothing.
        PressKey(KeyCode::G);
        RunFor(0.3f);
        EXPECT_TRUE(PrayWindow()->IsShown());
        // Checks where the tooltip stands as well as what it says, so a tooltip left over from the
        // slot or another control does not pass.
        EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(PrayWindow()->StartButton()->GetRectTransform()));
        EXPECT_TRUE(TooltipSays(Localized("ui_not_enough_parishioners")))
            << testing::PrintToString(ShownTooltipTexts());
        EXPECT_TRUE(TooltipSays(Localized("ui_parishioners_come_for_happiness")));
        SetDrawing(Drawing::On);
        Step(2);
        Screenshot("pray-window-too-few-" + LanguageIdOf(language));
        SetDrawing(Drawing::Skipped);
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        // An assert and not an expectation: with the window still open, the next language's round
        // would not start from the same state.
        ASSERT_FALSE(PrayWindow()->IsShown());
    }
}

// The stand's word is its own: the keeper preaches there, and prays at the altar.
TEST_F(ChurchPlayTest, TheStandOffersToPreach) {
    GoToTheChapel();
    WalkUpTo(ViewOf("prayer_stand"));
    const Ref<WGOInteractionHandlerBase> stand =
        As<WGOInteractionHandlerBase>(ViewOf("prayer_stand")->InteractionHandler());
    ASSERT_TRUE(stand);
    const List<InteractionInfo> rows = stand->GetInteractionInfos().list;
    ASSERT_FALSE(rows.IsEmpty());
    // Looks for the word inside the row, because the row's text can hold more than the word
    // itself. The comparison is with the first row, so preaching must be the first thing the stand
    // offers.
    EXPECT_NE(rows.First().text.find(Localized("hint_preach")), std::string::npos) << rows.First().text;
    Screenshot("prayer-stand-hint");
}

// The blessing a sermon leaves stands at the top of the screen with its time; it can be read there and tells what it
// is when the pointer rests on it.
TEST_F(ChurchPlayTest, TheSermonsBlessingIsReadableAndSaysWhatItIs) {
    GoToTheChapel();
    // The perk is given directly, so the display is tested without holding a sermon first.
    MainGame::Instance()->GetGameSave()->perkSystemData->AddPerk("blessed");
    RunFor(0.5f);
    const Ref<SceneObject> shown = FindShown("Buffs/Content/Buff");
    ASSERT_TRUE(shown);
    const Ref<UIBuffElement> blessing = shown->GetComponent<UIBuffElement>();
    ASSERT_TRUE(blessing);
    Screenshot("blessing-in-the-chapel");
    // Both rectangles are in world space, where y grows upwards, so they can be compared directly.
    const Rect picture = FindShown("Buffs/Content/Buff/Icon")->GetComponent<RectTransform>()->WorldRect();
    const Ref<SceneObject> time = FindShown("Buffs/Content/Buff/Time/Text");
    ASSERT_TRUE(time);
    const Rect digits = time->GetComponent<RectTransform>()->WorldRect();
    // The top of the digits may reach at most half a unit into the picture: with the picture's
    // lower edge at 100, a top at 100.5 passes and one at 101 fails.
    EXPECT_LE(digits.YMax(), picture.YMin() + 0.5f) << "the time stands clear of the picture, not across it";
    EXPECT_TRUE(time->GetTransform()->Parent()->GetSceneObject()->GetComponent<Image>()) << "on a plate of its own";
    MoveMouse(CenterOnScreen(blessing->GetRectTransform()));
    // A few steps are needed for the pointer to be noticed over the blessing and for its tooltip
    // to appear.
    Step(3);
    EXPECT_TRUE(TooltipSays(Localized("blessed"))) << "its tooltip names the blessing";
    Screenshot("blessing-tooltip");
}

// Without a sermon ready the stand has the keeper say why: on the day of pride, once its dawn has come, that the
// day's sermon is held; before that dawn and on the other days of the week, that the day of pride is the day for one.
TEST_F(ChurchPlayTest, WithoutASermonReadyTheStandSaysWhetherTodaysIsHeldOrWhenTheNextComes) {
    // The days are counted from the day the test begins on and the time is a fraction of a day, so
    // 0.6 lies past noon. The thought is a localization id.
    struct Case {
        const char* when;
        int daysLater;
        float timeOfDay;
        const char* thought;
    };
    // The cases stand in order of rising daysLater, because the clock is only ever moved forward
    // between them. A case for an earlier day placed after a later one would run on the wrong day.
    const Case cases[] = {
        {"the day of pride's afternoon", 0, 0.6f, "sermon_held_thought"},
        {"the next morning", 1, 0.3f, "sermon_not_ready_thought"},
        {"the next day of pride before its dawn", 5, 0.1f, "sermon_not_ready_thought"},
    };
    GoToTheChapel();
    const Ref<EnvironmentData> clock = EnvironmentEngine::Instance()->Data();
    const int prideDay = clock->Day();
    for (const Case& asked : cases) {
        SCOPED_TRACE(asked.when);
        while (clock->Day() < prideDay + asked.daysLater) clock->AddToDay();
        EnvironmentEngine::Instance()->SetTimeOfDay(asked.timeOfDay);
        // Cleared after the clock has been moved, since a day of pride can make a sermon ready
        // again, and then the stand would open its window instead of speaking.
        Keeper()->SetRes("sermon_ready", 0);
        UseTheStand();
        // The thought takes a moment to appear. If none comes within 2 seconds, the comparison
        // below fails against an empty text.
        RunUntil([] { return !SpokenThought().empty(); }, 2);
        EXPECT_EQ(SpokenThought(), Localized(asked.thought));
        EXPECT_FALSE(PrayWindow()->IsShown());
        // Waits until the keeper is silent again, so that the next case can't read this one's
        // thought as its own.
        RunUntil([] { return SpokenThought().empty(); }, 15);
    }
}

// How high on the screen, in pixels from its foot, the highest corner of the pictures standing under that object
// reaches; the shadows on the ground are left out.
float ScreenTopOf(const Ref<SceneObject>& root) {
    const Vector3 ground = root->GetTransform()->Position();
    // Finds out which way the screen's y runs by projecting a point one unit above the object. The
    // factor then makes a higher place give a larger number: if y grows downwards, heights 200 and
    // 300 become -200 and -300, and the first is rightly the greater. The results are therefore
    // meant for comparing two objects under the same camera.
    const float up =
        CameraSystem::WorldToScreenPoint(ground + Vector3(0, 1, 0)).y > CameraSystem::WorldToScreenPoint(ground).y
            ? 1.0f
            : -1.0f;
    // Lower than any real position on the screen, so the first corner replaces it. It is returned
    // unchanged when no picture under the object counts.
    float top = -1e9f;
    for (const Ref<SpriteRenderer>& renderer : root->GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->sprite || !renderer->GetSceneObject()->IsActiveInHierarchy()) continue;
        if (renderer->pose == SpritePose::Ground) continue;
        const Bounds bounds = renderer->GetBounds();
        // All eight corners are projected, because under a tilted camera depth also moves a point
        // up or down the screen, and the corner highest in the world need not be the highest in
        // the picture.
        for (const float x : {bounds.Min().x, bounds.Max().x})
            for (const float y : {bounds.Min().y, bounds.Max().y})
                for (const float z : {bounds.Min().z, bounds.Max().z})
                    top = std::max(top, up * CameraSystem::WorldToScreenPoint({x, y, z}).y);
    }
    return top;
}

// The box is small, and the keeper who walks up to it from the nave stands in front of it: its top must still show
// above his head, with the hint over both.
TEST_F(ChurchPlayTest, TheDonationBoxShowsOverTheKeeperWhoStandsBeforeIt) {
    GoToTheChapel();
    DonationBox()->SetGameRes("money", 12);
    WgoEvents::AddInteractionEvent(*DonationBox(), MireConsts::DONATION_BOX_SERMON_EVENT_ID);
    const Ref<Wgo> box = ViewOf("donation_box");
    WalkUpTo(box);
    // The comparison of heights means something only if the keeper really stands at the box and,
    // with the smaller z, on the near side of it. Both are asserted before anything is measured.
    ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), box) << "the keeper stands in reach";
    ASSERT_LT(player->GetTransform()->Position().z, box->GetTransform()->Position().z) << "and in front of it";
    Screenshot("donation-box-in-reach");
    const float boxTop = ScreenTopOf(box->GetSceneObject());
    const float keeperTop = ScreenTopOf(player->GetSceneObject());
    // The box has to rise more than 8 pixels above the keeper: with his top at 111 a box at 120
    // passes, with his top at 112 it does not.
    EXPECT_GT(boxTop, keeperTop + 8) << "box " << boxTop << ", keeper " << keeperTop;
}

// By the keys alone: the window opens lit on the sermon's slot, Return opens the pockets lit on the sermon however
// many goods lie before it, Return takes it, and G preaches. The report says what the parishioners took of the
// village's happiness, which the HUD's figure loses.
TEST_F(ChurchPlayTest, TheFirstReturnsChooseTheSermonAndTheReportSaysWhatHappinessItTook) {
    GoToTheChapel();
    Keeper()->SetRes("sermon_ready", 1);
    Keeper()->SetRes("happiness", 3);
    const Ref<Inventory> pockets = Keeper()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    // Three goods that the slot does not take are put in before the sermon, so a focus that simply
    // starts on the first cell would be found out.
    for (const char* ware : {"water", "carrot", "marsh_herb"}) pockets->AddItemToInventory(New<Item>(ware, 1));
    pockets->AddItemToInventory(New<Item>("sermon_plain", 1));
    UseTheStand();
    ASSERT_TRUE(PrayWindow()->IsShown());
    // Gives the item that has a window's focus, for the sermon window and the picker alike.
    const auto lit = [](const Ref<MireWindowBase>& window) {
        return window->GetGamepadNavigationController()->FocusedItem();
    };
    EXPECT_EQ(lit(PrayWindow()), PrayWindow()->PrayInsertionCell()->GetGamepadNavigationItem()) << "lit on the slot";
    const Ref<SceneObject> hint = FindShown("Sermon/Hint");
    ASSERT_TRUE(hint) << "the empty slot says how to choose a sermon";
    const Ref<TextLabel> hintLabel = hint->GetComponent<TextLabel>();
    // The hint must name the key as it is used here; the rest of its wording is left open.
    EXPECT_NE(hintLabel->Text().find("[Enter]"), std::string::npos)
        << "naming the key that works: " << hintLabel->Text();
    EXPECT_LE(hintLabel->PreferredWidth(), RectTransform::Of(hint)->Size().x) << "whole on its line";
    Screenshot("pray-window-empty-slot-names-its-key");

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "the first Return opens the pockets";
    const Ref<GamepadNavigationItem> pick = lit(picker);
    // The focus may be missing or may rest on something that is not a cell, so both are covered
    // before the displayed item is read.
    const Ref<UIItemCell> pickedCell = pick ? pick->GetComponent<UIItemCell>() : nullptr;
    ASSERT_TRUE(pickedCell);
    ASSERT_TRUE(pickedCell->DisplayingItem());
    EXPECT_EQ(pickedCell->DisplayingItem()->id, "sermon_plain") << "lit on the one good it takes";
    Screenshot("pray-picker-lit-on-the-sermon");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(PrayWindow()->Data()->SermonDef) << "the second Return takes it";
    StepAndDraw();
    const Ref<RectTransform> tooltip = UITooltip::Instance()->GetRectTransform();
    ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy()) << "the lit sermon shows its tooltip";
    // The tooltip opens by itself on the lit slot, so a player who uses only keys could not move
    // it away. It must not overlap the button at all.
    EXPECT_FALSE(tooltip->WorldRect().Overlaps(PrayWindow()->StartButton()->GetRectTransform()->WorldRect()))
        << "and it leaves the Preach button in sight";
    Screenshot("pray-window-chosen-by-keys");

    PressKey(KeyCode::G);
    RunFor(0.2f);
    EXPECT_FALSE(PrayWindow()->IsShown());
    // All 3 happiness are spent, one for each parishioner who came.
    EXPECT_EQ(Keeper()->GetResInt("happiness"), 0) << "three parishioners came";
    RunUntil([] { return Report()->IsShown(); }, 10);
    RunFor(0.3f);
    const Ref<SceneObject> spent = FindShown("Top/HappinessSpent");
    ASSERT_TRUE(spent) << "the report says where the happiness went";
    // The expected line is built from the same localized pattern, with the happiness icon followed
    // directly by the number 3.
    EXPECT_EQ(spent->GetComponent<TextLabel>()->Text(),
              MireLocBase::L("ui_pray_happiness_spent", Format("{0}3", UIExtensions::FontIcon("happiness"))));
    const Ref<MireButtonTipsStr> foot = Report()->ButtonTips();
    ASSERT_TRUE(foot && foot->GetSceneObject()->IsActiveInHierarchy()) << "the report has a foot at the keyboard";
    // The key and the word are searched for together, so a foot that names Enter for some other
    // action does not pass.
    EXPECT_NE(foot->GetComponent<TextLabel>()->Text().find("[Enter] " + MireLocBase::L("btn_ok")), std::string::npos)
        << foot->GetComponent<TextLabel>()->Text();
    Screenshot("pray-report-happiness-spent");
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(Report()->IsShown());
}

// A day of pride that passes without its sermon takes it along: the stand has none ready the next morning, and the
// next day of pride brings one again.
TEST_F(ChurchPlayTest, ASermonNotPreachedOnItsDayOfPrideIsGoneTheNextMorning) {
    GoToTheChapel();
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("sermon_plain", 1));
    // The rest of the test counts its days from here, so a start on any other day would make the
    // later checks meaningless.
    ASSERT_EQ(Keeper()->GetResInt("sermon_ready"), 1) << "a new game begins on the day of pride";
    const Ref<EnvironmentData> clock = EnvironmentEngine::Instance()->Data();
    const int prideDay = clock->Day();
    // Set just before the day's end and then left to run, so that the change of day is played
    // through as in the game. The wait stops as soon as the day number rises, after at most 60
    // seconds.
    EnvironmentEngine::Instance()->SetTimeOfDay(0.99f);
    RunUntil([&] { return clock->Day() > prideDay; }, 60);
    // Moves on to the morning, and the second that follows gives the game time to bring
    // sermon_ready up to date.
    EnvironmentEngine::Instance()->SetTimeOfDay(0.3f);
    RunFor(1);
    EXPECT_EQ(Keeper()->GetResInt("sermon_ready"), 0) << "gone with its day";
    UseTheStand();
    EXPECT_FALSE(PrayWindow()->IsShown()) << "no sermon the morning after";
    RunUntil([] { return !SpokenThought().empty(); }, 2);
    EXPECT_EQ(SpokenThought(), Localized("sermon_not_ready_thought"));
    // Lets the thought fade before the next visit to the stand.
    RunUntil([] { return SpokenThought().empty(); }, 15);

    while (clock->Day() < prideDay + EnvironmentData::DAYS_IN_WEEK) clock->AddToDay();
    // After a full week it is the day of pride again, and the time is past its dawn, when a sermon
    // becomes ready.
    EnvironmentEngine::Instance()->SetTimeOfDay(0.3f);
    RunFor(1);
    EXPECT_EQ(Keeper()->GetResInt("sermon_ready"), 1) << "the next day of pride has its own";
    UseTheStand();
    EXPECT_TRUE(PrayWindow()->IsShown());
}

TEST_F(ChurchPlayTest, AFailedSermonsReportShowsNoRewardsAndClosingItGivesNone) {
    GoToTheChapel();
    Keeper()->SetRes("happiness", 2);
    // The window's data is built directly, with no window opened, so that the test can choose the
    // chance with which the sermon is started.
    const Ref<UIPrayWindowData> sermon = New<UIPrayWindowData>(Keeper(), Stand(), 0, 4, 2, "donation_box");
    sermon->CreateCraftElementForChosenSermon(GameBalance::GetSermonDef("sermon_plain"));
    // The second argument is the chance. With 0 the failure is certain and needs no luck.
    sermon->StartCraft(sermon->ResultVisitors, 0);
    ASSERT_FALSE(Keeper()->currentSermon->success) << "a chance of 0 fails";
    RunUntil([] { return Report()->IsShown(); }, 10);
    RunFor(0.3f);
    EXPECT_FALSE(Report()->RewardBlock()->IsActiveSelf());
    EXPECT_TRUE(Report()->Data()->RewardItems.IsEmpty());
    // The money's line is shown even though the reward block is hidden: a failed sermon loses its
    // items and blessing, not its gifts of money.
    EXPECT_TRUE(UIPrayReportWindow::LineOf(Report()->MoneyLabel())->IsActiveSelf()) << "the parishioners still gave";
    Screenshot("pray-report-fail");
    PressKey(KeyCode::Escape);
    Report()->Close();
    RunFor(0.3f);
    // Berries and the blessing are what a successful plain sermon gives, so their absence after
    // closing shows that nothing was handed out.
    EXPECT_EQ(DropsOf("berries"), 0);
    EXPECT_FALSE(MainGame::Instance()->GetGameSave()->perkSystemData->HasPerk("blessed"));
}

TEST_F(ChurchPlayTest, ClosingTheWindowWithoutStartingTakesTheSermonOffTheStand) {
    GoToTheChapel();
    Keeper()->SetRes("sermon_ready", 1);
    Keeper()->SetRes("happiness", 3);
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("sermon_plain", 1));
    UseTheStand();
    ASSERT_TRUE(PrayWindow()->IsShown());
    ChooseTheSermon();
    // Three parishioners give a chance of 75, where six give 100.
    EXPECT_EQ(PrayWindow()->Chance(), 75);
    // Confirms that the sermon is on the stand before the window closes. Otherwise the check for
    // an empty stand would pass without proving anything.
    ASSERT_TRUE(Stand()->GetCraftComponent()->CurrentCraftElement());
    PrayWindow()->Close();
    RunFor(0.2f);
    EXPECT_FALSE(Stand()->GetCraftComponent()->CurrentCraftElement());
    // Happiness is spent when the sermon starts and not when it is chosen, so all 3 are still
    // there.
    EXPECT_EQ(Keeper()->GetResInt("happiness"), 3);
}

TEST_F(ChurchPlayTest, ThePadStartsTheSermonWithItsKeyOnceOneIsChosen) {
    GoToTheChapel();
    Keeper()->SetRes("sermon_ready", 1);
    Keeper()->SetRes("happiness", 2);
    UseTheStand();
    ASSERT_TRUE(PrayWindow()->IsShown());
    ConnectPad();
    RunFor(0.2f);
    // The start button is pressed before a sermon is chosen, and the window has to stay as it is.
    PressButton(PadButton::West);
    RunFor(0.2f);
    EXPECT_TRUE(PrayWindow()->IsShown()) << "no sermon chosen, nothing to start";

    // The sermon is set through the window's data, so none has to be in the pockets. The window
    // does not learn of it by this call alone, which is why Redraw follows.
    PrayWindow()->Data()->CreateCraftElementForChosenSermon(GameBalance::GetSermonDef("sermon_plain"));
    PrayWindow()->Redraw();
    RunFor(0.2f);
    SetDrawing(Drawing::On);
    Screenshot("pray-window-pad");
    SetDrawing(Drawing::Skipped);
    PressButton(PadButton::West);
    RunFor(0.2f);
    EXPECT_FALSE(PrayWindow()->IsShown());
    // Both happiness are spent, which shows that the sermon was held and the window did not merely
    // close.
    EXPECT_EQ(Keeper()->GetResInt("happiness"), 0);
    RunUntil([] { return Report()->IsShown(); }, 10);
    PressButton(PadButton::South);
    RunFor(0.3f);
    EXPECT_FALSE(Report()->IsShown()) << "Select closes the report";
    DisconnectPad();
}

// The choir's place beside the altar, and the organ on its other side.
TEST_F(ChurchPlayTest, AZombieOnTheChoirsOrTheOrgansPlaceIsShownThereUntilTakenBack) {
    GoToTheChapel();
    // On the second place the keeper still carries the zombie he took back from the first, so the
    // helper empties his hands before it checks what an empty place says.
    for (const char* placeId : {"zmb_choir_place", "zmb_organ_place"}) {
        SCOPED_TRACE(placeId);
        PlaceAZombieAndTakeItBack(placeId);
    }
}

// Goes through a place's whole round: empty, refused with empty hands, filled, playing and emptied
// again. It needs the player to be in the chapel and leaves the zombie in his hands.
void ChurchPlayTest::PlaceAZombieAndTakeItBack(std::string_view placeId) {
    const Ref<Wgo> place = ViewOf(placeId);
    ASSERT_TRUE(place);
    // Inactive objects are searched too, because an empty place keeps its figure switched off.
    const Ref<ChurchZombieActivity> choir = place->GetComponentInChildren<ChurchZombieActivity>(Inactive::Include);
    ASSERT_TRUE(choir);
    ASSERT_EQ(choir->AnimComponents().Count(), 1);
    const Ref<AnimationComponent> figure = choir->AnimComponents()[0];
    EXPECT_FALSE(figure->GetSceneObject()->IsActiveSelf()) << "an empty place shows no figure";

    // With empty hands an empty place asks for a zombie, as the yard's posts do, rather than offering to put to work
    // one that he does not carry; the key brings his thought that he carries none.
    if (Keeper()->HasOverheadItem()) Keeper()->RemoveOverheadItem();
    WalkUpTo(place);
    // Exactly one row with text is allowed. Only its ending is compared, so something may stand
    // before the words.
    EXPECT_THAT(HintsOf(place), testing::ElementsAre(testing::EndsWith(Localized("hint_bring_a_zombie"))));
    EXPECT_THAT(HintOver(place), testing::Not(testing::HasSubstr(Localized("hint_put_zombie"))));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_EQ(Thought(), Localized("zombie_supplier_station_no_overhead"));

    Keeper()->AddOverheadItem(New<Item>("body_zombie", 1));
    // Walks up again although the keeper has hardly moved, so that the place is in reach and
    // answers to what he now carries.
    WalkUpTo(place);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_FALSE(Keeper()->HasOverheadItem());
    EXPECT_TRUE(figure->GetSceneObject()->IsActiveSelf());
    EXPECT_THAT(HintsOf(place), testing::ElementsAre(testing::EndsWith(Localized("hint_take"))))
        << "a taken place only gives its zombie back";
    EXPECT_THAT(HintOver(place), testing::EndsWith(Localized("hint_take") + ": " + Localized("body_zombie")))
        << "the hint names the zombie it gives back, not the place";
    // The activity is started directly, so that the screenshot shows the zombie at work without
    // waiting for a sermon to set it going.
    choir->StartAction();
    // The keeper is moved away from the place for the picture, which is why he has to walk up to
    // it again afterwards.
    PlacePlayer("RuinedTemple", {-79.4f, 0, -77.6f}, "indoor");
    RunFor(0.5f);
    Screenshot(std::string(placeId) + "-playing");

    WalkUpTo(place);
    // Taking back is on a key of its own: E put the zombie there, F returns it.
    PressKey(KeyCode::F);
    RunFor(0.3f);
    EXPECT_TRUE(Keeper()->HasOverheadItem()) << "the zombie is carried again";
    EXPECT_FALSE(figure->GetSceneObject()->IsActiveSelf());
}

// A delivery's corpse goes onto the morgue's pallet when a script lays it there.
TEST_F(ChurchPlayTest, ADeliveredCorpseIsLaidOnTheMorguesPallet) {
    // The pallet is read through its data and not its view, so the player does not have to be in
    // the morgue.
    const Ref<WgoData> pallet = MainGame::GetWorldData()->GetWgoData("morgue_pallet");
    ASSERT_TRUE(pallet);
    // The script is written here as YAML and read into a graph. When it starts, one node generates
    // a body from the villager item, and its body port feeds the item that the pallet node tries
    // to add.
    GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml(
        "flows: [[OnStart, Flow_TryToAddCorpseToPallet: {item: {from: {Flow_GenerateBody: {itemId: villager}}, "
        "port: body}}]]",
        "delivery.yaml")));
    RunFor(0.1f);
    // Exactly one item is expected, so the pallet must have been empty before the script ran.
    EXPECT_EQ(pallet->GetInventory()->Data()->InventoryCount(), 1);
}

}  // namespace
}  // namespace hollowmere
