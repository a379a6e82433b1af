#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/definitions/WGODef.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "support/game/DrawnOver.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {

// A side the keeper walks in from: the keys that take him there, how far his body reaches past his feet, and how much
// of him the object may hide where he stops. In front of it, it hides nothing of him; beside it, level with its middle
// and so behind its front, no more than a third of him; behind it, no more than his legs and hips, so that his head
// and shoulders show over what he stands at.
struct Side {
    const char* name;
    Vector2 keys;
    float bodyReach;
    float mostHidden;
};

inline constexpr Side SIDES[] = {
    {"south", {0, 1}, WalkUpPlayTest::BODY_REACH_NORTH, 0.1f},
    {"north", {0, -1}, WalkUpPlayTest::BODY_REACH_SOUTH, 0.65f},
    {"west", {1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS, 0.35f},
    {"east", {-1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS, 0.35f},
};

// What hides the keeper rightly, as a house does that he walks behind.
struct HiddenOnPurpose {
    const char* object;
    const char* side;
    const char* reason;
};
inline constexpr HiddenOnPurpose HIDDEN_ON_PURPOSE[] = {
    {"mine_ore_coal_crafter", "north", "the mine's head frame stands taller than the keeper"},
    {"zombie_quarry", "north", "the quarry's crane stands taller than the keeper"},
    {"cell_bars", "north", "the cell's bars stand taller than the keeper, who is seen between them"},
    {"cell_bars", "east", "the cell's bars stand taller than the keeper, who is seen between them"},
    {"rock_cliff", "north", "the cliff stands twice as tall as the keeper"},
    {"GameScene/Decoration/Hill", "east",
     "walked into the lane's hill from the east, he slides on round it into the wood behind the cellar's rock"},
};

// What he is rightly seen through or round, standing behind it.
inline constexpr HiddenOnPurpose SEEN_ROUND_ON_PURPOSE[] = {
    {"alchemy_folio", "north", "the folio lies on a lectern of one post: he reads behind it, seen on both sides of it"},
    {"town_signboard", "north", "a board on one post: he stands behind it, seen on both sides of the post"},
    {"cargo_lift", "north",
     "the lift's frame is open under its beam, over which his head shows: his legs show through"},
    {"conveyor_power_source", "north", "his head and shoulders show over the rim: his legs show between the spokes"},
    {"fight_alarm_bell", "north", "his head shows over the bell's roof: below it he shows through the open frame"},
    {"fence_iron", "north", "his head and shoulders show over the iron fence, and the rest of him between its bars"},
};

inline bool IsSeenRoundOnPurpose(const std::string& object, const Side& side) {
    for (const HiddenOnPurpose& seen : SEEN_ROUND_ON_PURPOSE)
        if (object == seen.object && std::string_view(side.name) == seen.side) return true;
    return false;
}

inline bool IsHiddenOnPurpose(const std::string& object, const Side& side) {
    for (const HiddenOnPurpose& hidden : HIDDEN_ON_PURPOSE)
        if (object == hidden.object && std::string_view(side.name) == hidden.side) return true;
    return false;
}

// Where along a side he walks in: at its middle, or at either end, where the corner of his body meets the object's.
enum class Lane { Middle, OneEnd, OtherEnd };
inline constexpr Lane LANES[] = {Lane::Middle, Lane::OneEnd, Lane::OtherEnd};

inline const char* NameOf(Lane lane) {
    switch (lane) {
        case Lane::Middle: return "middle";
        case Lane::OneEnd: return "west or south end";
        case Lane::OtherEnd: return "east or north end";
    }
    return "";
}

// Of his pixels, those seen lower down than a part of the object's picture drawn over him: his boots under a table
// top, his chest between a roof and a log. More than a hand or a hat brim past an edge, and he stands inside the
// picture, whatever its share.
inline constexpr int MOST_SEEN_UNDER_COVER = 160;
// Of his head and shoulders, the share that may be hidden: a brim under an eave, but not the head behind a roof that
// he is seen through below.
inline constexpr float MOST_OF_THE_HEAD_HIDDEN = 0.35f;

inline constexpr float WALK_IN_FROM = 1.2f;
inline constexpr int MOST_WALK_FRAMES = 150;
inline constexpr int STILL_FRAMES = 8;
// Farther than this from the object where he stops, something else held him up.
inline constexpr float AT_IT = 0.1f;

// The keeper walked into every object of the shipped world from each side, by the keys: where he stops, his own picture
// stands beside, before or behind the object's, and not inside it. What the object's picture hides of him, drawn as
// the game draws it, is the measure, and where it hides him: a roof over his head, or a top over his middle with his
// boots seen below it. A body smaller than its picture lets him walk into the art.
class StandsClearPlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 16;

protected:
    Vector3 At(Vector2 feet) const { return {feet.x, height, feet.y}; }

    bool IsFreeAt(Vector2 feet) const { return HasRoomAt(At(feet)); }

    // Where he starts: out from the side, at its middle or an end, or nothing where that spot is taken.
    std::optional<Vector2> StartFor(const Footprint& outline, const Side& side, Lane lane) const {
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        const Vector2 out = -side.keys;
        const Vector2 along{std::abs(out.y), std::abs(out.x)};
        const float endward = lane == Lane::Middle ? 0.0f : (lane == Lane::OneEnd ? -1.0f : 1.0f);
        const Vector2 onTheSide =
            middle + Vector2{out.x * half.x, out.y * half.y} + Vector2{along.x * half.x, along.y * half.y} * endward;
        const Vector2 start = onTheSide + out * (side.bodyReach + WALK_IN_FROM);
        if (!IsFreeAt(start)) return std::nullopt;
        return start;
    }

    void WalkUntilStill(Vector2 keys) {
        Steer(keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        for (int frame = 0; frame < MOST_WALK_FRAMES && stillFrames < STILL_FRAMES; ++frame) {
            Step();
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
        }
        Steer({0, 0});
        RunFor(0.25f);
    }

    // What the picture draws over the keeper's own pixels.
    Coverage HiddenOfTheKeeper(const List<Ref<Renderer>>& figures) {
        return hollowmere::HiddenOfTheKeeper(player->View(), figures, [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        });
    }

    Coverage HiddenOfTheKeeper(const Ref<Wgo>& view) { return HiddenOfTheKeeper(FiguresOf(view)); }

    // Something he walks into: a placed object, or a piece of the scenery.
    struct Walked {
        std::string id;
        std::string what;
        std::string path;  // a piece of scenery's place in its scene
        List<Ref<Renderer>> figures;
        Footprint outline;
        bool fades = false;  // a crown that fades while it hides him
    };

    // Whether the picture hides too much of him, or some of him with the rest seen below it.
    static bool SwallowsHim(const Walked& walked, const Side& side, const Coverage& hidden) {
        if (IsHiddenOnPurpose(walked.id, side) || IsHiddenOnPurpose(walked.path, side)) return false;
        if (hidden.Share() > side.mostHidden) return true;
        if (walked.fades || IsSeenRoundOnPurpose(walked.id, side)) return false;
        return hidden.seenUnderCover > MOST_SEEN_UNDER_COVER || hidden.HeadShare() > MOST_OF_THE_HEAD_HIDDEN;
    }

    // Walked in at an end, he may slide on round the corner: behind the thing he is judged as from behind.
    static const Side& SideHeStandsAt(const Footprint& outline, const Side& walkedFrom) {
        constexpr int NORTH = 1;
        return KeeperAt().z > outline.north ? SIDES[NORTH] : walkedFrom;
    }

    void WalkInto(const Walked& walked, const Side& side, Lane lane) {
        const std::optional<Vector2> start = StartFor(walked.outline, side, lane);
        if (!start) return;
        WaitForControl();
        PlacePlayer(scene, At(*start), "outdoor");
        Step(6);
        WaitForControl();
        WalkUntilStill(side.keys);
        if (DistanceTo(walked.outline) > AT_IT) return;
        ++walks;
        const Coverage hidden = HiddenOfTheKeeper(walked.figures);
        if (!SwallowsHim(walked, SideHeStandsAt(walked.outline, side), hidden)) return;
        Screenshot(Format("swallowed_{}_{}_{}_{}", walked.id, Math::ToInt(walked.outline.west * 10), side.name,
                          static_cast<int>(lane)));
        failures.push_back(Format(
            "{} from the {} ({}): {}% of the keeper hidden, {}% of his head and shoulders, {} of his pixels seen under "
            "it, where he stops at {}",
            walked.what, side.name, NameOf(lane), Math::ToInt(hidden.Share() * 100),
            Math::ToInt(hidden.HeadShare() * 100), hidden.seenUnderCover, KeeperAt().ToString()));
    }

    void WalkIntoEverySide(const Ref<WgoData>& record) {
        const Ref<Wgo> view = StreamIn(scene, record);
        if (!view || FiguresOf(view).IsEmpty()) return;
        EmptyTheKeepersHands();
        height = record->Position().y;
        const std::string what = Format("{} at {}", record->id, record->Position().ToString());
        // A door takes him through to its other side.
        if (SolidCollidersOf(view).IsEmpty() || IsAWayIn(record)) return;
        // A tree's crown fades where it hides him, and he is seen through it.
        const Walked walked{record->id, what, "", FiguresOf(view), OutlineOf(view), FadesOverTheKeeper(view)};
        for (const Side& side : SIDES)
            for (const Lane lane : LANES) WalkInto(walked, side, lane);
    }

    // The scenery of the world's scenes that stands in his way: the pieces with a picture and a body of their own,
    // outside any placed object.
    static List<Ref<Collider>> SolidScenery() {
        List<Ref<Collider>> scenery;
        for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
            if (!StopsTheKeeper(collider) || collider->GetComponentInParent<Wgo>()) continue;
            if (FiguresOf(collider).IsEmpty()) continue;
            scenery.Add(collider);
        }
        return scenery;
    }

    void WalkIntoTheScenery(const Ref<Collider>& piece) {
        const Ref<GameScene> itsScene = piece->GetComponentInParent<GameScene>();
        if (!itsScene) return;
        scene = itsScene->Id();
        const Ref<SpriteRenderer> picture = piece->GetComponent<SpriteRenderer>();
        const std::string id = picture && picture->sprite ? picture->sprite->Name() : piece->GetSceneObject()->Path();
        const Vector3 at = piece->GetTransform()->Position();
        height = at.y;
        const std::string path = piece->GetSceneObject()->Path();
        const Walked walked{id, Format("{} ({}) at {}", path, id, at.ToString()), path, FiguresOf(piece),
                            Footprint::Of(piece->GetBounds())};
        for (const Side& side : SIDES)
            for (const Lane lane : LANES) WalkInto(walked, side, lane);
    }

    void WalkIntoShare(int share) {
        SetDrawing(Drawing::On);
        for (const auto& [sceneId, record] : PlacedShare(share, SHARES)) {
            scene = sceneId;
            WalkIntoEverySide(record);
        }
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        EXPECT_GT(walks, 0);
    }

    static bool FadesOverTheKeeper(const Ref<Wgo>& view) {
        return view->GetComponentsInChildren<Collider>().Any([](const Ref<Collider>& collider) {
            return collider->Layer() == Object3DTransparencyOccluder::OCCLUDER_LAYER;
        });
    }

    void EmptyHandedAt(Vector2 feet, const char* place = "outdoor") {
        EmptyTheKeepersHands();
        WaitForControl();
        PlacePlayer(scene, At(feet), place);
        Step(6);
        WaitForControl();
    }

    // The placed object a spot names, the one of its kind standing nearest the spot, streamed in, or none where it
    // names a piece of scenery.
    Ref<Wgo> StationOrNone(const auto& spot) {
        Ref<WgoData> nearest;
        float nearestDistance = 0;
        for (const Ref<WgoData>& record : *MainGame::GetWorldData()->GetWgoDataList(spot.object)) {
            const Vector3 its = record->Position();
            const float distance = Vector2::Distance({its.x, its.z}, spot.at);
            if (nearest && distance >= nearestDistance) continue;
            nearest = record;
            nearestDistance = distance;
        }
        return nearest ? StreamIn(scene, nearest) : nullptr;
    }

    // How a spot puts him down: out in the yard unless it names the room he stands in.
    static const char* PlaceOf(const auto& spot) {
        if constexpr (requires { spot.place; })
            return spot.place;
        else
            return "outdoor";
    }

    // Until he stands still, or, where the spot says so, on for as long as a player holds the keys: held against a
    // corner, he slides on round it.
    void WalkAsTheSpotSays(const auto& spot) {
        if constexpr (requires { spot.heldFor; }) {
            if (spot.heldFor > 0) {
                Steer(spot.keys);
                RunFor(spot.heldFor);
                Steer({0, 0});
                RunFor(0.25f);
                return;
            }
        }
        WalkUntilStill(spot.keys);
    }

    // How far round its spot a piece of scenery stands: at the spot itself, unless the spot names the stretch of a
    // row, such as the pieces of a wall.
    static float ReachOf(const auto& spot) {
        constexpr float SAME_SPOT = 0.05f;
        if constexpr (requires { spot.piecesWithin; })
            return std::max(spot.piecesWithin, SAME_SPOT);
        else
            return SAME_SPOT;
    }

    // The picture of the piece of scenery that a spot names, by its sprite and where it stands.
    List<Ref<Renderer>> SceneryPictureAt(const auto& spot) {
        PlacePlayer(scene, At(spot.at), PlaceOf(spot));
        Step(6);
        List<Ref<Renderer>> pictures;
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            const Vector3 its = picture->GetTransform()->Position();
            const bool isIt = picture->sprite && picture->sprite->Name() == spot.object;
            if (isIt && Vector2::Distance({its.x, its.z}, spot.at) < ReachOf(spot)) pictures.Add(picture);
        }
        return pictures;
    }

    // Each spot walked up to from behind by the keys, at both window sizes, since the smaller the window, the bigger
    // each art pixel is on the ground: he is stopped short of the thing, which hides no more of him than the spot
    // allows, and a station answers him there.
    template <typename Spot, size_t COUNT>
    void WalkUpBehindAtEverySize(const Spot (&spots)[COUNT], float mostOfTheHeadHidden) {
        for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
            ApplyScreenSize(screen.x, screen.y);
            for (const Spot& spot : spots) {
                SCOPED_TRACE(Format("{}, {}x{}", spot.name, screen.x, screen.y));
                WalkUpBehind(spot, mostOfTheHeadHidden);
            }
        }
    }

    template <typename Spot>
    void WalkUpBehind(const Spot& spot, float mostOfTheHeadHidden) {
        const Ref<Wgo> station = StationOrNone(spot);
        const List<Ref<Renderer>> scenery = station ? List<Ref<Renderer>>{} : SceneryPictureAt(spot);
        EmptyHandedAt(spot.start, PlaceOf(spot));
        WalkAsTheSpotSays(spot);
        // A station's pictures are taken once he stands at it, where they are drawn.
        const List<Ref<Renderer>> figures = station ? FiguresOf(station) : scenery;
        ASSERT_FALSE(figures.IsEmpty());
        const Vector2 toTheThing = spot.at - Vector2{KeeperAt().x, KeeperAt().z};
        EXPECT_GT(Vector2::Dot(toTheThing, spot.keys), 0) << "nothing stopped him: " << KeeperAt().ToString();
        const Coverage hidden = HiddenOfTheKeeper(figures);
        Log::Message(Format("[StandsClear] {}: stops at {}, {}% of him hidden, {}% of his head, {}% of his upper body",
                            spot.name, KeeperAt().ToString(), Math::ToInt(hidden.Share() * 1000) / 10.0f,
                            Math::ToInt(hidden.HeadShare() * 1000) / 10.0f,
                            Math::ToInt(hidden.UpperBodyShare() * 1000) / 10.0f));
        EXPECT_LE(hidden.Share(), spot.mostHidden) << "stops at " << KeeperAt().ToString();
        EXPECT_LE(hidden.HeadShare(), mostOfTheHeadHidden) << "stops at " << KeeperAt().ToString();
        if constexpr (requires { spot.mostOfTheUpperBodyHidden; })
            EXPECT_LE(hidden.UpperBodyShare(), spot.mostOfTheUpperBodyHidden) << "stops at " << KeeperAt().ToString();
        if (!station || !spot.answers) return;
        // Where he stops, a station that wants something in his arms is offered it: the mine a zombie to put to work.
        EXPECT_TRUE(CarryWhatItTakes(station)) << "takes nothing he can carry";
        RunFor(0.25f);
        EXPECT_TRUE(AnswersTheKeeper(station)) << "stops at " << KeeperAt().ToString();
        EmptyTheKeepersHands();
    }

    static bool IsAWayIn(const Ref<WgoData>& record) {
        const Ref<WGODef> definition = record->Definition();
        return definition && !definition->teleportDestinationWgoIds.IsEmpty();
    }

    std::string scene;
    float height = 0;
    int walks = 0;
    std::vector<std::string> failures;
};

}  // namespace hollowmere
