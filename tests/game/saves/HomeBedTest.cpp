#include <gmock/gmock.h>

#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;

struct BedCase {
    Vector3 position;
    bool inBed;
};

class HomeBedExit : public testing::TestWithParam<BedCase> {};

TEST_P(HomeBedExit, AlwaysGivesTheExitAndTellsWhetherThePlayerLiesInTheBed) {
    Vector3 exit{1, 2, 3};
    EXPECT_EQ(TryGetHomeBedExit(GetParam().position, exit), GetParam().inBed);
    EXPECT_EQ(exit, HomeBedExitPosition);
}

INSTANTIATE_TEST_SUITE_P(Positions, HomeBedExit,
                         testing::Values(BedCase{{-95.62f, 0.3f, -78.8f}, true},     // the centre
                                         BedCase{{-95.17f, 0.01f, -77.96f}, true},   // near a corner
                                         BedCase{{-95.1f, 0.3f, -78.8f}, false},     // just beyond the side
                                         BedCase{{-95.62f, 0.3f, -77.9f}, false},    // just beyond the foot
                                         BedCase{{-95.62f, 0.7f, -78.8f}, false},    // above it
                                         BedCase{{-96.56f, 0.0f, -79.1f}, false}));  // at the exit

TEST(PushPlayerOutOfBed, MovesASavedPlayerOutOfTheBedAndLeavesOthersWhereTheyStand) {
    const Ref<GameSave> save = New<GameSave>();
    save->playerData->position.SetValue({-95.62f, 0.3f, -78.8f});
    SaveCodeFixes_Helper::PushPlayerOutOfBed(save);
    EXPECT_EQ(save->playerData->Position(), HomeBedExitPosition);

    save->playerData->position.SetValue({10, 0, 10});
    SaveCodeFixes_Helper::PushPlayerOutOfBed(save);
    EXPECT_EQ(save->playerData->Position(), (Vector3{10, 0, 10}));
}

}  // namespace
}  // namespace hollowmere
