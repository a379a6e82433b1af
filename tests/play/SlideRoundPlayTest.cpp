#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/SceneGroundMap.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// A thing of the shipped world that the keeper walks into on his way past: a placed object by its id and about where it
// stands, or a piece of a scene's furniture by its name.
struct PassedThing {
    const char* name;
    const char* scene;
    std::optional<Vector2> near;  // for a placed object
};

constexpr PassedThing THINGS_PASSED[] = {
    {"workbench", "RuinedTemple", Vector2{1.92f, 0.9f}},
    {"broken_bench", "RuinedTemple", Vector2{-7.8f, 3.4f}},
    {"sawhorse", "RuinedTemple", Vector2{5, 0.6f}},
    {"lift_lever", "RuinedTemple", Vector2{12.8f, -9.4f}},
    {"pedlar_cart", "RuinedTemple", Vector2{0.5f, 6.5f}},
    {"kiln", "RuinedTemple", Vector2{8.8f, 1.2f}},
    {"pond", "RuinedTemple", Vector2{-6, 6}},
    {"LampWest", "RuinedTemple", std::nullopt},
    {"LampEast", "RuinedTemple", std::nullopt},
    {"LampChapel", "RuinedTemple", std::nullopt},
    {"SignpostNorth", "RuinedTemple", std::nullopt},
};

// A side of a thing: the way out of it.
struct PassedSide {
    const char* name;
    Vector2 outward;
};
constexpr PassedSide SIDES_PASSED[] = {{"south", {0, -1}}, {"north", {0, 1}}, {"west", {-1, 0}}, {"east", {1, 0}}};

// The ways past a thing that something else closes, each with its reason.
struct ClosedWay {
    const char* thing;
    const char* way;
};
constexpr ClosedWay CLOSED_WAYS[] = {
    // The tool rack stands at the workbench's east end, the pedlar at his cart's south-east corner, and the yard ends a
    // step north of the signpost by the north gate.
    {"workbench", "past its eastern end"},
    {"pedlar_cart", "the east side past its southern end"},
    {"SignpostNorth", "the south side"},
    // The crows' nest stands against the bench's west end: sliding along the bench towards it would take him on along
    // the nest, so he stops at the bench.
    {"broken_bench", "the north side on the diagonal to the west"},
    {"broken_bench", "the south side on the diagonal to the west"},
    {"broken_bench", "the west side on the diagonal to the south"},
    {"broken_bench", "the west side past its"},
    {"broken_bench", "the south side past its western end"},
};

bool IsClosedWay(std::string_view thing, std::string_view way) {
    for (const ClosedWay& closed : CLOSED_WAYS)
        if (thing == closed.thing && way.find(closed.way) != std::string_view::npos) return true;
    return false;
}

// The ways along a side that lead through a narrow gap between the thing and another, where the keeper who walks
// slantwise into that side means the thing: he stops wherever he meets it, and it answers him.
constexpr ClosedWay WAYS_INTO_A_GAP[] = {
    // The tool rack stands a short step behind the workbench's back.
    {"workbench", "the north side on the diagonal to the east"},
};

bool IsWayIntoAGap(std::string_view thing, std::string_view way) {
    for (const ClosedWay& gap : WAYS_INTO_A_GAP)
        if (thing == gap.thing && way == gap.way) return true;
    return false;
}

// Longer than this standing still with the keys held, the keeper is stuck.
constexpr int STILL_AT_MOST = 6;
constexpr int MOST_PASSING_FRAMES = 6 * 60;
// Where each walk begins, out from the side.
constexpr float WALK_FROM = 0.9f;
// Walking past an end, his body overlaps the thing by this much, his middle already past it.
constexpr float BRUSHING = 0.05f;

// The keeper walked into small things and the pond as a player walks past them: on the diagonal into the middle of a
// side, and straight past each end of it with his body brushing its corner. With the keys held he slides along and
// round it as along a wall, never stands still, and comes out beyond its far side, unless the diagonal brings him to
// a corner of something that he can use, or into the side of it along a narrow gap: there he stops.
class SlideRoundPlayTest : public WalkUpPlayTest {
protected:
    std::optional<Footprint> FootprintOfThing(const PassedThing& thing) {
        if (!thing.near) {
            const Ref<SceneObject> piece = Scenes::FindObject(thing.name);
            if (!piece || !piece->GetComponent<Collider>()) return std::nullopt;
            PlacePlayer(thing.scene, piece->GetTransform()->Position() + Vector3(0, 0, -2), "outdoor");
            Step(6);
            return Footprint::Of(piece->GetComponent<Collider>()->GetBounds());
        }
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(thing.scene)->wgoDataList) {
            const Vector3 at = record->Position();
            if (record->id != thing.name || Vector2::Distance({at.x, at.z}, *thing.near) > 0.3f) continue;
            const Ref<Wgo> view = StreamIn(thing.scene, record);
            if (!view) continue;
            // A view just streamed in takes its place in the physics world with the next step.
            Step(2);
            return OutlineOf(view);
        }
        return std::nullopt;
    }

    // Beyond the far side of the thing from that side, clear of it.
    static bool IsBeyond(const Footprint& outline, const PassedSide& face) {
        const float halfOut = std::abs(face.outward.x) * (outline.east - outline.west) / 2 +
                              std::abs(face.outward.y) * (outline.north - outline.south) / 2;
        const Vector3 at = KeeperAt();
        const float out = Vector2::Dot(Vector2{at.x, at.z} - outline.Middle(), face.outward);
        return out < -(halfOut + BODY_REACH_NORTH + 0.1f);
    }

    // The keeper stands touching what answers him, near one of its corners.
    bool IsHeldAtTheCornerOfWhatAnswers() const {
        constexpr float AT_THE_CORNER = 0.3f;
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        if (!target || !AnswersTheKeeper(target)) return false;
        const Footprint outline = OutlineOf(target);
        const Vector3 at = KeeperAt();
        const float toX = std::min(std::abs(at.x - outline.west), std::abs(at.x - outline.east));
        const float toZ = std::min(std::abs(at.z - outline.south), std::abs(at.z - outline.north));
        return DistanceTo(outline) < 0.05f && toX < AT_THE_CORNER && toZ < AT_THE_CORNER;
    }

    // Holds the keys from `start` until the keeper is out beyond the far side, and tells what held him up, if
    // anything.
    std::string Walk(const PassedThing& thing, const Footprint& outline, const PassedSide& face, Vector2 start,
                     Vector2 keys) {
        WaitForControl();
        PlacePlayer(thing.scene, {start.x, 0, start.y}, "outdoor");
        Step(6);
        WaitForControl();
        Steer(keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        std::string stuck;
        for (int frame = 0; frame < MOST_PASSING_FRAMES && !IsBeyond(outline, face); ++frame) {
            Step();
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.004f ? stillFrames + 1 : 0;
            last = now;
            if (stillFrames > STILL_AT_MOST && stuck.empty()) stuck = Format("he stands still at {}", now.ToString());
        }
        Steer({0, 0});
        // On the diagonal into one of its corners, a thing that he can use stops him there: he walks at it. So does
        // the corner of a neighbour that he can use, met on the way along the thing, as the caretakers' post at the
        // broken bench's end.
        if (!IsBeyond(outline, face) && keys.x != 0 && keys.y != 0 && IsHeldAtTheCornerOfWhatAnswers()) return {};
        if (!IsBeyond(outline, face)) return Format("he never gets past it, ending at {}", KeeperAt().ToString());
        return stuck;
    }

    void WalkPast(const PassedThing& thing, std::vector<std::string>& failures) {
        const std::optional<Footprint> outline = FootprintOfThing(thing);
        ASSERT_TRUE(outline) << thing.name;
        const Vector2 middle = outline->Middle();
        const Vector2 half{(outline->east - outline->west) / 2, (outline->north - outline->south) / 2};
        for (const PassedSide& face : SIDES_PASSED) {
            const Vector2 along{-face.outward.y, face.outward.x};
            const float halfAlong = std::abs(along.x) * half.x + std::abs(along.y) * half.y;
            const float halfOut = std::abs(face.outward.x) * half.x + std::abs(face.outward.y) * half.y;
            const Vector2 onTheSide = middle + face.outward * halfOut;
            for (const float end : {-1.0f, 1.0f}) {
                // On the diagonal towards the middle of the side, from out in front of it.
                const Vector2 keys = -face.outward + along * end;
                const Vector2 walked = Vector2{keys.x, keys.y * 0.8f}.Normalized();
                const std::string diagonal =
                    Format("the {} side on the diagonal to the {}", face.name, NameOfWay(along * end));
                Try(thing, diagonal, failures,
                    [&] { return Walk(thing, *outline, face, onTheSide - walked * WALK_FROM * 1.4f, keys); });
                // Straight in, his middle a little beside one of its ends.
                const Vector2 past =
                    onTheSide + face.outward * WALK_FROM + along * (end * (halfAlong + BODY_REACH_SIDEWAYS - BRUSHING));
                const std::string straight = Format("the {} side past its {} end", face.name, NameOfEnd(along * end));
                Try(thing, straight, failures, [&] { return Walk(thing, *outline, face, past, -face.outward); });
            }
        }
    }

    // Walked into a narrow gap along the thing, he must stand at it, and it must answer him, once the keys are let go.
    std::string HeldAtIt(const PassedThing& thing, const std::function<std::string()>& walk) {
        walk();
        RunFor(0.25f);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        if (!target || target->Data()->id != thing.name || !AnswersTheKeeper(target))
            return Format("he ends at {} with [{}] in reach", KeeperAt().ToString(), TargetId());
        if (DistanceTo(OutlineOf(target)) > 0.05f) return Format("he stands off it at {}", KeeperAt().ToString());
        return {};
    }

    static const char* NameOfWay(Vector2 way) {
        if (way.x > 0) return "east";
        if (way.x < 0) return "west";
        return way.y > 0 ? "north" : "south";
    }
    static std::string NameOfEnd(Vector2 way) { return Format("{}ern", NameOfWay(way)); }

    // A villager on his way to the pond may stand in the way for a moment: a walk held up is walked once more.
    void Try(const PassedThing& thing, const std::string& way, std::vector<std::string>& failures,
             const std::function<std::string()>& walk) {
        if (IsClosedWay(thing.name, way)) return;
        if (IsWayIntoAGap(thing.name, way)) {
            if (const std::string failure = HeldAtIt(thing, walk); !failure.empty())
                failures.push_back(Format("{}, {}: {}", thing.name, way, failure));
            return;
        }
        if (walk().empty()) return;
        if (const std::string failure = walk(); !failure.empty())
            failures.push_back(Format("{}, {}: {}", thing.name, way, failure));
    }
};

TEST_F(SlideRoundPlayTest, WalkingPastSmallThingsAndThePondTheKeeperSlidesRoundThemWithoutStopping) {
    std::vector<std::string> failures;
    for (const PassedThing& thing : THINGS_PASSED) WalkPast(thing, failures);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// Carrying a body, the keeper walks along the kitchen range's back a few centimetres into it, as a player goes round it
// from the workbench to the furnace: the range answers him there, but only brushed at its corner it must not hold him.
// He slides round the corner and on along its back, past its far end.
TEST_F(SlideRoundPlayTest, CarryingABodyAlongTheRangesBackTheKeeperSlidesOnPastItsCorner) {
    struct Pass {
        float startX;
        Vector2 keys;
    };
    const Ref<Wgo> range = StreamIn("RuinedTemple", MainGame::GetWorldData()->GetWgoData("kitchen_oven"));
    ASSERT_TRUE(range);
    Step(2);
    const Footprint outline = OutlineOf(range);
    const Pass passes[] = {{outline.east + 1, {-1, 0}}, {outline.west - 0.6f, {1, 0}}};
    // His feet this far north of its back: his body's round reaches over its back edge by up to a few centimetres.
    for (const float intoIt : {0.03f, 0.05f, 0.07f}) {
        for (const Pass& pass : passes) {
            const float z = outline.north + BODY_REACH_SOUTH - intoIt;
            SCOPED_TRACE(Format("from x {} at z {}", pass.startX, z));
            WaitForControl();
            PlacePlayer("RuinedTemple", {pass.startX, 0, z}, "outdoor");
            Step(6);
            Carry("body");
            WaitForControl();
            Steer(pass.keys);
            const auto isPast = [&] {
                return pass.keys.x < 0 ? KeeperAt().x < outline.west : KeeperAt().x > outline.east;
            };
            Vector3 last = KeeperAt();
            int stillFrames = 0;
            int mostStill = 0;
            for (int frame = 0; frame < MOST_PASSING_FRAMES && !isPast(); ++frame) {
                Step();
                stillFrames = Vector3::Distance(KeeperAt(), last) < 0.004f ? stillFrames + 1 : 0;
                mostStill = std::max(mostStill, stillFrames);
                last = KeeperAt();
            }
            Steer({0, 0});
            EXPECT_TRUE(isPast()) << "held at " << KeeperAt().ToString() << " with [" << TargetId() << "] his target";
            EXPECT_LE(mostStill, STILL_AT_MOST) << "he stood still on the way, ending at " << KeeperAt().ToString();
            EmptyTheKeepersHands();
        }
    }
}

// The cellar's ladder stands against the hall's north wall, with no room behind it to step round its ends: brushing
// an end, he stops at it, or slips round that corner into the wall beside it, and never creeps along.
TEST_F(SlideRoundPlayTest, WalkingNorthIntoAnEndOfTheCellarLadderTheKeeperStopsAtItWithoutCreepingAside) {
    PlacePlayer("Prison", {108.4f, 0, 4}, "dungeons");
    Step(6);
    const Ref<Wgo> ladder = ViewOf("prison_ladder");
    ASSERT_TRUE(ladder && !SolidCollidersOf(ladder).IsEmpty());
    const Footprint outline = OutlineOf(ladder);
    // His middle from a little outside each end to a little inside it: where the round of his body meets its corner.
    for (const float end : {outline.west, outline.east}) {
        const float outward = end == outline.west ? -1.0f : 1.0f;
        for (const float beside : {0.06f, 0.04f, 0.02f, 0.0f, -0.02f}) {
            const float x = end + outward * beside;
            WaitForControl();
            PlacePlayer("Prison", {x, 0, outline.south - 1}, "dungeons");
            Step(6);
            WaitForControl();
            Steer({0, 1});
            Vector3 last = KeeperAt();
            int creepingFrames = 0;
            for (int frame = 0; frame < 2 * 60; ++frame) {
                Step();
                const float moved = Vector3::Distance(KeeperAt(), last);
                if (moved > 0.0005f && moved < 0.004f) ++creepingFrames;
                last = KeeperAt();
            }
            Steer({0, 0});
            EXPECT_LE(DistanceTo(outline), 0.05f) << "pushed aside from " << x << " to " << KeeperAt().ToString();
            EXPECT_LT(std::abs(KeeperAt().x - x), BODY_REACH_SIDEWAYS) << "pushed along from " << x;
            EXPECT_LE(creepingFrames, 2 * STILL_AT_MOST) << "he creeps from " << x;
            EXPECT_TRUE(AnswersTheKeeper(ViewOf("prison_ladder"))) << "the ladder offers nothing at " << x;
        }
    }
}

// Walked at slantwise up the screen, as a player comes at the ladder from the hall, the keeper stops at it wherever he
// meets its front between the corner he walks at and its middle: the wall closes its far end, so sliding along its
// front would only take him on along the wall. Walked along the wall, he stops at its end. Either way
// it answers him there once the keys are let go, instead of his sliding along its front and on along the wall.
TEST_F(SlideRoundPlayTest, WalkingAtTheCellarLadderSlantwiseOrAlongTheWallTheKeeperStopsAtItAndItAnswers) {
    struct LadderWalk {
        Vector2 keys;
        Vector2 start;
    };
    PlacePlayer("Prison", {108.4f, 0, 4}, "dungeons");
    Step(6);
    const Ref<Wgo> ladder = ViewOf("prison_ladder");
    ASSERT_TRUE(ladder);
    ASSERT_FALSE(SolidCollidersOf(ladder).IsEmpty()) << "the ladder does not stop the keeper";
    const Footprint outline = OutlineOf(ladder);
    List<LadderWalk> walks;
    for (const Vector2 keys : {Vector2{1, 1}, Vector2{-1, 1}}) {
        const float corner = keys.x > 0 ? outline.west : outline.east;
        for (const float inFromTheCorner : {0.0f, 0.1f, 0.2f, 0.25f, 0.3f, 0.35f}) {
            const Vector2 meeting{corner + keys.x * inFromTheCorner, outline.south - BODY_REACH_NORTH};
            for (const float walkedIn : {1.0f, 1.5f, 2.2f}) walks.Add({keys, meeting - WalkedWay(keys) * walkedIn});
        }
    }
    // Along the wall, his feet as far north as it lets them stand, or the keys sliding him along it.
    constexpr float AGAINST_THE_WALL = 5.74f;
    constexpr float SHORT_OF_THE_WALL = 5.4f;
    for (const float way : {1.0f, -1.0f}) {
        const float from = way > 0 ? outline.west - 1 : outline.east + 1;
        walks.Add({{way, 0}, {from, AGAINST_THE_WALL}});
        walks.Add({{way, 1}, {from, SHORT_OF_THE_WALL}});
    }
    int walked = 0;
    for (const LadderWalk& walk : walks) {
        const Vector3 feet{walk.start.x, 0, walk.start.y};
        if (!HasRoomAt(feet)) continue;
        ++walked;
        SCOPED_TRACE(Format("keys {}, from {}", walk.keys.ToString(), walk.start.ToString()));
        WaitForControl();
        PlacePlayer("Prison", feet, "dungeons");
        Step(6);
        WaitForControl();
        Steer(walk.keys);
        RunFor(2.5f);
        Steer({0, 0});
        RunFor(0.25f);
        EXPECT_LE(DistanceTo(outline), 0.05f) << "slid on to " << KeeperAt().ToString();
        EXPECT_TRUE(AnswersTheKeeper(ladder)) << "at " << KeeperAt().ToString() << " with [" << TargetId() << "]";
    }
    EXPECT_GE(walked, 10) << "walks with room to start";
}

// The diagonal keys walk the keeper more along the hall's wall than up to it, so a player coming at the ladder
// slantwise from below passes its end by a little and meets the wall beside it. There he stops, within its reach, and
// does not slide on along the wall; the ladder answers him, and E takes him up to the lane.
TEST_F(SlideRoundPlayTest, WalkingSlantwisePastAnEndOfTheCellarLadderIntoTheWallTheKeeperStopsThereAndClimbs) {
    // Where his middle meets the wall, past the ladder's end.
    constexpr float AGAINST_THE_WALL = 5.74f;
    constexpr float HELD_WITHIN = 0.1f;
    PlacePlayer("Prison", {108.4f, 0, 4}, "dungeons");
    Step(6);
    const Footprint outline = OutlineOf(ViewOf("prison_ladder"));
    int walked = 0;
    for (const Vector2 keys : {Vector2{1, 1}, Vector2{-1, 1}}) {
        const float end = keys.x > 0 ? outline.east : outline.west;
        // Out to the far edge of its reach, where its hint still shows as he meets the wall.
        for (const float pastTheEnd : {0.2f, 0.3f, 0.4f, 0.45f}) {
            const Vector2 meeting{end + keys.x * pastTheEnd, AGAINST_THE_WALL};
            for (const float walkedIn : {1.0f, 1.5f, 2.0f}) {
                const Vector2 start = meeting - WalkedWay(keys) * walkedIn;
                const Vector3 feet{start.x, 0, start.y};
                if (!HasRoomAt(feet)) continue;
                ++walked;
                SCOPED_TRACE(Format("keys {}, from {}", keys.ToString(), start.ToString()));
                WaitForControl();
                PlacePlayer("Prison", feet, "dungeons");
                Step(6);
                WaitForControl();
                Steer(keys);
                RunFor(2.5f);
                Steer({0, 0});
                RunFor(0.25f);
                EXPECT_LE(keys.x * (KeeperAt().x - meeting.x), HELD_WITHIN) << "slid on to " << KeeperAt().ToString();
                EXPECT_TRUE(AnswersTheKeeper(ViewOf("prison_ladder")))
                    << "at " << KeeperAt().ToString() << " with [" << TargetId() << "]";
            }
        }
    }
    EXPECT_GE(walked, 12) << "walks with room to start";
    const Vector3 lane = MainGame::GetWorldData()->GetWgoData("lane_cellar_door")->Position();
    PressKey(KeyCode::E);
    RunFor(2);
    EXPECT_LT(Vector3::Distance(KeeperAt(), lane), 2.0f) << "E left him at " << KeeperAt().ToString();
}

}  // namespace
}  // namespace hollowmere
