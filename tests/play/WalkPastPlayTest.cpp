#include <set>

#include "engine/scene/Transform.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoPartData.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

struct Side {
    const char* name;
    Vector2 outward;
};

constexpr Side SIDES[] = {{"south", {0, -1}}, {"north", {0, 1}}, {"west", {-1, 0}}, {"east", {1, 0}}};

// The ends of sides past which the way is shut, so that no step aside clears them, each with its reason.
struct BarredEnd {
    const char* object;
    const char* side;  // none for every side
    float end;         // -1 for the western or southern end, 1 for the other, 0 for both
    const char* reason;
    std::optional<Vector2> at;  // which of the objects with that id, where several stand
};
constexpr BarredEnd BARRED_ENDS[] = {
    {"river_dump", nullptr, 0, "the dump is a stretch of the stream, whose water goes on past its ends"},
    {"grave_empty", "south", -1, "the next grave lies beside it"},
    {"grave_empty", "south", 1, "a pile of skulls lies behind the last grave's east end", Vector2{28.2f, 9.8f}},
    {"crow_nest", "west", 1, "the broken bench stands against the nest, so past its north end the way is shut"},
    {"conveyor_power_source", "east", 1, "a rock lies just past its north-east corner, where he would step round"},
};

bool IsBarred(const Ref<WgoData>& record, const Side& side, float end) {
    for (const BarredEnd& barred : BARRED_ENDS) {
        const bool onThatSide = !barred.side || std::string_view(side.name) == barred.side;
        if (record->id == barred.object && onThatSide && (barred.end == 0 || barred.end == end) &&
            (!barred.at || Vector2::Distance(*barred.at, {record->Position().x, record->Position().z}) < 0.1f))
            return true;
    }
    return false;
}

// Every object of the shipped world that has nothing to offer the keeper as it stands at the start, empty or idle:
// walked into a little inside an end of a side, by the held keys or by the stick on a slant, he slips round it as
// round any post or barrel, and does not stand pressed against it with nothing to do. Where it offers something, or
// says in its own words what it waits for, as the empty donation box, he stops at it, as the walk-in test wants.
class WalkPastPlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 4;

protected:
    // How far inside the end of the side his middle walks in, and from how far out.
    static constexpr float INSIDE_THE_END = 0.1f;
    static constexpr float WALK_FROM = 1.2f;
    static constexpr float HOLD_SECONDS = 3;
    static constexpr float TOUCHING = 0.05f;

    void WalkPastEveryObjectOf(int share) {
        LightTheMilestones();
        if (const Ref<SceneObject> zone = Scenes::FindObject("FallenStones")) zone->SetActive(false);
        for (const auto& [sceneId, record] : PlacedShare(share, SHARES)) WalkPast(sceneId, record);
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        EXPECT_GT(walkedPast, 0);
    }

    void WalkPast(const std::string& sceneId, const Ref<WgoData>& record) {
        const Ref<Wgo> view = StreamIn(sceneId, record);
        if (!view || SolidCollidersOf(view).IsEmpty()) return;
        EmptyTheKeepersHands();
        if (Offers(view) || PlayerInteractionComponent::SaysWhatItWaitsFor(view)) return;
        ++walkedPast;
        for (const Side& side : SIDES) {
            for (const float end : {-1.0f, 1.0f}) {
                if (IsBarred(record, side, end)) continue;
                for (const bool byStick : {false, true}) {
                    const std::string stuck = WalkInNearTheEnd(sceneId, view, side, end, byStick);
                    if (stuck.empty()) continue;
                    failures.push_back(Format("{} at {}, the {} side's {} end, {}: {}", record->id,
                                              record->Position().ToString(), side.name, end < 0 ? "first" : "second",
                                              byStick ? "the stick held on a slant towards it" : "the keys held",
                                              stuck));
                }
            }
        }
    }

    // What holds him, or nothing. Straight in by the keys, or by the stick leant a little towards that end, which
    // slides him along the side and round its end, the way he comes to the spot a little inside it.
    std::string WalkInNearTheEnd(const std::string& sceneId, const Ref<Wgo>& view, const Side& side, float end,
                                 bool byStick) {
        constexpr float STICK_SLANT = 30 * Math::DEG_TO_RAD;
        const Footprint outline = OutlineOf(view);
        const Vector2 along{std::abs(side.outward.y), std::abs(side.outward.x)};
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        const float halfAlong = Vector2::Dot(along, half);
        const Vector2 onTheSide = middle + Vector2{side.outward.x * half.x, side.outward.y * half.y};
        const Vector2 spot = onTheSide + along * (end * (halfAlong - INSIDE_THE_END));
        const Vector2 stick =
            byStick ? -side.outward * Math::Cos(STICK_SLANT) + along * (end * Math::Sin(STICK_SLANT)) : -side.outward;
        const Vector2 way = WalkedWay(stick);
        const Vector2 start = spot - way * (WALK_FROM / Vector2::Dot(way, -side.outward));
        PlacePlayer(sceneId, {start.x, view->Data()->Position().y, start.y}, "outdoor");
        player->PhysicalBody()->SetFacingDirection(-side.outward);
        Step(6);
        if (byStick) {
            MoveLeftStick(stick);
        } else {
            Steer(-side.outward);
        }
        RunFor(HOLD_SECONDS);
        const Vector3 before = KeeperAt();
        Step(10);
        const bool moving = Vector3::Distance(before, KeeperAt()) > 0.01f;
        if (byStick) {
            MoveLeftStick({0, 0});
        } else {
            Steer({0, 0});
        }
        RunFor(0.2f);
        if (moving || DistanceTo(outline) > TOUCHING || StandsAtAnOffer()) return {};
        return Format("he stands against it at {} with nothing offered, [{}] in reach, [{}] past the end",
                      KeeperAt().ToString(), TargetId(), WhatStandsBeside(view, along * end));
    }

    // Whatever he has in reach offers him something: he stands at it, as he means to.
    bool StandsAtAnOffer() const {
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        return target && Offers(target) && !HintOver(target).empty();
    }

    // The first thing but the object and the keeper in the way from him towards the end.
    std::string WhatStandsBeside(const Ref<Wgo>& view, Vector2 way) const {
        constexpr float LOOK = 0.5f;
        QueryFilter filter(MireConsts::Layers::OBSTACLES_MASK, Triggers::Ignore);
        const Ref<Transform> keeper = player->GetTransform()->Root();
        filter.passesOver = [&](const Ref<Collider>& collider) {
            const Ref<Transform> at = collider->GetTransform();
            return at->IsChildOf(view->GetTransform()) || at->IsChildOf(keeper);
        };
        const Physics::Hit hit =
            Physics::SphereCast(KeeperAt() + Vector3(0, 0.3f, 0.05f), 0.13f, {way.x, 0, way.y}, LOOK, filter);
        if (!hit) return {};
        const Ref<Wgo> other = hit->collider->GetComponentInParent<Wgo>();
        return other ? other->Data()->id : hit->collider->GetSceneObject()->Name();
    }

    std::vector<std::string> failures;
    int walkedPast = 0;
};

class WalkPastShareTest : public WalkPastPlayTest, public testing::WithParamInterface<int> {};

TEST_P(WalkPastShareTest, AnObjectThatOffersNothingIsWalkedRoundNearItsEndsLikeAnyObstacle) {
    WalkPastEveryObjectOf(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WalkPastPlayTest, WalkPastShareTest, testing::Range(0, WalkPastPlayTest::SHARES));

// Held down the screen from behind a tree of each kind the yard grows, at one spot after another across it, the keeper
// is held only where he meets its trunk square, short of brushing past its side, and the tree then offers him its work;
// anywhere farther out he slips past and walks on. A birch holds him no more than an oak.
TEST_F(WalkPastPlayTest, FromBehindEachKindOfTreeHeIsHeldOnlyAtItsTrunkWhereTheTreeOffersItsWork) {
    // Farther out than the trunk's side by this, he only brushes it.
    constexpr float BRUSH = 0.1f;
    constexpr float BEHIND = 1.2f;
    if (const Ref<SceneObject> zone = Scenes::FindObject("FallenStones")) zone->SetActive(false);
    std::set<std::string> kinds;
    for (const auto& [sceneId, record] : PlacedShare(0, 1)) {
        if (record->id != "tree" || !kinds.insert(record->MainWgoPartData()->variationId).second) continue;
        const Ref<Wgo> view = StreamIn(sceneId, record);
        ASSERT_TRUE(view);
        // A kind of tree other than the oak makes its look a frame or so after the view comes.
        RunFor(0.2f);
        const Footprint trunk = OutlineOf(view);
        const Vector3 at = record->Position();
        for (float across = -0.4f; across <= 0.401f; across += 0.05f) {
            SCOPED_TRACE(Format("a tree of kind [{}] at {}, {} m across", record->MainWgoPartData()->variationId,
                                at.ToString(), across));
            PlacePlayer(sceneId, {at.x + across, at.y, trunk.north + BODY_REACH_SOUTH + BEHIND}, "outdoor");
            Step(6);
            Steer({0, -1});
            RunFor(HOLD_SECONDS);
            const bool held = KeeperAt().z > trunk.south;
            const bool answers = AnswersTheKeeper(view);
            Steer({0, 0});
            RunFor(0.2f);
            const float pastTheSide = std::max(trunk.west - (at.x + across), at.x + across - trunk.east);
            if (held) {
                EXPECT_LE(pastTheSide, BRUSH) << "held at " << KeeperAt().ToString();
                EXPECT_TRUE(answers) << "held with nothing offered";
            } else {
                EXPECT_GT(pastTheSide, -BRUSH) << "he slips past the middle of the trunk";
            }
        }
    }
    EXPECT_EQ(kinds.size(), 4u) << "an oak, an autumn oak, a fir and a birch";
}

}  // namespace
}  // namespace hollowmere
