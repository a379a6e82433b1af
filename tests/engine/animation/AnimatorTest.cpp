/*
 * Runs an Animator on controllers written as YAML and checks what comes out: sprites, field
 * values, state names and times. A test loads a controller, sets parameters or plays a state,
 * steps time by exact amounts and compares. Clip events, state behaviours and the clock driver all
 * write into one shared list of notes, in the order they happen. TakeNotes empties that list, so
 * each expectation covers only what happened since the last take.
 */
#include "AnimationTest.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The target of the clips' events and keys: Say leaves a note, Vanish switches off the animated
// object while its clip is playing, and glow is a plain number for keys to drive.
struct ClipListener : Behaviour {
    void Say(const std::string& word) { AnimationTest::Note(word); }
    void Vanish() { GetSceneObject()->SetActive(false); }

    float glow = 0;
};

// The YAML reaches these members by name, so one that is not registered here cannot be called or
// keyed.
REFLECT(ClipListener, Behaviour) {
    FIELD(glow);
    METHOD(Say);
    METHOD(Vanish);
}

struct StateReporter : StateBehaviour {
    void OnStateEnter(const Ref<Animator>&, const AnimatorStateInfo& state, int) override {
        AnimationTest::Note("+" + std::string(state.name));
    }
    // The update from inside the callback re-enters the animator in the middle of a state change.
    // The notes the tests expect hold only if that neither repeats nor loses an enter or exit.
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int) override {
        AnimationTest::Note("-" + std::string(state.name));
        animator->Update(0);
    }
};

REFLECT(StateReporter, StateBehaviour) {}

namespace {

// Attack lasts one second, up to its last event, and then falls back to Idle. Being busy, it makes
// a second hit wait, while the anyState way to Death still cuts it short. Both layers listen to
// the same trigger.
constexpr std::string_view FIGHTER = R"(
parameters: {State: int, carrying: bool, hit: trigger}
layers:
  Default:
    states:
      Idle: {when: State == 0, behaviours: {type: StateReporter}}
      Walk: {when: State == 1, behaviours: {type: StateReporter}}
      Carry: {when: [State == 1, carrying], behaviours: {type: StateReporter}}
      Attack:
        clip: {events: {0.5: {call: Say, with: strike}, 1: {call: Say, with: end}}}
        when: hit
        busy: true
        then: Idle
        behaviours: {type: StateReporter}
      Death: {busy: true, behaviours: {type: StateReporter}}
    anyState: {to: Death, when: State == 3, duration: 0.5}
  Flash:
    states:
      Dark: {}
      Lit: {when: hit, clip: {events: {0: {call: Say, with: flash}}}}
)";

// Six frames at 10 fps make a pass of 0.6 seconds. The event keys count frames here, so b comes at
// 0.3 seconds and c at the very end of a pass, just before the next a.
constexpr std::string_view WALKER = R"(
parameters: {Direction: float}
clipDefaults: {fps: 10, loop: true, vars: {skin: "1001"}}
clips:
  walk:
    sprites: {"bdy, hed": "{skin}_{part}_walk_{dir}_01..06"}
    events: {0: {call: Say, with: a}, 3: {call: Say, with: b}, 6: {call: Say, with: c}}
states:
  Walk: {clip: walk}
)";

class AnimatorTest : public AnimationTest {
protected:
    template <class T = AnimatorController>
    static Ref<T> Parse(std::string_view yaml) {
        return Read<Ref<T>>(ParseYaml(yaml, "test.yaml"));
    }

    void Use(std::string_view yaml) { animator->SetController(Parse(yaml)); }
    std::string State(int layer = 0) const { return std::string(animator->GetCurrentStateInfo(layer).name); }
    std::string Body() const { return At<SpriteRenderer>(object, "bdy")->sprite->Name(); }

    // The two parts show sprites in different ways, bdy through a SpriteRenderer and hed through a
    // UI Image. The glow of 2 and the inactive Hitbox are the object's own values, which must
    // return when a layer lets go of them.
    Ref<SceneObject> object = Spawn(R"(
Animator:
ClipListener: {glow: 2}
children:
  bdy: {SpriteRenderer: {}}
  hed: {rect: {size: [10, 10]}, Image: {}}
  Hitbox: {active: false}
)");
    // Declared after the object, because members are initialised in order and this one reads it.
    Ref<Animator> animator = object->GetComponent<Animator>();
};

TEST_F(AnimatorTest, EachEventFiresOncePerPassWhateverTheFrameLength) {
    // The 1.9 seconds are three passes of 0.6 and 0.1 of a fourth, hence the last lone a. The
    // steps run from one long update down to about a sixtieth of a second.
    for (const int frames : {1, 2, 7, 19, 114}) {
        Use(WALKER);
        for (int i = 0; i < frames; ++i) {
            // Turning and an update of no length come before every step, and neither may fire an
            // event again or restart the clip.
            animator->SetFloat("Direction", static_cast<float>(i) * 90);
            animator->Update(0);
            Advance(1.9f / static_cast<float>(frames));
        }
        EXPECT_EQ(TakeNotes(), "a b c a b c a b c a") << frames << " frames";
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.9f / 0.6f, 1e-4f);
    }
}

TEST_F(AnimatorTest, PlaysFromAGivenTimeStillOrBackwards) {
    Use(WALKER);
    animator->SetSpeed(0);
    // 0.7 of a pass is 0.42 seconds, which is the fifth frame. Half a second backwards gives
    // -0.08, which wraps to 0.52, the sixth frame, and passes b at 0.3, a at 0 and c at the end of
    // the pass before.
    animator->Play("Walk", 0, 0.7f);
    Advance(1);
    EXPECT_EQ(Body(), "1001_bdy_walk_right_05");
    animator->SetSpeed(-1);
    Advance(0.5f);
    EXPECT_EQ(Body(), "1001_bdy_walk_right_06");
    EXPECT_EQ(TakeNotes(), "b a c");
}

TEST_F(AnimatorTest, PlayedBackwardsAClipThatDoesNotLoopRestsOnItsFirstFrameAndTurnsAtOnce) {
    Use(R"(
parameters: {Direction: float}
clipDefaults: {fps: 10, vars: {skin: "1001"}}
clips:
  walk: {sprites: {bdy: "{skin}_{part}_walk_{dir}_01..06"}}
states:
  Walk: {clip: walk}
)");
    // The clip starts at 0.3 seconds and runs back for 3, so its time must stop at 0. If it went
    // on to -2.7, the 0.25 seconds forward would not reach the third frame.
    animator->Play("Walk", 0, 0.5f);
    animator->SetSpeed(-1);
    Advance(3);
    EXPECT_EQ(Body(), "1001_bdy_walk_right_01");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
    animator->SetSpeed(1);
    Advance(0.25f);
    EXPECT_EQ(Body(), "1001_bdy_walk_right_03") << "going forward again starts from the first frame";
}

TEST_F(AnimatorTest, ShowsTheNearestFacingInEveryFrame) {
    Use(WALKER);
    Advance(0.25f);
    // 100 is nearest to up at 90, and 350 is only 10 away from right once the circle closes.
    for (const auto& [angle, facing] : {std::pair{-180.0f, "left"}, {100, "up"}, {-90, "down"}, {350, "right"}}) {
        animator->SetFloat(Animator::StringToHash("Direction"), angle);
        // Cleared so that a sprite left from the previous angle cannot pass the check.
        At<SpriteRenderer>(object, "bdy")->sprite = nullptr;
        animator->Update(0);
        EXPECT_EQ(Body(), Format("1001_bdy_walk_{}_03", facing));
        EXPECT_EQ(At<Image>(object, "hed")->GetSprite()->Name(), Format("1001_hed_walk_{}_03", facing));
    }
}

TEST_F(AnimatorTest, AStateWithADirectionParameterOfItsOwnFacesByItWhileTheOthersKeepTheirs) {
    Use(R"(
parameters: {Direction: float, carried: float}
clipDefaults: {fps: 10, loop: true, vars: {skin: "1001"}}
layers:
  Body:
    states: {Walk: {clip: {sprites: {bdy: "{skin}_bdy_walk_{dir}_01"}}}}
  Load:
    weight: 1
    states: {Carry: {clip: {sprites: {hed: "{skin}_hed_walk_{dir}_01"}}, directionParameter: carried}}
)");
    // Each pair gives the two layers different facings, so a state that read the wrong parameter
    // would show the wrong sprite.
    for (const auto& [body, load] : {std::pair{"up", "left"}, {"down", "right"}}) {
        const auto angleOf = [](std::string_view facing) {
            return facing == "up" ? 90.0f : facing == "down" ? -90.0f : facing == "left" ? 180.0f : 0.0f;
        };
        animator->SetFloat("Direction", angleOf(body));
        animator->SetFloat("carried", angleOf(load));
        animator->Update(0);
        EXPECT_EQ(Body(), Format("1001_bdy_walk_{}_01", body));
        EXPECT_EQ(At<Image>(object, "hed")->GetSprite()->Name(), Format("1001_hed_walk_{}_01", load));
    }
}

TEST_F(AnimatorTest, AnOverrideControllerReplacesClipsOrTheirVariables) {
    const Ref<AnimatorOverrideController> skinned = Parse<AnimatorOverrideController>(R"(
controller:
  clipDefaults: {vars: {skin: "1001"}}
  states:
    Stand: {clip: {sprites: {bdy: "{skin}_bdy_static_down"}}, then: Sit}
    Sit: {clip: {sprites: {bdy: "{skin}_bdy_static_left"}}}
vars: {skin: "2001"}
clips: {Sit: {sprites: {bdy: 9003_bdy_static_up}}}
)");
    animator->SetController(skinned);
    // Stand keeps its own clip and only takes the new skin, while Sit gets a whole new clip. One
    // second is enough to end Stand and move on to Sit.
    Advance(0);
    EXPECT_EQ(Body(), "2001_bdy_static_down");
    Advance(1);
    EXPECT_EQ(Body(), "9003_bdy_static_up");
    EXPECT_EQ(animator->GetCurrentClip(), skinned->Overrides().Last().replacement);
}

TEST_F(AnimatorTest, ExitComesBeforeEnterAtTheEndAndWhenInterrupted) {
    Use(FIGHTER);
    animator->SetTrigger("hit");
    // Attack uses up one second, and the 0.25 left over is carried into Idle instead of being
    // lost.
    Advance(1.25f);
    EXPECT_EQ(TakeNotes(), "+Idle -Idle +Attack strike end -Attack +Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);

    animator->SetTrigger("hit");
    Advance(0.25f);
    animator->SetInteger("State", 3);
    // The fade to Death takes 0.5 seconds, so after 0.4 Attack is still the current state and
    // Death the next. Attack would have passed its strike at 0.5 by now, but a state being left
    // calls no more events.
    Advance(0.4f);
    EXPECT_EQ(State(), "Attack");
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("Death"));
    Advance(2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(TakeNotes(), "-Idle +Attack -Attack +Death");
}

// A machine whose time is set from outside plays its own state again at every frame: each time it shows the time it
// was given, a fade into that state ends, and only a state with behaviours is heard to leave and enter.
TEST_F(AnimatorTest, PlayingTheStateThatPlaysAgainShowsTheTimeGivenAndEndsAFade) {
    Use(R"(
parameters: {go: trigger}
clipDefaults: {fps: 10, loop: true}
states:
  Stand:
    clip: {sprites: {bdy: 1001_bdy_static_down}}
    transitions: [{to: Walk, when: go, duration: 0.5}]
  Walk: {clip: {sprites: {bdy: "1001_bdy_walk_right_01..06"}, events: {3: {call: Say, with: step}}}}
)");
    animator->SetTrigger("go");
    Advance(0.1f);
    ASSERT_TRUE(animator->IsInTransition());
    animator->SetSpeed(0);
    // With a pass of 0.6 seconds, 0.5 is 0.3 seconds and the fourth frame, right where the event
    // sits. The last time is given twice, since playing the same moment again must also work.
    for (const auto& [time, frame] : {std::pair{0.5f, "04"}, {0.1f, "01"}, {0.9f, "06"}, {0.9f, "06"}}) {
        animator->Play("Walk", 0, time);
        Advance(1.0f / 60);
        EXPECT_FALSE(animator->IsInTransition());
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, time);
        EXPECT_EQ(Body(), std::string("1001_bdy_walk_right_") + frame);
    }
    EXPECT_EQ(TakeNotes(), "") << "a jump in time passes no event";

    Use(FIGHTER);
    Advance(0);
    animator->Play("Idle", 0, 0.5f);
    Advance(0);
    EXPECT_EQ(TakeNotes(), "+Idle -Idle +Idle");
}

// Standing still, a machine still follows its conditions, triggers and ways out.
TEST_F(AnimatorTest, AMachineThatNoTimeMovesStillChangesState) {
    Use(FIGHTER);
    animator->SetSpeed(0);
    Advance(1);
    animator->SetInteger("State", 1);
    Advance(1);
    EXPECT_EQ(State(), "Walk");
    animator->SetTrigger("hit");
    Advance(1);
    EXPECT_EQ(State(), "Attack");
    EXPECT_EQ(State(1), "Lit");
    // The fade's own time stands still too, so Death stays the next state however long the test
    // waits. Its enter and Attack's exit are noted as the fade begins, not when it ends.
    animator->SetInteger("State", 3);
    Advance(1);
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("Death"));
    EXPECT_EQ(TakeNotes(), "+Idle -Idle +Walk -Walk +Attack -Attack +Death");

    // A lone state with no way out shows the time it is given, and writes its pose again over a change from outside.
    Use("states: {A: {clip: {keys: {.: {ClipListener.glow: {0: 0, 2: 4}}}}}}");
    const Ref<ClipListener> listener = object->GetComponent<ClipListener>();
    // The key runs from 0 to 4 over two seconds, so a quarter of the clip gives 1 and three
    // quarters give 3.
    animator->Play("A", 0, 0.25f);
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 1);
    listener->glow = 9;
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 1);
    animator->Play("A", 0, 0.75f);
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 3);
}

// Brings the animator up to date by playing it where a shared clock stands, as the belts' clock does for its pieces.
struct ClockDriver : AnimatorDriver {
    // Playing from in here does not count as a change from outside: it leaves the animator held
    // and notes no release.
    void BringUpToDate(Animator& animator) override {
        AnimationTest::Note("due");
        animator.Play("A", 0, time);
        animator.Update(0);
    }
    void OnReleased(Animator&) override { AnimationTest::Note("released"); }

    float time = 0;
};

TEST_F(AnimatorTest, AHeldAnimatorStandsUntilItIsReadOrChangedAndAWatchedOneTellsOfChanges) {
    Use("states: {A: {clip: {keys: {.: {ClipListener.glow: {0: 0, 2: 4}}}}}}");
    EXPECT_TRUE(animator->Controller()->OnlyPlays());
    EXPECT_FALSE(Parse(FIGHTER)->OnlyPlays()) << "ways out, behaviours and events";
    EXPECT_FALSE(Parse(WALKER)->OnlyPlays()) << "a clip with events";
    const Ref<ClipListener> listener = object->GetComponent<ClipListener>();
    animator->SetSpeed(0);
    animator->Play("A", 0, 0.25f);
    Advance(1);
    ClockDriver clock;
    animator->Hold(clock);
    clock.time = 0.75f;
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 1) << "the main loop leaves a held animator alone";
    EXPECT_EQ(TakeNotes(), "");

    // This read alone moves the pose from 1 to 3, as no update has come between.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(listener->glow, 3);
    EXPECT_EQ(TakeNotes(), "due") << "a read brings it up to date, and it stays held";
    EXPECT_TRUE(animator->IsHeld());

    clock.time = 0.5f;
    // The driver first brings the animator to its clock at 0.5, then lets go, and only then does
    // this Play set 0.25. In the other order the clock would win and glow would end at 2.
    animator->Play("A", 0, 0.25f);
    EXPECT_EQ(TakeNotes(), "due released") << "a change from outside comes after the driver's last word";
    EXPECT_FALSE(animator->IsHeld());
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 1) << "back in the main loop";

    animator->Watch(clock);
    // Changes made inside ActAsDriver are the driver's own, so the watch goes on and nothing is
    // noted.
    animator->ActAsDriver([&] { animator->Play("A", 0, 0.5f); });
    Advance(1);
    EXPECT_FLOAT_EQ(listener->glow, 2) << "a watched animator runs as usual";
    EXPECT_EQ(TakeNotes(), "");
    // Even a parameter the controller does not have counts as a change. No "due" comes first,
    // because a watched animator is never behind.
    animator->SetFloat("missing", 1);
    EXPECT_EQ(TakeNotes(), "released");

    animator->Hold(clock);
    clock.time = 0.25f;
    // Glow goes from 2 to 1, which shows that the clock's 0.25 was applied before the object went
    // off.
    object->SetActive(false);
    EXPECT_EQ(TakeNotes(), "due released") << "brought up to date before its run is let go";
    EXPECT_FLOAT_EQ(listener->glow, 1);
    animator->Hold(clock);
    animator->Release();
    EXPECT_EQ(TakeNotes(), "due") << "the driver's own release";
}

TEST_F(AnimatorTest, ATriggerReachesAllLayersAndWaitsUntilItIsUsed) {
    Use(FIGHTER);
    // Both layers must see the trigger before it is cleared, or Flash would stay Dark.
    animator->SetTrigger("hit");
    Advance(0.1f);
    EXPECT_EQ(State(1), "Lit");
    EXPECT_FALSE(animator->GetBool("hit"));

    animator->SetTrigger("hit");
    Advance(0.1f);
    EXPECT_TRUE(animator->GetBool("hit"));
    // Attack stands at 0.2 seconds here, so one more second takes it past its end. The Attack seen
    // afterwards is therefore a second one, started by the trigger that waited.
    Advance(1);
    Advance(0);
    EXPECT_EQ(State(), "Attack");
}

TEST_F(AnimatorTest, StatesWhoseConditionsOverlapDoNotTakeTurns) {
    Use(FIGHTER);
    animator->SetInteger("State", 1);
    animator->SetBool("carrying", true);
    // Walk and Carry both hold true in all four updates, so a machine that switched to whichever
    // state it is not in would fill the notes.
    for (int i = 0; i < 4; ++i) Advance(0.1f);
    EXPECT_EQ(TakeNotes(), "+Idle -Idle +Carry");
}

TEST_F(AnimatorTest, DeactivationResetsItUnlessItKeepsItsState) {
    Use(FIGHTER);
    for (const bool keep : {false, true}) {
        animator->SetKeepStateOnDisable(keep);
        animator->SetInteger("State", 1);
        animator->SetLayerWeight(1, 1);
        object->SetActive(false);
        // Set while the object is off. With its state kept, the machine has State at 1 and
        // carrying on, which leads to Carry; otherwise State is back at 0 and the second layer's
        // weight at 0.
        animator->SetBool("carrying", true);
        object->SetActive(true);
        Advance(0.1f);
        EXPECT_EQ(State(), keep ? "Carry" : "Idle");
        EXPECT_EQ(animator->GetLayerWeight(1), keep ? 1 : 0);
    }
}

// Rebound, a machine starts over from its first state with its parameters as they were made, as the keeper's does
// when a game ends with him in his death clip and the next one begins.
TEST_F(AnimatorTest, ARebindStartsTheMachineOverFromItsFirstState) {
    Use(FIGHTER);
    animator->SetInteger("State", 3);
    Advance(1);
    ASSERT_EQ(State(), "Death");

    // The State parameter has to go back to 0 as well, or the anyState condition would send the
    // machine straight to Death again.
    animator->Rebind();
    Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetInteger("State"), 0);
}

TEST_F(AnimatorTest, UnknownNamesAndSeparateAnimatorsAreHarmless) {
    // Set before there is a controller, this trigger must not be remembered and start an Attack
    // later.
    animator->SetTrigger("hit");
    Use(FIGHTER);
    animator->SetTrigger("sneeze");
    animator->Play("Nap");
    animator->SetLayerWeight(18, 1);
    Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    // A copied animator gets behaviours of its own, so what one stores does not leak into the
    // other.
    EXPECT_NE(Instantiate(animator)->GetBehaviours<StateReporter>().First(),
              animator->GetBehaviours<StateReporter>().First());
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsObject) {
    // One update covers both events, and the second must stay silent once the first has switched
    // the object off.
    Use("states: {A: {clip: {events: {0.1: Vanish, 0.2: {call: Say, with: late}}}}}");
    Advance(1);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(AnimatorTest, LayersBlendFieldsAndGiveThemBack) {
    Use(R"(
layers:
  Default:
    states: {A: {clip: {keys: {bdy: {position.y: {0: 0, 2: 4}}, hed: {RectTransform.sizeDelta: [30, 20]}}}}}
  Top:
    states:
      B:
        clip:
          keys:
            .: {ClipListener.glow: 6}
            bdy: {position.y: 10, SpriteRenderer.color: [1, 0, 0], SpriteRenderer.enabled: false}
            Hitbox: {active: true}
            Missing: {scale: [2, 2, 2]}
)");
    animator->SetLayerWeight(1, 0.5f);
    Advance(1);
    // After one second the lower layer gives 2 and the upper one 10, so half weight makes 6. Where
    // only the upper layer has a key, it blends with the object's own value: glow from 2 towards 6
    // makes 4. The key for the missing child is passed over.
    EXPECT_EQ(At<Transform>(object, "bdy")->LocalPosition().y, 6);
    EXPECT_EQ(At<SpriteRenderer>(object, "bdy")->color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(At<RectTransform>(object, "hed")->Size(), Vector2(30, 20));
    EXPECT_EQ(object->GetComponent<ClipListener>()->glow, 4);
    EXPECT_TRUE(At(object, "Hitbox")->IsActiveInHierarchy());

    // At no weight the upper layer's fields go back to the lower layer's value, as position does,
    // or to the object's own, as glow and the two switches do.
    animator->SetLayerWeight(1, 0);
    animator->Update(0);
    EXPECT_EQ(At<Transform>(object, "bdy")->LocalPosition().y, 2);
    EXPECT_EQ(object->GetComponent<ClipListener>()->glow, 2);
    EXPECT_TRUE(At<SpriteRenderer>(object, "bdy")->IsEnabled());
    EXPECT_FALSE(At(object, "Hitbox")->IsActiveInHierarchy());

    animator->Rebind();
    EXPECT_EQ(At<Transform>(object, "bdy")->LocalPosition().y, 0);
}

TEST_F(AnimatorTest, AClipCanBeLikeAnotherMirroredAndSampled) {
    const Ref<AnimatorController> controller = Parse(R"(
clips:
  walk: {fps: 10, sprites: {bdy: "1001_bdy_walk_{dir}_06..01"}}
  mirrored: {like: walk, facing: {left: {dir: right, keys: {bdy: {SpriteRenderer.flipX: true}}}}}
states: {A: {clip: mirrored}}
)");
    // The clip is applied straight to the object, without the animator. 180 faces left, which
    // borrows the right-hand sprites and flips them. They count down from 06, so 0.1 seconds in
    // shows 05.
    controller->Clips().First()->Sample(object, 0.1f, 180);
    EXPECT_EQ(Body(), "1001_bdy_walk_right_05");
    EXPECT_TRUE(At<SpriteRenderer>(object, "bdy")->flipX);
}

TEST_F(AnimatorTest, FaultyContentIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {A: {when: running}}", "no parameter 'running'"},
        {"states: {A: {then: B}}", "no state 'B'"},
        {"states: {A: {clip: nowhere}}", "nowhere"},
        {"clips: {a: {fps: 5, sprites: {bdy: 1001_bdy_walk_up_01..07}}}", "1001_bdy_walk_up_07"},
        {"clips: {a: {keys: {bdy: {SpriteRenderer.shine: 1}}}}", "no field 'shine'"},
        {"clips: {a: {events: {soon: Say}}}", "expected a time"},
    };
    for (const auto& [yaml, problem] : cases) {
        try {
            Parse(yaml);
            ADD_FAILURE() << yaml;
        } catch (const DocumentException& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("test.yaml:1") && message.find(problem) != message.npos) << message;
        }
    }
}

// A yard of animators is walked with each one's memory asked for ahead of it, which must not skip, mix up or trip over
// any of them, nor over the ones whose animated part is gone or that are paused.
TEST_F(AnimatorTest, AWalkOverManyAnimatorsShowsEachItsOwnPose) {
    Use("states: {A: {clip: {keys: {.: {ClipListener.glow: {0: 0, 2: 4}}, bdy: {position.y: {0: 0, 2: 8}}}}}}");
    List<Ref<SceneObject>> yard;
    for (int i = 0; i < 40; ++i) {
        const Ref<SceneObject> copy = Instantiate(object);
        // Speeds run from 0 to 1.95, so after one second each copy stands at a different time,
        // still short of the clip's end at 2.
        copy->GetComponent<Animator>()->SetSpeed(0.05f * static_cast<float>(i));
        yard.Add(copy);
    }
    for (int i = 0; i < 40; i += 7) DestroyNow(At(yard[i], "bdy"));
    // Number 21 is in both groups, paused and without its bdy. Paused copies keep the spawned
    // values, glow at 2 and position at 0.
    for (int i = 3; i < 40; i += 9) yard[i]->GetComponent<Animator>()->SetEnabled(false);

    Advance(1);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const float seconds = 0.05f * static_cast<float>(i);
        const bool paused = i % 9 == 3;
        EXPECT_FLOAT_EQ(yard[i]->GetComponent<ClipListener>()->glow, paused ? 2 : 2 * seconds);
        if (i % 7 != 0) EXPECT_FLOAT_EQ(At<Transform>(yard[i], "bdy")->LocalPosition().y, paused ? 0 : 4 * seconds);
    }
}

}  // namespace
}  // namespace engine
