#include <gtest/gtest.h>

#include "game/gameflow/GameSettings.h"

namespace hollowmere {
namespace {

// The game's settings are read from the home folder of the test that first asks for them, and many tests change
// them: a tier, a language, a volume. Each test reads them anew, as each launch of the game does.
class SettingsPerTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { GameSettings::Forget(); }
};

[[maybe_unused]] const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SettingsPerTest);
    return true;
}();

}  // namespace
}  // namespace hollowmere
