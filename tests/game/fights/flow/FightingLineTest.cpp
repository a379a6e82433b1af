/*
 * Checks how a fighting line reacts as its sectors change hands: which points open for capture,
 * where each side is sent, when a breach starts and ends, and when the spawn zones count as spent.
 * A test builds a line from a list of owners, then asks the line directly or changes an owner
 * through Take, whose event travels from the point to its sector and on to the line. Results are
 * read from the point locks, the line's own state and listeners that count global events.
 */
#include <gtest/gtest.h>

#include "engine/reflect/FieldPath.h"
#include "engine/reflect/TypeInfo.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/objects/Wgo.h"
#include "support/game/EventListener.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;
using EventType = GlobalEventsSystem::Event::Type;
constexpr TeamType P = TeamType::Player;
constexpr TeamType W = TeamType::WildZombie;

// A line of sectors, each with its point, owned as given; nothing of a level around it.
class FightingLineTest : public FighterFixture {
protected:
    // May be called several times in one test: the line is replaced and the points are cleared, so
    // nothing carries over from the earlier owners.
    void MakeLine(const std::vector<TeamType>& owners) {
        line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        line->lineIdx = 0;
        line->agentsController = group;
        points.Clear();
        for (TeamType owner : owners) {
            const Ref<FightingSector> sector = New<SceneObject>("Sector")->AddComponent<FightingSector>();
            const Ref<FightingCapturePoint> point = New<SceneObject>("Point")->AddComponent<FightingCapturePoint>();
            point->SetOwnedByTeam(owner);
            sector->point = point;
            sector->fightingLine = line;
            // The count is read before the sector is added, so it equals the sector's position: 0
            // for the first, 1 for the second. Take relies on the same order in the points.
            sector->sectorIdx = line->sectors.Count();
            // Without this subscription a point could change its owner and the sector would never
            // hear of it.
            point->OnCapturedByTeam.Add({sector, &FightingSector::HandleCapturePointCaptured});
            line->sectors.Add(sector);
            points.Add(point);
        }
    }

    // Gives one character for each point, starting at sector 0: 'o' for open and '-' for locked.
    std::string OpenPoints() const {
        std::string open;
        for (const Ref<FightingCapturePoint>& point : points) open += point->LockedForCapture() ? '-' : 'o';
        return open;
    }

    // What a point's change of owner tells its sector.
    void Take(int index, TeamType team) {
        // The owner is set first, so that whoever handles the event already sees the new one.
        points[index]->SetOwnedByTeam(team);
        points[index]->OnCapturedByTeam(points[index]);
    }

    // A listener hears only what is raised after this call, so it has to be made before the
    // capture it counts. The id is ":line" or ":line:sector".
    Ref<EventListener> Listen(EventType type, std::string id) {
        const Ref<EventListener> listener = New<EventListener>(type, std::move(id));
        GlobalEventsSystem::Me()->AddEvent(listener);
        return listener;
    }

    Ref<FightingLine> line;
    List<Ref<FightingCapturePoint>> points;
};

TEST_F(FightingLineTest, APointIsOpenWhereItsOwnerDiffersFromTheOneTowardsTheBase) {
    struct Case {
        std::vector<TeamType> owners;
        std::string open;
    };
    // In {P, P, W, W} only sector 2 is open, because its owner differs from that of sector 1.
    // Sector 0 has no sector before it: it is open here when the enemy holds it, when sector 1 is
    // the enemy's or when it stands alone. If the player holds all four, the last one opens.
    for (const Case& c : List<Case>{
             {{W}, "o"},
             {{P}, "o"},
             {{W, W, W, W}, "o---"},
             {{P, W, W, W}, "oo--"},
             {{P, P, W, W}, "--o-"},
             {{P, P, P, P}, "---o"},
             {{P, W, P, W}, "oooo"},
         }) {
        MakeLine(c.owners);
        line->UpdateSectorsCapturability();
        EXPECT_EQ(OpenPoints(), c.open);
    }
}

TEST_F(FightingLineTest, EachSideIsSentToTheNearestSectorItDoesNotHold) {
    // The player gets the lowest sector held by the enemy, 2, and the enemy the highest one held
    // by the player, 1, since the two sides come from opposite ends.
    MakeLine({P, P, W, W});
    EXPECT_EQ(line->FindNearestEnemySectorIdxBy(P), 2);
    EXPECT_EQ(line->FindNearestEnemySectorIdxBy(W), 1);
    MakeLine({P, P});
    EXPECT_FALSE(line->FindNearestEnemySectorBy(P)) << "the allies have nothing left to take";
    EXPECT_EQ(line->FindNearestEnemySectorBy(W), line->sectors[1]);
}

TEST_F(FightingLineTest, ABreachComesOnceUntilThePlayerTakesASectorBack) {
    MakeLine({P, W});
    const Ref<AgentsGroupBehaviourController> baseDefense =
        New<SceneObject>("BaseDefense")->AddComponent<AgentsGroupBehaviourController>();
    const Ref<FightingGameController> controller = FightingGameController::Instance();
    // Has to be set before the breach, because that is where the enemy that breaks through is
    // handed over.
    FieldPath::Find(TypeOf(*controller), "baseDefenseAgentsController")->SetReference(*controller, baseDefense.Get());
    const Ref<FightingAgent> breaker = Fighter("zmb_biter", {0, 0, 5});
    // The enemy must be a known target before the breach, as its LineId is read afterwards.
    AddTarget(breaker->GetWgo(), 0, 1);
    const Ref<EventListener> lost = Listen(EventType::FightLineLost, ":0");
    const Ref<EventListener> sectorLost = Listen(EventType::FightSectorLost, ":0:0");
    group->SetTargetLineIdx(0);

    // The second call repeats a capture on a line already breached: the sector reports its loss
    // again, so that count is 2, but the line reports its own only once.
    Take(0, W);
    Take(0, W);
    EXPECT_EQ(lost->heard, 1);
    EXPECT_EQ(sectorLost->heard, 2);
    EXPECT_TRUE(line->isLineBreached);
    EXPECT_TRUE(FightingGameController::Instance()->BreachedLines().Contains(line));
    EXPECT_EQ(group->TargetLineIdx(), -1);
    const Ref<TargetInfo> target = targets->GetTargetInfo(breaker->GetWgo());
    EXPECT_EQ(target->LineId, -1) << "the enemy that broke through stands on no line";
    EXPECT_EQ(breaker->ParentController(), baseDefense);

    const Ref<EventListener> captured = Listen(EventType::FightSectorCaptured, ":0:1");
    Take(1, P);
    EXPECT_FALSE(line->isLineBreached);
    EXPECT_EQ(group->TargetLineIdx(), 0);
    EXPECT_EQ(captured->heard, 1);
}

TEST_F(FightingLineTest, TakingTheLastSectorWinsTheLineAndOpensTheEnemiesWayIn) {
    MakeLine({P, W});
    const Ref<EventListener> won = Listen(EventType::FightLineCaptured, ":0");

    // Both sectors are now the player's, so the first point locks and the last one opens, as in
    // the {P, P, P, P} case above.
    Take(1, P);

    EXPECT_EQ(won->heard, 1);
    EXPECT_EQ(OpenPoints(), "-o");
}

TEST_F(FightingLineTest, ALineWithoutASwitchedOnSpawnZoneCountsAsSpent) {
    MakeLine({W});
    EXPECT_TRUE(line->AreAllSpawnZonesDisabled()) << "a line without zones";
    const Ref<EnemySpawnZone> zone = New<SceneObject>("Zone")->AddComponent<EnemySpawnZone>();
    line->spawnZones.Add(zone);
    EXPECT_FALSE(line->AreAllSpawnZonesDisabled());
    // Switching off the scene object is enough; the zone itself stays in the line's list.
    zone->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(line->AreAllSpawnZonesDisabled());
}

}  // namespace
}  // namespace hollowmere
