#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// What the keeper carries up to a station of the yard.
enum class Carried { Log, Zombie };

struct PutDownCase {
    const char* station;
    Carried carried;
};

// The woodpile takes a log and the treadwheel a zombie; the workbench takes nothing from his arms but opens its window
// at the key.
constexpr PutDownCase CASES[] = {
    {"woodpile", Carried::Log},
    {"workbench", Carried::Log},
    {"conveyor_power_source", Carried::Zombie},
};

// The keeper walks up to a station with something in his arms and turns his back to it: the key then puts what he
// carries down where he faces, on the grass, and the station at his back neither takes it nor opens.
class PutDownPlayTest : public ZombieYardPlayTest {
protected:
    void Carry(Carried carried) {
        if (carried == Carried::Zombie) {
            CarryNewZombie();
        } else {
            MainGame::GetPlayerData()->AddOverheadItem(New<Item>("wood", 1));
        }
    }

    static const char* DroppedItem(Carried carried) { return carried == Carried::Zombie ? "body_zombie" : "wood"; }

    // From a step south of the station, north into it with the key held, until it stops him.
    void WalkNorthInto(const Ref<WgoData>& station) {
        player->SetPosition(station->Position() + Vector3(0, 0, -1.5f), true, true);
        RunFor(1);
        HoldKey(KeyCode::W);
        RunFor(1);
        ReleaseKey(KeyCode::W);
        RunFor(0.3f);
    }

    // A tap of the key for the way back, short enough that he only turns round where he stands.
    void TurnRoundSouth() {
        HoldKey(KeyCode::S);
        Step(1);
        ReleaseKey(KeyCode::S);
        RunFor(0.3f);
    }

    Ref<Wgo> Target() const { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); }
};

TEST_F(PutDownPlayTest, WithHisBackToAStationTheKeyPutsDownWhatHeCarries) {
    for (const PutDownCase& put : CASES) {
        SCOPED_TRACE(put.station);
        const Ref<WgoData> station = Record(put.station);
        ASSERT_TRUE(station);
        const int onTheGrass = DroppedCount(DroppedItem(put.carried));
        Carry(put.carried);
        WalkNorthInto(station);
        ASSERT_EQ(Target(), ViewOf(put.station)) << "facing it, the station is at hand";
        EXPECT_EQ(HintOverTheKeeper(), "") << "the station answers the key, so nothing offers to put it down";
        TurnRoundSouth();
        EXPECT_NE(Target(), ViewOf(put.station)) << "with his back to it, it is not what the key is for";
        RunFor(0.2f);
        EXPECT_THAT(HintOverTheKeeper(), testing::HasSubstr(Localized("hint_put_down")))
            << "the screen offers the drop before the key does it";
        Screenshot(Format("put-down-hint-{}", put.station));
        PressInteraction();
        EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the key puts it down";
        EXPECT_FALSE(MireWindowsStackController::ActiveWindow()) << "the station at his back does not open";
        RunFor(1);
        EXPECT_EQ(DroppedCount(DroppedItem(put.carried)), onTheGrass + 1) << "it lies on the grass";
        EXPECT_EQ(HintOverTheKeeper(), "") << "with empty arms there is nothing to put down";
        if (MireWindowsStackController::ActiveWindow()) Press(KeyCode::Escape);
        MainGame::GetPlayerData()->DropAllOverheadItems();
    }
}

// In the hut, a step past the door that answers the key, what he carries would go on the floor: the hint over him says
// so, with the body's name, before the key puts it there.
TEST_F(PutDownPlayTest, InTheHutAStepFromTheDoorTheHintOffersToPutTheBodyDownBeforeTheKeyDoes) {
    const Ref<Item> body = NewBody("villager");
    MainGame::GetPlayerData()->AddOverheadItem(body);
    const Ref<Wgo> door = GoUpTo("hut_door");
    ASSERT_TRUE(door);
    ASSERT_EQ(Target(), door);
    EXPECT_EQ(HintOverTheKeeper(), "") << "the door answers the key";
    PressInteraction();
    RunUntil([&] { return MainGame::GetPlayerData()->Position().x < -60 && ViewOf("hut_door_inside"); }, 20);
    RunFor(2);
    ASSERT_TRUE(MainGame::GetPlayerData()->HasOverheadItem()) << "he carries the body in";

    for (int tap = 0; tap < 12 && HintOverTheKeeper().empty(); ++tap) {
        HoldKey(KeyCode::D);
        RunFor(0.15f);
        ReleaseKey(KeyCode::D);
        RunFor(0.2f);
    }
    Screenshot("put-down-hint-in-the-hut");
    const std::string name = MireLocBase::L(body->id);
    EXPECT_THAT(HintOverTheKeeper(), testing::HasSubstr(Localized("hint_put_down")));
    EXPECT_THAT(HintOverTheKeeper(), testing::HasSubstr(name));
    const int onTheFloor = DroppedCount(body->id);
    PressInteraction();
    RunFor(1);
    EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_EQ(DroppedCount(body->id), onTheFloor + 1) << "it lies on the hut's floor";
}

}  // namespace
}  // namespace hollowmere
