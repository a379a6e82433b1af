/*
 * Switches a fish between underwater types and checks which of its three shapes is active, then
 * moves it and checks the bob.
 */
#include "engine/scene/SceneObject.h"
#include "game/player/fishing/FishUnderwaterGfx.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using FishUnderwaterGfxTest = SceneTest;

TEST_F(FishUnderwaterGfxTest, OneShapeShowsForItsTypeAndNoneHidesThemAll) {
    const Ref<SceneObject> fish = Spawn(R"(
FishUnderwaterGfx: {bob: Bob, fishGfxObjects: [Small, Big, Snake]}
children:
  Bob: {}
  Small: {}
  Big: {}
  Snake: {}
)");
    const Ref<FishUnderwaterGfx> gfx = fish->GetComponent<FishUnderwaterGfx>();
    gfx->UpdateGfx(FishGfxUnderwaterType::Big);
    EXPECT_FALSE(At(fish, "Small")->IsActiveSelf());
    EXPECT_TRUE(At(fish, "Big")->IsActiveSelf());
    EXPECT_FALSE(At(fish, "Snake")->IsActiveSelf());

    // Big is still showing at this point, so the check proves that a type without a shape also
    // hides the one before it.
    gfx->UpdateGfx(FishGfxUnderwaterType::Frog);
    EXPECT_FALSE(At(fish, "Big")->IsActiveSelf()) << "a type without a shape shows none";
    gfx->UpdateGfx(FishGfxUnderwaterType::None);
    for (const char* shape : {"Small", "Big", "Snake"}) EXPECT_FALSE(At(fish, shape)->IsActiveSelf()) << shape;

    fish->GetTransform()->SetPosition({2, -1, 4});
    // UpdateGfx plays no part in placing the bob; a frame is run before its position is compared
    // with the fish's.
    StepFrames(1);
    EXPECT_EQ(At(fish, "Bob")->GetTransform()->Position(), (Vector3{2, -1, 4})) << "the bob floats over the fish";
}

}  // namespace
}  // namespace hollowmere
