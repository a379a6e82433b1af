#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

constexpr std::string_view CUBE = "{MeshFilter: {mesh: {shapes: [{center: [0, 0.5, 0]}]}}, MeshRenderer: {}}";

class DrawStateWarmUpTest : public DrawingTest {
protected:
    // The state that a lit cube is drawn in; the first draw tells it.
    DrawState CubeState() {
        cube = Spawn(CUBE)->GetComponent<MeshRenderer>();
        DrawStates::StartRecording();
        Draw();
        for (const DrawState& state : DrawStates::StopRecording()) {
            if (state.shader == "lit_mesh") return state;
        }
        ADD_FAILURE() << "no cube was drawn";
        return {};
    }

    Ref<MeshRenderer> cube;
};

TEST_F(DrawStateWarmUpTest, AWarmedUpStateIsNoFirstDrawAndTheWarmUpChangesNoPictureNorWhatComesAfter) {
    DrawState blended = CubeState();
    blended.blend = BlendMode::Alpha;
    const Picture before = Draw();

    DrawStateWarmUp::Begin({blended});
    DrawStateWarmUp::SetFrameBudget(1);
    DrawStates::ResetFirstDraws();
    EXPECT_EQ(Draw().pixels, before.pixels);
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
    EXPECT_TRUE(DrawStates::WasDrawnIn(blended));
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0) << "the warm-up's own draws are not counted";
    EXPECT_EQ(Draw().pixels, before.pixels) << "the frame after the warm-up draws as before";

    const Ref<Material> material = cube->SharedMaterial()->Copy();
    material->blend = BlendMode::Alpha;
    cube->SetSharedMaterial(material);
    Draw();
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0);
}

TEST_F(DrawStateWarmUpTest, EachDrawnFrameGivesTheWarmUpAStateAtLeastAndOneItCannotUseIsSkippedQuietly) {
    const DrawState drawn = CubeState();
    std::vector<DrawState> states;
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Premultiplied}) {
        states.push_back(drawn);
        states.back().blend = blend;
    }
    DrawState withATextureTooMany = drawn;
    withATextureTooMany.textures.push_back({});
    states.push_back(withATextureTooMany);
    states.push_back(drawn);

    DrawStateWarmUp::Begin(states);
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 4) << "a state drawn in already is left out";
    DrawStateWarmUp::SetFrameBudget(0);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 4) << "no budget, no warm-up";

    DrawStateWarmUp::SetFrameBudget(1e-6f);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 3);
    StepAndDraw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 2);

    DrawStateWarmUp::Finish();
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
    EXPECT_TRUE(DrawStates::WasDrawnIn(states[2]));
    EXPECT_FALSE(DrawStates::WasDrawnIn(withATextureTooMany));
}

TEST_F(DrawStateWarmUpTest, AFrameThatIsNotDrawnGivesTheWarmUpNoTime) {
    DrawStateWarmUp::Begin({DrawState{.shader = "unlit"}});
    DrawStateWarmUp::SetFrameBudget(1);
    Step();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 1);
}

}  // namespace
}  // namespace engine
