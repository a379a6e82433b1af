#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/SceneGroundMap.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "support/game/Localized.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// A side of an object: the way out of it, and how far the keeper's body reaches past his feet towards it.
struct Side {
    const char* name;
    Vector2 outward;
    float bodyReach;
};

constexpr Side SIDES[] = {
    {"south", {0, -1}, WalkUpPlayTest::BODY_REACH_NORTH},
    {"north", {0, 1}, WalkUpPlayTest::BODY_REACH_SOUTH},
    {"west", {-1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS},
    {"east", {1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS},
};

// How the keeper comes to the middle of a side.
enum class Way {
    KeysHeld,      // straight at it, the key held until he has stood still a while
    KeysTapped,    // the key tapped, the last step or so
    StickHeld,     // the stick held 30 degrees off straight, until he has stood still a while
    StickLetGo,    // the stick the same way, let go once he touches it
    CarryingKeys,  // the keys held with in his arms what the object takes
    Placed,        // put there facing it, at each of `PLACED_GAPS`
    Touching,      // put there touching it at the middle of a side or at a corner, facing away from it or along it
};

constexpr float WALK_IN_FROM = 3;
constexpr float STICK_SLANT = 30;
constexpr float TAP_FROM = 1;
constexpr float PLACED_GAPS[] = {0.05f, 0.15f, 0.30f};
// Held keys are let go after he has stood this long, or after the longest walk.
constexpr int STILL_FRAMES = 30;
constexpr int MOST_WALK_FRAMES = 240;
constexpr int TAP_FRAMES = 4;
constexpr int MOST_TAPS = 40;
// Closer than this, his body touches the object.
constexpr float TOUCHING = 0.03f;
// A lane shorter than this leaves no room to walk in.
constexpr float SHORTEST_LANE = 0.1f;

// The sides of objects that a player can't walk up to in the shipped world, each with its reason.
struct ClosedSide {
    const char* object;
    const char* side;
    const char* reason;
    std::optional<Vector2> at;  // which of the objects with that id, where several stand
};
constexpr const char* IN_THE_WALL = "the wall the door is set in";
constexpr const char* TENT_BEHIND = "the town guard's tent stands behind the two middle guards";
constexpr ClosedSide CLOSED_SIDES[] = {
    {"hut_door", "north", "the hut: the door leads into it"},
    {"hut_door", "west", IN_THE_WALL},
    {"hut_door", "east", IN_THE_WALL},
    {"chapel_door", "north", "the chapel: the door leads into it"},
    {"chapel_door", "west", IN_THE_WALL},
    {"chapel_door", "east", IN_THE_WALL},
    {"temple_door", "north", "the rock the door is set in"},
    {"hut_door_inside", "north", "the hut's back wall: the room lies to the south"},
    {"hut_door_inside", "west", IN_THE_WALL},
    {"hut_door_inside", "east", IN_THE_WALL},
    {"chapel_door_inside", "north", "the chapel's wall: the room lies to the south"},
    {"chapel_door_inside", "west", IN_THE_WALL},
    {"chapel_door_inside", "east", IN_THE_WALL},
    {"prison_door", "north", "the prison's wall: the cell lies to the south"},
    {"prison_door", "west", IN_THE_WALL},
    {"prison_door", "east", IN_THE_WALL},
    {"prison_ladder", "north", "the cell's north wall"},
    {"prison_ladder", "west", "the ladder stands flat against the cell's wall, which the keeper walks along"},
    {"prison_ladder", "east", "the ladder stands flat against the cell's wall, which the keeper walks along"},
    {"lane_cellar_door", "north", "the hill the cellar is dug into"},
    {"lane_cellar_door", "west", "the hill the cellar is dug into"},
    {"lane_cellar_door", "east", "the hill the cellar is dug into"},
    {"alchemy_folio", "south", "the garden bed stands against the lectern"},
    {"garden_empty", "north", "the alchemy folio's lectern stands against that bed", Vector2{3.4f, -6.8f}},
    {"alchemy_workbench", "east", "the burner is fitted to that end of the bench"},
    {"broken_bench", "west", "the crows' nest stands against it", Vector2{-7.8f, 3.4f}},
    {"chest", "west", "the sawmill stands against the chest", Vector2{12.1f, -11.7f}},
    {"sawmill_wood_crafter", "east", "the armoury's chest stands against the sawmill"},
    {"prayer_stand", "north", "the stand's back meets the chapel's table, with no room for him between them"},
    {"workbench", "north",
     "the tool rack stands behind the bench's middle, with room for him to stand there but not to walk in",
     Vector2{1.92f, 0.9f}},
    {"conveyor_chest", "west", "the belt's station stands against the chest"},
    {"conveyor_transporter_station", "east", "the belt's chest stands against the station"},
    {"zmb_organ_place", "east", "the organ stands against the chapel's east wall"},
    {"lane_east_gate", "north", "the fence runs on from the gate's north post"},
    {"lane_east_gate", "south", "the fence runs on from the gate's south post"},
    {"npc_town_barracks_mercenary_2", "north", TENT_BEHIND},
    {"npc_town_barracks_mercenary_3", "north", TENT_BEHIND},
};

const ClosedSide* ClosedAt(const Ref<WgoData>& record, const Side& side) {
    const Vector3 position = record->Position();
    for (const ClosedSide& closed : CLOSED_SIDES) {
        if (record->id != closed.object || std::string_view(side.name) != closed.side) continue;
        if (!closed.at || Vector2::Distance(*closed.at, {position.x, position.z}) < 0.1f) return &closed;
    }
    return nullptr;
}

const char* NameOf(Way way) {
    switch (way) {
        case Way::KeysHeld: return "the keys held";
        case Way::KeysTapped: return "the keys tapped";
        case Way::StickHeld: return "the stick held at 30 degrees";
        case Way::StickLetGo: return "the stick at 30 degrees let go on touching";
        case Way::CarryingKeys: return "carrying, the keys held";
        case Way::Placed: return "placed facing it";
        case Way::Touching: return "placed touching it, not facing it";
    }
    return "";
}

Vector2 Turned(Vector2 v, float degrees) {
    const float c = Math::Cos(degrees * Math::DEG_TO_RAD);
    const float s = Math::Sin(degrees * Math::DEG_TO_RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Every object of the shipped world that the keeper can use, walked up to at the middle of each side as a player walks
// up to it: by the keys held and tapped, by the stick held on a slant and let go as he touches it, carrying what it
// takes, and put there facing it. Where he stands then, with nothing held, that object and no other offers him its
// interaction. So it does where he stands touching it, at a side or a corner, whichever way he faces, unless something
// else is as near; carrying something, never at his back.
class WalkInPlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 8;

protected:
    // Where the keeper's feet stand with his body `gap` out from the middle of the side.
    static Vector2 FeetAt(const Footprint& outline, const Side& side, float gap) {
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        const Vector2 onTheSide = middle + Vector2{side.outward.x * half.x, side.outward.y * half.y};
        return onTheSide + side.outward * (side.bodyReach + gap);
    }

    Vector3 At(Vector2 feet) const { return {feet.x, height, feet.y}; }

    static int KeeperMask() {
        int mask = 0;
        for (int layer = 0; layer < 32; ++layer)
            if (Physics::LayersInteract(layer, KEEPER_LAYER)) mask |= 1 << layer;
        return mask;
    }

    static bool HasGroundAt(Vector3 at) {
        constexpr int GROUND_LAYERS = (1 << 11) | (1 << 12);
        return Physics::Raycast(at + Vector3(0, 1, 0), Vector3::DOWN, 2, {GROUND_LAYERS, Triggers::Ignore}).has_value();
    }

    // How far out from `from` along `out` the keeper may start: short of anything else in the way and on ground.
    // The keeper's own body and the walls that follow him are not in his way.
    float LaneLength(const Ref<Wgo>& view, Vector2 from, Vector2 out, float wanted) {
        QueryFilter filter(KeeperMask(), Triggers::Ignore);
        const Ref<Transform> keeper = player->GetTransform()->Root();
        filter.passesOver = [&](const Ref<Collider>& collider) {
            const Ref<Transform> at = collider->GetTransform();
            return at->IsChildOf(view->GetTransform()) || at->IsChildOf(keeper);
        };
        const Vector3 centre = At(from) + Vector3(0, 0.3f, 0.05f);
        const Vector3 way{out.x, 0, out.y};
        float length = wanted;
        blocker.clear();
        if (const Physics::Hit hit = Physics::SphereCast(centre, 0.16f, way, wanted, filter)) {
            length = hit->distance - 0.05f;
            const Ref<Wgo> other = hit->collider->GetComponentInParent<Wgo>();
            blocker = other ? other->Data()->id : hit->collider->GetSceneObject()->Name();
        }
        while (length > 0 && !HasGroundAt(At(from + out * length))) length -= 0.1f;
        return length;
    }

    void LetGoOfEverything() {
        Steer({0, 0});
        MoveLeftStick({0, 0});
    }

    // Puts the keeper at the start of a walk, in control and with nothing held.
    void StartAt(Vector2 feet, Vector2 facing) {
        WaitForControl();
        LetGoOfEverything();
        PlacePlayer(scene, At(feet), "outdoor");
        player->PhysicalBody()->SetFacingDirection(facing);
        Step(6);
        WaitForControl();
    }

    // Holds the input until he has stood still a while, or `letGo` says so.
    void HoldUntilStill(const std::function<void()>& hold, const std::function<bool()>& letGo) {
        hold();
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        for (int frame = 0; frame < MOST_WALK_FRAMES && stillFrames < STILL_FRAMES; ++frame) {
            Step();
            if (letGo && letGo()) break;
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
        }
        LetGoOfEverything();
        RunFor(0.3f);
    }

    void TapUntilStill(Vector2 keys) {
        int stillTaps = 0;
        for (int tap = 0; tap < MOST_TAPS && stillTaps < 3; ++tap) {
            const Vector3 before = KeeperAt();
            Steer(keys);
            Step(TAP_FRAMES);
            Steer({0, 0});
            Step(TAP_FRAMES);
            stillTaps = Vector3::Distance(before, KeeperAt()) < 0.01f ? stillTaps + 1 : 0;
        }
        RunFor(0.3f);
    }

    // Walks the keeper in to the middle of the side as `way` says: what went wrong, or nothing.
    // `along` moves the spot walked to that far along the side from its middle.
    std::string WalkIn(const Ref<Wgo>& view, const Side& side, Way way, float slant = 0, float along = 0) {
        const Footprint outline = OutlineOf(view);
        const Vector2 goal = FeetAt(outline, side, 0) + Vector2{side.outward.y, -side.outward.x} * along;
        const Vector2 out = Turned(side.outward, slant);
        const Vector2 path = WalkedWay(out);
        const float from = way == Way::KeysTapped ? TAP_FROM : WALK_IN_FROM;
        const float lane = LaneLength(view, goal, path, from);
        // Where something else stands in a slanted way in, the player comes straight on instead.
        if (lane < SHORTEST_LANE && slant != 0) return {};
        if (lane < SHORTEST_LANE) return Format("no room to walk in: {} m free before [{}]", lane, blocker);
        StartAt(goal + path * lane, -side.outward);
        const Vector2 keys = -side.outward;
        switch (way) {
            case Way::KeysHeld:
            case Way::CarryingKeys: HoldUntilStill([&] { Steer(keys); }, {}); break;
            case Way::KeysTapped: TapUntilStill(keys); break;
            case Way::StickHeld: HoldUntilStill([&] { MoveLeftStick(-out); }, {}); break;
            case Way::StickLetGo:
                HoldUntilStill([&] { MoveLeftStick(-out); }, [&] { return DistanceTo(outline) <= TOUCHING; });
                break;
            case Way::Placed:
            case Way::Touching: break;
        }
        return Judge(view, outline);
    }

    std::string PlaceAt(const Ref<Wgo>& view, const Side& side, float gap) {
        const Footprint outline = OutlineOf(view);
        StartAt(FeetAt(outline, side, gap), -side.outward);
        RunFor(0.2f);
        return Judge(view, outline);
    }

    // Where his body touches the side near one of its ends, his middle a little past that end: `end` is -1 for the
    // western or southern one, 1 for the other.
    static Vector2 FeetAtTheCorner(const Footprint& outline, const Side& side, float end) {
        constexpr float PAST_THE_END = 0.1f;
        Vector2 feet = FeetAt(outline, side, TOUCHING / 2);
        if (side.outward.x == 0) {
            feet.x = end < 0 ? outline.west - PAST_THE_END : outline.east + PAST_THE_END;
        } else {
            feet.y = end < 0 ? outline.south - PAST_THE_END : outline.north + PAST_THE_END;
        }
        return feet;
    }

    // Nothing but the keeper's own body and walls stands at those feet.
    bool IsFreeFor(const Ref<Wgo>& view, Vector2 feet) const {
        const Ref<Transform> keeper = player->GetTransform()->Root();
        for (const Ref<Collider>& collider :
             Physics::OverlapBox(At(feet) + Vector3(0, 0.3f, 0.05f), {0.15f, 0.2f, 0.15f})) {
            if (!StopsTheKeeper(collider) || collider->GetTransform()->IsChildOf(keeper)) continue;
            if (!collider->GetTransform()->IsChildOf(view->GetTransform())) return false;
        }
        return HasGroundAt(At(feet));
    }

    // Put touching it and facing that way; another thing at hand may answer instead, and so may one a short step in
    // front of him, which he faces while this one is at his side or his back.
    std::string PlaceTouching(const Ref<Wgo>& view, Vector2 feet, Vector2 facing) {
        constexpr float AT_HAND = 0.35f;
        constexpr float A_SHORT_STEP_AHEAD = 0.45f;
        const Footprint outline = OutlineOf(view);
        if (!IsFreeFor(view, feet)) return {};
        StartAt(feet, facing);
        RunFor(0.2f);
        if (AnswersTheKeeper(view)) return {};
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        const Footprint other = target ? OutlineOf(target) : outline;
        const Vector2 towardsOther = other.Middle() - Vector2{KeeperAt().x, KeeperAt().z};
        const bool faced = Vector2::Dot(towardsOther, facing) > 0 && DistanceTo(other) <= A_SHORT_STEP_AHEAD;
        const bool anotherAtHand = target && target != view && (DistanceTo(other) <= AT_HAND || faced);
        if (anotherAtHand && Offers(target)) return {};
        return Format("facing {}, ", facing.ToString()) + Judge(view, outline);
    }

    // Carrying, he puts down where he faces: with his back to it, the object does not take the key from him.
    std::string PlaceWithHisBackTurned(const Ref<Wgo>& view, Vector2 feet, Vector2 facing) {
        if (!IsFreeFor(view, feet)) return {};
        StartAt(feet, facing);
        RunFor(0.2f);
        if (!AnswersTheKeeper(view)) return {};
        return Format("facing {}, it answers at his back, though he carries something", facing.ToString());
    }

    // At the middle of the side with his back to it and turned along it, and at both of its corners with his back to
    // it. Empty-handed it answers at each. Carrying, he faces none of them, so what he carries is his to put down: with
    // his back to it the object does not answer, and turned along it either may be.
    void TouchEverySpotOf(const Ref<Wgo>& view, const std::string& what, const Side& side) {
        // A thing without a body of its own, as the ladder painted on the cell's wall, is not touched.
        if (SolidCollidersOf(view).IsEmpty()) return;
        const Footprint outline = OutlineOf(view);
        const Vector2 along{side.outward.y, -side.outward.x};
        const Vector2 middle = FeetAt(outline, side, TOUCHING / 2);
        const bool carrying = MainGame::GetPlayerData()->HasOverheadItem();
        const auto placeBackTurned = [&](Vector2 feet) {
            return carrying ? PlaceWithHisBackTurned(view, feet, side.outward)
                            : PlaceTouching(view, feet, side.outward);
        };
        Expect(what, side, Way::Touching, [&] { return placeBackTurned(middle); });
        if (!carrying) Expect(what, side, Way::Touching, [&] { return PlaceTouching(view, middle, along); });
        for (const float end : {-1.0f, 1.0f}) {
            const Vector2 corner = FeetAtTheCorner(outline, side, end);
            Expect(what, side, Way::Touching, [&] { return placeBackTurned(corner); });
        }
    }

    std::string Judge(const Ref<Wgo>& view, const Footprint& outline) const {
        if (AnswersTheKeeper(view)) return {};
        return Format("the keeper ends {} m from it at {} with [{}] in reach", DistanceTo(outline),
                      KeeperAt().ToString(), TargetId());
    }

    void Expect(const std::string& what, const Side& side, Way way, const std::function<std::string()>& walk) {
        const std::string failure = walk();
        if (!failure.empty())
            failures.push_back(Format("{}, the {} side, {}: {}", what, side.name, NameOf(way), failure));
    }

    void WalkInAtEverySide(const Ref<WgoData>& record) {
        const Ref<Wgo> view = StreamIn(scene, record);
        if (!view) return;
        EmptyTheKeepersHands();
        const bool emptyHanded = IsUsable(view);
        const std::string taken = WhatItTakes(view);
        if (!emptyHanded && taken.empty()) return;
        ++walkedUpTo;
        height = record->Position().y;
        const std::string what = Format("{} at {}", record->id, record->Position().ToString());
        for (const Side& side : SIDES) {
            if (ClosedAt(record, side)) continue;
            if (emptyHanded) WalkInEmptyHanded(view, what, side);
            if (taken.empty()) continue;
            Carry(taken);
            Expect(what, side, Way::CarryingKeys, [&] { return WalkIn(view, side, Way::CarryingKeys); });
            TouchEverySpotOf(view, what, side);
            EmptyTheKeepersHands();
        }
    }

    void WalkInEmptyHanded(const Ref<Wgo>& view, const std::string& what, const Side& side) {
        EmptyTheKeepersHands();
        Expect(what, side, Way::KeysHeld, [&] { return WalkIn(view, side, Way::KeysHeld); });
        Expect(what, side, Way::KeysTapped, [&] { return WalkIn(view, side, Way::KeysTapped); });
        for (const float slant : {STICK_SLANT, -STICK_SLANT}) {
            Expect(what, side, Way::StickHeld, [&] { return WalkIn(view, side, Way::StickHeld, slant); });
            Expect(what, side, Way::StickLetGo, [&] { return WalkIn(view, side, Way::StickLetGo, slant); });
        }
        for (const float gap : PLACED_GAPS) Expect(what, side, Way::Placed, [&] { return PlaceAt(view, side, gap); });
        TouchEverySpotOf(view, what, side);
    }

    // The field desk of the field the keeper stands on.
    static Ref<WgoData> DeskNearestTheKeeper() {
        Ref<WgoData> nearest;
        for (const Ref<WgoData>& desk : *MainGame::GetWorldData()->GetWgoDataList("field_build_desk")) {
            const float distance = Vector3::Distance(desk->Position(), KeeperAt());
            if (!nearest || distance < Vector3::Distance(nearest->Position(), KeeperAt())) nearest = desk;
        }
        return nearest;
    }

    // Walked in from that side by the keys, the desk offers its build, and E opens its building window.
    void OpenTheDeskFrom(const Ref<Wgo>& desk, const Side& side) {
        Expect("the field desk", side, Way::KeysHeld, [&] { return WalkIn(desk, side, Way::KeysHeld); });
        const std::string hint = HintOver(desk);
        const std::string offered = Format("[E] {}", Localized("hint_build"));
        if (hint.find(offered) == std::string::npos)
            failures.push_back(Format("the field desk, the {} side: its hint reads \"{}\"", side.name, hint));
        if (!OpenWithTheKey<UIBuildingWindow>())
            failures.push_back(Format("the field desk, the {} side: E opens no building window", side.name));
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }

    // The short scene among the fallen stones walks the keeper to them each time he comes by; the trees there are
    // walked up to without it.
    static void StillTheFallenStones() {
        if (const Ref<SceneObject> zone = Scenes::FindObject("FallenStones")) zone->SetActive(false);
    }

    void WalkInToShare(int share) {
        LightTheMilestones();
        StillTheFallenStones();
        for (const auto& [sceneId, record] : PlacedShare(share, SHARES)) {
            scene = sceneId;
            WalkInAtEverySide(record);
        }
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        EXPECT_GT(walkedUpTo, 0);
    }

    std::string scene;
    std::string blocker;  // what ends the last lane looked at
    float height = 0;
    std::vector<std::string> failures;
    int walkedUpTo = 0;
};

class WalkInShareTest : public WalkInPlayTest, public testing::WithParamInterface<int> {};

TEST_P(WalkInShareTest, EveryObjectOfTheWorldAnswersAtTheMiddleOfEachSideHoweverTheKeeperComes) {
    WalkInToShare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WalkInPlayTest, WalkInShareTest, testing::Range(0, WalkInPlayTest::SHARES));

// The desk at the edge of each field, hidden until a fight takes the keeper up there: in its pre-fight he walks up to
// it from every side as to any station of the yard, with the squads of a new game come up with him, and wherever he
// stops, E opens its building window.
TEST_F(WalkInPlayTest, EachFieldsDeskAnswersAtEverySideOnceItsFightOpensIt) {
    for (int seat = 0; seat < 2; ++seat) SeatZombie(seat, seat == 0 ? "long_pike" : "hunting_bow");
    ChooseSquads(true, true);
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    for (const char* levelId : {MEADOW, "fight_C1_1"}) {
        SCOPED_TRACE(levelId);
        const Ref<FightingLevel> level = MainGame::GetFightingLevel(levelId);
        ASSERT_TRUE(level);
        Fights()->TeleportToLevel(level, level->levelGdPointId, false);
        Fights()->StartPreFight(levelId);
        RunUntil([] { return KeeperAt().x > 150; });
        WaitForControl();
        const Ref<WgoData> desk = DeskNearestTheKeeper();
        ASSERT_TRUE(desk);
        scene = "RuinedTemple";
        const Ref<Wgo> view = StreamIn(scene, desk);
        ASSERT_TRUE(view);
        WalkInAtEverySide(desk);
        for (const Side& side : SIDES) OpenTheDeskFrom(view, side);
        Fights()->CancelPreFight();
        RunUntil([] { return KeeperAt().x < 150; });
        WaitForControl();
    }
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(walkedUpTo, 2);
}

// Beside the cellar door, walking north into the hill, the keeper stops at the foot of the rock, level with the door,
// and does not walk in over its picture.
TEST_F(WalkInPlayTest, TheKeeperStopsAtTheFootOfTheCellarRockBesideItsDoor) {
    const Ref<WgoData> door = MainGame::GetWorldData()->GetWgoData("lane_cellar_door");
    ASSERT_TRUE(StreamIn("NorthRuinedTemple", door));
    const Vector3 doorAt = door->Position();
    const float doorFront = OutlineOf(ViewOf("lane_cellar_door")).south;
    for (const float west : {0.8f, 0.6f}) {
        SCOPED_TRACE(west);
        PlacePlayer("NorthRuinedTemple", doorAt + Vector3(-west, 0, -1.2f), "outdoor");
        Step(6);
        Steer({0, 1});
        RunFor(1);
        Steer({0, 0});
        RunFor(0.2f);
        EXPECT_LT(KeeperAt().z + BODY_REACH_NORTH, doorFront + 0.1f)
            << "the keeper stands at " << KeeperAt().ToString();
    }
}

// Walked into from the north by the keys, held or tapped, the pedlar answers wherever along his side the keeper
// comes to a stop against him. Farther out than these, the keeper's middle is past the pedlar's shoulder, and he slips
// by him.
TEST_F(WalkInPlayTest, ThePedlarAnswersAWalkFromTheNorthWhereverAlongHisSideItEnds) {
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoData("pedlar");
    scene = "RuinedTemple";
    const Ref<Wgo> view = StreamIn(scene, pedlar);
    ASSERT_TRUE(view);
    height = pedlar->Position().y;
    const Side& north = SIDES[1];
    for (const float along : {-0.2f, -0.15f, -0.1f, -0.05f, 0.0f, 0.05f, 0.1f, 0.15f, 0.2f}) {
        for (const Way way : {Way::KeysHeld, Way::KeysTapped}) {
            Expect(Format("pedlar, {} m along", along), north, way, [&] { return WalkIn(view, north, way, 0, along); });
        }
    }
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// The water that the yard's ground shows within a few steps of that spot: its cells of water, side by side.
std::optional<Footprint> DrawnWaterNear(Vector3 spot) {
    constexpr float NEAR = 3;
    std::optional<Footprint> water;
    for (const Ref<SceneGroundMap>& ground : Scenes::FindComponents<SceneGroundMap>()) {
        const GroundMap cells(ground->map);
        for (int row = 0; row < cells.Height(); ++row) {
            for (int column = 0; column < cells.Width(); ++column) {
                const Vector3 centre = ground->CellCentre(column, row);
                if (cells.KindAt(column, row) != GroundKind::Water || Vector3::Distance(centre, spot) > NEAR) continue;
                const Vector2 half = ground->cellSize / 2;
                const Footprint cell{centre.x - half.x, centre.x + half.x, centre.z - half.y, centre.z + half.y};
                water ? water->Take(cell) : void(water = cell);
            }
        }
    }
    return water;
}

// How far the keeper's body is from the water on the side he stands at.
float GapToTheWater(const Footprint& water, const Side& side) {
    const Vector3 at = MainGame::GetPlayerData()->Position();
    if (side.outward.y < 0) return water.south - at.z - side.bodyReach;
    if (side.outward.y > 0) return at.z - side.bodyReach - water.north;
    if (side.outward.x < 0) return water.west - at.x - side.bodyReach;
    return at.x - side.bodyReach - water.east;
}

// Walked up to the pond with the keys, the keeper stops at the water that the ground shows, and its "[E] Cast" shows
// only once he is about there, not a long step before.
TEST_F(WalkInPlayTest, TheKeeperStopsAtTheWatersEdgeAndThePondOffersItsCastOnlyThere) {
    constexpr float AT_THE_EDGE = 0.05f;
    constexpr float HINT_AT_MOST = 0.5f;
    const Ref<WgoData> pond = MainGame::GetWorldData()->GetWgoData("pond");
    scene = "RuinedTemple";
    const Ref<Wgo> view = StreamIn(scene, pond);
    ASSERT_TRUE(view);
    const std::optional<Footprint> water = DrawnWaterNear(pond->Position());
    ASSERT_TRUE(water);
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        // The caretakers' post stands before the middle of the south bank: he comes to it a step east of there.
        const Vector2 along = side.outward.y < 0 ? Vector2{1, 0} : Vector2{0, 0};
        const Vector2 middle = water->Middle() + along;
        const Vector2 half{(water->east - water->west) / 2, (water->north - water->south) / 2};
        const Vector2 onTheSide = middle + Vector2{side.outward.x * half.x, side.outward.y * half.y};
        StartAt(onTheSide + side.outward * (side.bodyReach + 2), -side.outward);
        Steer(-side.outward);
        std::optional<float> hintShownAt;
        for (int frame = 0; frame < 3 * FRAMES_PER_SECOND; ++frame) {
            Step();
            if (!hintShownAt && AnswersTheKeeper(view)) hintShownAt = GapToTheWater(*water, side);
        }
        Steer({0, 0});
        RunFor(0.2f);
        EXPECT_LE(std::abs(GapToTheWater(*water, side)), AT_THE_EDGE) << "he stops at " << KeeperAt().ToString();
        ASSERT_TRUE(hintShownAt) << "the pond never offers its cast";
        EXPECT_LE(*hintShownAt, HINT_AT_MOST) << "its cast shows with him that far from the water";
    }
}

class DrawnMilestonePlayTest : public WalkInPlayTest {
protected:
    // Everything drawn as a milestone in the world, a world object or a scene's prop: its scene and where it stands.
    static List<std::pair<std::string, Vector3>> DrawnMilestones();
};

List<std::pair<std::string, Vector3>> DrawnMilestonePlayTest::DrawnMilestones() {
    List<std::pair<std::string, Vector3>> stones;
    const Ref<Sprite> milestone = Sprite::Find("milestone");
    for (const char* scene : WORLD_SCENES) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(scene)->wgoDataList) {
            if (!record->IsHidden() && record->id.find("milestone") != std::string::npos)
                stones.Add({scene, record->Position()});
        }
    }
    for (const Ref<SpriteRenderer>& drawn : Scenes::FindComponents<SpriteRenderer>()) {
        if (drawn->sprite != milestone || drawn->GetComponentInParent<Wgo>()) continue;
        const Ref<GameScene> scene = drawn->GetComponentInParent<GameScene>();
        stones.Add({scene ? scene->Id() : std::string(), drawn->GetTransform()->Position()});
    }
    return stones;
}

// A new keeper takes every stone drawn as a milestone for one: walked up to by the keys from the south, it offers
// "Read", and E opens the map.
TEST_F(DrawnMilestonePlayTest, EveryStoneDrawnAsAMilestoneReadsAndOpensTheMap) {
    const auto stones = DrawnMilestones();
    EXPECT_EQ(stones.Count(), 2) << "the yard's two milestones";
    for (const auto& [sceneId, at] : stones) {
        SCOPED_TRACE(Format("the stone at {} in {}", at.ToString(), sceneId));
        scene = sceneId;
        height = at.y;
        // Come from afar, as he does, so that the world about the stone is streamed in.
        PlacePlayer(scene, at + Vector3(0, 0, -2.5f), "outdoor");
        RunFor(1);
        StartAt({at.x, at.z - 1.2f}, {0, 1});
        HoldKey(KeyCode::W);
        RunFor(1);
        ReleaseKey(KeyCode::W);
        RunFor(0.2f);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        EXPECT_THAT(target ? HintOver(target) : "", testing::HasSubstr(Localized("hint_read_milestone")))
            << "he stands at " << KeeperAt().ToString() << " at [" << TargetId() << "]";
        PressKey(KeyCode::E);
        RunFor(1);
        EXPECT_TRUE(MireUI::GetWindow<UIMapWindow>()->IsShown()) << "E opens no map";
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }
}

// A scene's props are scenery that answers nothing, so none of them is drawn as a station that answers: a milestone
// that reads, or a boulder that breaks under the pickaxe.
TEST_F(DrawnMilestonePlayTest, NoPropOfTheScenesIsDrawnAsAStation) {
    constexpr const char* STATION_PICTURES[] = {"milestone", "rock_large"};
    for (const char* picture : STATION_PICTURES) {
        const Ref<Sprite> station = Sprite::Find(picture);
        for (const Ref<SpriteRenderer>& drawn : Scenes::FindComponents<SpriteRenderer>()) {
            if (drawn->sprite != station || drawn->GetComponentInParent<Wgo>()) continue;
            ADD_FAILURE() << drawn->GetSceneObject()->Name() << " at " << drawn->GetTransform()->Position().ToString()
                          << " is drawn as " << picture;
        }
    }
}

}  // namespace
}  // namespace hollowmere
