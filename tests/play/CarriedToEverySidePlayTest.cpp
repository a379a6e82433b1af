#include <gmock/gmock.h>

#include "game/definitions/MireConsts.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "support/game/Localized.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// How the keeper walks up to a station with something in his arms: the keys he holds, and where along the side he
// aims, from -1 (its western or southern end) to 1. Held two at once, the keys aim him at a corner.
struct Approach {
    const char* name;
    Vector2 keys;
    float along = 0;
    bool shortStep = false;  // the keys let go a short step from it, as a player does who sees the hint come up
    // Stopped at it, with a body lying at its foot beside him, he steps back a little, his back to it, and turns to it
    // again.
    bool stepBackAndTurn = false;
};

// Aimed at a side's end, his middle stands this far in from the corner, so that he does not just brush it.
constexpr float END_INSET = 0.15f;
constexpr Approach APPROACHES[] = {
    {"from the south", {0, 1}},
    {"from the south, a short step away", {0, 1}, 0, true},
    {"from the south, a short step back, then faces it again", {0, 1}, 0, false, true},
    {"from the south at its west end", {0, 1}, -1},
    {"from the south at its east end", {0, 1}, 1},
    {"from the north", {0, -1}},
    {"from the north, a short step away", {0, -1}, 0, true},
    {"from the north, a short step back, then faces it again", {0, -1}, 0, false, true},
    {"from the north at its west end", {0, -1}, -1},
    {"from the north at its east end", {0, -1}, 1},
    {"from the west", {1, 0}},
    {"from the west, a short step away", {1, 0}, 0, true},
    {"from the west, a short step back, then faces it again", {1, 0}, 0, false, true},
    {"from the west at its south end", {1, 0}, -1},
    {"from the west at its north end", {1, 0}, 1},
    {"from the east", {-1, 0}},
    {"from the east, a short step away", {-1, 0}, 0, true},
    {"from the east, a short step back, then faces it again", {-1, 0}, 0, false, true},
    {"from the east at its south end", {-1, 0}, -1},
    {"from the east at its north end", {-1, 0}, 1},
    {"on the diagonal to its south-west corner", {1, 1}},
    {"on the diagonal to its south-east corner", {-1, 1}},
    {"on the diagonal to its north-west corner", {1, -1}},
    {"on the diagonal to its north-east corner", {-1, -1}},
};

// The ways in that a wall leaves no room for, by the station and a word of the approach.
struct ClosedWay {
    const char* station;
    const char* approach;
};
constexpr ClosedWay CLOSED_WAYS[] = {
    {"zmb_organ_place", "from the east"},  // the church's east wall stands a short step behind the organ
    {"zmb_organ_place", "south-east corner"},
    {"zmb_organ_place", "north-east corner"},
};

bool IsClosed(const std::string& station, std::string_view approach) {
    for (const ClosedWay& closed : CLOSED_WAYS)
        if (station == closed.station && approach.find(closed.approach) != std::string_view::npos) return true;
    return false;
}

// Where the walk starts: a good step out.
constexpr float START_OUT = 1.2f;
constexpr int MOST_WALK_FRAMES = 180;
constexpr int STILL_FRAMES = 8;
// Farther than this from the station's body where the keys leave him, something else stood in his way.
constexpr float AT_IT = 0.35f;
// A short step: where the hint comes up and a player lets go of the keys.
constexpr float SHORT_STEP = 0.25f;
// The step back a player takes from where he stopped, and the tap of the key towards the station that only turns him.
constexpr float STEP_BACK = 0.15f;
constexpr int MOST_STEP_BACK_FRAMES = 30;
constexpr int TURNING_TAP_FRAMES = 1;
// Where a body lies at the station's foot beside the spot he stopped at: to his side, a little towards the station.
constexpr float LYING_BESIDE = 0.65f;
constexpr float LYING_TOWARDS_IT = 0.05f;

// A walk in by one key to the spot where the player lets go of it, given from the woodpile's position.
struct WalkToThePile {
    const char* key;
    Vector2 keys;
    Vector2 letGoAt;
};

// Every station of the shipped world that takes a thing the keeper carries (a zombie, a body or a log) is walked up
// to by the keys from each side, at its middle and near both ends, and on each diagonal, with that thing in his arms.
// Wherever he comes to stand at it, the station is what the key serves and takes the thing; after the key nothing of
// it lies on the ground.
class CarriedToEverySidePlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 6;

protected:
    // Carrying a log, the keeper walks in by the key and lets go of it where a player would; the woodpile then answers
    // him and E stacks the log on it, with nothing put down on the grass. Where it does not, says how far from the
    // pile's body and reach he stopped.
    void StacksTheLogAfter(const WalkToThePile& walk) {
        constexpr float WALKED_FROM = 1.2f;
        SCOPED_TRACE(Format("walked in by {}, letting go at {} from the pile", walk.key, walk.letGoAt.ToString()));
        StartOver();
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData("woodpile");
        ASSERT_TRUE(record);
        const Ref<Wgo> view = StreamIn("RuinedTemple", record);
        ASSERT_TRUE(view);
        const Vector3 goal = record->Position() + Vector3(walk.letGoAt.x, 0, walk.letGoAt.y);
        const Vector3 keysWay{walk.keys.x, 0, walk.keys.y};
        Carry("wood");
        WaitForControl();
        PlacePlayer("RuinedTemple", goal - keysWay * WALKED_FROM, "outdoor");
        Step(6);
        WaitForControl();
        Steer(walk.keys);
        for (int frame = 0; frame < MOST_WALK_FRAMES && Vector3::Dot(goal - KeeperAt(), keysWay) > 0; ++frame) Step();
        Steer({0, 0});
        RunFor(0.25f);
        const std::string where = Format("{} from the pile, {} from its body, {} from its reach",
                                         (KeeperAt() - record->Position()).ToString(), DistanceTo(OutlineOf(view)),
                                         DistanceTo(ReachOf(view)));
        EXPECT_TRUE(AnswersTheKeeper(view))
            << "no hint of its own at " << where << ", with [" << TargetId() << "] in reach";
        const int lyingBefore = DroppedAnywhere("wood");
        PressKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_EQ(view->Data()->GetInventory()->Data()->GetTotalCountInInventory("wood"), 1)
            << "E does not stack the log at " << where;
        EXPECT_EQ(DroppedAnywhere("wood"), lyingBefore) << "E puts the log down on the grass at " << where;
    }

    // The outline of what answers the keeper at the object.
    static Footprint ReachOf(const Ref<Wgo>& view) {
        List<Ref<Collider>> reach;
        for (const Weak<Collider>& collider : view->MainWgoPart()->InteractableColliders())
            if (collider) reach.Add(collider.Get());
        return FootprintOf(reach).value_or(OutlineOf(view));
    }

    struct Station {
        std::string scene;
        std::string id;
        Vector3 at;
        std::string carried;
    };

    // The stations of this share, with what each takes, found in the world of a new game.
    List<Station> StationsOfShare(int share) {
        List<Station> stations;
        LightTheMilestones();
        int index = 0;
        for (const auto& [scene, record] : PlacedShare(0, 1)) {
            const Ref<Wgo> view = StreamIn(scene, record);
            if (!view) continue;
            const std::string taken = WhatItTakesFromHisArms(view);
            if (!taken.empty() && index++ % SHARES == share)
                stations.Add({scene, record->id, record->Position(), taken});
        }
        return stations;
    }

    // The rows of the hint the object would show the keeper as he is now, with him as its target; none when the key
    // would not serve.
    std::string HintRows(const Ref<Wgo>& view) const {
        const Ref<WGOInteractionHandlerBase> handler = As<WGOInteractionHandlerBase>(view->InteractionHandler());
        if (!handler) return {};
        handler->OnInteractionTargetEnter(player);
        std::string rows;
        if (handler->HasInteraction(player)) {
            for (const InteractionInfo& row : handler->GetInteractionInfos().list) rows += row.text + "\n";
        }
        handler->OnInteractionTargetExit();
        return rows;
    }

    // What of a zombie, a body and a log the object does something with that it does not do for empty hands: what
    // the key puts on it or into it. A tree, a chest or a door that offer the same with a log in his arms take none.
    std::string WhatItTakesFromHisArms(const Ref<Wgo>& view) {
        EmptyTheKeepersHands();
        const std::string emptyHanded = HintRows(view);
        std::string taken;
        for (const char* carried : {"body", "zombie", "wood"}) {
            Carry(carried);
            const std::string rows = HintRows(view);
            if (!rows.empty() && rows != emptyHanded) taken = carried;
            EmptyTheKeepersHands();
            if (!taken.empty()) break;
        }
        return taken;
    }

    // The station's record in the world of this game, found by its id and place.
    static Ref<WgoData> RecordOf(const Station& station) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(station.scene)->wgoDataList)
            if (record->id == station.id && Vector3::Distance(record->Position(), station.at) < 0.05f) return record;
        return nullptr;
    }

    static Vector3 StartFor(const Footprint& outline, const Approach& approach, float height, float out) {
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        Vector2 start = middle - Vector2{approach.keys.x * (half.x + out), approach.keys.y * (half.y + out)};
        const float inset = approach.along * END_INSET;
        if (approach.keys.x == 0) start.x += approach.along * half.x - inset;
        if (approach.keys.y == 0) start.y += approach.along * half.y - inset;
        return {start.x, height, start.y};
    }

    // Nothing but the station and the keeper himself stands where his body would.
    bool IsFreeFor(const Ref<Wgo>& view, Vector3 feet) const {
        const Ref<Transform> keeper = player->GetTransform()->Root();
        for (const Ref<Collider>& collider :
             Physics::OverlapBox(feet + Vector3(0, 0.3f, 0.05f), {0.16f, 0.2f, 0.16f})) {
            if (!StopsTheKeeper(collider) || collider->GetTransform()->IsChildOf(keeper)) continue;
            if (!collider->GetTransform()->IsChildOf(view->GetTransform())) return false;
        }
        return true;
    }

    // The farthest start out to a good step that leaves him room to stand; none where a neighbour stands close.
    std::optional<Vector3> FreeStartFor(const Ref<Wgo>& view, const Footprint& outline, const Approach& approach) {
        constexpr float NEAREST_START = 0.4f;
        for (float out = START_OUT; out >= NEAREST_START; out -= 0.1f) {
            const Vector3 start = StartFor(outline, approach, view->Data()->Position().y, out);
            if (IsFreeFor(view, start)) return start;
        }
        return std::nullopt;
    }

    // Holds the keys from the start until the keeper stands still, or a short step from the station where the
    // approach says so, then lets go and lets him settle. True when the station was in his reach on the way.
    bool WalkWithTheKeys(const std::string& scene, const Ref<Wgo>& view, Vector3 start, const Approach& approach) {
        const Footprint outline = OutlineOf(view);
        WaitForControl();
        PlacePlayer(scene, start, "outdoor");
        Step(6);
        WaitForControl();
        Steer(approach.keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        bool reached = false;
        for (int frame = 0; frame < MOST_WALK_FRAMES && stillFrames < STILL_FRAMES; ++frame) {
            Step();
            reached = reached || IsAnsweredBy(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
            if (approach.shortStep && DistanceTo(outline) <= SHORT_STEP) break;
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
        }
        Steer({0, 0});
        RunFor(0.25f);
        return reached;
    }

    // Holds the opposite keys until he stands a short step back, lets go, then taps the keys towards the station once.
    // What went wrong: the tap must turn him to face it without walking him back to where he stopped.
    std::string StepBackAndTurn(const Footprint& outline, Vector2 keys) {
        const Vector3 stoppedAt = KeeperAt();
        Steer(-keys);
        for (int frame = 0; frame < MOST_STEP_BACK_FRAMES; ++frame) {
            Step();
            if (Vector3::Distance(KeeperAt(), stoppedAt) >= STEP_BACK) break;
        }
        Steer({0, 0});
        RunFor(0.25f);
        const float steppedBackTo = DistanceTo(outline);
        Steer(keys);
        Step(TURNING_TAP_FRAMES);
        Steer({0, 0});
        RunFor(0.25f);
        const Vector2 facing = MainGame::GetPlayerData()->GetDirection();
        if (Vector2::Dot(facing, keys.Normalized()) < 0.7f)
            return Format("the tap leaves him facing {} at {}; ", facing.ToString(), KeeperAt().ToString());
        if (DistanceTo(outline) < steppedBackTo - STEP_BACK + 0.02f)
            return Format("the tap walks him back to it, to {}; ", KeeperAt().ToString());
        return {};
    }

    // A body lies at the station's foot beside where he stopped, as a delivery or another load lies there. Turned back
    // to the station, he must hand it his load rather than take up the body in its place.
    void LayABodyBesideHim(const std::string& scene, Vector2 keys) {
        const Vector2 sideways{keys.y, -keys.x};
        const Vector2 offset = sideways * LYING_BESIDE + keys * LYING_TOWARDS_IT;
        MainGame::Instance()->dropSystem->DropItem(NewBody("villager"), scene,
                                                   KeeperAt() + Vector3(offset.x, 0, offset.y));
        RunFor(0.3f);
    }

    static int DroppedAnywhere(std::string_view itemId) {
        int count = 0;
        for (const char* scene : WORLD_SCENES) {
            for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById(scene)->droppedItems)
                if (drop->GetItem() && drop->GetItem()->id == itemId) count += drop->GetItem()->Count();
        }
        return count;
    }

    static std::string CarriedId() {
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        return keeper->HasOverheadItem() ? keeper->OverheadItem()->id : std::string();
    }

    // Walks up carrying the station's thing and presses the key: what went wrong, nothing when it took the thing, or
    // "" with `stood` false where something else kept him from it.
    std::string CarryUp(const Station& station, const Approach& approach, bool& stood) {
        const Ref<WgoData> record = RecordOf(station);
        const Ref<Wgo> view = record ? StreamIn(station.scene, record) : nullptr;
        if (!view) return "its view does not stream in";
        const std::optional<Vector3> start = FreeStartFor(view, OutlineOf(view), approach);
        if (!start) return {};
        return CarryUpFrom(station, view, *start, approach, stood);
    }

    std::string CarryUpFrom(const Station& station, const Ref<Wgo>& view, Vector3 start, const Approach& approach,
                            bool& stood) {
        Carry(station.carried);
        const std::string carriedId = CarriedId();
        const int droppedBefore = DroppedAnywhere(carriedId);
        const Footprint outline = OutlineOf(view);
        const bool reached = WalkWithTheKeys(station.scene, view, start, approach);
        stood = DistanceTo(outline) <= AT_IT ||
                IsAnsweredBy(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        // Something else in his way kept him from it; but come to it, he must not slide round it and walk on.
        if (!stood && reached)
            return Format("slides round it and on to {}, with [{}] in reach", KeeperAt().ToString(), TargetId());
        if (!stood) return {};
        std::string failure;
        int droppedBeforeTheKey = droppedBefore;
        if (approach.stepBackAndTurn) {
            LayABodyBesideHim(station.scene, approach.keys);
            droppedBeforeTheKey = DroppedAnywhere(carriedId);
            failure = StepBackAndTurn(outline, approach.keys);
        }
        const bool answered = AnswersTheKeeper(view);
        const std::string target = TargetId();
        PressKey(KeyCode::E);
        RunFor(0.5f);
        if (!answered)
            failure += Format("no hint of its own at {}, {} cm from it, with [{}] in reach; ", KeeperAt().ToString(),
                              Math::ToInt(DistanceTo(outline) * 100), target);
        if (DroppedAnywhere(carriedId) > droppedBeforeTheKey)
            failure += Format("E drops the [{}] on the ground at {}", carriedId, KeeperAt().ToString());
        else if (MainGame::GetPlayerData()->HasOverheadItem())
            failure += "E leaves the thing in his arms";
        return failure;
    }

    // A new game for each walk, since the key buries the body, puts the zombie to work or stacks the log.
    void StartOver() {
        ReturnToMenu();
        StartNewGame();
        PlacePlayerInTheYard();
        player = MainGame::GetPlayerController();
        LightTheMilestones();
        RunFor(0.3f);
    }

    void CarryUpToShare(int share) {
        const List<Station> stations = StationsOfShare(share);
        std::vector<std::string> failures;
        int spotsStood = 0;
        for (const Station& station : stations)
            Log::Message(
                Format("[CarriedToEverySide] {} at {} takes [{}]", station.id, station.at.ToString(), station.carried));
        for (const Station& station : stations) {
            const std::string what =
                Format("{} at {} carrying [{}]", station.id, station.at.ToString(), station.carried);
            int stoodAtIt = 0;
            for (const Approach& approach : APPROACHES) {
                if (IsClosed(station.id, approach.name)) continue;
                StartOver();
                bool stood = false;
                const std::string failure = CarryUp(station, approach, stood);
                if (stood) ++stoodAtIt;
                if (!failure.empty()) failures.push_back(Format("{}, {}: {}", what, approach.name, failure));
            }
            EXPECT_GE(stoodAtIt, 4) << what << ": the keeper comes to stand at it from few of the ways";
            spotsStood += stoodAtIt;
        }
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        EXPECT_FALSE(stations.IsEmpty());
        Log::Message(
            Format("[CarriedToEverySide] share {}: {} stations, {} spots", share, stations.Count(), spotsStood));
    }
};

// The ground of the yard is laid in tiles of about a metre: standing on the tile in front of a thing, the keeper's body
// is at most this far from its edge.
constexpr float A_TILE_OUT = 0.75f;
// Against the chapel's east wall, the keeper's middle is this far east of the organ's.
constexpr float ORGAN_TO_EAST_WALL = 0.43f;
const Approach* const STRAIGHT_IN[] = {&APPROACHES[0], &APPROACHES[5], &APPROACHES[10], &APPROACHES[15]};

// A dug grave takes the body from the tile in front of each of its sides: walking up with the keys, the keeper sees its
// hint come up before he is a tile from it, and E there buries the body rather than putting it down on the grass.
TEST_F(CarriedToEverySidePlayTest, EachDugGraveTakesTheBodyFromTheTileInFrontOfEachSide) {
    List<Station> graves;
    for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList)
        if (record->id == "grave_empty") graves.Add({"RuinedTemple", record->id, record->Position(), "body"});
    ASSERT_EQ(graves.Count(), 2) << "the old graveyard has its two dug graves";
    for (const Station& grave : graves) {
        for (const Approach* approach : STRAIGHT_IN) {
            SCOPED_TRACE(Format("the dug grave at {}, {}", grave.at.ToString(), approach->name));
            StartOver();
            const Ref<WgoData> record = RecordOf(grave);
            const Ref<Wgo> view = StreamIn(grave.scene, record);
            ASSERT_TRUE(view);
            Carry("body");
            const std::string carriedId = CarriedId();
            const Footprint outline = OutlineOf(view);
            const std::optional<Vector3> start = FreeStartFor(view, outline, *approach);
            // The first grave's west side lies a step from the filled grave beside it: he has no room there.
            if (!start) continue;
            WaitForControl();
            PlacePlayer(grave.scene, *start, "outdoor");
            Step(6);
            WaitForControl();
            Steer(approach->keys);
            for (int frame = 0; frame < MOST_WALK_FRAMES && !AnswersTheKeeper(view); ++frame) {
                Step();
                ASSERT_GT(DistanceTo(outline), A_TILE_OUT - 0.05f)
                    << "no hint a tile from it, at " << KeeperAt().ToString() << " with [" << TargetId()
                    << "] in reach";
            }
            Steer({0, 0});
            RunFor(0.25f);
            EXPECT_TRUE(AnswersTheKeeper(view)) << "stands at " << KeeperAt().ToString();
            const int lyingBefore = DroppedAnywhere(carriedId);
            PressKey(KeyCode::E);
            RunFor(0.5f);
            EXPECT_EQ(record->id, "grave_body") << "E does not bury the body at " << KeeperAt().ToString();
            EXPECT_EQ(DroppedAnywhere(carriedId), lyingBefore) << "E puts the body down on the grass";
        }
    }
}

// Walking along the row of graves a short step in front of their feet, his hat over the pits' lips, or along their
// heads, the keeper faces along the row, not at a pit: still the dug grave he passes takes the body, rather than E
// putting it on the grass.
TEST_F(CarriedToEverySidePlayTest, AlongTheFootOfTheDugGravesEachTakesTheBodyAsHePassesIt) {
    constexpr float IN_FRONT_OF_ITS_FOOT = 0.7f;
    constexpr float START_PAST_ITS_END = 0.35f;
    constexpr float LEVEL_WITH_IT = 0.1f;
    struct Row {
        const char* side;
        Vector2 keys;
    };
    for (const Row row :
         {Row{"its foot", {-1, 0}}, Row{"its foot", {1, 0}}, Row{"its head", {-1, 0}}, Row{"its head", {1, 0}}}) {
        const Vector2 keys = row.keys;
        const bool atItsFoot = std::string_view(row.side) == "its foot";
        SCOPED_TRACE(Format("along {}, walking {}", row.side, keys.ToString()));
        StartOver();
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData("grave_empty");
        ASSERT_TRUE(record);
        const Ref<Wgo> view = StreamIn("RuinedTemple", record);
        ASSERT_TRUE(view);
        Carry("body");
        const Footprint outline = OutlineOf(view);
        const float startX = keys.x < 0 ? outline.east + START_PAST_ITS_END : outline.west - START_PAST_ITS_END;
        WaitForControl();
        const float startZ = atItsFoot ? outline.south - IN_FRONT_OF_ITS_FOOT : outline.north + IN_FRONT_OF_ITS_FOOT;
        PlacePlayer("RuinedTemple", {startX, 0, startZ}, "outdoor");
        Step(6);
        WaitForControl();
        Steer(keys);
        std::string unanswered;
        for (int frame = 0; frame < MOST_WALK_FRAMES; ++frame) {
            Step();
            const float x = KeeperAt().x;
            const bool levelWithIt = x > outline.west + LEVEL_WITH_IT && x < outline.east - LEVEL_WITH_IT;
            if (levelWithIt && !AnswersTheKeeper(view) && unanswered.empty())
                unanswered = Format("at {} with [{}] in reach", KeeperAt().ToString(), TargetId());
            if ((keys.x < 0 && x < outline.Middle().x) || (keys.x > 0 && x > outline.Middle().x)) break;
        }
        Steer({0, 0});
        RunFor(0.25f);
        EXPECT_TRUE(unanswered.empty()) << "passing the dug grave, no hint " << unanswered;
        PressKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_EQ(record->id, "grave_body") << "E does not bury the body at " << KeeperAt().ToString();
    }
}

// The ways in that players take: along the yard from the tool rack to the woodpile's west side with a log, to the
// workbench's back with a zombie, from the gap behind it or slantwise from the north-west, and from the chapel's east
// wall at the organ's corners with a zombie.
TEST_F(CarriedToEverySidePlayTest, OnTheWaysInThatPlayersTakeTheStationTakesWhatHeCarries) {
    struct Walk {
        const char* station;
        const char* carried;
        Approach approach;
        Vector2 startFromIt;
    };
    const Walk walks[] = {
        {"woodpile", "wood", {"from the west, by its south end", {1, 0}}, {-2.8f, 0.0f}},
        {"woodpile", "wood", {"from the west, at its middle", {1, 0}}, {-2.8f, 0.15f}},
        {"woodpile", "wood", {"from the west, by its north end", {1, 0}}, {-2.8f, 0.35f}},
        {"woodpile", "wood", {"from the west, a short step away", {1, 0}, 0, true}, {-2.8f, 0.15f}},
        // Behind the workbench, in the gap between it and the tool rack, turning to the bench.
        {"workbench", "zombie", {"from the gap behind it, at its back middle", {0, -1}}, {0, 0.5f}},
        // Slantwise from the north-west, meeting its back more than a third of the way in from that corner.
        {"workbench",
         "zombie",
         {"on the diagonal to its back, 0.45 m in from the north-west corner", {1, -1}},
         {-1.05f, 1.02f}},
        {"workbench",
         "zombie",
         {"on the diagonal to its back, 0.6 m in from the north-west corner", {1, -1}},
         {-0.9f, 1.02f}},
        {"workbench",
         "zombie",
         {"on the diagonal to its back, 0.8 m in from the north-west corner", {1, -1}},
         {-0.7f, 1.02f}},
        {"zmb_organ_place",
         "zombie",
         {"from the east wall to its north-east corner", {-1, -1}},
         {ORGAN_TO_EAST_WALL, 0.6f}},
        {"zmb_organ_place",
         "zombie",
         {"from the east wall to its south-east corner", {-1, 1}},
         {ORGAN_TO_EAST_WALL, -0.7f}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(Format("{} carrying [{}], {}", walk.station, walk.carried, walk.approach.name));
        StartOver();
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(walk.station);
        ASSERT_TRUE(record);
        const Station station{"RuinedTemple", record->id, record->Position(), walk.carried};
        const Ref<Wgo> view = StreamIn(station.scene, record);
        ASSERT_TRUE(view);
        const Vector3 start = record->Position() + Vector3(walk.startFromIt.x, 0, walk.startFromIt.y);
        bool stood = false;
        EXPECT_EQ(CarryUpFrom(station, view, start, walk.approach, stood), "");
        EXPECT_TRUE(stood) << "walked on past it to " << KeeperAt().ToString();
    }
}

// In the gap between the tool rack and the woodpile, the pile a short step to the north-east of him, the keeper with a
// log lets go of the key he walked in by: south along the pile's west end, east behind the rack, or north from the
// bench. Facing away from the pile or past it, he has it beside him, and E stacks the log rather than putting it on the
// grass. (Walked in west along the pile's south side, he has gone past its end and has it at his back: there the key
// is his to put the log down, as with his back turned to any station.)
TEST_F(CarriedToEverySidePlayTest, InTheGapBetweenTheToolRackAndTheWoodpileThePileTakesTheLogByEachKey) {
    for (const Vector2 letGoAt : {Vector2{-0.8f, -0.25f}, Vector2{-0.95f, -0.35f}, Vector2{-0.9f, -0.45f}}) {
        for (const WalkToThePile walk : {WalkToThePile{"S", {0, -1}, letGoAt}, WalkToThePile{"D", {1, 0}, letGoAt},
                                         WalkToThePile{"W", {0, 1}, letGoAt}}) {
            StacksTheLogAfter(walk);
        }
    }
}

// A short step from either end of the woodpile, level with it: come down past the tool rack and along to its west end,
// or up the yard and back along to its east end, facing the end or walking along it, E stacks the log.
TEST_F(CarriedToEverySidePlayTest, AShortStepFromEitherEndOfTheWoodpileThePileTakesTheLog) {
    const WalkToThePile walks[] = {
        {"D", {1, 0}, {-0.7f, 0.15f}}, {"D", {1, 0}, {-0.7f, -0.05f}}, {"S", {0, -1}, {-0.7f, 0.15f}},
        {"W", {0, 1}, {-0.7f, 0.15f}}, {"A", {-1, 0}, {0.7f, 0.15f}},  {"A", {-1, 0}, {0.7f, -0.05f}},
        {"S", {0, -1}, {0.7f, 0.15f}}, {"W", {0, 1}, {0.7f, 0.15f}},
    };
    for (const WalkToThePile& walk : walks) StacksTheLogAfter(walk);
}

// Between the organ and the chapel's east wall there is just room for him. Walked along the wall with a zombie until
// level with the organ, from the north or the south, E there sets the zombie to play, whether he still faces along
// the wall with the organ beside him or has turned to it with a tap of the key.
TEST_F(CarriedToEverySidePlayTest, BetweenTheOrganAndTheEastWallTheOrganTakesTheZombie) {
    constexpr int MOST_FRAMES_ALONG_THE_WALL = 120;
    constexpr float LEVEL_WITH_IT = 0.05f;
    for (const float startNorthOfIt : {1.2f, -1.2f}) {
        for (const bool turnsToIt : {false, true}) {
            SCOPED_TRACE(Format("from the {}, {}", startNorthOfIt > 0 ? "north" : "south",
                                turnsToIt ? "turned to it" : "facing along the wall"));
            StartOver();
            const Ref<WgoData> organ = MainGame::GetWorldData()->GetWgoData("zmb_organ_place");
            ASSERT_TRUE(organ);
            const Ref<Wgo> view = StreamIn("RuinedTemple", organ);
            ASSERT_TRUE(view);
            Carry("zombie");
            const std::string carriedId = CarriedId();
            WaitForControl();
            PlacePlayer("RuinedTemple", organ->Position() + Vector3(ORGAN_TO_EAST_WALL, 0, startNorthOfIt), "indoor");
            Step(6);
            WaitForControl();
            Steer({0, startNorthOfIt > 0 ? -1.0f : 1.0f});
            for (int frame = 0; frame < MOST_FRAMES_ALONG_THE_WALL; ++frame) {
                if (std::abs(KeeperAt().z - organ->Position().z) < LEVEL_WITH_IT) break;
                Step();
            }
            Steer({0, 0});
            RunFor(0.25f);
            ASSERT_NEAR(KeeperAt().z, organ->Position().z, 2 * LEVEL_WITH_IT) << "stopped at " << KeeperAt().ToString();
            if (turnsToIt) {
                Steer({-1, 0});
                Step(TURNING_TAP_FRAMES);
                Steer({0, 0});
                RunFor(0.25f);
            }
            EXPECT_TRUE(AnswersTheKeeper(view))
                << "no hint of its own at " << KeeperAt().ToString() << ", with [" << TargetId() << "] in reach";
            const int lyingBefore = DroppedAnywhere(carriedId);
            PressKey(KeyCode::E);
            RunFor(0.5f);
            EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "E does not set the zombie to play";
            EXPECT_EQ(DroppedAnywhere(carriedId), lyingBefore) << "E puts the zombie down on the floor";
        }
    }
}

// The chapel's donation box holds a sermon's money until the keeper takes it. Walked up to by the keys with empty
// hands, from each way he comes to stand at it, the empty box says what it waits for, though there are coins in his
// pockets; once a sermon's money waits in it, it offers the money, and E puts it in his pockets.
TEST_F(CarriedToEverySidePlayTest, TheDonationBoxSaysWhatItWaitsForAndHandsOverTheMoneyFromEverySide) {
    constexpr int SERMON_MONEY = 12;
    const std::string waits = Localized("hint_donation_box_waits");
    const std::string take = Localized("hint_take_money");
    int spotsStood = 0;
    for (const Approach& approach : APPROACHES) {
        if (approach.stepBackAndTurn) continue;
        SCOPED_TRACE(approach.name);
        StartOver();
        const Ref<WgoData> box = MainGame::GetWorldData()->GetWgoData("donation_box");
        ASSERT_TRUE(box);
        const Ref<Wgo> view = StreamIn("RuinedTemple", box);
        ASSERT_TRUE(view);
        EmptyTheKeepersHands();
        const Footprint outline = OutlineOf(view);
        const std::optional<Vector3> start = FreeStartFor(view, outline, approach);
        if (!start) continue;
        const bool reached = WalkWithTheKeys("RuinedTemple", view, *start, approach);
        // A start past the nave's back wall leaves him off its floor.
        const bool onTheFloor = std::abs(KeeperAt().y - box->Position().y) < 0.05f;
        if (onTheFloor && reached && DistanceTo(outline) > AT_IT)
            ADD_FAILURE() << "walks round the box and on to " << KeeperAt().ToString();
        if (!onTheFloor || DistanceTo(outline) > AT_IT) continue;
        ++spotsStood;
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        ASSERT_GT(keeper->GetResInt("money"), 0) << "a new keeper has coins in his pockets";
        EXPECT_TRUE(IsAnsweredBy(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view))
            << "the empty box is not what he stands at, at " << KeeperAt().ToString() << ", but [" << TargetId() << "]";
        EXPECT_THAT(HintOver(view), testing::HasSubstr(waits)) << "at " << KeeperAt().ToString();

        box->SetGameRes("money", SERMON_MONEY);
        WgoEvents::AddInteractionEvent(*box, MireConsts::DONATION_BOX_SERMON_EVENT_ID);
        RunFor(0.3f);
        EXPECT_TRUE(IsAnsweredBy(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view))
            << "with money in it, at " << KeeperAt().ToString() << ", [" << TargetId() << "] answers";
        EXPECT_THAT(HintOver(view), testing::HasSubstr(take)) << "at " << KeeperAt().ToString();
        const int pocketed = keeper->GetResInt("money");
        PressKey(KeyCode::E);
        RunFor(0.3f);
        EXPECT_EQ(keeper->GetResInt("money"), pocketed + SERMON_MONEY) << "E leaves the money in the box";
        EXPECT_EQ(box->GetGameResInt("money"), 0);
    }
    EXPECT_GE(spotsStood, 8) << "the keeper comes to stand at the box from few of the ways";
}

class CarriedShareTest : public CarriedToEverySidePlayTest, public testing::WithParamInterface<int> {};

TEST_P(CarriedShareTest, EveryStationTakesWhatTheKeeperCarriesFromEverySideHeStandsAt) { CarryUpToShare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(CarriedToEverySidePlayTest, CarriedShareTest,
                         testing::Range(0, CarriedToEverySidePlayTest::SHARES));

}  // namespace
}  // namespace hollowmere
