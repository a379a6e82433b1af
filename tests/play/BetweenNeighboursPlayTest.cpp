#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// A lane between things that stand close in the shipped yard, walked by the keys held one way: where the keeper lets
// go, what he faces or stands beside answers him, and what he has just walked past, now at his back, does not.
struct Lane {
    const char* name;
    Vector2 start;                   // where his feet start, a few steps out
    Vector2 keys;                    // the keys held, straight along x or z
    float letGoFrom;                 // the x or z of his feet where he first lets go...
    float letGoTo;                   // ...and last, every `LET_GO_STEP` between
    const char* behind;              // what stands at his back on all of that stretch
    std::vector<std::string> ahead;  // what may answer him there
};

constexpr float LET_GO_STEP = 0.05f;

// The alchemist's lectern and his crate stand 0.7 m apart, and a garden bed's east end a short step south of the
// lectern: north between the two, the keeper has the bed at his back; south between them, the lectern and the crate.
const Lane LANES[] = {
    {"north between the lectern and the crate",
     {4.1f, -8.0f},
     {0, 1},
     -6.6f,
     -6.2f,
     "garden_empty",
     {"alchemy_folio", "alchemy_shelf"}},
    {"north between the lectern and the crate, nearer the crate",
     {4.2f, -8.0f},
     {0, 1},
     -6.6f,
     -6.2f,
     "garden_empty",
     {"alchemy_folio", "alchemy_shelf"}},
    {"south past the lectern and the crate", {4.15f, -4.6f}, {0, -1}, -6.25f, -6.6f, "alchemy_folio", {"garden_empty"}},
};

class BetweenNeighboursPlayTest : public WalkUpPlayTest {
protected:
    // How far his feet have come along the keys.
    static float Along(Vector2 keys) {
        const Vector3 at = KeeperAt();
        return keys.x * at.x + keys.y * at.z;
    }

    // Walks in from the start by the keys and lets go once his feet are at that x or z; the id of what answers then.
    std::string LetGoAt(const Lane& lane, float letGo) {
        WaitForControl();
        PlacePlayer("RuinedTemple", {lane.start.x, 0, lane.start.y}, "outdoor");
        Step(6);
        WaitForControl();
        const float wanted = (lane.keys.x + lane.keys.y) * letGo;
        Steer(lane.keys);
        for (int frame = 0; frame < 4 * FRAMES_PER_SECOND && Along(lane.keys) < wanted; ++frame) Step();
        Steer({0, 0});
        RunFor(0.3f);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        return target && Offers(target) && !HintOver(target).empty() ? target->Data()->id : std::string();
    }
};

TEST_F(BetweenNeighboursPlayTest, WhatTheKeeperHasWalkedPastDoesNotAnswerHimWhenHeLetsGo) {
    for (const Lane& lane : LANES) {
        const float way = lane.keys.x + lane.keys.y;
        const int spots = Math::ToInt(std::abs(lane.letGoTo - lane.letGoFrom) / LET_GO_STEP + 0.5f);
        for (int spot = 0; spot <= spots; ++spot) {
            const float letGo = lane.letGoFrom + way * spot * LET_GO_STEP;
            const std::string answered = LetGoAt(lane, letGo);
            const bool expected = std::find(lane.ahead.begin(), lane.ahead.end(), answered) != lane.ahead.end();
            EXPECT_TRUE(expected) << lane.name << ", let go at " << letGo << ": he stands at " << KeeperAt().ToString()
                                  << " and [" << answered << "] answers, with [" << lane.behind << "] at his back";
        }
    }
}

// Walked north between the garden bed and the crate, the keeper who lets go as the lectern comes up on his left opens
// its folio with the key, not the garden bed at his back.
TEST_F(BetweenNeighboursPlayTest, TheKeyAtTheLecternAboveTheGardenBedOpensTheFolio) {
    ASSERT_EQ(LetGoAt(LANES[0], -6.45f), "alchemy_folio");
    PressKey(KeyCode::E);
    RunFor(0.5f);
    const Ref<UIAlchemyFolioWindow> folio = MireUI::GetWindow<UIAlchemyFolioWindow>();
    EXPECT_TRUE(folio && folio->IsShown()) << "he stands at " << KeeperAt().ToString();
}

}  // namespace
}  // namespace hollowmere
