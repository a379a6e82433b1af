#include <optional>
#include <span>

#include "game/gameflow/GameSceneManager.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "support/game/PictureSpan.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// A short step: this far from what the player sees of an object, the keeper is still at it.
constexpr float SHORT_STEP = 0.3f;
// Where he starts each walk: a step or two away.
constexpr float START_OUT = 0.9f;
constexpr int MOST_WALK_FRAMES = 150;

// How the keeper walks up: the keys held, where he starts, and when he lets go of them.
enum class LetGo {
    WhenStopped,       // he holds on until the object stops him
    AShortStepAway,    // once he is a short step from it
    WhenLevelWithIt,   // beside it, once he has come level with its near side
    WhenPicturesMeet,  // once his picture touches the object's, side by side
};

// `along` is the spot along the side walked to, from -1 (its western or southern end) to 1; `beside` puts him that
// far past that end, so that he walks by it at a corner; a diagonal aims at a corner.
struct Approach {
    const char* name;
    Vector2 keys;
    float along;
    LetGo letGo;
    float beside = 0;
};

constexpr float CLEAR = 0.05f;  // beside a corner: his body just clear of it, his picture over its picture
constexpr Approach APPROACHES[] = {
    {"from the south", {0, 1}, 0, LetGo::WhenStopped},
    {"from the south, a short step away", {0, 1}, 0, LetGo::AShortStepAway},
    {"from the south at its west end", {0, 1}, -1, LetGo::WhenStopped},
    {"from the south at its east end", {0, 1}, 1, LetGo::WhenStopped},
    {"from the north", {0, -1}, 0, LetGo::WhenStopped},
    {"from the north, a short step away", {0, -1}, 0, LetGo::AShortStepAway},
    {"from the north at its west end", {0, -1}, -1, LetGo::WhenStopped},
    {"from the north at its east end", {0, -1}, 1, LetGo::WhenStopped},
    {"from the west", {1, 0}, 0, LetGo::WhenStopped},
    {"from the west, a short step away", {1, 0}, 0, LetGo::AShortStepAway},
    {"from the west where the pictures meet", {1, 0}, 0, LetGo::WhenPicturesMeet},
    {"from the west at its south end", {1, 0}, -1, LetGo::WhenStopped},
    {"from the west at its north end", {1, 0}, 1, LetGo::WhenStopped},
    {"from the east", {-1, 0}, 0, LetGo::WhenStopped},
    {"from the east, a short step away", {-1, 0}, 0, LetGo::AShortStepAway},
    {"from the east where the pictures meet", {-1, 0}, 0, LetGo::WhenPicturesMeet},
    {"from the east at its south end", {-1, 0}, -1, LetGo::WhenStopped},
    {"from the east at its north end", {-1, 0}, 1, LetGo::WhenStopped},
    {"from the south to its south-west corner", {0, 1}, -1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the south to its south-east corner", {0, 1}, 1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the north to its north-west corner", {0, -1}, -1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the north to its north-east corner", {0, -1}, 1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the west to its south-west corner", {1, 0}, -1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the west to its north-west corner", {1, 0}, 1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the east to its south-east corner", {-1, 0}, -1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the east to its north-east corner", {-1, 0}, 1, LetGo::WhenLevelWithIt, CLEAR},
    {"from the south a short step west of its south-west corner", {0, 1}, -1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"from the south a short step east of its south-east corner", {0, 1}, 1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"from the west a short step south of its south-west corner", {1, 0}, -1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"from the west a short step north of its north-west corner", {1, 0}, 1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"from the east a short step south of its south-east corner", {-1, 0}, -1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"from the east a short step north of its north-east corner", {-1, 0}, 1, LetGo::WhenLevelWithIt, SHORT_STEP},
    {"on the diagonal to its south-west corner", {1, 1}, 0, LetGo::WhenStopped},
    {"on the diagonal to its south-east corner", {-1, 1}, 0, LetGo::WhenStopped},
    {"on the diagonal to its north-west corner", {1, -1}, 0, LetGo::WhenStopped},
    {"on the diagonal to its north-east corner", {-1, -1}, 0, LetGo::WhenStopped},
};

// Sides that the keeper cannot walk up to in play, or where he meets a neighbour first, by the object's id and a word
// of the approach. A door or a gate in a wall is walked up to from the side of the wall that the keeper stands on; the
// lane's cellar door has the hillside to its west and east, and the prison's ladder the wall to its north.
struct ClosedSide {
    const char* object;
    const char* approach;
    std::optional<Vector2> at = std::nullopt;  // which of the objects with that id, where several stand
};
// The hut's and the chapel's doors lead into them from the south. The doors inside the hut, the chapel and the prison
// have no floor to their north: the room lies to their south.
// North of the yard's north gate is the lane's own ground, reached through the gate. The church's organ stands a
// short step from the church's east wall, with no room to walk in from the east.
constexpr ClosedSide CLOSED_SIDES[] = {
    {"zmb_organ_place", "from the east"},
    {"hut_door", "north"},
    {"chapel_door", "north"},
    {"hut_door_inside", "north"},
    {"chapel_door_inside", "north"},
    {"prison_door", "north"},
    {"prison_ladder", "north"},
    {"temple_north_gate", "north"},
    {"lane_cellar_door", "west"},
    {"lane_cellar_door", "from the east"},
    // The alchemy folio's lectern stands at the garden's northern corners, and answers there; the broken bench stands
    // at the pond's south-west corner.
    {"garden_empty", "to its north-west corner"},
    {"garden_empty", "to its north-east corner"},
    // The well stands a step south-west of the middle bed, before the keeper who has come level with the bed's corner.
    {"garden_empty", "from the east a short step south of its south-east corner"},
    {"pond", "to its south-west corner"},
    {"pond", "south of its south-west corner"},
    // Held on the diagonal, the keys slide the keeper along the north gate and round its end, as along a wall. His
    // middle beside the palette's north end, he slips round its corner and walks on to the crates beyond.
    {"temple_north_gate", "on the diagonal"},
    {"town_palette", "from the west at its north end"},
    // So round the armoury chest's north-east corner, into the gap between the chest and the sawmill's shed, which
    // answers him there.
    {"chest", "from the east at its north end", Vector2{12.1f, -11.7f}},
    // The pond is fished from the water's edge: a short step beside its corners the keeper stands on the grass.
    {"pond", "a short step west of"},
    {"pond", "a short step east of"},
    {"pond", "a short step south of"},
    {"pond", "a short step north of"},
};

// Corners where a neighbour stands, so that the diagonal meets it first: the tool rack at the workbench's north-east.
constexpr ClosedSide CORNERS_OF_A_NEIGHBOUR[] = {
    {"workbench", "to its north-east corner"},
};

bool IsListed(std::span<const ClosedSide> sides, const Ref<WgoData>& record, std::string_view approach) {
    constexpr float SAME_SPOT = 0.1f;
    const Vector2 place{record->Position().x, record->Position().z};
    for (const ClosedSide& side : sides) {
        if (record->id != side.object || approach.find(side.approach) == std::string_view::npos) continue;
        if (!side.at || Vector2::Distance(place, *side.at) < SAME_SPOT) return true;
    }
    return false;
}

bool IsClosed(const Ref<WgoData>& record, std::string_view approach) {
    return IsListed(CLOSED_SIDES, record, approach);
}

bool IsCornerOfANeighbour(const Ref<WgoData>& record, std::string_view approach) {
    return IsListed(CORNERS_OF_A_NEIGHBOUR, record, approach);
}

// Every object of the shipped world that the keeper can use is walked up to with the arrow keys from each side, at its
// middle and at both corners, and on each diagonal, as a player walks up to it: until he stops against it, and again
// until his picture first meets its picture. Standing there with the keys let go, it must offer him its interaction.
class ReachPlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 8;

protected:
    struct Failure {
        std::string object, approach, what;
    };

    // How far the keeper's body is from the outline, measured along the keys he holds; below zero he is past it.
    static float GapTo(const Footprint& outline, Vector2 keys) {
        const Vector3 at = KeeperAt();
        float gap = std::numeric_limits<float>::max();
        if (keys.y > 0) gap = std::min(gap, outline.south - at.z - BODY_REACH_NORTH);
        if (keys.y < 0) gap = std::min(gap, at.z - outline.north - BODY_REACH_SOUTH);
        if (keys.x > 0) gap = std::min(gap, outline.west - at.x - BODY_REACH_SIDEWAYS);
        if (keys.x < 0) gap = std::min(gap, at.x - outline.east - BODY_REACH_SIDEWAYS);
        return gap;
    }

    // Where the keeper stands at two objects at once, either may answer him.
    bool IsAtANeighbour(const Ref<Wgo>& target) const {
        return target && Offers(target) && DistanceTo(OutlineOf(target)) <= SHORT_STEP;
    }

    // Empty-handed, a body or a log lying at the object's foot is what the keeper takes up there.
    bool IsAtABigDrop() const {
        return !MainGame::GetPlayerData()->HasOverheadItem() &&
               player->GetPlayerInteractionComponent()->BigDropUnderInteraction();
    }

    static Vector3 StartFor(const Footprint& outline, const Approach& approach, float height) {
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        Vector2 start = middle;
        if (approach.keys.x != 0 && approach.keys.y != 0) {
            start = middle - Vector2{approach.keys.x * (half.x + START_OUT), approach.keys.y * (half.y + START_OUT)};
        } else if (approach.keys.y != 0) {
            start.x += approach.along * half.x;
            if (approach.beside > 0)
                start.x = approach.along < 0 ? outline.west - BODY_REACH_SIDEWAYS - approach.beside
                                             : outline.east + BODY_REACH_SIDEWAYS + approach.beside;
            start.y -= approach.keys.y * (half.y + START_OUT);
        } else {
            start.y += approach.along * half.y;
            if (approach.beside > 0)
                start.y = approach.along < 0 ? outline.south - BODY_REACH_NORTH - approach.beside
                                             : outline.north + BODY_REACH_SOUTH + approach.beside;
            start.x -= approach.keys.x * (half.x + START_OUT);
        }
        return {start.x, height, start.y};
    }

    // On the diagonal the start lies out beyond two sides at once, where a neighbour may stand: placed in its body, he
    // would be shoved off his line before his first step. He starts nearer instead, on the same line.
    Vector3 StartClearOfNeighbours(const Footprint& outline, const Approach& approach, float height) const {
        constexpr float STEP_IN = 0.05f;
        Vector3 start = StartFor(outline, approach, height);
        if (!IsDiagonal(approach)) return start;
        const Vector3 stepIn = Vector3{approach.keys.x, 0, approach.keys.y} * STEP_IN;
        for (float walkedIn = 0; walkedIn < START_OUT && !HasRoomAt(start); walkedIn += STEP_IN) start += stepIn;
        return start;
    }

    // The keeper's picture meets the object's, side by side: for a walk from the west or the east.
    bool PicturesMeet(const Ref<SceneObject>& root) const {
        const auto keeper = PictureSpan(player->GetSceneObject());
        const auto object = PictureSpan(root);
        return keeper && object && keeper->first <= object->second && object->first <= keeper->second;
    }

    bool MayLetGo(const Ref<SceneObject>& root, const Footprint& outline, const Approach& approach) const {
        switch (approach.letGo) {
            case LetGo::WhenStopped: return false;
            case LetGo::AShortStepAway: return GapTo(outline, approach.keys) <= SHORT_STEP;
            case LetGo::WhenLevelWithIt: return GapTo(outline, approach.keys) <= 0;
            case LetGo::WhenPicturesMeet: return PicturesMeet(root);
        }
        return false;
    }

    // Something else than the object stands right in front of the keeper, in the way he walks.
    bool IsHeldUpByAnother(const Ref<Wgo>& view, Vector2 keys) const {
        constexpr float AHEAD = 0.35f;
        const Vector3 at = KeeperAt() + Vector3(keys.x * AHEAD, 0.3f, keys.y * AHEAD);
        for (const Ref<Collider>& collider : Physics::OverlapBox(at, {0.2f, 0.2f, 0.2f})) {
            const bool stops = !collider->IsTrigger() && Physics::LayersInteract(collider->Layer(), KEEPER_LAYER);
            if (stops && collider->GetComponentInParent<Wgo>() != view) return true;
        }
        return false;
    }

    // Walks the keeper up to the object as the approach says: what went wrong, or nothing.
    std::string WalkIn(const Ref<Wgo>& view, const Approach& approach) {
        std::string what = WalkInOnce(view, approach);
        // The short scene at the fallen stones takes the keys from the player while it plays: then walk again.
        if (!what.empty() && !player->IsControlsEnabled()) what = WalkInOnce(view, approach);
        return what;
    }

    // Puts the keeper at the start and holds the keys until the approach lets go of them or he stops, then waits for
    // him to settle. True when `view`, if given, was his target on the way.
    bool Walk(const Ref<SceneObject>& root, const Footprint& outline, const Approach& approach, float height,
              const Ref<Wgo>& view = nullptr) {
        const std::string scene = MainGame::GetPlayerData()->currentGameSceneId;
        WaitForControl();
        PlacePlayer(scene, StartClearOfNeighbours(outline, approach, height), "outdoor");
        Step(6);
        WaitForControl();
        Steer(approach.keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        bool reached = false;
        for (int frame = 0; frame < MOST_WALK_FRAMES && stillFrames < 4; ++frame) {
            Step();
            reached =
                reached || (view && IsAnsweredBy(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view));
            if (MayLetGo(root, outline, approach)) break;
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
        }
        Steer({0, 0});
        RunFor(0.25f);
        return reached;
    }

    static bool IsDiagonal(const Approach& approach) { return approach.keys.x != 0 && approach.keys.y != 0; }

    std::string WalkInOnce(const Ref<Wgo>& view, const Approach& approach) {
        const Footprint outline = OutlineOf(view);
        const bool reached = Walk(view->GetSceneObject(), outline, approach, view->Data()->Position().y, view);
        const float gap = GapTo(outline, approach.keys);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        const std::string targetId = target ? target->Data()->id : std::string();
        const bool answers = IsAnsweredBy(target, view) && Offers(target) && !HintOver(target).empty();
        // On the diagonal at its corner he means to stand at it: come to it, he stops there.
        if (stopsAtCorners && DistanceTo(outline) > SHORT_STEP && IsDiagonal(approach) && reached &&
            !IsAtANeighbour(target))
            return Format("slides round its corner and on to {}, with [{}] in reach", KeeperAt().ToString(), targetId);
        if (DistanceTo(outline) > SHORT_STEP) {
            const bool stoppedShort = approach.letGo == LetGo::WhenStopped && gap > SHORT_STEP && gap < START_OUT;
            // Carrying, he stops at a neighbour that would take his load, and it answers for itself.
            if (answers || !stoppedShort || IsHeldUpByAnother(view, approach.keys) || IsAtANeighbour(target)) return {};
            return Format("the keeper stops {} m short of it with [{}] offered", gap, targetId);
        }
        // Something else that stands in his way answers for itself.
        const bool heldUpByWhatAnswers = IsHeldUpByAnother(view, approach.keys) && Offers(target);
        if (answers || IsAtANeighbour(target) || IsAtABigDrop() || heldUpByWhatAnswers) return {};
        return Format("offers nothing with the keeper {} m from it; his interaction is on [{}]", gap, targetId);
    }

    // Walks up to the station with a zombie in his arms and sets it to work there with the key.
    void PutAZombieAt(std::string_view stationId) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(stationId);
        const Ref<Wgo> station = StreamIn("RuinedTemple", record);
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        EmptyTheKeepersHands();
        CarryNewZombie();
        EXPECT_EQ(WalkIn(station, APPROACHES[1]), "") << stationId;  // a short step south of it
        PressKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_FALSE(keeper->HasOverheadItem()) << stationId << " takes the zombie";
    }

    void WalkUpTo(const std::string& scene, const Ref<WgoData>& record, List<Failure>& failures) {
        const Ref<Wgo> view = StreamIn(scene, record);
        if (!view || !CarryWhatItTakes(view)) return;
        ++walkedUpTo;
        const std::string name = Format("{} at {}", record->id, record->Position().ToString());
        for (const Approach& approach : APPROACHES) {
            if (IsClosed(record, approach.name)) continue;
            if (std::string what = WalkIn(view, approach); !what.empty()) failures.Add({name, approach.name, what});
        }
    }

    void WalkUpTo(const PlacedRecords& records) {
        LightTheMilestones();
        List<Failure> failures;
        for (const auto& [scene, record] : records) WalkUpTo(scene, record, failures);
        for (const Failure& failure : failures)
            ADD_FAILURE() << failure.object << ", " << failure.approach << ": " << failure.what;
        EXPECT_GT(walkedUpTo, 0);
    }

    void WalkUpToShare(int share) { WalkUpTo(PlacedShare(share, SHARES)); }

    // Walks on the diagonal at each corner of each object: he must end at the corner he is aimed at.
    void WalkAtTheCornersOf(std::span<const char* const> ids) {
        stopsAtCorners = true;
        LightTheMilestones();
        List<Failure> failures;
        for (const char* id : ids) {
            const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(id);
            ASSERT_TRUE(record) << id;
            const Ref<Wgo> view = StreamIn("RuinedTemple", record);
            ASSERT_TRUE(view && CarryWhatItTakes(view)) << id;
            const std::string name = Format("{} at {}", record->id, record->Position().ToString());
            for (const Approach& approach : APPROACHES) {
                if (!IsDiagonal(approach) || IsClosed(record, approach.name)) continue;
                if (IsCornerOfANeighbour(record, approach.name)) continue;
                if (std::string what = WalkIn(view, approach); !what.empty()) failures.Add({name, approach.name, what});
            }
        }
        stopsAtCorners = false;
        for (const Failure& failure : failures)
            ADD_FAILURE() << failure.object << ", " << failure.approach << ": " << failure.what;
    }

    // From the keys or the stick leaning north-east, as on the diagonal into a south-west corner: the up key let go, or
    // the stick swung a degree a frame until it leans `toDegrees` from east towards north.
    void TurnTheLean(bool pad, float toDegrees) {
        if (!pad) {
            Steer({1, 0});
            return;
        }
        const float step = toDegrees < 45 ? -1.0f : 1.0f;
        for (float degrees = 45 + step; degrees * step <= toDegrees * step; degrees += step) {
            Steer({Math::Cos(degrees * Math::DEG_TO_RAD), Math::Sin(degrees * Math::DEG_TO_RAD)});
            Step();
        }
    }

    int walkedUpTo = 0;
    bool stopsAtCorners = false;  // a diagonal walk must end at the corner it is aimed at
};

// The yard's stations and what else the keeper uses most.
constexpr const char* STATIONS_USED_MOST[] = {
    "workbench",
    "kiln",
    "sawhorse",
    "furnace",
    "kitchen_oven",
    "build_desk",
    "alchemy_folio",
    "alchemy_shelf",
    "survey_table",
    "conveyor_build_desk",
    "autopsy_table_1",
    "embalming_table_1",
    "resurrection_table_1",
    "grave_empty",
    "garden_chest",
    "fight_build_desk",
    "milestone_yard",
    "milestone_east",
    "cargo_lift",
    "fight_alarm_bell",
};

class ReachShareTest : public ReachPlayTest, public testing::WithParamInterface<int> {};

TEST_P(ReachShareTest, EveryObjectOfTheWorldAnswersWhereverTheKeeperStandsAtIt) { WalkUpToShare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ReachPlayTest, ReachShareTest, testing::Range(0, ReachPlayTest::SHARES));

TEST_F(ReachPlayTest, EverythingOnTheMeadowAnswersWhereverTheKeeperStandsAtIt) {
    for (int seat = 0; seat < 2; ++seat) SeatZombie(seat, seat == 0 ? "long_pike" : "hunting_bow");
    ChooseSquads(true, true);
    EnterThePreFight();
    RunFor(2);
    const Vector3 around = MainGame::GetPlayerData()->Position();
    PlacedRecords records;
    for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList) {
        if (!record->IsHidden() && Vector3::Distance(record->Position(), around) < 40)
            records.Add({"RuinedTemple", record});
    }
    WalkUpTo(records);
}

// The yard's stations and what else the keeper uses most, walked at on the diagonal keys and on the pad's stick: he
// stops at the corner he walks at and it answers him there, instead of sliding round it and walking on.
TEST_F(ReachPlayTest, OnTheDiagonalIntoACornerOfAStationTheKeeperStopsAtIt) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "the stick" : "the keys");
        usesPad = pad;
        WalkAtTheCornersOf(STATIONS_USED_MOST);
    }
}

// Walking on a slant at a station's corner as the player sees it, the keeper meets its long side a little in from the
// corner, the ground being seen foreshortened: there too he stops at it, as at the corner, and it answers him once the
// keys are let go, instead of his sliding along the side, round its far end and on.
TEST_F(ReachPlayTest, OnTheDiagonalMeetingALongSideNearTheCornerTheKeeperStopsAtIt) {
    constexpr float IN_FROM_THE_CORNER = 0.35f;
    constexpr float WALKED_IN = 1.5f;
    constexpr float LONG_SIDE = 1.4f;
    LightTheMilestones();
    int walked = 0;
    for (const char* id : {"workbench", "resurrection_table_1", "kitchen_oven", "furnace"}) {
        const Ref<Wgo> view = StreamIn("RuinedTemple", MainGame::GetWorldData()->GetWgoData(id));
        ASSERT_TRUE(view && CarryWhatItTakes(view)) << id;
        const Footprint outline = OutlineOf(view);
        const bool alongX = outline.east - outline.west >= outline.north - outline.south;
        ASSERT_GE(alongX ? outline.east - outline.west : outline.north - outline.south, LONG_SIDE) << id;
        for (const Approach& approach : APPROACHES) {
            if (!IsDiagonal(approach)) continue;
            SCOPED_TRACE(Format("{}, {}", id, approach.name));
            // Where his feet stand as his body meets the long side facing him, that far in from the corner he walks
            // at.
            const Vector2 keys = approach.keys;
            const Vector2 corner{keys.x > 0 ? outline.west : outline.east, keys.y > 0 ? outline.south : outline.north};
            const Vector2 meeting =
                alongX ? Vector2{corner.x + keys.x * IN_FROM_THE_CORNER,
                                 keys.y > 0 ? outline.south - BODY_REACH_NORTH : outline.north + BODY_REACH_SOUTH}
                       : Vector2{corner.x - keys.x * BODY_REACH_SIDEWAYS, corner.y + keys.y * IN_FROM_THE_CORNER};
            const Vector2 start = meeting - WalkedWay(keys) * WALKED_IN;
            const Vector3 feet{start.x, view->Data()->Position().y, start.y};
            if (!HasRoomAt(feet)) continue;
            ++walked;
            WaitForControl();
            PlacePlayer("RuinedTemple", feet, "outdoor");
            Step(6);
            WaitForControl();
            Steer(keys);
            RunFor(2);
            Steer({0, 0});
            RunFor(0.25f);
            EXPECT_LE(DistanceTo(outline), 0.05f) << "slid round it and on to " << KeeperAt().ToString();
            EXPECT_TRUE(AnswersTheKeeper(view)) << "at " << KeeperAt().ToString() << " with [" << TargetId() << "]";
        }
    }
    EXPECT_GE(walked, 10) << "walks with room to start";
}

// Held at the corner he walks at, the keeper walks on as soon as the keys or the stick turn away from it: a key let
// go, or the stick swung slowly on past the corner, as a thumb swings it; swung on into the side he stands at, he
// slides slowly along it. Turned a little, still at the corner, the stick keeps him there.
TEST_F(ReachPlayTest, AtTheCornerHeWalksAtTheKeeperWalksOnOnceTheKeysOrTheStickTurnAway) {
    struct Turn {
        const char* name;
        bool pad;
        float toDegrees;  // where the lean ends, in degrees from east towards north; the diagonal is 45
        bool walksOn;
    };
    constexpr Turn TURNS[] = {
        {"the up key let go", false, 0, true},
        {"the stick swung along the south side", true, 0, true},
        {"the stick swung on past the corner towards east", true, 15, true},
        {"the stick swung on towards north, into the side he stands at", true, 75, true},
        {"the stick turned a little", true, 38, false},
    };
    LightTheMilestones();
    for (const char* id : {"workbench", "embalming_table_1", "autopsy_table_1"}) {
        const Ref<Wgo> view = StreamIn("RuinedTemple", MainGame::GetWorldData()->GetWgoData(id));
        ASSERT_TRUE(view && CarryWhatItTakes(view)) << id;
        const Footprint outline = OutlineOf(view);
        const Approach& toTheSouthWest = APPROACHES[std::size(APPROACHES) - 4];
        for (const Turn& turn : TURNS) {
            SCOPED_TRACE(Format("{}, {}", id, turn.name));
            usesPad = turn.pad;
            WaitForControl();
            PlacePlayer("RuinedTemple", StartFor(outline, toTheSouthWest, view->Data()->Position().y), "outdoor");
            Step(6);
            WaitForControl();
            Steer(toTheSouthWest.keys);
            RunFor(1.5f);
            const Vector3 held = KeeperAt();
            ASSERT_LE(DistanceTo(outline), SHORT_STEP) << "not held at its corner, but at " << held.ToString();
            TurnTheLean(turn.pad, turn.toDegrees);
            RunFor(0.5f);
            const float moved = Vector3::Distance(KeeperAt(), held);
            Steer({0, 0});
            RunFor(0.25f);
            if (turn.walksOn) {
                EXPECT_GT(moved, 0.15f) << "still held at " << held.ToString();
            } else {
                EXPECT_LT(moved, 0.02f) << "walked on from " << held.ToString();
            }
        }
    }
}

// The zombies that the keeper set to work at the workbench and on the treadwheel answer him where he stands at them,
// to be taken or looked at.
TEST_F(ReachPlayTest, ZombiesAtWorkAnswerWhereverTheKeeperStandsAtThem) {
    for (const char* station : {"workbench", "conveyor_power_source", "conveyor_power_source"}) PutAZombieAt(station);
    RunFor(2);
    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    const Ref<WgoData> wheel = MainGame::GetWorldData()->GetWgoData("conveyor_power_source");
    PlacedRecords walkedUp{{"RuinedTemple", wheel}};
    for (const Ref<DockPointData>& dock : bench->MainWgoPartData()->GetDockPoints()) {
        if (const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(dock->OccupiedBy()))
            walkedUp.Add({"RuinedTemple", zombie});
    }
    ASSERT_EQ(walkedUp.Count(), 2) << "a zombie works at the bench";
    // The wheel answers for the zombies that walk it: the key takes one of them off.
    WalkUpTo(walkedUp);
}

// The zombie set to work at the workbench stands in front of it with a body of its own: walked at it by the keys from
// the west, the east and the south, the keeper stops at it instead of walking into it and through it, so that he is
// never drawn inside its picture. Beside it he still crafts at the bench, walked up to it from the south.
TEST_F(ReachPlayTest, TheZombieAtTheWorkbenchStopsTheKeeperWhoWalksAtItFromEachSide) {
    struct Side {
        const char* name;
        Vector2 keys;
    };
    constexpr float OUT = 1.0f;
    constexpr float ALONG_THE_FRONT = 0.1f;  // north of the zombie's feet, where he walked through it
    constexpr float BODIES_APART = 0.25f;    // the least that the zombie's body and his keep their middles apart
    const Side sides[] = {{"from the west", {1, 0}}, {"from the east", {-1, 0}}, {"from the south", {0, 1}}};
    PutAZombieAt("workbench");
    RunFor(2);
    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    const Ref<Wgo> benchView = StreamIn("RuinedTemple", bench);
    Ref<ZombieWgoData> crafter;
    for (const Ref<DockPointData>& dock : bench->MainWgoPartData()->GetDockPoints())
        if (!crafter) crafter = MainGame::GetZombieSystemData()->GetZombie(dock->OccupiedBy());
    ASSERT_TRUE(crafter) << "a zombie works at the bench";
    const Vector3 zombieAt = crafter->Position();
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const Vector3 along = Vector3::FromXZ(side.keys, 0);
        const Vector3 across = side.keys.y == 0 ? Vector3(0, 0, ALONG_THE_FRONT) : Vector3::ZERO;
        WaitForControl();
        PlacePlayer("RuinedTemple", zombieAt - along * OUT + across, "outdoor");
        Step(6);
        WaitForControl();
        Steer(side.keys);
        RunFor(1.5f);
        Steer({0, 0});
        RunFor(0.25f);
        EXPECT_GT(Vector3::Dot(zombieAt - KeeperAt(), along), BODIES_APART)
            << "walked into the zombie at " << zombieAt.ToString() << ", to " << KeeperAt().ToString();
        if (side.keys.y != 0) continue;
        Steer({0, 1});
        RunFor(0.5f);
        Steer({0, 0});
        RunFor(0.25f);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        EXPECT_TRUE(IsAnsweredBy(target, benchView) && Offers(target))
            << "the bench does not answer him at " << KeeperAt().ToString() << "; his interaction is on ["
            << (target ? target->Data()->id : std::string()) << "]";
    }
}

// Open grass in the yard, west of the belts: nothing that stops the keeper stands within reach of any walk at a log
// lying there, so each walk ends at the log or, where the log rolls away from his boots, past it.
constexpr Vector3 OPEN_GRASS{12, 0, 0};
// From the log's middle, the farthest that a walk at it starts or ends.
constexpr float WALKS_REACH = 2.2f;
constexpr float GRID_STEP = 0.2f;

// A log lying on the grass is what the keeper takes up wherever he stands at it, from each side and at its corners.
TEST_F(ReachPlayTest, ALyingLogIsTakenUpWhereverTheKeeperStandsAtIt) {
    PlacePlayer("RuinedTemple", OPEN_GRASS + Vector3(0, 0, -WALKS_REACH), "outdoor");
    RunFor(1);
    for (float x = -WALKS_REACH; x <= WALKS_REACH; x += GRID_STEP) {
        for (float z = -WALKS_REACH; z <= WALKS_REACH; z += GRID_STEP) {
            if (x * x + z * z < 1e-4f) continue;  // his own feet
            ASSERT_TRUE(HasRoomAt(OPEN_GRASS + Vector3(x, 0, z)))
                << "something now stands on the open grass at " << (OPEN_GRASS + Vector3(x, 0, z)).ToString();
        }
    }
    const Ref<Item> wood = New<Item>("wood", 1);
    ASSERT_TRUE(MainGame::Instance()->dropSystem->DropItem(wood, "RuinedTemple", OPEN_GRASS));
    RunFor(1);
    Ref<DropView> log;
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
        if (scene->TryGetDropView(wood, log)) break;
    ASSERT_TRUE(log);
    const auto outline = [&] { return FootprintOf(log->GetComponentsInChildren<Collider>()); };
    ASSERT_TRUE(outline());
    for (const Approach& approach : APPROACHES) {
        SCOPED_TRACE(approach.name);
        Walk(log->GetSceneObject(), *outline(), approach, OPEN_GRASS.y);
        const float distance = DistanceTo(*outline());
        // Walked straight at the middle of a side, the keeper stops at the log; at its ends and corners it may roll
        // away from his boots and let him walk on past it.
        const bool atTheMiddleOfASide = approach.along == 0 && approach.beside == 0 && !IsDiagonal(approach) &&
                                        approach.letGo == LetGo::WhenStopped;
        if (distance > SHORT_STEP) {
            EXPECT_FALSE(atTheMiddleOfASide) << "he walked on past the log, to " << KeeperAt().ToString();
            continue;
        }
        EXPECT_EQ(player->GetPlayerInteractionComponent()->BigDropUnderInteraction(), log)
            << "not offered with the keeper " << distance << " m from it at " << KeeperAt().ToString()
            << ", the log at " << log->Data()->Position().ToString();
    }
}

// What the player sees at the stations that the keeper used to have to stand inside of: the hint over each, with the
// keeper a short step below its south-west corner.
TEST_F(ReachPlayTest, TheHintShowsWithTheKeeperAShortStepFromAStationsCorner) {
    ApplyScreenSize(1280, 720);
    const char* const stations[] = {"woodpile",
                                    "chest",
                                    "build_desk",
                                    "alchemy_workbench",
                                    "grave_empty",
                                    "milestone_yard",
                                    "npc_town_barracks_mercenary_3"};
    const Approach& corner = APPROACHES[0];  // from the south
    LightTheMilestones();
    for (const char* station : stations) {
        SCOPED_TRACE(station);
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(station);
        ASSERT_TRUE(record);
        const Ref<Wgo> view = StreamIn("RuinedTemple", record);
        ASSERT_TRUE(view && CarryWhatItTakes(view));
        const Approach atTheCorner{"", corner.keys, -1, LetGo::WhenLevelWithIt, SHORT_STEP};
        EXPECT_EQ(WalkIn(view, atTheCorner), "");
        SetDrawing(Drawing::On);
        RunFor(0.2f);
        Screenshot(Format("reach_{}_at_its_corner", station));
        SetDrawing(Drawing::Skipped);
    }
}

}  // namespace
}  // namespace hollowmere
