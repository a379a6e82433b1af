/*
 * Checks how a part record picks its dock points from baked data by state hash, and what happens
 * to their occupants and positions when the state, the baked data or the mirroring changes. The
 * baked collection is one shared reference, so each test sets it before it prepares a part.
 * Occupants are followed by rank, the index of the point within its state.
 */
#include "engine/reflect/Serializer.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

class WgoPartDataTest : public BalanceTest {
protected:
    // Of the bench's state without a variation or a rotation.
    static void BakeDockPoints(const std::string& points) {
        // The texts passed in are a YAML list, one entry per point, where {} is a point with
        // default values. The number of entries sets how many ranks exist.
        const std::string yaml = "dataList: [{id: bench, pointsList: [{hash: 16336, dockPoints: " + points + "}]}]";
        WgoPartBakedDataCollection::SetReference(Read<Ref<WgoPartBakedDataCollection>>(ParseYaml(yaml)));
    }

    // Hands the part back so that it can be built and prepared in one expression. Bake first,
    // since preparing is done against the collection set at that time.
    static Ref<WgoPartData> Prepared(Ref<WgoPartData> part) {
        part->PrepareForGame();
        return part;
    }
};

TEST_F(WgoPartDataTest, StateHashesStayWhatSavesHold) {
    // Saves refer to states by these numbers, so a change to the hash would cut loaded parts off
    // from their state. For the same variation, rotation 0 gives 16337 and rotation 2 gives 16339.
    // Results are signed, as the next value shows.
    EXPECT_EQ(WgoPartData::GetStateHash("", 2), 16339);
    EXPECT_EQ(WgoPartData::GetStateHash("broken", 1), -37277877);
}

TEST_F(WgoPartDataTest, AnOccupantKeepsItsRankAcrossASaveWhileThatPointExists) {
    BakeDockPoints("[{}, {}]");
    const Ref<WgoPartData> part = Prepared(New<WgoPartData>("bench"));
    const SGuid occupant = SGuid::NewGuid();
    part->GetDockPointByIndex(1)->Occupy(occupant);
    // One save serves the three cases; only the baked points differ between them when it is read.
    const auto save = SerializeGraph(part);

    const struct {
        const char* points;
        int rank;
        int freePoints;
    } cases[] = {{"[{}, {}]", 1, 1}, {"[{}, {}, {}]", 1, 2}, {"[{}]", -1, 1}};
    for (const auto& [points, rank, freePoints] : cases) {
        BakeDockPoints(points);
        const Ref<WgoPartData> loaded = Prepared(DeserializeGraph<WgoPartData>(save));
        EXPECT_EQ(loaded->GetOccupiedDockPointIndex(occupant), rank) << points;
        EXPECT_EQ(loaded->GetDockPoints(DockPointData::Availability::OnlyNotOccupied).Count(), freePoints) << points;
    }
}

// A record made without a state takes the one its view shows when it first comes into sight; the guard seated at
// the tent before anybody went near it stays seated.
TEST_F(WgoPartDataTest, AnOccupantKeepsItsRankWhenTheViewSettlesAnOpenState) {
    // Both states get the same two points, so rank 1 means the same place before and after the
    // state is settled.
    const std::string twoPoints = "dockPoints: [{}, {position: [1, 0, 0]}]";
    const std::string yaml =
        "dataList: [{id: bench, pointsList: [{hash: 16336, " + twoPoints + "}, {hash: 16337, " + twoPoints + "}]}]";
    WgoPartBakedDataCollection::SetReference(Read<Ref<WgoPartBakedDataCollection>>(ParseYaml(yaml)));
    const Ref<WgoPartData> part = Prepared(New<WgoPartData>("bench"));
    const SGuid occupant = SGuid::NewGuid();
    part->GetDockPointByIndex(1)->Occupy(occupant);

    // Settles the rotation at 0, which moves the hash from 16336 to 16337. The occupant has to be
    // carried from the old state's points to the new ones.
    part->TakeShownState("", 0);
    EXPECT_EQ(part->GetStateHash(), 16337);
    EXPECT_EQ(part->GetOccupiedDockPointIndex(occupant), 1);
    EXPECT_EQ(part->GetDockPoints(DockPointData::Availability::OnlyNotOccupied).Count(), 1);

    part->TakeShownState("", 0);
    EXPECT_EQ(part->GetOccupiedDockPointIndex(occupant), 1) << "showing the same state again changes nothing";
    // Switches back by hand to look into the state the part came from. Finding -1 proves that the
    // occupant was moved and not copied.
    part->rotationIndex = WgoPartData::ANY_ROTATION;
    EXPECT_EQ(part->GetOccupiedDockPointIndex(occupant), -1) << "nobody is left behind in the open state";
}

TEST_F(WgoPartDataTest, AMirroredPartMirrorsItsDockPoints) {
    UseBalance("wgoDefs: [{id: bench}]");
    BakeDockPoints("[{position: [1, 0, 0], direction: Right}, {position: [-1, 0, 0], isForZombie: true}]");
    const auto bench = Read<Ref<WgoData>>(ParseYaml("{id: bench, position: [10, 0, 0]}"));
    // The part has to be created before MainWgoPartData can be asked for it.
    bench->TryCreateMainWgoPartData();
    const Ref<WgoPartData> part = Prepared(bench->MainWgoPartData());
    const Ref<DockPointData> first = part->GetDockPointByIndex(0);
    // Seen from x = 20, the first point at 10 + 1 = 11 is nearer than the second at 10 - 1 = 9.
    EXPECT_EQ(bench->GetNearestDockPointData({20, 0, 0}), first);

    // Mirroring swaps the sides: the first point goes to 10 - 1 = 9 and turns from Right to Left,
    // and the zombie point takes over 11. The zombie point is then the nearest, until the filter
    // leaves it out and the first one wins again.
    part->SetAvailableVariations({{"", -1, true}});

    EXPECT_EQ(bench->GetDockPointDataWorldPosition(first), Vector3(9, 0, 0));
    EXPECT_EQ(bench->GetDockPointDataDirection(first), Direction::Left);
    EXPECT_NE(bench->GetNearestDockPointData({20, 0, 0}), first);
    EXPECT_EQ(part->GetNearestDockPoint(bench, {20, 0, 0}, DockPointData::Availability::All,
                                        DockPointData::Filter::OnlyNotZombie),
              first);
}

}  // namespace
}  // namespace hollowmere
