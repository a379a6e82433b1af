#include <gmock/gmock.h>

#include "support/game/KeeperPlayTest.h"

namespace hollowmere {
namespace {

// Every door, gate and ladder of the starter world, as the keeper comes out of it and turns round.
struct Door {
    const char* id;
    const char* scene;
    const char* light;
    const char* hintId;
};

constexpr Door DOORS[] = {
    {"hut_door", "RuinedTemple", "outdoor", "hint_door_into_hut"},
    {"hut_door_inside", "RuinedTemple", "indoor", "hint_door_to_yard"},
    {"chapel_door", "RuinedTemple", "outdoor", "hint_door_into_chapel"},
    {"chapel_door_inside", "RuinedTemple", "indoor", "hint_door_to_yard"},
    {"temple_door", "RuinedTemple", "outdoor", "hint_door_to_cellar"},
    {"temple_north_gate", "RuinedTemple", "outdoor", "hint_door_to_lane"},
    {"prison_door", "Prison", "dungeons", "hint_door_to_yard"},
    {"prison_ladder", "Prison", "dungeons", "hint_ladder_to_lane"},
    {"lane_cellar_door", "NorthRuinedTemple", "outdoor", "hint_door_to_cellar"},
    {"lane_east_gate", "NorthRuinedTemple", "outdoor", "hint_door_to_yard"},
};

class DoorStepPlayTest : public KeeperPlayTest {
protected:
    void SetUp() override {
        KeeperPlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunUntil(HasControl, 5);
    }

    static Ref<WgoData> PlacedDoor(const Door& door) {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(door.scene)->wgoDataList) {
            if (record->id == door.id) return record;
        }
        return nullptr;
    }

    // On the step where the door leaves him, or a little farther from it, and that far along its wall to either side,
    // he turns along the wall with a tap of the key.
    void ExpectAnsweredBesideTheDoor(const Door& door) {
        SCOPED_TRACE(door.id);
        const Ref<WgoData> record = PlacedDoor(door);
        ASSERT_TRUE(record) << "placed in " << door.scene;
        PlacePlayer(door.scene, record->Position(), door.light);
        RunFor(0.2f);
        const Vector3 step = record->GetFirstDockPointDataWorldPosition();
        ASSERT_GT(Vector3::Distance(step, record->Position()), 0.3f) << "a step before the door";
        const Vector3 out = (step - record->Position()).Normalized();
        const Vector3 alongTheWall(-out.z, 0, out.x);
        for (const float back : {0.0f, 0.1f, 0.2f}) {
            for (const float aside : {-0.4f, -0.3f, -0.2f, 0.2f, 0.3f, 0.4f}) {
                for (const float turn : {-1.0f, 1.0f}) {
                    const Vector2 way{alongTheWall.x * turn, alongTheWall.z * turn};
                    SCOPED_TRACE(testing::Message() << aside << " m along the wall, " << back << " m back, facing "
                                                    << way.x << ", " << way.y);
                    PlacePlayer(door.scene, step + alongTheWall * aside + out * back, door.light);
                    RunFor(0.2f);
                    Face(way);
                    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
                    EXPECT_EQ(Target(), view) << "at " << Position().x << ", " << Position().z;
                    EXPECT_THAT(HintOver(view), testing::HasSubstr(Localized(door.hintId)));
                }
            }
        }
    }
};

// A player who has come through a door and shuffles a little to one side of it, turning along the wall, is still at
// that door: it answers him as it does face on.
TEST_F(DoorStepPlayTest, EveryDoorAnswersTheKeeperStandingBesideItFacingAlongTheWall) {
    for (const Door& door : DOORS) ExpectAnsweredBesideTheDoor(door);
}

}  // namespace
}  // namespace hollowmere
