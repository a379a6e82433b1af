#include "game/items/Item.h"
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
        TurnRoundSouth();
        EXPECT_NE(Target(), ViewOf(put.station)) << "with his back to it, it is not what the key is for";
        PressInteraction();
        EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << "the key puts it down";
        EXPECT_FALSE(MireWindowsStackController::ActiveWindow()) << "the station at his back does not open";
        RunFor(1);
        EXPECT_EQ(DroppedCount(DroppedItem(put.carried)), onTheGrass + 1) << "it lies on the grass";
        if (MireWindowsStackController::ActiveWindow()) Press(KeyCode::Escape);
        MainGame::GetPlayerData()->DropAllOverheadItems();
    }
}

}  // namespace
}  // namespace hollowmere
