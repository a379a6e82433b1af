#include <optional>
#include <utility>

#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/PictureSpan.h"

namespace hollowmere {
namespace {

// The first day's world as a player sees it, at the places where the day goes.
class StarterWorldTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunFor(0.5f);
    }

    // Stands the player there under the light that the door into that place would give.
    void LookAround(const std::string& sceneId, Vector3 position, float timeOfDay, const std::string& name) {
        PlacePlayer(sceneId, position, LightOf(sceneId, position));
        EnvironmentEngine::Instance()->SetTimeOfDay(timeOfDay);
        RunFor(1.5f);
        Screenshot(name);
    }

    static Ref<WgoData> RecordIn(const std::string& sceneId, std::string_view wgoId) {
        return MainGame::GetWorldData()->GetGameSceneDataById(sceneId)->wgoDataList.Find(
            [&](const Ref<WgoData>& candidate) { return candidate->id == wgoId; });
    }

    // The pictures that stand up where the object stands, as its view draws them.
    static int UprightPicturesOf(const Ref<WgoData>& record) {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
        if (!view) return 0;
        int uprightPictures = 0;
        for (const Ref<SpriteRenderer>& renderer : view->GetComponentsInChildren<SpriteRenderer>()) {
            const bool standsThere = Vector3::Distance(renderer->GetTransform()->Position(), record->Position()) < 1.2f;
            if (renderer->sprite && renderer->pose == SpritePose::Upright && standsThere) ++uprightPictures;
        }
        return uprightPictures;
    }

    static std::string LightOf(const std::string& sceneId, Vector3 position) {
        constexpr float INTERIORS_WEST_OF = -60;
        if (sceneId == "Prison") return "dungeons";
        return position.x < INTERIORS_WEST_OF ? "indoor" : "outdoor";
    }
};

TEST_F(StarterWorldTest, ShowsTheCellarAndTheYardByDayAndByNight) {
    SetDrawing(Drawing::On);
    LookAround("Prison", {98, 0, 0}, 0.5f, "world_cellar");
    LookAround("RuinedTemple", {0, 0, -1}, 0.5f, "world_yard_noon");
    LookAround("RuinedTemple", {0, 0, -1}, 0.0f, "world_yard_night");
    LookAround("RuinedTemple", {-97.5f, 0, -76.6f}, 0.5f, "world_hut");
    LookAround("RuinedTemple", {-83.6f, 0, -76.2f}, 0.5f, "world_chapel");
    LookAround("RuinedTemple", {21, 0, 8}, 0.5f, "world_cemetery");
    LookAround("RuinedTemple", {24, 0, -12}, 0.5f, "world_quarry");
    LookAround("RuinedTemple", {-24, 0, 6}, 0.5f, "world_stream");
    LookAround("RuinedTemple", {-26.3f, 0, 10}, 0.5f, "world_wading");
    LookAround("RuinedTemple", {-31, 0, -17}, 0.5f, "world_woods");
    LookAround("NorthRuinedTemple", {0, 0, 100}, 0.5f, "world_north_path");
    LookAround("RuinedTemple", {-2.5f, 0, 9.5f}, 0.5f, "world_hut_outside");
    LookAround("RuinedTemple", {-2.5f, 0, 9.5f}, 0.0f, "world_hut_outside_night");
    LookAround("Prison", {104, 0, 3}, 0.5f, "world_cell");
    LookAround("Prison", {98, 0, 3}, 0.0f, "world_cellar_night");
}

using StarterWorldMenuTest = GamePlayTest;

// The first thing a player sees: the title over the menu's backdrop.
TEST_F(StarterWorldMenuTest, ShowsTheMenuOverItsBackdrop) {
    BootToMenu();
    SetDrawing(Drawing::On);
    RunFor(1);
    Screenshot("world_menu");
}

// Every door of the first day leads to the point before its other side, in that side's scene, and a player who comes
// out there has only to turn round to have that door in reach again.
TEST_F(StarterWorldTest, EachDoorLeadsToItsOtherSideWhereTurningRoundReachesItAgain) {
    const struct {
        const char* door;
        Vector3 arrival;
        const char* scene;
        KeyCode towardsTheDoor;
    } doors[] = {
        {"prison_door", {90.32f, 0, 5.3f}, "Prison", KeyCode::W},
        {"temple_door", {12, 0, 3.35f}, "RuinedTemple", KeyCode::W},
        {"lane_cellar_door", {-14.5f, 0, 101.15f}, "NorthRuinedTemple", KeyCode::W},
        {"lane_east_gate", {13.6f, 0, 100.4f}, "NorthRuinedTemple", KeyCode::D},
        {"temple_north_gate", {0, 0, 16.65f}, "RuinedTemple", KeyCode::W},
        {"hut_door", {-2.5f, 0, 10.25f}, "RuinedTemple", KeyCode::W},
        {"hut_door_inside", {-97.5f, 0, -76.25f}, "RuinedTemple", KeyCode::W},
        {"chapel_door", {23, 0, 10.75f}, "RuinedTemple", KeyCode::W},
        {"chapel_door_inside", {-83.6f, 0, -75.75f}, "RuinedTemple", KeyCode::W},
    };
    const Ref<PlayerInteractionComponent> reach = MainGame::GetPlayerController()->GetPlayerInteractionComponent();
    for (const auto& door : doors) {
        SCOPED_TRACE(door.door);
        const Ref<WgoTeleportData> toDoor = New<WgoTeleportData>(door.door);
        std::string error;
        EXPECT_TRUE(toDoor->CanTeleport(error)) << error;
        EXPECT_LT(Vector3::Distance(toDoor->GetPosition(), door.arrival), 0.01f);
        EXPECT_EQ(toDoor->GetDestinationSceneData()->id, door.scene);

        PlacePlayer(door.scene, toDoor->GetPosition(), LightOf(door.scene, toDoor->GetPosition()));
        RunFor(0.2f);
        HoldKey(door.towardsTheDoor);
        Step(4);
        ReleaseKey(door.towardsTheDoor);
        RunFor(0.2f);
        const Ref<Wgo> target = reach->WgoUnderInteraction();
        EXPECT_EQ(target ? target->Data()->id : "nothing", door.door) << "in reach after turning round";
    }
}

// The lane's east gate and the yard's north gate, each a way through to the other, stand drawn where their prompts are:
// an upright picture of a gate at the way, not an empty path.
TEST_F(StarterWorldTest, TheGatesBetweenTheLaneAndTheYardAreDrawnWhereTheyOpen) {
    const struct {
        const char* gate;
        const char* scene;
        Vector3 lookFrom;
    } gates[] = {
        {"lane_east_gate", "NorthRuinedTemple", {13.2f, 0, 100.4f}},
        {"temple_north_gate", "RuinedTemple", {0, 0, 16.3f}},
    };
    SetDrawing(Drawing::On);
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.gate);
        PlacePlayer(gate.scene, gate.lookFrom, "outdoor");
        RunFor(1);
        const Ref<WgoData> record = RecordIn(gate.scene, gate.gate);
        ASSERT_TRUE(record);
        EXPECT_GE(UprightPicturesOf(record), 1) << "a gate, not an empty way";
        Screenshot(std::string("world_") + gate.gate);
    }
}

// The lane's east gate runs away from the camera, where a closed leaf would be seen as a line between its posts. Its
// leaf stands ajar towards the woods, so that its face shows well over a tile across, while nothing of it is drawn
// out over the lane, where the keeper walks up to it.
TEST_F(StarterWorldTest, TheLanesEastGateShowsTheFaceOfItsLeafOnTheWoodsSide) {
    constexpr float LEAST_FACE_ACROSS = 0.8f;
    constexpr float HALF_A_POSTS_CAP = 0.2f;
    const Ref<WgoData> record = RecordIn("NorthRuinedTemple", "lane_east_gate");
    ASSERT_TRUE(record);
    PlacePlayer("NorthRuinedTemple", {13.2f, 0, 100.4f}, "outdoor");
    RunFor(1);
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
    ASSERT_TRUE(view);
    const std::optional<std::pair<float, float>> span = PictureSpan(view->GetSceneObject());
    ASSERT_TRUE(span) << "nothing drawn at the gate";
    const auto [west, east] = *span;
    EXPECT_GE(east - west, LEAST_FACE_ACROSS) << "seen edge on, from " << west << " to " << east;
    EXPECT_GE(west, record->Position().x - HALF_A_POSTS_CAP) << "drawn out over the lane";
}

// The first quests send the keeper to the pedlar, who has a cart with him, and then to mend that cart.
TEST_F(StarterWorldTest, ThePedlarsCartStandsBesideHimInTheYard) {
    const Ref<WgoData> pedlar = RecordIn("RuinedTemple", "pedlar");
    const Ref<WgoData> cart = RecordIn("RuinedTemple", "pedlar_cart");
    ASSERT_TRUE(pedlar);
    ASSERT_TRUE(cart) << "the quests speak of his cart";
    EXPECT_LT(Vector3::Distance(cart->Position(), pedlar->Position()), 2.5f);
    SetDrawing(Drawing::On);
    PlacePlayer("RuinedTemple", pedlar->Position() + Vector3(0, 0, -2), "outdoor");
    RunFor(1);
    EXPECT_GE(UprightPicturesOf(cart), 1) << "a cart that is drawn";
    Screenshot("world_pedlar_cart");
}

// Leaving the hut, a player walks straight down past the mirror to the yard. The pedlar stands off that way, east of
// his cart, so the keys take the keeper down between the two without either stopping him.
TEST_F(StarterWorldTest, TheWayDownFromTheMirrorToTheYardPassesBetweenThePedlarAndHisCart) {
    constexpr float BELOW_THE_PEDLAR = 4.5f;
    for (const float x : {1.5f, 2.0f, 2.4f}) {
        SCOPED_TRACE(x);
        PlacePlayer("RuinedTemple", {x, 0, 9.6f}, "outdoor");
        RunFor(0.5f);
        Steer({0, -1});
        RunUntil([] { return MainGame::GetPlayerData()->Position().z < BELOW_THE_PEDLAR; }, 6);
        Steer({0, 0});
        EXPECT_NEAR(MainGame::GetPlayerData()->Position().x, x, 0.05f) << "walked straight down";
    }
}

// On a wide screen the world goes on to the edges of the picture wherever the keeper can walk: at the lane's east gate
// and at the far sides of the yard, the woods fill what would otherwise be the end of the world in black.
TEST_F(StarterWorldTest, AWideScreenShowsTheWoodsUpToTheEdgesWhereverTheKeeperWalks) {
    const struct {
        const char* place;
        const char* scene;
        Vector3 position;
    } places[] = {
        {"the lane's east gate", "NorthRuinedTemple", {13.2f, 0, 100.4f}},
        {"the yard's east end", "RuinedTemple", {31.5f, 0, 2}},
        {"the yard's west end", "RuinedTemple", {-31.5f, 0, 2}},
        {"the yard's north end", "RuinedTemple", {0, 0, 17.5f}},
        {"the yard's south end", "RuinedTemple", {0, 0, -17}},
    };
    ApplyScreenSize(1920, 1080);
    for (const auto& place : places) {
        PlacePlayer(place.scene, place.position, "outdoor");
        RunFor(1);
        const Picture picture =
            Screenshot(std::string("world_wide_") + place.scene + "_" + Format("{}", place.position.x));
        const auto blackShare = [&](int x0, int y0, int dx, int dy, int count) {
            int black = 0;
            for (int i = 0; i < count; ++i) {
                const Color32 pixel = picture.At(x0 + dx * i, y0 + dy * i);
                if (pixel.r + pixel.g + pixel.b < 30) ++black;
            }
            return static_cast<float>(black) / count;
        };
        EXPECT_LT(blackShare(0, 0, 0, 1, picture.height), 0.1f) << place.place << ": west edge";
        EXPECT_LT(blackShare(picture.width - 1, 0, 0, 1, picture.height), 0.1f) << place.place << ": east edge";
        EXPECT_LT(blackShare(0, picture.height - 1, 1, 0, picture.width), 0.1f) << place.place << ": top edge";
        EXPECT_LT(blackShare(0, 0, 1, 0, picture.width), 0.1f) << place.place << ": bottom edge";
    }
}

// A player walks up to a thing until it stops him and presses the key there: from every side that he can reach, the
// thing that stopped him is the one in reach. The woodpile is walked up to with a log, since only that makes it offer
// something and hold him: empty-handed, he slips round its short ends.
TEST_F(StarterWorldTest, WalkingUpToAThingUntilItStopsThePlayerPutsItInReach) {
    const struct {
        const char* wgo;
        const char* scene;
        Vector3 start;
        KeyCode towards;
        const char* carried = "";  // what the thing takes from his arms, where it offers nothing to empty hands
    } approaches[] = {
        {"woodpile", "RuinedTemple", {4.4f, 0, 0.9f}, KeyCode::W, "wood"},
        {"woodpile", "RuinedTemple", {3.0f, 0, 2.8f}, KeyCode::D, "wood"},
        {"woodpile", "RuinedTemple", {5.8f, 0, 2.8f}, KeyCode::A, "wood"},
        {"woodpile", "RuinedTemple", {4.4f, 0, 3.6f}, KeyCode::S, "wood"},
        {"hut_door", "RuinedTemple", {-2.5f, 0, 9.3f}, KeyCode::W},
        {"hut_door", "RuinedTemple", {-2.1f, 0, 9.3f}, KeyCode::W},
        {"hut_door", "RuinedTemple", {-2.9f, 0, 9.3f}, KeyCode::W},
        {"hut_door_inside", "RuinedTemple", {-97.5f, 0, -77}, KeyCode::W},
        {"chapel_door", "RuinedTemple", {23, 0, 9.8f}, KeyCode::W},
        {"chapel_door_inside", "RuinedTemple", {-83.6f, 0, -76.5f}, KeyCode::W},
        {"temple_door", "RuinedTemple", {12, 0, 2.8f}, KeyCode::W},
        {"bed", "RuinedTemple", {-95.62f, 0, -80}, KeyCode::W},
        {"bed", "RuinedTemple", {-94.4f, 0, -78.3f}, KeyCode::A},
        {"bed", "RuinedTemple", {-96.8f, 0, -78.3f}, KeyCode::D},
        {"prison_door", "Prison", {90.32f, 0, 4.5f}, KeyCode::W},
        {"prison_ladder", "Prison", {108.4f, 0, 4}, KeyCode::W},
    };
    const Ref<PlayerInteractionComponent> reach = MainGame::GetPlayerController()->GetPlayerInteractionComponent();
    for (const auto& approach : approaches) {
        SCOPED_TRACE(testing::Message() << approach.wgo << " from " << approach.start.x << ", " << approach.start.z);
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        if (*approach.carried) keeper->AddOverheadItem(New<Item>(approach.carried, 1));
        PlacePlayer(approach.scene, approach.start, LightOf(approach.scene, approach.start));
        RunFor(0.2f);
        HoldKey(approach.towards);
        RunFor(1.5f);
        const Ref<Wgo> target = reach->WgoUnderInteraction();
        const Vector3 stopped = keeper->Position();
        ReleaseKey(approach.towards);
        RunFor(0.1f);
        while (keeper->HasOverheadItem()) keeper->RemoveOverheadItem();
        EXPECT_EQ(target ? target->Data()->id : "nothing", approach.wgo)
            << "stopped at " << stopped.x << ", " << stopped.z;
    }
}

// A new game begins behind the bars, and the cellar's door takes the player out into the yard at home.
TEST_F(StarterWorldTest, ANewGameBeginsInTheCellWhoseDoorLeadsHome) {
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    EXPECT_EQ(record->currentGameSceneId, "Prison");
    EXPECT_EQ(MainGame::GetPlayerController()->CurrentGameScene()->Id(), "Prison");
    EXPECT_LT(Vector3::Distance(record->Position(), {104, 0, 3}), 0.1f) << "on the straw in the cell";
    EXPECT_EQ(EnvironmentEngine::Instance()->TimesOfDay()->Name(), "dungeons") << "lit as a cellar, not as the yard";
    SetDrawing(Drawing::On);
    RunFor(1);
    Screenshot("world_new_game");

    ASSERT_TRUE(PlayerController::Teleport(New<WgoTeleportData>("temple_door")));
    RunUntil([&] { return record->currentGameSceneId == "RuinedTemple" && !MireUI::Get<UIFade>()->IsFadeShowing(); },
             20);
    EXPECT_EQ(MainGame::GetPlayerController()->CurrentGameScene()->Id(), "RuinedTemple");
    EXPECT_LT(record->Position().x, 32) << "in the temple's grounds, not still in the cellar";
}

// The cell holds the player on every side but its open door, through which the hall lies open.
TEST_F(StarterWorldTest, TheCellLetsThePlayerOutOnlyThroughItsDoor) {
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    const auto walk = [&](KeyCode key, float seconds) {
        HoldKey(key);
        RunFor(seconds);
        ReleaseKey(key);
        RunFor(0.2f);
        return record->Position();
    };
    PlacePlayer("Prison", {104, 0, 4.5f}, "dungeons");
    EXPECT_LT(walk(KeyCode::D, 2).x, 106.44f) << "the eastern bars";
    EXPECT_GT(walk(KeyCode::A, 3).x, 100.76f) << "the western bars";
    EXPECT_GT(walk(KeyCode::S, 2).z, 1.4f) << "the front bars";

    PlacePlayer("Prison", {103.1f, 0, 3}, "dungeons");
    EXPECT_LT(walk(KeyCode::S, 2.5f).z, 0.5f) << "out through the door into the hall";
}

// Each step of the first day's line starts the next, from the cellar door to the first night's sleep.
TEST_F(StarterWorldTest, TheFirstDaysQuestsFollowEachOtherToTheFirstSleep) {
    using Event = GlobalEventsSystem::Event::Type;
    const struct {
        const char* quest;
        Event finishedBy;
        const char* id;
    } steps[] = {
        {"out_of_the_cellar", Event::PlayerTeleport, "temple_door"},
        {"meet_the_pedlar", Event::Interaction, "pedlar"},
        {"fell_a_tree", Event::WgoDead, "tree"},
        {"saw_planks", Event::CraftFinish, "plank"},
        {"learn_masonry", Event::CloseUIWindow, "CharacterWindow"},
        {"first_night", Event::AfterSleep, ""},
    };
    Progression::Knowledge()->UnlockTech("masonry");  // learnt on the tech page before its window closes
    const Ref<QuestSystemData> quests = Progression::Quests();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.quest);
        ASSERT_TRUE(quests->IsQuestInStatus(step.quest, QuestStatus::InProgress));
        GlobalEventsSystem::FireTrigger(step.finishedBy, step.id);
        RunFor(0.2f);
        EXPECT_TRUE(quests->IsQuestInStatus(step.quest, QuestStatus::Completed));
    }
}

}  // namespace
}  // namespace hollowmere
