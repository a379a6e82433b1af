#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/world/data/GameSceneData.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class FightingLevelSystemTest : public SceneTest {
protected:
    FightingLevelSystem::SceneFightingLevelBindings BindingThatCounts(const Ref<GameSceneData>& scene) {
        FightingLevelSystem::SceneFightingLevelBindings binding{scene,
                                                                {Unowned, [this](Ref<FightingLevelData>) { ++heard; }},
                                                                {Unowned, [this](Ref<FightingLevelData>) { ++heard; }}};
        scene->OnFightingLevelDataAdded.Add(binding.OnAdded);
        scene->OnFightingLevelDataRemoved.Add(binding.OnRemoved);
        return binding;
    }

    const Ref<FightingLevelSystem> system = New<FightingLevelSystem>();
    int heard = 0;
};

TEST_F(FightingLevelSystemTest, LeavingTheGameStopsListeningToEveryScene) {
    const Ref<GameSceneData> yard = New<GameSceneData>();
    const Ref<GameSceneData> cellar = New<GameSceneData>();
    system->sceneBindings.Add(BindingThatCounts(yard));
    system->sceneBindings.Add(BindingThatCounts(cellar));
    system->sceneBindings.Add({});
    system->fightingLevelsById["gate"] = nullptr;

    system->UnPrepareFromGame();

    const Ref<FightingLevelData> level = New<FightingLevelData>();
    for (const Ref<GameSceneData>& scene : {yard, cellar}) {
        scene->OnFightingLevelDataAdded(level);
        scene->OnFightingLevelDataRemoved(level);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(system->sceneBindings.IsEmpty());
    EXPECT_TRUE(system->fightingLevelsById.empty());
    EXPECT_FALSE(system->isSubscribedToStageChanges);
}

}  // namespace
}  // namespace hollowmere
