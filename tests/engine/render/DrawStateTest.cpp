/*
 * Checks that a DrawState survives being written as a line of text and parsed again, and that
 * DrawStates records which states were drawn in. The text test runs over hand-made states that
 * between them set many different fields. The recording test draws a real cube, then changes its
 * material's blending to bring about one new state, and checks the recorded states against the
 * count and time of first draws.
 */
#include "engine/render/DrawState.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

constexpr std::string_view CUBE = "{MeshFilter: {mesh: {shapes: [{center: [0, 0.5, 0]}]}}, MeshRenderer: {}}";

DrawState WithTwoKeywords() {
    DrawState state{.shader = "lit_sprite", .blend = BlendMode::Alpha, .cull = CullMode::Off};
    const std::vector<ShaderProperty>& keywords = Shader::Find("lit_sprite")->Keywords();
    // Sets the bits of the first and the last keyword, the two ends of the mask. The shader must
    // have between 1 and 32 keywords for the shift to be valid.
    state.keywordMask = (1u << 0) | (1u << (keywords.size() - 1));
    return state;
}

std::vector<DrawState> StatesOfEveryKind() {
    // The states below differ from the defaults in different fields, so a field missing from the
    // text shows up as an unequal state.
    DrawState intoAShadowMap{.shader = "lit_mesh", .target = TargetFormat::DepthOnly, .vertices = VertexLayout::Mesh};
    intoAShadowMap.meshAttributes = 0b1000'0011;
    intoAShadowMap.depthBias = true;
    intoAShadowMap.mirrored = true;

    DrawState maskedInterface{.shader = "screen_mask", .depth = DepthMode::Off, .mask = MaskUse::Raise};
    maskedInterface.clipped = true;
    maskedInterface.target = TargetFormat::RgbaHalf;
    maskedInterface.targetHasDepth = false;
    maskedInterface.textures = {{TextureStorage::Rgba8, FilterMode::Bilinear, WrapMode::Repeat, true, false},
                                {TextureStorage::ShadowDepth, FilterMode::Point, WrapMode::Clamp, false, true}};

    DrawState worldIntoTheWindow{.shader = "unlit", .cull = CullMode::Front, .vertices = VertexLayout::World};
    worldIntoTheWindow.textures = {{TextureStorage::DepthStencil, FilterMode::Point, WrapMode::Clamp, true, true}};

    return {DrawState{.shader = "unlit"}, WithTwoKeywords(), intoAShadowMap, maskedInterface, worldIntoTheWindow};
}

class DrawStateTest : public DrawingTest {
protected:
    // A frame may draw in other states besides the cube's, so only those of the cube's shader are
    // kept, in their recorded order.
    static std::vector<DrawState> LitMeshStates(const std::vector<DrawState>& states) {
        std::vector<DrawState> litMeshes;
        std::ranges::copy_if(states, std::back_inserter(litMeshes),
                             [](const DrawState& state) { return state.shader == "lit_mesh"; });
        return litMeshes;
    }
};

TEST_F(DrawStateTest, EveryKindOfStateReadsBackFromItsLineAndAListSkipsWhatNoLongerExists) {
    const std::vector<DrawState> states = StatesOfEveryKind();
    for (const DrawState& state : states) {
        SCOPED_TRACE(state.ToText());
        const std::optional<DrawState> read = DrawState::Parse(state.ToText());
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, state);
        // Equal states must hash alike, or a hashed container would not find a state that was read
        // from a list.
        EXPECT_EQ(DrawStateHash()(*read), DrawStateHash()(state));
    }

    std::vector<ListedDrawState> listed;
    // The size is read before the push, so the costs run 0, 0.04, 0.08, 0.12 and 0.16 seconds. The
    // list holds them in milliseconds.
    for (const DrawState& state : states) listed.push_back({state, static_cast<double>(listed.size() * 40) / 1000});
    std::string list = DrawStates::WriteList(listed, "Two lines\nof heading");
    const std::string unlit = DrawState{.shader = "unlit"}.ToText();
    // Each of the next three lines is valid but for one name that does not exist: a shader, a
    // keyword, a blend mode. Such a line is dropped whole and the lines after it are still read.
    list += "\n" + Strings::Replace(unlit, "shader=unlit", "shader=no_such_shader") + "\n";
    list += Strings::Replace(unlit, "keywords=", "keywords=NO_SUCH_KEYWORD") + "\n";
    list += Strings::Replace(unlit, "blend=Opaque", "blend=Sideways") + "\n";
    list += "   # a note\nnot a state at all\n";
    // The state is kept both times, at a cost of 0. Equal lines are not merged either, so unlit is
    // expected three times in all.
    list += unlit + "; cost_ms=lots\n" + unlit + "\n";
    EXPECT_TRUE(list.starts_with("# Two lines\n# of heading\n"));
    listed.push_back({DrawState{.shader = "unlit"}, 0});
    listed.push_back({DrawState{.shader = "unlit"}, 0});
    EXPECT_EQ(DrawStates::ParseList(list), listed) << "a cost that is missing or no number is none";
}

TEST_F(DrawStateTest, ARecordingHoldsEachStateOnceInTheOrderFramesFirstDrewInAndOnlyNewStatesCountAsFirstDraws) {
    const Ref<MeshRenderer> cube = Spawn(CUBE)->GetComponent<MeshRenderer>();
    DrawStates::StartRecording();
    Draw();
    Draw();
    const std::vector<DrawState> opaque = LitMeshStates(DrawStates::StopRecording());
    ASSERT_EQ(opaque.size(), 1u);
    EXPECT_EQ(opaque[0].blend, BlendMode::Opaque);
    EXPECT_EQ(opaque[0].vertices, VertexLayout::Mesh);
    EXPECT_TRUE(DrawStates::WasDrawnIn(opaque[0]));
    EXPECT_GT(DrawStates::FirstDrawSeconds(opaque[0]), 0);

    // The reset clears the count but not the memory of which states were drawn in, so drawing the
    // same cube again counts nothing.
    DrawStates::ResetFirstDraws();
    Draw();
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0);

    // A copy is changed, so whatever else uses the shared material keeps its blending.
    const Ref<Material> material = cube->SharedMaterial()->Copy();
    material->blend = BlendMode::Alpha;
    cube->SetSharedMaterial(material);
    // Made by hand from the opaque state, this must equal what the renderer will use once the
    // material blends.
    DrawState blendedState = opaque[0];
    blendedState.blend = BlendMode::Alpha;
    EXPECT_EQ(DrawStates::FirstDrawSeconds(blendedState), 0) << "not drawn in yet";
    DrawStates::StartRecording();
    Draw();
    const std::vector<DrawState> blended = LitMeshStates(DrawStates::StopRecording());
    ASSERT_EQ(blended.size(), 1u);
    EXPECT_EQ(blended[0].blend, BlendMode::Alpha);
    // The opaque draws came before the reset or were no longer new, which leaves the blended state
    // as the only one counted.
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 1);
    EXPECT_GT(DrawStates::CountedFirstDraws().seconds, 0);
}

}  // namespace
}  // namespace engine
