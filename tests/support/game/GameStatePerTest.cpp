#include <gtest/gtest.h>

#include "game/definitions/GameBalance.h"
#include "game/gameflow/GameSettings.h"

namespace hollowmere {
namespace {

// What many tests change and few give back, put back after each test for every one.
//
// The balance: a test may put rows of its own in place of the shipped ones. The settings: they are read from the
// home folder of the test that first asks for them, and tests change a tier, a language or a volume; each test reads
// them anew, as each launch of the game does.
class GameStatePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { balanceBefore = GameBalance::Current(); }

    void OnTestEnd(const testing::TestInfo&) override {
        if (GameBalance::Current() != balanceBefore) GameBalance::Activate(balanceBefore);
        balanceBefore = nullptr;
        GameSettings::Forget();
    }

    Ref<GameBalance> balanceBefore;
};

[[maybe_unused]] const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new GameStatePerTest);
    return true;
}();

}  // namespace
}  // namespace hollowmere
