#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/localization/MireLoc.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "game/progression/QuestSystemData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoPartData.h"
#include "support/game/DrawnOver.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// What the yard draws over what the keeper needs to see: the hints over his head, the zombie in his arms or on the
// grass, the walkers in the treadwheel.
class DrawnOverPlayTest : public ZombieYardPlayTest {
protected:
    void SetUp() override {
        ZombieYardPlayTest::SetUp();
        SetDrawing(Drawing::On);
    }

    Coverage Covering(const List<Ref<Renderer>>& thing, const List<Ref<Renderer>>& other,
                      std::optional<Rect> within = std::nullopt, int leastChange = 0) {
        return CoverageOf(
            thing, other,
            [this] {
                StepAndDraw();
                return Graphics::CaptureScreen();
            },
            within, leastChange);
    }

    // Up the cellar's ladder and back down, where the keeper and his wisp arrive anew each time.
    void UpTheCellarLadderAndBack() {
        PlacePlayer("Prison", {108.4f, 0, 5.0f}, "dungeons");
        RunFor(1);
        HoldKey(KeyCode::W);
        RunFor(0.5f);
        ReleaseKey(KeyCode::W);
        constexpr float THROUGH_THE_HATCH = 5;
        PressInteraction();
        RunFor(THROUGH_THE_HATCH);
        ASSERT_NE(MainGame::GetPlayerData()->currentGameSceneId, "Prison") << "up the ladder";
        PressInteraction();
        RunFor(THROUGH_THE_HATCH);
        ASSERT_EQ(MainGame::GetPlayerData()->currentGameSceneId, "Prison") << "back down";
    }

    // Puts the keeper that far from the object and holds the key towards it for a moment. He must be put where a
    // player can stand: set down inside something, he would be shoved out of it before his first step.
    void WalkUpTo(std::string_view id, Vector3 from, KeyCode towards) {
        constexpr float SHOVED = 0.02f;
        const Vector3 start = Record(id)->Position() + from;
        player->SetPosition(start, true, true);
        RunFor(1);
        const Vector3 standing = MainGame::GetPlayerData()->Position();
        ASSERT_LT(Vector3::Distance({standing.x, start.y, standing.z}, start), SHOVED)
            << "put down inside something at " << start.ToString() << ", shoved to " << standing.ToString();
        HoldKey(towards);
        RunFor(0.6f);
        ReleaseKey(towards);
        RunFor(0.5f);
    }

    static Ref<DropViewAtomMesh> CarriedLook() {
        const Ref<PlayerView> view = MainGame::GetPlayerController()->View();
        for (const Ref<DropViewAtomMesh>& load : view->GetComponentsInChildren<DropViewAtomMesh>())
            if (load->isOverhead && load->MeshElement()) return load;
        return nullptr;
    }

    static std::string PictureOf(const Ref<DropViewAtomMesh>& look) {
        const Ref<DropViewAtomMeshElement> element = look ? look->MeshElement() : nullptr;
        const Ref<SpriteRenderer> sprite = element ? element->GetComponent<SpriteRenderer>() : nullptr;
        return sprite && sprite->sprite ? sprite->sprite->Name() : std::string();
    }

    static Rect OnScreen(const Bounds& bounds) {
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        return Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                {std::max(low.x, high.x), std::max(low.y, high.y)});
    }

    // Where a sprite shows on the screen, without its clear margins.
    static Rect DrawnPartOf(const Ref<SpriteRenderer>& picture) {
        const Rect whole = OnScreen(picture->GetBounds());
        const Rect share = picture->sprite->VisibleShare();
        return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
                share.height * whole.height};
    }

    static std::optional<Rect> HintRectOver(const SGuid& thing) {
        Ref<UIObjectBubble> bubble;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(thing, bubble)) return {};
        const Ref<UIInteractionHintWidget> hint = bubble->GetComponentInChildren<UIInteractionHintWidget>();
        if (!hint || !hint->GetSceneObject()->IsActiveInHierarchy()) return {};
        return RectTransform::Of(hint->GetSceneObject())->WorldRect();
    }

    static Ref<TextLabel> HintLabelOver(const SGuid& thing) {
        Ref<UIObjectBubble> bubble;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(thing, bubble)) return nullptr;
        const Ref<UIInteractionHintWidget> hint = bubble->GetComponentInChildren<UIInteractionHintWidget>();
        if (!hint || !hint->GetSceneObject()->IsActiveInHierarchy()) return nullptr;
        return hint->GetTransform()->Find("Row1/Label")->GetComponent<TextLabel>();
    }

    static std::string HintTextOver(const SGuid& thing) {
        const Ref<TextLabel> label = HintLabelOver(thing);
        return label ? label->Text() : std::string();
    }

    static Ref<DropView> DropViewOf(const Ref<Item>& item) {
        Ref<DropView> drop;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->TryGetDropView(item, drop)) return drop;
        return nullptr;
    }

    // The keeper as he is drawn standing, without his shadow on the ground.
    static Rect KeepersPicture() {
        std::optional<Rect> drawn;
        const Ref<PlayerView> view = MainGame::GetPlayerController()->View();
        for (const Ref<SpriteRenderer>& part : view->GetComponentsInChildren<SpriteRenderer>()) {
            if (!part->IsActiveAndEnabled() || !part->sprite || part->pose == SpritePose::Ground) continue;
            drawn = drawn ? drawn->Union(DrawnPartOf(part)) : DrawnPartOf(part);
        }
        return drawn.value_or(Rect());
    }

    static void ExpectClearOfTheKeeper(const Ref<UIObjectBubble>& bubble) {
        const Rect keeper = KeepersPicture();
        for (const Ref<RectTransform>& part : bubble->GetComponentsInChildren<RectTransform>()) {
            if (!part->GetSceneObject()->IsActiveInHierarchy() || part->WorldRect().width <= 0) continue;
            EXPECT_FALSE(part->WorldRect().Overlaps(keeper))
                << part->GetSceneObject()->Path() << " at " << part->WorldRect().ToString() << ", the keeper at "
                << keeper.ToString();
        }
    }

    static std::string OwnFigureOf(const Ref<ZombieWgoData>& zombie) {
        return Format("i_zombie_lying_{0}", zombie->GetGameResInt("zombie_head_id"));
    }
};

// A figure's rows run from its hat to its boots: a lone pixel that its light touches far below, on a flower, does
// not stretch it down to there, which would let the top of it reach down past its chest.
TEST(DrawnOverRows, AFiguresRowsRunOverTheRowsOfItsPicture) {
    std::vector<int> changedInRow(40, 0);
    for (int row = 10; row <= 30; ++row) changedInRow[static_cast<size_t>(row)] = 8;
    changedInRow[2] = 1;   // a flower lit below his boots
    changedInRow[36] = 2;  // a leaf over his hat
    const RowsShown rows = RowsOfAFigure(changedInRow);
    EXPECT_EQ(rows.lowest, 10);
    EXPECT_EQ(rows.highest, 30);
    EXPECT_EQ(RowsOfAFigure(std::vector<int>(5, 1)).highest, -1) << "nothing but strays";
}

// The belt desk stands a step before the treadwheel and the folio's lectern against a garden bed: a bare "[E] Build"
// over the keeper's head there was read as the wheel's.
TEST_F(DrawnOverPlayTest, TheHintOverTheKeepersHeadNamesTheThingItIsFor) {
    struct Spot {
        const char* id;
        Vector3 from;
        KeyCode towards;
        const char* action;
    };
    for (const Spot& spot : {Spot{"conveyor_build_desk", {0, 0, 1.2f}, KeyCode::S, "hint_build"},
                             Spot{"alchemy_folio", {0, 0, 1.2f}, KeyCode::S, ""}}) {
        SCOPED_TRACE(spot.id);
        WalkUpTo(spot.id, spot.from, spot.towards);
        const Ref<Wgo> view = ViewOf(spot.id);
        ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        const std::string hint = HintOver(view);
        EXPECT_THAT(hint, testing::EndsWith(": " + Localized(spot.id)));
        if (*spot.action) EXPECT_THAT(hint, testing::HasSubstr(Localized(spot.action)));
        Screenshot(Format("hint_names_{0}", spot.id));
    }
}

// While a finished errand waits for him, the pedlar's hint is his talk bubble and the key alone, with no words of its
// own: the name follows the key, not a colon that stands for nothing ("[E] : Pedlar"), in English and in German.
TEST_F(DrawnOverPlayTest, AHintOfTheKeyAloneNamesItsObjectAfterTheKey) {
    MainGame::Instance()->GetGameSave()->questSystemData->StartQuest("mend_the_cart");
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("plank", 4));
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        SCOPED_TRACE(LanguageIdOf(language));
        PlayIn(language);
        WalkUpTo("pedlar", {0, 0, -1.5f}, KeyCode::W);
        const Ref<Wgo> view = ViewOf("pedlar");
        ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        ASSERT_TRUE(MainGame::Instance()->GetGameSave()->questSystemData->WgoHasReadyToFinishQuest("pedlar"));
        const std::string hint = HintOver(view);
        EXPECT_THAT(hint, testing::EndsWith(Localized("pedlar")));
        EXPECT_THAT(hint, testing::Not(testing::HasSubstr(":")));
        Screenshot("hint_of_the_pedlar_with_the_planks_" + LanguageIdOf(language));
    }
}

// At a post that holds its zombie, the key takes the zombie, not the post: "Pick up: Treadwheel" read as lifting the
// wheel. The hint names the zombie by its name, in English and in German.
TEST_F(DrawnOverPlayTest, AHintThatTakesAZombieOffItsPostNamesTheZombie) {
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        // The garden's post keeps its gardener, and the caretakers' post gives its zombie back only while he is out.
        for (const char* postId : {"conveyor_power_source", "porter_station_carrier", "clay_zombie_crafter"}) {
            SCOPED_TRACE(Format("{0} in {1}", postId, LanguageIdOf(language)));
            const std::string name = MireLoc::L(CarryNewZombie()->Name());
            ASSERT_TRUE(StandAt(postId));
            PressInteraction();
            ASSERT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the post took the zombie";
            ASSERT_TRUE(StandAt(postId));
            RunFor(0.3f);
            const std::string hint = HintOver(ViewOf(postId));
            EXPECT_THAT(hint, testing::HasSubstr(Localized("hint_take")));
            EXPECT_THAT(hint, testing::EndsWith(": " + name));
            EXPECT_THAT(hint, testing::Not(testing::HasSubstr(Localized(postId))));
            if (language == PlayLanguage::German) Screenshot(Format("hint_names_the_zombie_at_{0}", postId));
            PressInteraction();
            ASSERT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "the key took the zombie back";
            MainGame::GetPlayerData()->RemoveOverheadItem();
        }
    }
}

// With a zombie on his shoulders the hint of what he stands at goes up over the body, not across it, and no wider than
// a sensible share of the screen.
TEST_F(DrawnOverPlayTest, TheHintOverTheKeeperHangsAboveTheZombieHeCarries) {
    for (const char* id : {"conveyor_power_source", "conveyor_build_desk"}) {
        SCOPED_TRACE(id);
        CarryNewZombie();
        const bool fromTheSouth = std::string_view(id) == "conveyor_power_source";
        WalkUpTo(id, {0, 0, fromTheSouth ? -1.5f : 1.2f}, fromTheSouth ? KeyCode::W : KeyCode::S);
        const Ref<Wgo> view = ViewOf(id);
        ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        const Ref<DropViewAtomMesh> carried = CarriedLook();
        ASSERT_TRUE(carried);
        Screenshot(Format("hint_over_the_carried_zombie_at_{0}", id));
        const std::optional<Rect> hint = HintRectOver(view->Data()->UniqueId());
        ASSERT_TRUE(hint);
        const Bounds body = carried->MeshElement()->GetComponent<SpriteRenderer>()->GetBounds();
        EXPECT_FALSE(hint->Overlaps(OnScreen(body)))
            << "the hint at " << hint->ToString() << ", the body at " << OnScreen(body).ToString();
        // A hint that names its station after a long action breaks into lines rather than spanning the yard.
        constexpr float WIDEST_SHARE_OF_THE_SCREEN = 0.28f;
        EXPECT_LE(hint->width, static_cast<float>(Screen::Width()) * WIDEST_SHARE_OF_THE_SCREEN) << HintOver(view);
        // Broken or not, the box fits its longest line rather than the width a line may reach.
        const Ref<TextLabel> label = HintLabelOver(view->Data()->UniqueId());
        ASSERT_TRUE(label);
        constexpr float SLACK = 2;
        EXPECT_LE(RectTransform::Of(label->GetSceneObject())->GetRect().width, label->RenderedSize().x + SLACK)
            << HintOver(view);
        MainGame::GetPlayerData()->RemoveOverheadItem();
    }
}

// A body lying before the keeper, as he stands behind it, hangs its hint over him clear of his hat, and the hint says
// what the key does to it.
TEST_F(DrawnOverPlayTest, TheHintOfABodyBeforeTheKeeperStandsClearOfHisHat) {
    for (const char* itemId : {"body_corpse"}) {
        SCOPED_TRACE(itemId);
        player->SetPosition({-4, 0, -3}, true, true);
        RunFor(0.3f);
        List<Ref<Item>> dropped;
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        MainGame::Instance()->dropSystem->DropItem(New<Item>(itemId, 1), keeper->currentGameSceneId,
                                                   keeper->Position() + Vector3(0, 0, -1.5f), dropped);
        RunFor(1.5f);
        const Ref<DropView> drop = DropViewOf(dropped[0]);
        ASSERT_TRUE(drop);
        player->SetPosition(drop->Data()->Position() + Vector3{0, 0, 0.55f}, true, true);
        keeper->SetDirection({0, -1});
        RunUntil([&] { return player->GetPlayerInteractionComponent()->BigDropUnderInteraction() == drop; }, 2);
        RunFor(0.5f);
        Screenshot(Format("drop_hint_over_the_keeper_{0}", itemId));
        const std::optional<Rect> hint = HintRectOver(drop->Data()->UniqueId());
        ASSERT_TRUE(hint) << "the drop hangs up its hint";
        EXPECT_THAT(HintTextOver(drop->Data()->UniqueId()), testing::HasSubstr(Localized("hint_take")));
        std::optional<Rect> keeperDrawn;
        for (const Ref<Renderer>& part : FiguresOf(player->View())) {
            const Ref<SpriteRenderer> picture = As<SpriteRenderer>(part);
            if (!picture) continue;
            const Rect drawn = DrawnPartOf(picture);
            keeperDrawn = keeperDrawn ? keeperDrawn->Union(drawn) : drawn;
        }
        ASSERT_TRUE(keeperDrawn);
        EXPECT_FALSE(hint->Overlaps(*keeperDrawn))
            << "the hint at " << hint->ToString() << ", the keeper at " << keeperDrawn->ToString();
        MainGame::Instance()->dropSystem->RemoveDrop(drop->Data(), keeper->currentGameSceneId);
        RunFor(0.3f);
    }
}

// A zombie on the keeper's shoulders, and the same zombie put down on the grass with E, is its own figure in its own
// skin, not a body sewn into a sheet.
TEST_F(DrawnOverPlayTest, ACarriedOrDroppedZombieIsDrawnAsItsOwnFigure) {
    player->SetPosition({1, 0, -4.5f}, true, true);  // the open grass north of the garden beds
    RunFor(1);
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    RunFor(0.3f);
    EXPECT_EQ(PictureOf(CarriedLook()), OwnFigureOf(zombie));
    Screenshot("zombie_carried");

    const Ref<Item> body = MainGame::GetPlayerData()->OverheadItem();
    PressInteraction();
    ASSERT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    const Ref<DropView> dropped = DropViewOf(body);
    ASSERT_TRUE(dropped);
    const Ref<DropViewAtomMesh> lying = dropped->GetComponentInChildren<DropViewAtomMesh>();
    EXPECT_EQ(PictureOf(lying), OwnFigureOf(zombie));
    RunFor(0.5f);
    EXPECT_THAT(HintTextOver(dropped->Data()->UniqueId()), testing::EndsWith(": " + MireLoc::L(zombie->Name())))
        << "the hint over it names it too";
    const std::optional<Rect> hint = HintRectOver(dropped->Data()->UniqueId());
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->Overlaps(KeepersPicture()))
        << "the hint at " << hint->ToString() << ", the keeper beside the body at " << KeepersPicture().ToString();
    Screenshot("zombie_dropped");
}

// By a tree, the keeper turns from it to a zombie lying beside him: the tree's hint goes as the zombie's comes, and
// the zombie's stands over his head.
TEST_F(DrawnOverPlayTest, TurnedFromATreeToAZombieBesideItTheHintStandsOverTheKeeper) {
    CarryNewZombie();
    const Ref<Item> body = MainGame::GetPlayerData()->OverheadItem();
    WalkUpTo("tree", {1.2f, 0, 0.3f}, KeyCode::S);
    PressInteraction();
    ASSERT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    const Ref<DropView> dropped = DropViewOf(body);
    ASSERT_TRUE(dropped);
    const Ref<PlayerInteractionComponent> interaction = player->GetPlayerInteractionComponent();
    HoldKey(KeyCode::A);
    RunUntil([&] { return interaction->WgoUnderInteraction() == ViewOf("tree"); }, 3);
    ReleaseKey(KeyCode::A);
    RunFor(0.3f);
    HoldKey(KeyCode::S);
    RunUntil([&] { return interaction->BigDropUnderInteraction() == dropped; }, 3);
    ReleaseKey(KeyCode::S);
    RunFor(0.5f);
    const std::optional<Rect> hint = HintRectOver(dropped->Data()->UniqueId());
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->Overlaps(KeepersPicture()))
        << "the hint at " << hint->ToString() << ", the keeper at " << KeepersPicture().ToString();
    Screenshot("zombie_beside_a_tree_turned_to");
}

// Put down by a tree from any side, the zombie lies where no crown hides it once the keeper has walked off.
TEST_F(DrawnOverPlayTest, AZombiePutDownByATreeLiesClearOfItsCrown) {
    constexpr float MOST_HIDDEN = 0.25f;
    struct Side {
        const char* name;
        Vector3 from;
        KeyCode towards;
    };
    const Side sides[] = {{"north", {0, 0, 1.5f}, KeyCode::S},
                          {"south", {0.3f, 0, -1.2f}, KeyCode::W},
                          {"west", {-1.2f, 0, 0.3f}, KeyCode::D},
                          {"east", {1.2f, 0, 0.15f}, KeyCode::A}};  // clear of the lamp post
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        CarryNewZombie();
        WalkUpTo("tree", side.from, side.towards);
        const Ref<Item> body = MainGame::GetPlayerData()->OverheadItem();
        PressInteraction();
        const Ref<DropView> dropped = DropViewOf(body);
        ASSERT_TRUE(dropped);
        const Ref<Wgo> tree = ViewOf("tree");
        player->SetPosition(tree->Data()->Position() + Vector3(0, 0, -3), true, true);
        RunFor(1);
        const Coverage hidden = Covering(FiguresOf(dropped), FiguresOf(tree));
        Screenshot(Format("zombie_put_down_by_a_tree_from_the_{0}", side.name));
        EXPECT_GT(hidden.own, 0);
        EXPECT_LE(hidden.Share(), MOST_HIDDEN) << hidden.covered << " of its " << hidden.own << " pixels under leaves";
    }
}

// The two zombies that walk the treadwheel are seen inside it: the spokes and the hub turn behind them, and only the
// lower rim and the stand pass before their legs.
TEST_F(DrawnOverPlayTest, TheTreadwheelsWalkersAreSeenInsideIt) {
    constexpr float MOST_HIDDEN = 0.35f;
    constexpr float LEAST_HIDDEN = 0.05f;  // 0.18 as drawn
    const Ref<WgoData> wheel = Record("conveyor_power_source");
    for (int walker = 0; walker < 2; ++walker) {
        CarryNewZombie();
        WalkUpTo("conveyor_power_source", {0, 0, -1.5f}, KeyCode::W);
        PressInteraction();
    }
    player->SetPosition(wheel->Position() + Vector3(1.5f, 0, -1.5f), true, true);
    RunFor(2);
    List<Ref<Renderer>> walkers;
    for (int dock = 0; dock < 2; ++dock) {
        const SGuid walker = wheel->MainWgoPartData()->GetDockPointByIndex(dock)->OccupiedBy();
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(walker)) walkers.AddRange(FiguresOf(view));
    }
    ASSERT_EQ(walkers.Count() > 0, true) << "the walkers are drawn";
    const Coverage hidden = Covering(walkers, FiguresOf(ViewOf("conveyor_power_source")));
    Screenshot("treadwheel_walkers");
    EXPECT_GT(hidden.own, 0);
    EXPECT_LE(hidden.Share(), MOST_HIDDEN) << hidden.covered << " of the walkers' " << hidden.own << " pixels";
    EXPECT_GE(hidden.Share(), LEAST_HIDDEN) << "the lower rim passes before their feet, " << hidden.covered << " of "
                                            << hidden.own << " pixels: they stand inside the wheel, not before it";
}

// Walking down at the hut from behind, the keeper stops where his head still shows over its roof instead of going
// on until the roof hides him whole.
TEST_F(DrawnOverPlayTest, TheKeeperBehindTheHutStopsWhereHisHeadShowsOverItsRoof) {
    constexpr float MOST_HIDDEN = 0.8f;
    const Ref<SpriteRenderer> hut = Scenes::FindComponents<SpriteRenderer>().Find(
        [](const Ref<SpriteRenderer>& picture) { return picture->sprite && picture->sprite->Name() == "hut"; });
    ASSERT_TRUE(hut);
    const Vector3 front = hut->GetTransform()->Position();
    for (const float across : {-1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(Format("{0} m across", across));
        player->SetPosition(front + Vector3(across, 0, 5), true, true);
        RunFor(1);
        HoldKey(KeyCode::S);
        RunFor(2);
        ReleaseKey(KeyCode::S);
        RunFor(0.5f);
        ASSERT_GT(player->GetTransform()->Position().z, front.z) << "he stands behind it";
        const Coverage hidden = Covering(FiguresOf(player->View()), {hut});
        Screenshot(Format("keeper_behind_the_hut_{0}", Math::RoundToInt(across * 10)));
        EXPECT_GT(hidden.own, 0);
        EXPECT_LE(hidden.Share(), MOST_HIDDEN) << hidden.covered << " of his " << hidden.own << " pixels behind it";
    }
}

// Come from behind, the keeper stops clear of the tool rack and the sawmill's log rack: he is hidden by their boards
// or seen over their uprights, not seen standing in them between their legs and through their frames.
TEST_F(DrawnOverPlayTest, TheKeeperBehindARackIsNotSeenInsideIt) {
    struct Rack {
        const char* id;
        float behind;  // how far north of it he starts
        float below;   // the share of its picture, from its foot, under its top rail or the tops of its uprights
        int mostSeen;  // of his pixels, those seen within that share of its picture
    };
    constexpr Rack RACKS[] = {
        // The brim of his hat where the top rail dips between its posts; 250 before.
        {"tool_rack", 1.2f, 0.75f, 160},
        // His boots at the tops of its uprights; 300 to 420 when he stood between them behind its bar.
        {"sawmill_wood_container", 1.5f, 0.9f, 160},
    };
    for (const Rack& kind : RACKS) {
        const Ref<Wgo> rack = GoUpTo(kind.id);
        ASSERT_TRUE(rack) << kind.id;
        const List<Ref<Renderer>> boards = FiguresOf(rack);
        for (const float across : {-0.25f, 0.0f, 0.25f}) {
            SCOPED_TRACE(Format("{0}, {1} m across", kind.id, across));
            WalkUpTo(kind.id, {across, 0, kind.behind}, KeyCode::S);
            ASSERT_GT(player->GetTransform()->Position().z, rack->Data()->Position().z) << "he stands behind it";
            Rect frame = DrawnPartOf(rack->GetComponentsInChildren<SpriteRenderer>().First());
            frame.height *= kind.below;
            const Coverage hidden = Covering(FiguresOf(player->View()), boards, frame);
            Screenshot(Format("keeper_behind_the_{0}_{1}", kind.id, Math::RoundToInt(across * 100)));
            EXPECT_LE(hidden.own - hidden.covered, kind.mostSeen) << "of his pixels seen within the rack's picture";
        }
    }
}

// Come down to the belt's pallet from behind by the keys with a log to stack on it, the keeper stands north of it;
// what hangs over the pallet stays clear of him, so a player sees the keeper he walks and not the pallet's bubble
// over his legs.
TEST_F(DrawnOverPlayTest, ThePalletsBubbleStaysClearOfTheKeeperBehindIt) {
    const Ref<Wgo> pallet = GoUpTo("conveyor_pallet");
    ASSERT_TRUE(pallet);
    for (const float across : {-0.2f, 0.0f, 0.2f}) {
        SCOPED_TRACE(Format("{0} m across", across));
        while (MainGame::GetPlayerData()->HasOverheadItem()) MainGame::GetPlayerData()->RemoveOverheadItem();
        ASSERT_TRUE(MainGame::GetPlayerData()->TryAddOverheadItemNoReplace(New<Item>("wood", 1)));
        WalkUpTo("conveyor_pallet", {across, 0, 1.2f}, KeyCode::S);
        ASSERT_GT(player->GetTransform()->Position().z, pallet->Data()->Position().z) << "he stands behind it";
        Screenshot(Format("keeper_behind_the_pallet_{0}", Math::RoundToInt(across * 10)));
        Ref<UIObjectBubble> bubble;
        ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(pallet->BubbleDrawableUniqueId(), bubble))
            << "the pallet hangs up its bubble";
        ExpectClearOfTheKeeper(bubble);
    }
}

// In the chapel, come from behind by the keys, the keeper stands behind the choir's and the organ's places and the
// prayer stand, which are drawn over him and never he over them. The stone table stands close behind the prayer stand
// with no room between them: he comes to the stand from the north wall, along which he walks in from the door, and
// stops behind the table.
TEST_F(DrawnOverPlayTest, BehindTheChapelsStandsTheKeeperIsDrawnUnderThem) {
    // Of a channel: the light and shade that the keeper and a stand throw on each other change less.
    constexpr int LEAST_CHANGE = 32;
    struct Stand {
        const char* id;
        float behind;  // how far north of it he starts
    };
    constexpr Stand STANDS[] = {{"zmb_choir_place", 0.9f}, {"zmb_organ_place", 0.9f}, {"prayer_stand", 1.9f}};
    PlacePlayer("RuinedTemple", {-80.2f, 0, -78.6f}, "indoor");
    RunFor(0.5f);
    for (const auto& [id, behind] : STANDS) {
        for (const float across : {-0.25f, 0.0f, 0.25f}) {
            SCOPED_TRACE(Format("{0}, {1} m across", id, across));
            WalkUpTo(id, {across, 0, behind}, KeyCode::S);
            ASSERT_GT(player->GetTransform()->Position().z, Record(id)->Position().z) << "he stands behind it";
            const Coverage drawnOver =
                Covering(FiguresOf(ViewOf(id)), FiguresOf(player->View()), std::nullopt, LEAST_CHANGE);
            if (across == 0) Screenshot(Format("keeper_behind_the_{0}", id));
            EXPECT_GT(drawnOver.own, 0);
            EXPECT_EQ(drawnOver.covered, 0) << "of its " << drawnOver.own << " pixels";
        }
    }
}

// Walked up to by the keys, the keeper is drawn under what he stands behind, over what he stands before, and neither
// over the other beside it: his legs never over the treadwheel's rim from behind, nor a desk or a stone over him
// from before it.
TEST_F(DrawnOverPlayTest, TheKeeperIsDrawnInFrontOfWhatHeStandsBeforeAndBehindWhatHeStandsBehind) {
    // Of a channel: the light and shade that the keeper and a thing throw on each other change less.
    constexpr int LEAST_CHANGE = 32;
    enum class Stands { Behind, Before, Beside };
    struct Spot {
        const char* id;
        Vector3 from;
        KeyCode towards;
        Stands stands;
        bool carriesAZombie = false;
    };
    const Spot spots[] = {
        {"conveyor_power_source", {0, 0, 1.6f}, KeyCode::S, Stands::Behind},
        {"conveyor_power_source", {0.4f, 0, 1.6f}, KeyCode::S, Stands::Behind},
        {"conveyor_power_source", {-0.4f, 0, 1.6f}, KeyCode::S, Stands::Behind},
        {"conveyor_power_source", {0, 0, 1.6f}, KeyCode::S, Stands::Behind, true},
        {"fight_build_desk", {0, 0, -1.4f}, KeyCode::W, Stands::Before},
        {"fight_build_desk", {0, 0, 1.4f}, KeyCode::S, Stands::Behind},
        // Between the sawmill's east post and the chest beside it.
        {"sawmill_wood_crafter", {2.2f, 0, -0.4f}, KeyCode::A, Stands::Beside},
        {"sawmill_wood_crafter", {2.2f, 0, -1.0f}, KeyCode::A, Stands::Beside},
        {"sawmill_wood_crafter", {1.15f, 0, -1.4f}, KeyCode::W, Stands::Beside},
        {"milestone_yard", {0, 0, 1.4f}, KeyCode::S, Stands::Behind},
        {"milestone_yard", {0, 0, -1.4f}, KeyCode::W, Stands::Before},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(Format("{} from {}{}", spot.id, spot.from.ToString(), spot.carriesAZombie ? ", carrying" : ""));
        GoUpTo(spot.id);
        if (spot.carriesAZombie) CarryNewZombie();
        WalkUpTo(spot.id, spot.from, spot.towards);
        const Ref<Wgo> view = ViewOf(spot.id);
        const float keeperZ = player->GetTransform()->Position().z;
        const float itsZ = view->GetTransform()->Position().z;
        if (spot.stands == Stands::Behind) ASSERT_GT(keeperZ, itsZ) << "he stands behind it";
        if (spot.stands == Stands::Before) ASSERT_LT(keeperZ, itsZ) << "he stands before it";
        const List<Ref<Renderer>> keeper = FiguresOf(player->View());
        const Coverage keeperOverIt = Covering(FiguresOf(view), keeper, std::nullopt, LEAST_CHANGE);
        const Coverage itOverTheKeeper = Covering(keeper, FiguresOf(view), std::nullopt, LEAST_CHANGE);
        Log::Message(
            Format("[DrawnOver] {}: he stands at {}, it at {}; he is drawn over {} of its {} pixels, it over "
                   "{} of his {}",
                   spot.id, player->GetTransform()->Position().ToString(), view->GetTransform()->Position().ToString(),
                   keeperOverIt.covered, keeperOverIt.own, itOverTheKeeper.covered, itOverTheKeeper.own));
        EXPECT_GT(keeperOverIt.own, 0);
        if (spot.stands != Stands::Before) EXPECT_EQ(keeperOverIt.covered, 0) << "of its " << keeperOverIt.own;
        if (spot.stands != Stands::Behind) EXPECT_EQ(itOverTheKeeper.covered, 0) << "of his " << itOverTheKeeper.own;
        while (MainGame::GetPlayerData()->HasOverheadItem()) MainGame::GetPlayerData()->RemoveOverheadItem();
    }
}

// A new game keeps the wisp hidden: come down the cellar's ladder, the keeper finds no wisp standing at its foot, where
// it stood drawn over his face as he walked to the ladder's west end.
TEST_F(DrawnOverPlayTest, AHiddenWispIsSeenNowhere) {
    const Ref<WispController> wisp = player->GetWispController();
    ASSERT_FALSE(wisp->GetActiveState()) << "a new game begins without it";
    UpTheCellarLadderAndBack();
    const Ref<WgoData> record = wisp->GetWispWgoData();
    ASSERT_TRUE(record);
    Screenshot("no_wisp_at_the_ladder");
    EXPECT_TRUE(record->IsHidden()) << "its picture is left standing at " << record->Position().ToString();
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
    EXPECT_TRUE(!view || FiguresOf(view).IsEmpty())
        << "the hidden wisp is drawn at " << record->Position().ToString() << ", the keeper stands at "
        << player->GetTransform()->Position().ToString();
}

// Shown, the wisp's picture floats with it as the keeper walks off from the ladder, and is not left at its foot.
TEST_F(DrawnOverPlayTest, AShownWispsPictureGoesWithIt) {
    const Ref<WispController> wisp = player->GetWispController();
    wisp->ChangeActiveState(true);
    UpTheCellarLadderAndBack();
    HoldKey(KeyCode::D);
    RunFor(1.5f);
    ReleaseKey(KeyCode::D);
    RunFor(1);
    Screenshot("wisp_walked_from_the_ladder");
    const Ref<WgoData> record = wisp->GetWispWgoData();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsHidden());
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
    ASSERT_TRUE(view);
    const List<Ref<Renderer>> figures = FiguresOf(view);
    ASSERT_FALSE(figures.IsEmpty()) << "the shown wisp's picture is drawn";
    const List<Ref<Renderer>> glow = FiguresOf(wisp);
    ASSERT_FALSE(glow.IsEmpty());
    const Rect wispDrawn = OnScreen(glow[0]->GetBounds());
    constexpr float APART_IN_PIXELS = 24;
    for (const Ref<Renderer>& figure : figures) {
        const Rect drawn = OnScreen(figure->GetBounds());
        EXPECT_LT(Vector2::Distance(drawn.Center(), wispDrawn.Center()), APART_IN_PIXELS)
            << "its picture is drawn at " << drawn.Center().ToString() << ", the wisp at "
            << wispDrawn.Center().ToString();
    }
}

}  // namespace
}  // namespace hollowmere
