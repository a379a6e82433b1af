/*
 * Checks the game clock, its calendar and the light that follows the time. EnvironmentData holds
 * the saved day and time, and EnvironmentEngine moves them on, raises static events and blends
 * light presets into the sun, the ambient light and the shader values. The first fixture watches
 * the events and the saved record; the second writes presets as content files and reads the
 * resulting light. Both clean up state that outlives their scene.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Cloner.h"
#include "engine/render/Light.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/LightEnvironmentPreset.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/lights/GlobalShaderParameters.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

class EnvironmentClockTest : public BalanceTest {
protected:
    void SetUp() override {
        UseBalance("constDefs: [{id: day_sloth, type: Int, intValue: 6}, {id: day_pride, type: Int, intValue: 1}]");
    }

    // The events are static and the handlers capture this fixture, so they have to be removed
    // before it is destroyed.
    void TearDown() override {
        EnvironmentEngine::OnTimeOfDayChangedEvent.RemoveAll(recorder);
        EnvironmentEngine::OnNewDayStarted.RemoveAll(recorder);
        EnvironmentEngine::OnNewDayStartedWithDayNumber.RemoveAll(recorder);
        BalanceTest::TearDown();
    }

    // Writes down every event of the clock, in order.
    void Record() {
        EnvironmentEngine::OnTimeOfDayChangedEvent.Add(recorder, [this](float time, bool fake) {
            events.Add(Format("time {0:0.00000}{1}", time, fake ? " fake" : ""));
        });
        EnvironmentEngine::OnNewDayStarted.Add(recorder, [this](int day) { events.Add(Format("day {0}", day)); });
        EnvironmentEngine::OnNewDayStartedWithDayNumber.Add(
            recorder, [this](int number) { events.Add(Format("number {0}", number)); });
    }

    // Gives a record moved on day by day until it reaches the wanted day. It can only go forward,
    // so a day at or before the starting one returns the record as it was made.
    static Ref<EnvironmentData> AtDay(int day) {
        const Ref<EnvironmentData> record = New<EnvironmentData>();
        while (record->Day() < day) record->AddToDay();
        return record;
    }

    Ref<EnvironmentEngine> clock = Spawn("EnvironmentEngine: {}")->GetComponent<EnvironmentEngine>();
    // Serves only as the owner under which the handlers are added and removed; nothing reads its
    // data.
    Ref<Object> recorder = New<EnvironmentData>();
    List<std::string> events;
};

TEST_F(EnvironmentClockTest, TheDayNumberRunsThroughSixDayWeeks) {
    // The number is (day - 1) % 6 + 1, so it runs from 1 to 6 and is never 0: day 12 gives 11 % 6
    // + 1 = 6 and day 13 gives 1.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 5}, {6, 6}, {7, 1}, {12, 6}, {13, 1}};
    for (const auto& [day, number] : cases) EXPECT_EQ(EnvironmentData::GetDayNumberFromDay(day), number) << day;
}

struct OverrideCase {
    const char* name;
    int today;
    const char* constant;  // empty for no jump
    int daysUntilNext;
};

// The jump goes forward to the next day with the wanted number. From day 4, number 1 is next met
// on day 7, 3 days on. From day 6, number 6 is not today but day 12, 6 days on.
const OverrideCase OVERRIDE_CASES[] = {
    {"no jump", 3, "", 1},
    {"to the same number, a whole week", 6, "day_sloth", 6},
    {"to the next number, a normal day", 5, "day_sloth", 1},
    {"across the week's end", 4, "day_pride", 3},
};

TEST_F(EnvironmentClockTest, AnOverriddenNextDayJumpsToItsNumberOnceAndIsThenForgotten) {
    for (const OverrideCase& test : OVERRIDE_CASES) {
        SCOPED_TRACE(test.name);
        const Ref<EnvironmentData> record = AtDay(test.today);
        const int before = record->Day();
        record->OverrideNextDayNumber(test.constant);
        EXPECT_EQ(record->GetDiffInDaysBetweenCurrentAndNext(), test.daysUntilNext);

        record->AddToDay();
        EXPECT_EQ(record->Day() - before, test.daysUntilNext);
        EXPECT_EQ(record->GetDiffInDaysBetweenCurrentAndNext(), 1) << "the jump is used up";
    }
}

// A nap by day wakes to a save of the same day: its slowed daylight goes on at the pace it had, and only the next day
// runs at the full pace again.
TEST_F(EnvironmentClockTest, TheSlowedDaylightOfTheFirstDayIsSavedUntilTheNextDay) {
    const Ref<EnvironmentData> record = AtDay(1);
    record->SetDaylightPace(0.34f);
    const Ref<EnvironmentData> loaded = CloneSavedState(record);
    EXPECT_FLOAT_EQ(loaded->DaylightPace(), 0.34f);
    loaded->AddToDay();
    EXPECT_FLOAT_EQ(loaded->DaylightPace(), 1);
}

// A day lasts 300 seconds, so this tick moves the time by 0.0001: 0.99995 becomes 1.00005 and
// wraps to 0.00005. Listeners hear the new time first, then the new day, then its number in the
// week.
TEST_F(EnvironmentClockTest, ATickAcrossMidnightWrapsTheTimeAndRaisesTheDayAfterTheTime) {
    clock->SetTimeOfDay(0.99995f);
    // Recording starts after the time is set, so that the set itself is not among the events.
    Record();
    clock->CustomUpdate(0.0001f * 300);

    EXPECT_NEAR(clock->timeOfDay, 0.00005f, 1e-6f);
    EXPECT_NEAR(clock->Data()->TimeOfDay(), 0.00005f, 1e-6f);
    EXPECT_EQ(events, (List<std::string>{"time 0.00005", "day 2", "number 2"}));

    events.Clear();
    clock->CustomUpdate(0.04f);
    EXPECT_EQ(events.Count(), 1) << "only the time moves on the next tick";
}

TEST_F(EnvironmentClockTest, FiveMinutesAreADayAndAPausedClockStandsStill) {
    clock->SetTimeOfDay(0.5f);
    // 1500 ticks of 0.04 seconds are 60 seconds, and 60 / 300 = 0.2 of a day on top of 0.5. The
    // tolerance leaves room for the rounding of so many small additions.
    for (int tick = 0; tick < 25 * 60; tick++) clock->CustomUpdate(0.04f);
    EXPECT_NEAR(clock->timeOfDay, 0.7f, 1e-3f) << "a minute is a fifth of a day";
    EXPECT_NEAR(clock->ConvertDeltaTimeToGameplayTime01(150), 0.5f, 1e-6f);

    clock->SetIsPaused(true);
    // A running clock would go on by 30 / 300 = 0.1 here, far more than the tolerance.
    clock->CustomUpdate(30);
    EXPECT_NEAR(clock->timeOfDay, 0.7f, 1e-3f);
}

TEST_F(EnvironmentClockTest, AFakeTimeLeavesTheSavedOneAloneUntilTheClockResumes) {
    clock->SetTimeOfDay(0.3f);
    Record();
    // A fake time pauses the clock and changes only what is shown, and its event is marked so that
    // listeners can tell it apart. Resuming reads the saved time and raises an ordinary event.
    clock->SetTimeOfDayFake(0.9f);
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_FLOAT_EQ(clock->timeOfDay, 0.9f);
    EXPECT_FLOAT_EQ(clock->Data()->TimeOfDay(), 0.3f);

    clock->ResumeTimeOfDayFromData();
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_FLOAT_EQ(clock->timeOfDay, 0.3f);
    EXPECT_EQ(events, (List<std::string>{"time 0.90000 fake", "time 0.30000"}));
}

TEST_F(EnvironmentClockTest, DayRunsFromSixInTheMorningToSixInTheEvening) {
    // Times are shares of a day, so 6:00 is 6 / 24 = 0.25 and 18:00 is 0.75. Day includes its
    // first moment but not its last.
    const std::pair<float, TimeOfDayType> cases[] = {{0.2499f, TimeOfDayType::Night},
                                                     {0.25f, TimeOfDayType::Day},
                                                     {0.7499f, TimeOfDayType::Day},
                                                     {0.75f, TimeOfDayType::Night}};
    for (const auto& [time, type] : cases) {
        clock->SetTimeOfDay(time);
        EXPECT_EQ(clock->GetTimeOfDayType(), type) << time;
    }
}

TEST_F(EnvironmentClockTest, TheNewestZoneWithASoundDecidesTheAmbientOverride) {
    MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
    Instantiate(Assets::Load<SceneObject>("main/audio"));
    // Requests are told apart by the object that made them, so any three objects will do as zones.
    const Ref<Object> zoneA = New<EnvironmentData>();
    const Ref<Object> zoneB = New<EnvironmentData>();
    const Ref<Object> quiet = New<EnvironmentData>();
    clock->PushOverrodeAmbientSound(zoneA, "ambience_day", false);
    clock->PushOverrodeAmbientSound(zoneB, "ambience_night", false);
    EXPECT_EQ(clock->CurrentOverrodeAmbientSoundId(), "ambience_night");
    clock->PushOverrodeAmbientSound(quiet, "", false);
    EXPECT_EQ(clock->CurrentOverrodeAmbientSoundId(), "ambience_night") << "a request without a sound is passed over";
    // The quiet request is newer than zone A's and still there, so the search has to pass over it
    // again to reach ambience_day.
    clock->ClearOverrodeAmbientSound(zoneB, false);
    EXPECT_EQ(clock->CurrentOverrodeAmbientSoundId(), "ambience_day");
    clock->ClearOverrodeAmbientSound(zoneA, false);
    EXPECT_EQ(clock->CurrentOverrodeAmbientSoundId(), "");
}

// A world with a sun and three presets: black at midnight, grey at noon, white at the day's end.
class EnvironmentLightTest : public SceneTest {
protected:
    // The content files have to be written before the world is spawned, because the clock refers
    // to the warm preset. The sets are preloaded before Switch asks for one by name.
    void SetUp() override {
        WriteContent("_catalog.yaml", "labels: {_TimeOfDayPresets: [sets]}\nbyName: [presets]");
        WritePreset("dark", "sunLightIntensity: 0, sunLightAmount: 0, ambientLightColor: '#000000'");
        WritePreset("grey", "sunLightIntensity: 0.5, sunLightAmount: 0.5, ambientLightColor: '#808080'");
        WritePreset("bright", "sunLightIntensity: 1, sunLightAmount: 1, ambientLightColor: '#ffffff'");
        // Every value but the ambient colour is switched off by its e_ flag, so an override with
        // this preset may move nothing else.
        WritePreset("warm",
                    "ambientLightColor: [1, 0, 0, 0.5], e_sunLightRotation: false, e_sunLightColor: false,"
                    " e_sunLightIntensity: false, e_sunLightShadowStrength: false, e_sunLightAmount: false,"
                    " e_backLightColor: false, e_backLightIntensity: false, e_gspBacklightColor: false,"
                    " e_gspMaxLightBurn: false, e_lutTexture: false");
        WriteSet("day", "[{time: 0, preset: dark}, {time: 0.5, preset: grey}, {time: 1.0, preset: bright}]");
        WriteSet("short", "[{time: 0, preset: dark}, {time: 0.9, preset: grey}]");

        world = Spawn(R"(
children:
  Clock: {EnvironmentEngine: {presets: [warm]}}
  Lights:
    LightsSystem: {sunLight: Sun}
    children: {Sun: {Light: {type: Directional}}}
  Values: {GlobalShaderParameters: {}}
)");
        clock = At<EnvironmentEngine>(world, "Clock");
        sun = At<Light>(world, "Lights/Sun");
        clock->PreloadTimeOfDayPresets();
        Switch("day");
    }

    // The ambient light is a static setting that the clock has written to, so it would stay tinted
    // for later tests.
    void TearDown() override {
        RenderSettings::ambientLight = Color::WHITE;
        SceneTest::TearDown();
    }

    void WritePreset(std::string_view name, std::string_view fields) {
        // The doubled braces come out of Format as single ones and enclose the YAML map.
        WriteContent(Format("presets/{0}.yaml", name), Format("{{type: LightEnvironmentPreset, {0}}}", fields));
    }

    void WriteSet(std::string_view name, std::string_view presets) {
        WriteContent(Format("sets/{0}.yaml", name), Format("{{type: TimeOfDayPresets, presets: {0}}}", presets));
    }

    // Waits two frames after asking for the set, so a test that follows can rely on the switch
    // being done.
    void Switch(std::string name) {
        clock->SetTimeOfDayPreset(std::move(name));
        StepFrames(2);
    }

    // Green stands for the whole colour: the grey presets have equal channels, and the red
    // override has no green, so its effect shows here.
    float Ambient() const { return RenderSettings::ambientLight.g; }
    static float SunLightAmount() { return GlobalShaderParameters::Instance()->sunLight; }

    Ref<SceneObject> world;
    Ref<EnvironmentEngine> clock;
    Ref<Light> sun;
};

TEST_F(EnvironmentLightTest, TheTimeBlendsThePresetsAroundIt) {
    ASSERT_TRUE(clock->TimesOfDay());
    // 0.25 lies half way from dark to grey and 0.75 half way from grey to bright. The ambient
    // light gets the wider tolerance because #808080 is 128 / 255, about 0.502, and not exactly
    // one half.
    const std::tuple<float, float> cases[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}};
    for (const auto& [time, expected] : cases) {
        clock->SetTimeOfDay(time);
        EXPECT_NEAR(sun->intensity, expected, 1e-4f) << time;
        EXPECT_NEAR(SunLightAmount(), expected, 1e-4f) << time;
        EXPECT_NEAR(Ambient(), expected, 0.01f) << time;
    }
    EXPECT_EQ(clock->Data()->timeOfDayPresetName, "day");
}

TEST_F(EnvironmentLightTest, ASetThatEndsBeforeMidnightHoldsItsLastPresetAndSaysSo) {
    Switch("short");
    // The error belongs to the moment the time passes the last preset at 0.9, so it is expected
    // just before that step.
    log.ExpectError("Probably, last preset time is less then 1.0");
    clock->SetTimeOfDay(0.95f);
    EXPECT_NEAR(sun->intensity, 0.5f, 1e-4f);
}

TEST_F(EnvironmentLightTest, UnknownSetsAndOverridesChangeNothing) {
    // A failed switch has to leave the earlier set in use, not an empty one.
    log.ExpectError("Preset [cellar] wasn't found");
    Switch("cellar");
    EXPECT_EQ(clock->TimesOfDay()->Name(), "day");

    clock->SetTimeOfDay(0.5f);
    log.ExpectError("Light environment preset [mist] wasn't found");
    clock->ApplyOverridePreset("mist", 1);
    EXPECT_NEAR(sun->intensity, 0.5f, 1e-4f);
}

TEST_F(EnvironmentLightTest, AnOverrideMovesOnlyItsSwitchedValuesAsFarAsItsWeightAndAlphaAllow) {
    // A time of 1.0 counts as the end of this day and shows the bright preset; it does not wrap to
    // the dark one at 0.
    clock->SetTimeOfDay(1.0f);
    clock->ApplyOverridePreset("warm", 1);
    EXPECT_NEAR(sun->intensity, 1, 1e-4f);
    EXPECT_NEAR(RenderSettings::ambientLight.r, 1, 1e-4f);
    EXPECT_NEAR(Ambient(), 0.5f, 1e-4f) << "an alpha of one half goes half way";

    // The pull is weight x alpha, 0.5 x 0.5 = 0.25, which takes green from 1 to 0.75. It starts
    // from the preset light each time; starting from the 0.5 of the last override would give
    // 0.375.
    clock->ApplyOverridePreset("warm", 0.5f);
    EXPECT_NEAR(Ambient(), 0.75f, 1e-4f);

    clock->ApplyOverridePreset("", 1);
    EXPECT_NEAR(Ambient(), 1, 1e-4f) << "an empty name lifts the override whatever the weight";
}

}  // namespace
}  // namespace hollowmere
