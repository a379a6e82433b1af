/*
 * Checks that drawing ahead in listed states spares later frames their first draws without
 * changing a pixel. CubeState learns a real state by recording a draw, and most lists are made
 * from it by changing the blending or mirroring. Begin takes a list, SetFrameBudget and
 * SetDeadline limit what a drawn frame takes from it, and Remaining, IsFinished and WasDrawnIn
 * tell how far it got. What has been drawn in stays so for the rest of a test, which is why later
 * rounds need states not used before.
 */
#include <epoxy/gl.h>

#include <thread>
#include <utility>

#include "engine/render/DrawStateBuilders.h"
#include "engine/render/DrawStateStandIns.h"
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
        // Each call spawns another cube, and the field then holds the latest one.
        cube = Spawn(CUBE)->GetComponent<MeshRenderer>();
        DrawStates::StartRecording();
        Draw();
        for (const DrawState& state : DrawStates::StopRecording()) {
            if (state.shader == "lit_mesh") return state;
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and an empty state returned.
        ADD_FAILURE() << "no cube was drawn";
        return {};
    }

    // The cube's state in each way of blending but its own.
    std::vector<ListedDrawState> BlendedCubeStates() {
        const DrawState drawn = CubeState();
        std::vector<ListedDrawState> listed;
        // Opaque is left out because the cube itself has just been drawn in it, and Begin drops
        // states that were drawn in already.
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Premultiplied}) {
            listed.push_back({drawn});
            listed.back().state.blend = blend;
        }
        return listed;
    }

    // Beside the cube, one drawn in a state of its own.
    static DrawState SpawnAMirroredCube(const DrawState& cube) {
        // The outer braces of CUBE are cut off so that the scale joins the same mapping. The
        // doubled braces are Format's way of writing a single one. A negative scale on one axis
        // turns the cube's faces inside out, which calls for a state with mirrored set.
        Spawn(Format("{{scale: [-1, 1, 1], {0}}}", CUBE.substr(1, CUBE.size() - 2)));
        DrawState mirrored = cube;
        mirrored.mirrored = true;
        return mirrored;
    }

    Ref<MeshRenderer> cube;
};

TEST_F(DrawStateWarmUpTest, AWarmedUpStateIsNoFirstDrawAndTheWarmUpChangesNoPictureNorWhatComesAfter) {
    DrawState blended = CubeState();
    blended.blend = BlendMode::Alpha;
    const Picture before = Draw();

    DrawStateWarmUp::Begin({{blended}});
    DrawStateWarmUp::SetFrameBudget(1);
    // Reset after the cube's own first draws, so that the zeros below speak only of the warm-up
    // and what follows it.
    DrawStates::ResetFirstDraws();
    EXPECT_EQ(Draw().pixels, before.pixels);
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
    EXPECT_TRUE(DrawStates::WasDrawnIn(blended));
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0) << "the warm-up's own draws are not counted";
    EXPECT_EQ(Draw().pixels, before.pixels) << "the frame after the warm-up draws as before";

    // A real draw in the blended state now finds it ready. Without the warm-up this would count as
    // one first draw.
    const Ref<Material> material = cube->SharedMaterial()->Copy();
    material->blend = BlendMode::Alpha;
    cube->SetSharedMaterial(material);
    Draw();
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0);
}

// A texture keeps its own filter and wrap, so had two units of one kind shared a stand-in, both would sample as the
// last one bound asks, and the driver would build its code for a state that no real frame draws in.
TEST_F(DrawStateWarmUpTest, EachUnitsStandInSamplesAsTheStateListsItThoughTwoAreOfOneKind) {
    Draw();
    DrawState state;
    // Same storage, but opposite filter and wrap, so a shared texture could not satisfy both
    // units.
    state.textures = {{TextureStorage::Rgba8, FilterMode::Bilinear, WrapMode::Clamp, false, false},
                      {TextureStorage::Rgba8, FilterMode::Point, WrapMode::Repeat, false, false}};
    DrawStateStandIns standIns;
    const std::vector<gl::BoundTexture> bound = standIns.TexturesLike(state);
    ASSERT_EQ(bound.size(), 2u);
    // Both units are bound before either is read. Read one by one, a shared texture would still
    // show the right values for each.
    for (size_t unit = 0; unit < bound.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        bound[unit].onDevice->Bind(bound[unit].filter, bound[unit].wrap);
    }
    const auto samplingOfUnit = [](GLenum unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint filter = 0;
        // The query reads the texture bound to the active unit, so the unit has to be selected
        // first.
        GLint wrap = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        return std::pair{filter, wrap};
    };
    using Sampling = std::pair<GLint, GLint>;  // filter, wrap
    EXPECT_EQ(samplingOfUnit(0), Sampling(GL_LINEAR, GL_CLAMP_TO_EDGE));
    EXPECT_EQ(samplingOfUnit(1), Sampling(GL_NEAREST, GL_REPEAT));
    // The active unit is global to the context, so it is put back for the code that draws next.
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(DrawStateWarmUpTest, EachDrawnFrameGivesTheWarmUpAStateAtLeastAndOneItCannotUseIsSkippedQuietly) {
    const DrawState drawn = CubeState();
    std::vector<DrawState> states;
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Premultiplied}) {
        states.push_back(drawn);
        states.back().blend = blend;
    }
    DrawState withATextureTooMany = drawn;
    // One texture more than the cube's real state has, which makes this the state that cannot be
    // used.
    withATextureTooMany.textures.push_back({});
    states.push_back(withATextureTooMany);
    states.push_back(drawn);

    std::vector<ListedDrawState> listed;
    for (const DrawState& state : states) listed.push_back({state});
    DrawStateWarmUp::Begin(listed);
    // Five states are listed, but the last is the cube's own, already drawn in.
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 4) << "a state drawn in already is left out";
    DrawStateWarmUp::SetFrameBudget(0);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 4) << "no budget, no warm-up";

    // Far too little for a whole draw, yet above zero, so each drawn frame still takes one state
    // and the list cannot stall.
    DrawStateWarmUp::SetFrameBudget(1e-6f);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 3);
    StepAndDraw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 2);

    // Finish takes what is left whatever the budget. The state that cannot be used leaves the list
    // too, but is not marked as drawn in.
    DrawStateWarmUp::Finish();
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
    EXPECT_TRUE(DrawStates::WasDrawnIn(states[2]));
    EXPECT_FALSE(DrawStates::WasDrawnIn(withATextureTooMany));
}

TEST_F(DrawStateWarmUpTest, NoStateIsBegunThatWouldRunPastTheDeadlineByItsListedCostScaledToThisMachine) {
    const DrawState drawn = CubeState();
    DrawState blended = drawn;
    blended.blend = BlendMode::Alpha;
    DrawState premultiplied = drawn;
    premultiplied.blend = BlendMode::Premultiplied;
    // Listed as far dearer than any machine draws them: the cube's own first draw tells how much faster this one is.
    constexpr double DEAR = 100;
    constexpr double BEYOND_ANY_MACHINE = 1e12;
    // This machine's own first draws scale the costs; the time left is ample for a busy machine's frame and draw.
    constexpr double TIME_LEFT = 100;
    // Costs are scaled by measured draws only on a real clock; on one tied to the frames they
    // count as listed.
    Time::SetRealClock({});
    // If the cube's first draw took 0.01 seconds against 100 listed, the scale is 0.0001. The
    // blended state is then expected to take 0.01 seconds and the premultiplied one 100 million,
    // far beyond the 100 that are left. It would fit only if the cube had been drawn within about
    // 10 nanoseconds.
    DrawStateWarmUp::Begin({{drawn, DEAR}, {premultiplied, BEYOND_ANY_MACHINE}, {blended, DEAR}});
    DrawStateWarmUp::SetFrameBudget(1);
    DrawStateWarmUp::SetDeadline(Time::UnscaledTimeAsDouble() + TIME_LEFT);

    Draw();
    EXPECT_FALSE(DrawStates::WasDrawnIn(premultiplied)) << "it would take longer than the time that is left";
    EXPECT_TRUE(DrawStates::WasDrawnIn(blended)) << "a state behind it that fits goes first";
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 1);

    // The deadline is reached by the time the frame draws. The blended state was drawn in above
    // and drops out of the new list, so only the premultiplied one waits, and even its tiny cost
    // does not let it through.
    DrawStateWarmUp::SetDeadline(Time::UnscaledTimeAsDouble());
    DrawStateWarmUp::Begin({{blended, 1e-9}, {premultiplied, 1e-9}});
    Draw();
    EXPECT_FALSE(DrawStates::WasDrawnIn(premultiplied)) << "past the deadline not even the frame's one state is drawn";

    // The list outlives the deadline that held it back, so lifting the deadline is enough to
    // finish it.
    DrawStateWarmUp::SetDeadline(DrawStateWarmUp::NO_DEADLINE);
    Draw();
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
}

TEST_F(DrawStateWarmUpTest, ThreadsBuildTheListAheadWhileTheFramesTakeOnlyWhatTheyHaveBuiltAndDrawAsBefore) {
    const std::vector<ListedDrawState> listed = BlendedCubeStates();
    const Picture before = Draw();
    Time::SetRealClock({});  // the threads go at the system's pace
    // Begin only asks for two threads; the first drawn frame starts them.
    DrawStateWarmUp::Begin(listed, 2);
    DrawStateWarmUp::SetFrameBudget(1);
    DrawStates::ResetFirstDraws();

    EXPECT_EQ(Draw().pixels, before.pixels);
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 3) << "the frame that starts the threads has no state built yet";
    // However long a busy machine makes the threads take: a hang is ended by the test's timeout.
    while (!DrawStateWarmUp::IsFinished()) {
        // Gives the threads time between frames. Each frame in the loop must look the same whether
        // or not it took a state.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(Draw().pixels, before.pixels);
    }
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
    for (const ListedDrawState& state : listed) EXPECT_TRUE(DrawStates::WasDrawnIn(state.state));
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0);
}

TEST_F(DrawStateWarmUpTest, StatesForTheThreadsAloneAreLeftToTheFramesThatFirstDrawInThem) {
    const std::vector<ListedDrawState> blended = BlendedCubeStates();
    const Picture before = Draw();
    for (const bool withThreads : {false, true}) {
        std::vector<ListedDrawState> listed = blended;
        // The first round has drawn in the unmirrored states, so the round with threads uses
        // mirrored ones that are still new.
        for (ListedDrawState& state : listed) state.state.mirrored = withThreads;
        // The last state goes to Begin's third argument instead of the list. It is built ahead at
        // most, and is neither counted as remaining nor drawn in by the warm-up.
        const DrawState aheadOnly = listed.back().state;
        listed.pop_back();
        // Threads start only on a real clock, so the round without them keeps the one tied to the
        // frames.
        if (withThreads) Time::SetRealClock({});
        DrawStateWarmUp::Begin(listed, withThreads ? 2 : 0, {aheadOnly});
        DrawStateWarmUp::SetFrameBudget(1);
        EXPECT_EQ(DrawStateWarmUp::Remaining(), 2) << withThreads;
        // However long a busy machine makes the threads take: a hang is ended by the test's timeout.
        while (!DrawStateWarmUp::IsFinished()) EXPECT_EQ(Draw().pixels, before.pixels);
        EXPECT_EQ(Draw().pixels, before.pixels);
        for (const ListedDrawState& state : listed) EXPECT_TRUE(DrawStates::WasDrawnIn(state.state)) << withThreads;
        EXPECT_FALSE(DrawStates::WasDrawnIn(aheadOnly)) << withThreads;
    }
}

TEST_F(DrawStateWarmUpTest, AStateLinkedLaterIsBuiltWithItsProgramLinkedAnewOnceTheListIsThrough) {
    std::vector<DrawState> states;
    for (const ListedDrawState& listed : BlendedCubeStates()) states.push_back(listed.state);  // one program
    // Linking later from position 2 sets the third of the three states apart.
    for (const int linkedLaterFrom : {DrawStateBuilders::NONE_LINKED_LATER, 2}) {
        const DrawStateBuilders builders(states, 1, linkedLaterFrom);
        // However long a busy machine makes the thread take: a hang is ended by the test's timeout.
        while (!builders.HaveEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (int position = 0; position < std::ssize(states); ++position) {
            EXPECT_TRUE(builders.HasBuilt(position)) << linkedLaterFrom << " " << position;
        }
        // The three states differ only in blending and share one program, so it is linked once.
        // With the third state linked later, it is linked a second time for that state: 2 in all.
        EXPECT_EQ(builders.LinkedPrograms(), linkedLaterFrom == 2 ? 2 : 1) << linkedLaterFrom;
    }
}

TEST_F(DrawStateWarmUpTest, OnceTheThreadsAreStoppedTheFramesTakeEveryStateLeftAgain) {
    const std::vector<ListedDrawState> listed = BlendedCubeStates();
    // A budget no busy machine's frame uses up: the frame is to take whatever the stopped threads left, however
    // slowly this machine draws its states.
    constexpr float AMPLE_BUDGET = 100;
    Time::SetRealClock({});
    DrawStateWarmUp::Begin(listed, 2);
    DrawStateWarmUp::SetFrameBudget(AMPLE_BUDGET);
    // This frame starts the threads. They may have built none, some or all of the states when they
    // are stopped, and the next frame has to cope with each case.
    Draw();
    DrawStateWarmUp::StopBuildingAhead();
    Draw();
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());

    // Mirrored states are new again, so the second list is not emptied by what the first one drew.
    std::vector<ListedDrawState> mirrored = listed;
    for (ListedDrawState& state : mirrored) state.state.mirrored = true;
    DrawStateWarmUp::Begin(mirrored, 2);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 3);
    // The window now closes with the threads at work: they end before it does.
}

TEST_F(DrawStateWarmUpTest, WithAClockTiedToTheFramesNoThreadStartsAndTheFramesTakeEveryState) {
    // Two threads are asked for, but the clock was not made real, so the frame draws all the
    // states itself instead of waiting for threads that never start.
    DrawStateWarmUp::Begin(BlendedCubeStates(), 2);
    DrawStateWarmUp::SetFrameBudget(1);
    Draw();
    EXPECT_TRUE(DrawStateWarmUp::IsFinished());
}

TEST_F(DrawStateWarmUpTest, WithAClockTiedToTheFramesEachStateCountsAtItsListedCostHoweverFastItIsDrawn) {
    std::vector<ListedDrawState> listed = BlendedCubeStates();
    constexpr double LISTED_SECONDS = 0.4;
    for (ListedDrawState& state : listed) state.firstDrawSeconds = LISTED_SECONDS;

    DrawStateWarmUp::Begin(listed);
    // The states would begin at 0, 0.4 and 0.8 seconds. The first two begin before 0.5 and are
    // drawn, while the third is left.
    DrawStateWarmUp::SetFrameBudget(0.5f);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 1) << "the second state begins within the budget and ends past it";

    for (ListedDrawState& state : listed) state.state.mirrored = true;
    DrawStateWarmUp::Begin(listed);
    // A budget of 1 would let all three begin, so only the deadline can stop them. The first ends
    // at 0.4, within 0.7; the second would end at 0.8.
    DrawStateWarmUp::SetFrameBudget(1);
    DrawStateWarmUp::SetDeadline(Time::UnscaledTimeAsDouble() + 0.7);
    Draw();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 2) << "after the first, a second would end past the deadline";
}

// The ground fog's keyword, which every lit shader has.
constexpr std::string_view FOG = "VERT_FOG";

TEST_F(DrawStateWarmUpTest, AKeywordWaitsForTheStatesDrawnLatelyWithItDrawnOneAFrameAndThenBuildsNothing) {
    const DrawState cube = CubeState();
    const DrawState mirrored = SpawnAMirroredCube(cube);
    // The mirrored cube has to be drawn once before the keyword is asked for, as only states drawn
    // lately get a twin.
    const Picture before = Draw();
    ASSERT_TRUE(DrawStates::WasDrawnIn(mirrored)) << "a mirrored cube is drawn in a state of its own";
    std::vector<DrawState> twins;
    for (const DrawState& drawn : DrawStates::DrawnInTheLastFrames(DrawStateWarmUp::FRAMES_DRAWN_LATELY)) {
        // WithKeyword gives nothing for a state whose shader lacks the keyword, and such states
        // are not waited for.
        if (std::optional<DrawState> twin = drawn.WithKeyword(FOG)) twins.push_back(*twin);
    }
    ASSERT_GE(twins.size(), 2u);
    DrawStateWarmUp::SetFrameBudget(0);  // as in play: the twins go whatever the budget

    int frames = 0;
    // Asking is also what sets the drawing going: each ask that is answered with no lets the next
    // frame draw one more twin.
    while (!DrawStateWarmUp::IsReadyForKeyword(FOG)) {
        // The answer also turns to yes after this many frames. Staying below it shows that the
        // wait ended because the twins were done.
        ASSERT_LT(frames, DrawStateWarmUp::MOST_FRAMES_BEFORE_A_KEYWORD);
        EXPECT_EQ(Draw().pixels, before.pixels) << "the keyword's states are drawn over no pixel";
        ++frames;
        EXPECT_EQ(std::ranges::count_if(twins, DrawStates::WasDrawnIn), frames) << "one a frame";
    }
    EXPECT_EQ(frames, std::ssize(twins));
    DrawStates::ResetFirstDraws();
    Shader::Globals().SetKeyword(FOG, true);
    Draw();
    // Global keywords hold beyond this scene, so it is switched off again before anything else
    // draws.
    Shader::Globals().SetKeyword(FOG, false);
    EXPECT_EQ(DrawStates::CountedFirstDraws().count, 0) << "the frame that switches it on builds nothing";
    EXPECT_TRUE(DrawStateWarmUp::IsReadyForKeyword(FOG)) << "nothing more to draw";
}

TEST_F(DrawStateWarmUpTest, AKeywordNoLongerAskedForHasNoMoreOfItsStatesDrawn) {
    const DrawState cube = CubeState();
    const DrawState mirrored = SpawnAMirroredCube(cube);
    Draw();
    // A single ask, never repeated in the frames below, stands for a caller that has changed its
    // mind.
    EXPECT_FALSE(DrawStateWarmUp::IsReadyForKeyword(FOG));
    for (int frame = 0; frame < 3; ++frame) Draw();
    const int drawn =
        DrawStates::WasDrawnIn(*cube.WithKeyword(FOG)) + DrawStates::WasDrawnIn(*mirrored.WithKeyword(FOG));
    EXPECT_EQ(drawn, 1) << "the frame after the ask draws one, and none after it";
}

TEST_F(DrawStateWarmUpTest, AKeywordWaitsNoLongerThanItsMostFramesThoughNoneOfThemIsDrawn) {
    CubeState();
    int frames = 0;
    while (!DrawStateWarmUp::IsReadyForKeyword(FOG)) {
        ASSERT_LE(frames, DrawStateWarmUp::MOST_FRAMES_BEFORE_A_KEYWORD);
        // Step moves time on without drawing, so no twin can be drawn and only the frame limit
        // ends the wait.
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, DrawStateWarmUp::MOST_FRAMES_BEFORE_A_KEYWORD);
    // The state is still not drawn in, so the yes meant that the wait was over, not that the
    // keyword was ready.
    EXPECT_FALSE(DrawStates::WasDrawnIn(*CubeState().WithKeyword(FOG)));
}

TEST_F(DrawStateWarmUpTest, AFrameThatIsNotDrawnGivesTheWarmUpNoTime) {
    DrawStateWarmUp::Begin({{DrawState{.shader = "unlit"}}});
    DrawStateWarmUp::SetFrameBudget(1);
    // The budget would allow the one listed state, but the warm-up works only as part of a drawn
    // frame.
    Step();
    EXPECT_EQ(DrawStateWarmUp::Remaining(), 1);
}

}  // namespace
}  // namespace engine
