/*
 * Checks how a spawning phase divides its enemies into requests over time, and how a spawn zone
 * picks places for them. A phase is fed its progress in seconds; it works out how many bursts are
 * due and sends them through the processor, whose event the fixture records. The tests compare
 * these records with the count the phase returns, which can differ when a line is disabled. The
 * zone tests build a scene object from text and sample it directly.
 */
#include "engine/physics/Collider.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Compared as a whole, so a test can check ids, counts and order in a single expectation.
struct Request {
    std::string id;
    int count;
    bool operator==(const Request&) const = default;
};

// GoogleTest finds this by its name and prints a failed request as, say, A x3 instead of raw
// bytes.
void PrintTo(const Request& request, std::ostream* out) { *out << request.id << " x" << request.count; }

class EnemySpawningTest : public SceneTest {
protected:
    EnemySpawningTest() {
        // A fixed seed makes the shuffled and mixed phases give the same order on every run.
        Random::SetSeed(7);
        processor = New<SceneObject>("Processor")->AddComponent<FightingLevelPresetProcessor>();
        processor->OnEnemiesSpawn.Add(
            {Unowned, [this](std::string id, int count, Ref<FightingLineData>) { requests.push_back({id, count}); }});
    }

    static Ref<FightingPhaseSpawnEnemiesData> Phase(std::initializer_list<EnemyData> enemies, int burst, int seconds,
                                                    bool mixed = false) {
        const Ref<FightingPhaseSpawnEnemiesData> phase = New<FightingPhaseSpawnEnemiesData>();
        for (const EnemyData& enemy : enemies) phase->enemies.Add(enemy);
        phase->spitSpawnSize = burst;
        phase->duration = seconds;
        phase->mixEnemiesForSpawn = mixed;
        // Reset comes last, so that the run starts from the enemies and sizes just filled in.
        phase->Reset();
        return phase;
    }

    int Step(const Ref<FightingPhaseSpawnEnemiesData>& phase, float progress) {
        // Starts at -1, which no count can be, so a phase that forgot to write its result would
        // show up.
        int sent = -1;
        phase->UpdatePhase(progress, processor, line, sent);
        return sent;
    }

    // Hands over the list and leaves it empty, so each check sees only the requests made since the
    // one before.
    std::vector<Request> TakeRequests() { return std::exchange(requests, {}); }

    Ref<FightingLevelPresetProcessor> processor;
    Ref<FightingLineData> line = New<FightingLineData>();
    std::vector<Request> requests;
};

TEST_F(EnemySpawningTest, BurstsAreSpreadEvenlyOverThePhaseKindByKind) {
    // Ten enemies in threes make four bursts of 3, 3, 3 and 1. The first comes at 0 and the last
    // at the end, so the gap is 30 / 3 = 10 s.
    const Ref<FightingPhaseSpawnEnemiesData> phase = Phase({{"A", 6}, {"B", 4}}, 3, 30);

    const std::pair<float, std::vector<Request>> steps[] = {
        {0, {{"A", 3}}}, {9.9f, {}}, {10, {{"A", 3}}}, {20, {{"B", 3}}}, {29, {}}, {30, {{"B", 1}}}, {31, {}},
    };
    for (const auto& [progress, expected] : steps) {
        Step(phase, progress);
        EXPECT_EQ(TakeRequests(), expected) << "at " << progress << " s";
    }
    EXPECT_EQ(phase->TotalSpawnedThisPhase(), 10);
    // The counter reads 3 after four requests, so it can't be used as the number of requests sent.
    EXPECT_EQ(phase->TotalBurstSpawnsTriggered(), 3);
}

TEST_F(EnemySpawningTest, ALongFrameRequestsEveryBurstThatCameDue) {
    const Ref<FightingPhaseSpawnEnemiesData> phase = Phase({{"A", 6}, {"B", 4}}, 3, 30);
    // By 25 s the bursts of 0, 10 and 20 s are due, 9 enemies in all. The two bursts of A are
    // joined into one request of 6.
    EXPECT_EQ(Step(phase, 25), 9);
    EXPECT_EQ(TakeRequests(), (std::vector<Request>{{"A", 6}, {"B", 3}}));
}

TEST_F(EnemySpawningTest, BurstSizesBelowOneCountAsOneAndABigBurstComesAtOnce) {
    // The value -1 is left out here because it has a meaning of its own: everything at once. Other
    // values below 1 act as bursts of one, so three enemies over 10 s come at 0, 5 and 10.
    for (const int burst : {0, -2}) {
        const Ref<FightingPhaseSpawnEnemiesData> phase = Phase({{"A", 3}}, burst, 10);
        EXPECT_EQ(Step(phase, 0), 1) << burst;
        EXPECT_EQ(Step(phase, 5), 1) << burst;
        EXPECT_EQ(Step(phase, 10), 1) << burst;
    }
    TakeRequests();
    // A burst of 50 holds all four enemies, so a single step at 0 sends them, still as one request
    // a kind.
    EXPECT_EQ(Step(Phase({{"A", 2}, {"B", 2}}, 50, 10), 0), 4);
    EXPECT_EQ(TakeRequests(), (std::vector<Request>{{"A", 2}, {"B", 2}}));
}

TEST_F(EnemySpawningTest, AllAtOnceAsksOnceAKindAndNeverAgain) {
    const Ref<FightingPhaseSpawnEnemiesData> plain = Phase({{"A", 2}, {"B", 5}, {"C", 0}}, -1, 30);
    // The total is 2 + 5; the kind with a count of 0 must not cause an empty request.
    EXPECT_EQ(Step(plain, 0), 7);
    EXPECT_EQ(Step(plain, 15), 0);
    int flushed = -1;
    plain->FlushRemaining(processor, line, flushed);
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(TakeRequests(), (std::vector<Request>{{"A", 2}, {"B", 5}}));

    const Ref<FightingPhaseSpawnEnemiesData> mixed = Phase({{"A", 2}, {"B", 5}}, -1, 30, true);
    EXPECT_EQ(Step(mixed, 0), 7);
    std::vector<Request> asked = TakeRequests();
    ASSERT_EQ(asked.size(), 2u) << "one request a kind, in a shuffled order";
    // The order is random, so the requests are sorted by id before the comparison.
    std::sort(asked.begin(), asked.end(), [](const Request& a, const Request& b) { return a.id < b.id; });
    EXPECT_EQ(asked, (std::vector<Request>{{"A", 2}, {"B", 5}}));
    EXPECT_EQ(mixed->TotalBurstSpawnsTriggered(), 0);
}

TEST_F(EnemySpawningTest, MixedBurstsPickAKindWithEqualChanceUntilItRunsOut) {
    const Ref<FightingPhaseSpawnEnemiesData> phase = Phase({{"few", 1}, {"many", 30}}, 1, 30, true);
    // All 31 bursts of one are due at the end, and mixed bursts aren't joined by kind, so the
    // order of the draws can be read from the requests.
    EXPECT_EQ(Step(phase, 30), 31);
    const std::vector<Request> asked = TakeRequests();
    ASSERT_EQ(asked.size(), 31u);
    const auto few = std::find(asked.begin(), asked.end(), Request{"few", 1});
    ASSERT_NE(few, asked.end());
    // With an even chance between the kinds, missing the single one ten times has a chance of 1 in
    // 1024. Were kinds weighted by their numbers, it would come among the first ten only about one
    // time in three.
    EXPECT_LT(few - asked.begin(), 10) << "with an even chance the single one comes early";
    EXPECT_EQ(phase->SpawnedEnemies().GetOrDefault("many"), 30);
}

TEST_F(EnemySpawningTest, TheFlushBringsWhatIsLeftAndResetStartsTheRunAgain) {
    const Ref<FightingPhaseSpawnEnemiesData> phase = Phase({{"A", 6}, {"B", 4}}, 3, 30);
    Step(phase, 0);
    TakeRequests();
    int flushed = -1;
    phase->FlushRemaining(processor, line, flushed);
    // The first burst took 3 of the 10, so the flush sends the other 7 without waiting for their
    // time: 3 of A and all 4 of B.
    EXPECT_EQ(flushed, 7);
    EXPECT_EQ(TakeRequests(), (std::vector<Request>{{"A", 3}, {"B", 4}}));

    phase->Reset();
    EXPECT_EQ(phase->TotalSpawnedThisPhase(), 0);
    // After the reset the first burst is due at 0 again, with its full size.
    EXPECT_EQ(Step(phase, 0), 3);
}

TEST_F(EnemySpawningTest, ADisabledLineGetsNoneOfItsRequests) {
    // The line stops the requests on their way to the listeners, not in the phase, so the phase
    // still moves on through its enemies.
    line->isEnabled = false;
    EXPECT_EQ(Step(Phase({{"A", 2}}, -1, 10), 0), 2) << "the phase still counts what it asked for";
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EnemySpawningTest, AZoneSamplesItsVolumesAndHandsOutPenaltiesOnlyWhenAsked) {
    const Ref<SceneObject> zoneObject = Spawn(R"(
position: [10, 3, 0]
EnemySpawnZone: {pathfindingPenalties: [{tag: 4, penalty: 900}]}
children:
  Box:
    position: [2, -3, 0]
    BoxCollider: {isTrigger: true, size: [2, 4, 6]}
)");
    const Ref<EnemySpawnZone> zone = zoneObject->GetComponent<EnemySpawnZone>();
    List<PathfindingPenalty> penalties;
    EXPECT_EQ(zone->GetRandomPosFromZone(penalties), Vector3(10, 3, 0)) << "no volumes: its own place";
    EXPECT_TRUE(penalties.IsEmpty());

    // The box is 2 further along x and 3 lower than the zone, so its centre is (12, 0, 0). With
    // its size of 2, 4 and 6 it spans x from 11 to 13, y from -2 to 2 and z from -3 to 3.
    zone->colliders.Add(At<BoxCollider>(zoneObject, "Box"));
    zone->setWalkPenaltyTag = true;
    for (int sample = 0; sample < 50; ++sample) {
        const Vector3 point = zone->GetRandomPosFromZone(penalties);
        EXPECT_GE(point.x, 11);
        EXPECT_LE(point.x, 13);
        EXPECT_GE(point.z, -3);
        EXPECT_LE(point.z, 3);
        EXPECT_EQ(point.y, 3) << "the zone object's own height";
    }
    // The same list went through 50 samples and still holds one entry, so penalties don't pile up
    // from call to call.
    ASSERT_EQ(penalties.Count(), 1);
    EXPECT_EQ(penalties[0].penalty, 900u);

    // The height now comes from the box, between -2 and 2, and no longer from the zone at 3.
    zone->useYFromGO = false;
    const float y = zone->GetRandomPosFromZone(penalties).y;
    EXPECT_GE(y, -2);
    EXPECT_LE(y, 2);
}

TEST_F(EnemySpawningTest, AZoneGoesBackToTheStateItWasAuthoredIn) {
    const Ref<SceneObject> zoneObject = Spawn("active: false\nEnemySpawnZone: {}\n");
    const Ref<EnemySpawnZone> zone = zoneObject->GetComponent<EnemySpawnZone>();
    // This first reset runs while the object is still inactive as authored; the later one has to
    // undo the activation in between.
    zone->ResetActiveState();
    zoneObject->SetActive(true);
    zone->ResetActiveState();
    EXPECT_FALSE(zoneObject->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
