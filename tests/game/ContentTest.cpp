#include "engine/assets/Assets.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// This test lives with those of the game, since content names the game's types.
using ContentTest = SceneTest;

TEST_F(ContentTest, EveryAssetLoads) {
    ASSERT_FALSE(Assets::AllLocations().IsEmpty());
    for (const std::string& fault : Assets::Verify()) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, EveryTypeIsDescribedSoundly) {
    for (const std::string& fault : FindReflectionFaults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace engine
