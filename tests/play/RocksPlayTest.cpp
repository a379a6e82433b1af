#include <cmath>

#include "game/gameflow/GameScene.h"
#include "game/gameflow/SceneGroundMap.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/world/objects/Wso.h"
#include "support/game/StandsClearPlayTest.h"

namespace hollowmere {
namespace {

// Of him, what a rock he stands close behind may hide: his legs, never his chest or his head.
constexpr float MOST_HIDDEN_BEHIND_A_ROCK = 0.35f;
constexpr float MOST_OF_THE_HEAD_HIDDEN_BEHIND_A_ROCK = 0.1f;

// Scenery whose picture shows something solid: a stone, a rock, a log, a post, a barrel. The keeper walks through
// tufts, flowers, reeds and what lies flat on the ground, and the crowns of trees fade over him.
constexpr std::string_view SOLID_PICTURES[] = {
    "rock_",  "stone", "milestone", "gravestone_", "tree_stump", "fallen_log", "wall_ruin",
    "barrel", "sack",  "crate",     "skull_pile",  "signpost",   "pew",        "bookshelf",
};

bool LooksSolid(std::string_view sprite) {
    for (const std::string_view kind : SOLID_PICTURES)
        if (sprite.starts_with(kind)) return true;
    return false;
}

// A piece of scenery as the world places it: its picture's name, where its foot stands, and how wide it is drawn.
struct PlacedPiece {
    std::string name;
    std::string sprite;
    Vector2 at;
    float width = 0;
};

class RocksPlayTest : public StandsClearPlayTest {
protected:
    static constexpr float WALKED_FROM = 1.2f;

    // Every solid piece of a scene: those it keeps, those it streams in with its chunks, and the pooled rocks it bakes,
    // each streamed in by standing the keeper at it. The woods round the edge stand beyond the ground he walks on.
    List<PlacedPiece> SolidPiecesOfTheScene(std::string_view sceneId) {
        List<Vector2> spots;
        for (const Ref<GameScene>& each : Scenes::FindComponents<GameScene>()) {
            if (each->Id() != sceneId) continue;
            for (const Ref<BakedChunkableObjectComponentData>& baked : each->bakedChunkableObjectComponentDatas)
                spots.Add({baked->worldPos.x, baked->worldPos.z});
            for (const Weak<ChunkableObjectComponent>& piece : each->chunkComponents)
                if (piece) AddIfSolid(piece->GetComponent<SpriteRenderer>(), spots);
        }
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            const Ref<GameScene> itsScene = picture->GetComponentInParent<GameScene>();
            if (!itsScene || itsScene->Id() != sceneId || picture->GetComponentInParent<SceneGroundMap>()) continue;
            AddIfSolid(picture, spots);
        }
        List<PlacedPiece> pieces;
        for (const Vector2 spot : spots) AddTheSolidPicturesAt(spot, pieces);
        return pieces;
    }

    static void AddIfSolid(const Ref<SpriteRenderer>& picture, List<Vector2>& spots) {
        if (!picture || !picture->sprite || !LooksSolid(picture->sprite->Name())) return;
        const Vector3 at = picture->GetTransform()->Position();
        spots.Add({at.x, at.z});
    }

    void AddTheSolidPicturesAt(Vector2 spot, List<PlacedPiece>& pieces) {
        constexpr float SAME_SPOT = 0.05f;
        PlacePlayer(scene, At(spot), "outdoor");
        Step(2);
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            if (!picture->sprite || !LooksSolid(picture->sprite->Name())) continue;
            // A placed object's or structure's own picture is walked up to with the station it belongs to.
            if (picture->GetComponentInParent<Wso>() || picture->GetComponentInParent<Wgo>()) continue;
            const Vector3 at = picture->GetTransform()->Position();
            if (Vector2::Distance({at.x, at.z}, spot) > SAME_SPOT) continue;
            if (pieces.Any([&](const PlacedPiece& known) { return Vector2::Distance(known.at, spot) < SAME_SPOT; }))
                continue;
            const float width = picture->GetBounds().Size().x;
            pieces.Add({picture->GetSceneObject()->Path(), picture->sprite->Name(), spot, width});
        }
    }

    // Where his feet stand inside the picture's foot: past its front, and nearer its middle than its ends.
    static bool StandsInIt(Vector3 feet, const PlacedPiece& piece) {
        constexpr float FOOT_DEPTH = 0.3f;
        return std::abs(feet.x - piece.at.x) < piece.width / 2 - WalkUpPlayTest::BODY_REACH_SIDEWAYS &&
               feet.z > piece.at.y - WalkUpPlayTest::BODY_REACH_NORTH && feet.z < piece.at.y + FOOT_DEPTH;
    }

    // Among the fallen stones a short scene takes the keeper's steps over: the rocks there are walked up to as any.
    static void SwitchOffTheFallenStonesScene() {
        if (const Ref<SceneObject> zone = Scenes::FindObject("FallenStones")) zone->SetActive(false);
    }

    void WalkUpBehind(const PlacedPiece& rock) {
        const List<Ref<Renderer>> picture = SceneryPictureAt(PictureSpot{rock.sprite, rock.at});
        ASSERT_FALSE(picture.IsEmpty());
        EmptyHandedAt(rock.at + Vector2{0, WALKED_FROM + 0.5f});
        WalkUntilStill({0, -1});
        // A stone narrower than his stride he may go round.
        if (std::abs(KeeperAt().x - rock.at.x) > rock.width / 2 + WalkUpPlayTest::BODY_REACH_SIDEWAYS) return;
        EXPECT_GT(KeeperAt().z, rock.at.y) << "walked through it from the north, to " << KeeperAt().ToString();
        // Drawing is slow: only the frames that measure him are drawn.
        SetDrawing(Drawing::On);
        const Coverage hidden = HiddenOfTheKeeper(picture);
        SetDrawing(Drawing::Skipped);
        EXPECT_LE(hidden.Share(), MOST_HIDDEN_BEHIND_A_ROCK) << "from the north he stops at " << KeeperAt().ToString();
        EXPECT_LE(hidden.HeadShare(), MOST_OF_THE_HEAD_HIDDEN_BEHIND_A_ROCK)
            << "from the north he stops at " << KeeperAt().ToString();
    }

    void WalkInFromTheWest(const PlacedPiece& rock) {
        EmptyHandedAt(rock.at + Vector2{-rock.width / 2 - WALKED_FROM, 0.1f});
        Steer({1, 0});
        for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
            Step();
            ASSERT_FALSE(StandsInIt(KeeperAt(), rock)) << "walked into it from the west: " << KeeperAt().ToString();
        }
        Steer({0, 0});
    }

    // Where a picture stands, by its sprite, to find it by.
    struct PictureSpot {
        std::string object;
        Vector2 at;
    };
};

// Every solid-looking piece of scenery in the yard and the lane stands in the keeper's way: just behind its foot
// there is no room for him.
TEST_F(RocksPlayTest, EverySolidPieceOfTheSceneryHasABody) {
    constexpr float BEHIND_THE_FOOT = 0.1f;
    int looked = 0;
    for (const char* sceneId : {"RuinedTemple", "NorthRuinedTemple"}) {
        scene = sceneId;
        EmptyHandedAt({0, 0});
        SwitchOffTheFallenStonesScene();
        for (const PlacedPiece& piece : SolidPiecesOfTheScene(sceneId)) {
            PlacePlayer(scene, At(piece.at + Vector2{0, 2}), "outdoor");
            Step(2);
            EXPECT_FALSE(IsFreeAt(piece.at + Vector2{0, BEHIND_THE_FOOT}))
                << piece.name << " (" << piece.sprite << ") at (" << piece.at.x << ", " << piece.at.y
                << ") has no body";
            ++looked;
        }
    }
    EXPECT_GT(looked, 20);
}

// Walked up to from behind, the keeper stops at a rock with his head and shoulders over it, and from its side he
// stops beside it or goes round it, never into the stone. The cliffs stand taller than he is: behind them he is
// hidden as behind a house.
class RocksAtEachSizeTest : public RocksPlayTest, public testing::WithParamInterface<int> {};

// The smaller the window, the bigger each art pixel is on the ground: he is measured at both sizes.
constexpr Vector2Int SCREEN_SIZES[] = {{800, 600}, {1280, 720}};

TEST_P(RocksAtEachSizeTest, BehindARockHisHeadAndShouldersShowAndNoRockIsWalkedInto) {
    const Vector2Int screen = SCREEN_SIZES[GetParam()];
    ApplyScreenSize(screen.x, screen.y);
    int walkedUpTo = 0;
    for (const char* sceneId : {"RuinedTemple", "NorthRuinedTemple"}) {
        scene = sceneId;
        EmptyHandedAt({0, 0});
        SwitchOffTheFallenStonesScene();
        const List<PlacedPiece> rocks = SolidPiecesOfTheScene(sceneId).FindAll(
            [](const PlacedPiece& piece) { return piece.sprite.starts_with("rock_") && piece.sprite != "rock_cliff"; });
        for (const PlacedPiece& rock : rocks) {
            SCOPED_TRACE(Format("{} at ({}, {}), {}x{}", rock.name, rock.at.x, rock.at.y, screen.x, screen.y));
            WalkUpBehind(rock);
            if (GetParam() == 0) WalkInFromTheWest(rock);  // the same walk at any size
            ++walkedUpTo;
        }
    }
    EXPECT_GE(walkedUpTo, 12) << "every rock of the yard and the lane";
}

INSTANTIATE_TEST_SUITE_P(RocksPlayTest, RocksAtEachSizeTest, testing::Range(0, 2));

}  // namespace
}  // namespace hollowmere
