/*
 * Boots the game, then checks that the "Logos" scene is found and the data folder lies under home.
 */
#include "engine/scene/Scene.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

using BootTest = GamePlayTest;

TEST_F(BootTest, TheGameStartsInItsOwnDataFolder) {
    BootGame();
    EXPECT_TRUE(Scenes::Find("Logos"));
    EXPECT_EQ(Application::DataFolder(), home.PathOf("data/Mirelight/Hollowmere 2"));

    StepAndDraw();
}

}  // namespace
}  // namespace hollowmere
