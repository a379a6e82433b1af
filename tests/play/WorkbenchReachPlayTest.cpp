#include "engine/input/KeyCode.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// A walk up to the yard's workbench by the keys, from a start beside it, until he stops against what is in his way.
struct WalkToTheBench {
    const char* where;
    Vector2 offset;  // from the bench, east and north
    Vector2 way;
};

// The bench stands at the yard's middle with the tool rack hung behind its east half and the vise's slot at its east
// end: each spot where he can stand beside the bench, the rack included, is one of its sides.
constexpr WalkToTheBench WALKS[] = {
    {"from the north, west of the rack", {-0.12f, 2.7f}, {0, -1}},
    {"from the north, behind the rack's west half", {0.28f, 2.7f}, {0, -1}},
    {"from the north, behind the rack's east half", {0.48f, 2.7f}, {0, -1}},
    {"at the rack's west side, from the west", {-0.92f, 1.1f}, {1, 0}},
    {"into the bench's north-east corner, slantwise", {1.48f, 1.1f}, {-1, -1}},
    {"into the bench's north-east corner, slantwise from farther north", {1.48f, 1.5f}, {-1, -1}},
    {"from the north, past the rack's east side", {0.88f, 2.7f}, {0, -1}},
    {"from the south", {0, -1.5f}, {0, 1}},
};

class WorkbenchReachPlayTest : public YardPlayTest {
protected:
    std::string Where() const {
        const Vector3 at = player->GetTransform()->Position();
        return Format("{}, {}", at.x, at.z);
    }

    void Walk(const Ref<Wgo>& bench, const WalkToTheBench& walk) {
        const Vector3 benchAt = bench->Data()->Position();
        Steer({0, 0});
        player->SetPosition(benchAt + Vector3{walk.offset.x, 0, walk.offset.y}, true, true);
        RunFor(0.3f);
        Steer(walk.way.Normalized());
        RunFor(2.0f);
        Steer({0, 0});
        RunFor(0.3f);
    }
};

// Wherever the walk ends, the bench is the keeper's target, and E there opens its window; the rack, which has nothing
// of its own to offer, never takes the key from it.
TEST_F(WorkbenchReachPlayTest, TheBenchAnswersWhereverHeStandsBesideIt) {
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    for (const WalkToTheBench& walk : WALKS) {
        SCOPED_TRACE(walk.where);
        Walk(bench, walk);
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        ASSERT_TRUE(target) << "nothing answers him at " << Where();
        EXPECT_EQ(target->Data()->id, "workbench") << "at " << Where();
        PressKey(KeyCode::E);
        RunFor(0.5f);
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        EXPECT_TRUE(window && window->IsShown()) << "E opens the bench's window";
        if (window && window->IsShown()) {
            PressKey(KeyCode::Escape);
            RunFor(0.5f);
        }
    }
}

}  // namespace
}  // namespace hollowmere
