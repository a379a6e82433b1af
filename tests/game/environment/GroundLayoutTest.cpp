/*
 * Checks how ground frames, tile fills and flat sprites are laid out on the ground plane. Each
 * test spawns a small object tree from text, asks for the layout directly and reads the transforms
 * back, without stepping a frame. A tile is 0.96 wide and depth is stretched by 1.25, which is
 * where numbers such as 4.8 and 3.0 come from.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/GroundLayout.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class GroundLayoutTest : public SceneTest {};

TEST_F(GroundLayoutTest, ACentredFrameSetsItsEdgesAroundTheRectangle) {
    const Ref<SceneObject> frame = Spawn(R"(
GroundLayoutObject: {right: Right, top: Top, left: Left, bot: Bot, xSizeInTiles: 10, zSizeInTiles: 5}
children:
  Right: {SpriteRenderer: {sprite: ground_grass_1, pose: Ground}}
  Top: {SpriteRenderer: {sprite: ground_grass_1, pose: Ground}}
  Left: {SpriteRenderer: {sprite: ground_grass_1, pose: Ground}}
  Bot: {SpriteRenderer: {sprite: ground_grass_1, pose: Ground}}
)");
    const Ref<GroundLayoutObject> layout = frame->GetComponent<GroundLayoutObject>();
    layout->Redraw();
    const auto place = [&](std::string_view edge) { return frame->GetTransform()->Find(edge)->LocalPosition(); };
    // Half of 10 tiles of 0.96 is 4.8. Half of 5 tiles is 2.4, and the stretch of 1.25 along z
    // makes it the 3.0 expected below.
    EXPECT_EQ(place("Right"), Vector3(4.8f, 0, 0));
    EXPECT_EQ(place("Top"), Vector3(0, 0, 3.0f));
    EXPECT_EQ(place("Bot"), Vector3(0, 0, -3.0f));
    const Ref<SpriteRenderer> top = At<SpriteRenderer>(frame, "Top");
    EXPECT_NEAR(top->GetTransform()->LocalScale().x * top->sprite->Size().x / 50, 9.6f, 1e-4f) << "9.6 wide";

    // Growing LeftDown puts the origin at the frame's lower left corner in place of its centre.
    // Left then stands at x 0, Right at the full width of 11 tiles, 10.56, and both halfway up the
    // depth at 3. IncSizeX lays the frame out again by itself, so no Redraw follows.
    layout->growType = GroundLayoutObject::GrowType::LeftDown;
    layout->IncSizeX();
    EXPECT_EQ(place("Right"), Vector3(11 * 0.96f, 0, 2.4f * 1.25f));
    EXPECT_EQ(place("Left"), Vector3(0, 0, 2.4f * 1.25f));
}

TEST_F(GroundLayoutTest, ShrinkingATileFillHidesTheSurplusAndKeepsItForLater) {
    const Ref<SceneObject> fill = Spawn(R"(
GroundTilesLayout: {meshFilter: Tile, xTiles: 3, zTiles: 2}
children:
  Tile:
    MeshFilter: {mesh: {shapes: [{kind: Ground, size: [0.96, 0, 1.2]}]}}
    MeshRenderer: {}
)");
    const Ref<GroundTilesLayout> layout = fill->GetComponent<GroundTilesLayout>();
    layout->Redraw();
    ASSERT_EQ(layout->createdList.Count(), 6);
    // The sixth copy is the far corner of the 3 by 2 fill: two steps of 0.96 along x and one of
    // 0.96 × 1.25 = 1.2 along z.
    EXPECT_EQ(Ref<SceneObject>(layout->createdList[5])->GetTransform()->Position(), Vector3(1.92f, 0, 1.2f));
    // The tile that serves as the pattern is hidden, and only its copies show.
    EXPECT_FALSE(fill->GetTransform()->Find("Tile")->GetSceneObject()->IsActiveSelf());

    layout->xTiles = 1;
    layout->Redraw();
    EXPECT_EQ(layout->createdList.Count(), 6);
    int shown = 0;
    // The list holds its copies weakly, so each is taken as a Ref before use. IsActiveSelf adds 1
    // for a shown copy, and 1 × 2 tiles must remain.
    for (const Weak<SceneObject>& copy : layout->createdList) shown += Ref<SceneObject>(copy)->IsActiveSelf();
    EXPECT_EQ(shown, 2);
}

TEST_F(GroundLayoutTest, AFlatSpriteTakesTheGroundsStretch) {
    const Ref<SceneObject> sprite = Spawn("{scale: [2, 1, 1]}");
    GroundSprite::EnsureCorrectScaleForHorizontalSprite(sprite->GetTransform());
    EXPECT_EQ(sprite->GetTransform()->LocalScale(), Vector3(2, 1.25f, 1));
    // A y scale of zero is left at zero and not set to the stretch.
    const Ref<SceneObject> flat = Spawn("{scale: [2, 0, 0]}");
    GroundSprite::EnsureCorrectScaleForHorizontalSprite(flat->GetTransform());
    EXPECT_EQ(flat->GetTransform()->LocalScale(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace hollowmere
