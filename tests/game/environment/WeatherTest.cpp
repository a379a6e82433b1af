/*
 * Checks how the weather is chosen, held, paused, saved and restored. The first test draws exits
 * from a bare state to measure the odds; the others run the shipped environment and follow
 * WeatherSystem as game time is fed to it by hand. Its state is mirrored in the WeatherData record
 * of the save, and RestoreFSMStateFromData rebuilds the weather from that record. Game time drives
 * the rolls, while real seconds drive the fades.
 */
#include "engine/assets/Assets.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/FSMWeatherState.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/WeatherData.h"
#include "game/environment/WeatherSystem.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// How often each exit of a state is drawn, out of many draws.
List<float> ExitShares(std::initializer_list<int> weights) {
    const Ref<FSMWeatherState> state = New<FSMWeatherState>();
    for (const int weight : weights) state->exits.Add({weight, New<WeatherStateFSMConnection>()});
    List<float> shares;
    for (size_t index = 0; index < weights.size(); index++) shares.Add(0);
    // With 4000 draws, an even share strays by about 0.008 as a rule, so the tolerance of 0.04 is
    // some five times that and a chance failure is very unlikely.
    constexpr int DRAWS = 4000;
    for (int draw = 0; draw < DRAWS; draw++) {
        const WeatherStateExit* exit = state->GetRandomExit();
        // A draw may yield no exit. It then adds to no share, which leaves the shares at 0 when
        // the weights are all zero.
        if (!exit) continue;
        for (int index = 0; index < state->exits.Count(); index++) {
            // The exit comes back as a pointer into the list, so its address tells which one it
            // was even where weights are equal. The list must not grow during the draws, or the
            // pointers would go stale.
            if (&state->exits[index] == exit) shares[index] += 1.0f / DRAWS;
        }
    }
    return shares;
}

TEST(WeatherExitTest, EveryExitIsDrawnInProportionToItsWeight) {
    struct Case {
        std::initializer_list<int> weights;
        List<float> shares;
    };
    // Weights 3, 0 and 2 add up to 5 and give 0.6, 0 and 0.4. A single exit is taken even at
    // weight 0, while two exits of weight 0 give none.
    const Case cases[] = {
        {{1, 1}, {0.5f, 0.5f}}, {{3, 0, 2}, {0.6f, 0, 0.4f}}, {{5, 5}, {0.5f, 0.5f}}, {{0}, {1}}, {{0, 0}, {0, 0}},
    };
    for (const Case& test : cases) {
        const List<float> shares = ExitShares(test.weights);
        for (int index = 0; index < shares.Count(); index++) EXPECT_NEAR(shares[index], test.shares[index], 0.04f);
    }
    EXPECT_EQ(New<FSMWeatherState>()->GetRandomExit(), nullptr);
}

// The shipped weather of the main scene, in a game without a world.
class WeatherTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The audio config and the audio object are set up ahead of the environment, so they are
        // in place when its weathers start.
        MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
        Instantiate(Assets::Load<SceneObject>("main/audio"));
        environment = Instantiate(Assets::Load<SceneObject>("main/environment"));
        weather = WeatherSystem::Instance();
        StepFrames();
    }

    Ref<WeatherData> Record() const { return game->GetGameSave()->weatherData; }
    float IntensityOf(std::string_view name) const { return weather->FindComponent(name)->Intensity(); }

    Ref<SceneObject> environment;
    Ref<WeatherSystem> weather;
};

TEST_F(WeatherTest, TheGameBeginsInClearWeatherThatFadesInOverFourSeconds) {
    EXPECT_EQ(weather->CurrentStateName(), WeatherSystem::CLEAN_WEATHER_NAME);
    StepSeconds(2);
    EXPECT_NEAR(IntensityOf("CleanWeather"), 0.5f, 0.05f);
    // With the 2 seconds before, this makes 4.5, a little past the end of the four-second fade.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(IntensityOf("CleanWeather"), 1);
}

TEST_F(WeatherTest, AForcedWeatherHoldsUntilItIsResetAndTheRollsThenComeEachQuarterDay) {
    weather->SetWeatherState("Rain", true);
    EXPECT_TRUE(Record()->hasForceState);
    // Ten ticks of 0.1 make one whole day, four phases of 0.25. The phase ends at 0 only because
    // the remainder is carried over; starting each phase afresh would leave 0.1.
    for (int tick = 0; tick < 10; tick++) weather->OnGameTimeChanged(0.1f);
    EXPECT_EQ(weather->CurrentStateName(), "Rain");
    EXPECT_NEAR(Record()->currentPhaseLen, 0.0f, 1e-4f) << "the phase runs on meanwhile, without a backlog";

    weather->ResetWeatherState();
    EXPECT_FALSE(Record()->hasForceState);
    EXPECT_EQ(Record()->stateName, WeatherSystem::CLEAN_WEATHER_NAME);

    // A step of 0.6 is dropped whole and not cut to a phase, so the 0.2 that follows is all that
    // counts.
    weather->OnGameTimeChanged(0.6f);
    EXPECT_NEAR(Record()->currentPhaseLen, 0.0f, 1e-4f) << "a stalled frame's step is left out";
    weather->OnGameTimeChanged(0.2f);
    EXPECT_NEAR(Record()->currentPhaseLen, 0.2f, 1e-4f);
}

TEST_F(WeatherTest, ARolledWeatherIsWrittenDownOnTheSecondFrame) {
    weather->SetWeatherState("Mist", false);
    // A quarter day is one full phase and brings exactly one roll. Mist has a single exit, so the
    // outcome does not hang on chance.
    weather->OnGameTimeChanged(0.25f);
    EXPECT_EQ(weather->CurrentStateName(), WeatherSystem::CLEAN_WEATHER_NAME) << "mist has one way out";
    StepFrames();
    // The system has already moved on, but the record trails behind it and still names the old
    // weather after one frame.
    EXPECT_EQ(Record()->stateName, "Mist");
    StepFrames();
    EXPECT_EQ(Record()->stateName, WeatherSystem::CLEAN_WEATHER_NAME);
}

TEST_F(WeatherTest, AnIndoorPausePutsTheWeatherToSleepAndItWakesAgain) {
    weather->SetPauseState(WeatherSystemPauseFlag::TimeOfDay, true);
    EXPECT_TRUE(weather->IsWeatherPaused());
    EXPECT_FALSE(weather->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(Record()->isWeatherPausedByTimeOfDay);
    // The two pause flags are held apart, and the object wakes only when neither is set. Lifting
    // the first one must therefore leave it asleep.
    weather->SetPauseState(WeatherSystemPauseFlag::Cinematics, true);
    weather->SetPauseState(WeatherSystemPauseFlag::TimeOfDay, false);
    EXPECT_TRUE(weather->IsWeatherPaused()) << "the cinematic still holds it";
    weather->SetPauseState(WeatherSystemPauseFlag::Cinematics, false);
    EXPECT_TRUE(weather->GetSceneObject()->IsActiveSelf());
}

TEST_F(WeatherTest, AContinuedGameGetsItsForcedWeatherAndHandSwitchedComponentsBack) {
    log.ExpectError("Couldn't find LensRain component on MainCamera.");  // this world has no camera
    weather->SetWeatherState("Rain", true);
    weather->SetWeatherComponent("DebugFogOpacity", true);
    // Clearing stops the weather in play but leaves the record as it was, which makes this the
    // state of a game about to be continued.
    weather->ClearWeather();
    EXPECT_EQ(IntensityOf("Rain"), 0);

    weather->RestoreFSMStateFromData();
    EXPECT_EQ(weather->CurrentStateName(), "Rain");
    EXPECT_TRUE(Record()->hasForceState);
    // The restored weather fades in from 0 again, so more than four seconds have to pass before it
    // is full.
    StepSeconds(4.5f);
    EXPECT_FLOAT_EQ(IntensityOf("Rain"), 1);
    EXPECT_FLOAT_EQ(IntensityOf("DebugFogOpacity"), 1);

    weather->SetWeatherComponent("Hail", true);
    EXPECT_EQ(Record()->enabledWeatherComponents, List<std::string>{"DebugFogOpacity"}) << "an unknown one is left out";
}

}  // namespace
}  // namespace hollowmere
