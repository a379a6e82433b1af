/*
 * Plays a timeline of spoken lines, an activation, an animation and signals, and checks the order
 * and times in which they act. The director makes a behaviour from each line's clip asset and
 * hands it the bound Prompter, and everything is written into the shared notes. SetUp starts the
 * director, so a test only has to step time.
 */
#include "AnimationTest.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Prompter : Behaviour {
    void Cue(const std::string& word) { AnimationTest::Note(word); }
};

REFLECT(Prompter, Behaviour) { METHOD(Cue); }

struct PrompterTrack : TimelineTrack {
    // ProcessFrame casts what is bound to a Prompter, so the track must ask for that type.
    const TypeInfo* BindingType() const override { return &TypeOf<Prompter>(); }
};

REFLECT(PrompterTrack, TimelineTrack) {}

struct LineBehaviour : ClipBehaviour {
    explicit LineBehaviour(std::string word) : word(std::move(word)) {}

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override {
        Cast<Prompter>(bound)->Cue(Format("{}@{}x{}", word, frame.time, frame.weight));
    }
    void OnBehaviourPause(const ClipFrame&) override { AnimationTest::Note("-" + word); }

    std::string word;
};

struct LineClip : ClipAsset {
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>&) override { return New<LineBehaviour>(word); }

    std::string word;
};

REFLECT(LineClip, ClipAsset) { FIELD(word); }

namespace {

class TimelineTest : public AnimationTest {
protected:
    void SetUp() override {
        director->OnStopped.Add(Unowned, [](const Ref<TimelineDirector>&) { Note("stopped"); });
        director->Play();
    }

    Ref<SceneObject> stage = Spawn(R"(
TimelineDirector:
  timeline:
    tracks:
      - type: PrompterTrack
        binding: Booth
        clips:
          - {start: 0, duration: 2, easeIn: 1, asset: {type: LineClip, word: a}}
          - {start: 2, duration: 0.25, asset: {type: LineClip, word: b}}
          - {start: 2.5, duration: 1, clipIn: 5, asset: {type: LineClip, word: c}}
      - binding: Boat
        clips:
          - {start: 1, duration: 2, asset: {type: ActivationClipAsset}}
          - {start: 1, asset: {type: AnimationClipAsset, clip: {keys: {.: {position.x: {0: 0, 2: 8}}}}}}
    signals: {0: {call: Booth.Cue, with: begin}, 4: {call: Booth.Cue, with: end}}
children:
  Booth: {Prompter: {}}
  Boat: {active: false}
)");
    Ref<TimelineDirector> director = stage->GetComponent<TimelineDirector>();
};

TEST_F(TimelineTest, CallsClipsAndSignalsInOrderAndStopsOnce) {
    // Clip a eases in over one second, hence the half weight, and clips are heard before signals.
    Advance(0.5f);
    EXPECT_EQ(TakeNotes(), "a@0.5x0.5 begin");
    // This step jumps over the whole of b, which is still shown once at its end and then paused.
    // Clip c is 0.5 seconds in and starts at 5, which makes 5.5.
    Advance(2.5f);
    EXPECT_EQ(TakeNotes(), "-a b@0.25x1 -b c@5.5x1");
    Advance(5);
    Advance(5);
    director->Stop();
    EXPECT_EQ(TakeNotes(), "-c end stopped");
}

TEST_F(TimelineTest, AnimatesAndActivatesBoundObjects) {
    // The animation has no duration of its own and takes its clip's two seconds. Half a second in,
    // x is 2, and at the end it stays at 8.
    Advance(1.5f);
    director->Pause();
    EXPECT_TRUE(At(stage, "Boat")->IsActiveSelf());
    EXPECT_EQ(At<Transform>(stage, "Boat")->LocalPosition().x, 2);
    director->Play();
    Advance(2);
    EXPECT_FALSE(At(stage, "Boat")->IsActiveSelf());
    EXPECT_EQ(At<Transform>(stage, "Boat")->LocalPosition().x, 8);
}

TEST_F(TimelineTest, PausingAndStoppingEndThePlayingClip) {
    Advance(1);
    director->Pause();
    // Time does not pass while paused, so the clip goes on from 1 to 1.5.
    Advance(1);
    director->Play();
    Advance(0.5f);
    stage->SetActive(false);
    EXPECT_EQ(TakeNotes(), "a@1x1 begin -a a@1.5x1 -a stopped");
    EXPECT_EQ(director->CurrentTime(), 0);
}

TEST_F(TimelineTest, ALoopCarriesTheTimeOver) {
    director->wrap = TimelineWrap::Loop;
    director->SetCurrentTime(3.75f);
    // The timeline ends with its signal at 4, so 3.75 and 1.25 more come out at 1 in the next
    // round.
    Advance(1.25f);
    EXPECT_EQ(TakeNotes(), "end a@1x1 begin");
}

}  // namespace
}  // namespace engine
