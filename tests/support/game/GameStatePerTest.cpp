#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

// What many tests change and few give back, put back after each test for every one.
//
// The balance: a test may put rows of its own in place of the shipped ones. The settings: they are read from the
// home folder of the test that first asks for them, and tests change a tier, a language or a volume; each test reads
// them anew, as each launch of the game does. The preferences: tests set switches of their own, and a launch reads
// them from its data folder, without what an earlier run set and never saved. The parts' baked data: tests put a
// collection of their own in place of the shipped one; the next use after a test loads the shipped one again. The
// running game: a fixture without a booted game names a game object and a bare keeper of its own as the running ones,
// which the next test must not find. The resolution: tests choose one, or write it, with no game running, and
// no run's stop takes it back; a window test after one of them laid its windows out at that resolution's scale, off
// its own screen. The clock: a test may fix the date it runs on, and a later test would run on that date, years off
// the dates its files are given. The notices' silence: a trade window still open when its test ends keeps every
// notice silent, and a later test without a game, which nothing starts anew, would show none.
class GameStatePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { balanceBefore = GameBalance::Current(); }

    void OnTestEnd(const testing::TestInfo&) override {
        if (GameBalance::Current() != balanceBefore) GameBalance::Activate(balanceBefore);
        balanceBefore = nullptr;
        GameSettings::Forget();
        Preferences::Reload();
        WgoPartBakedDataCollection::SetReference(nullptr);
        MainGame::SetPlayerData(nullptr);
        MainGame::SetInstance(nullptr);
        ResolutionConfig::ForgetAvailableResolutions();
        DateTime::SetNow(std::nullopt);
        UINotificator::isSilent = false;
    }

    Ref<GameBalance> balanceBefore;
};

[[maybe_unused]] const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new GameStatePerTest);
    return true;
}();

}  // namespace
}  // namespace hollowmere
