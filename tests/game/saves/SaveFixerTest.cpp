/*
 * Checks how SaveFixer brings an old save up to the running game's version, from choosing the
 * fixes to carrying them out on a small world. The range and location tests need no world. The
 * others start one with a single scene, Home, place objects there, and call either Apply, which
 * also runs the code repairs and loads the labelled fix assets, or ApplyInternal with a fix built
 * in the test. Results are read back from the same records and from the log. The last test works
 * on SaveFixContext directly, the index through which objects are looked up, moved and removed.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveFixer.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/saves/fixes/SaveFixData.h"
#include "game/saves/fixes/SaveFixWgoOperations.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {

// A step of a fix asset whose work fails, as one that meets a record it does not expect would.
class FailingFixOperation : public SaveFixOperation {
public:
    // This text ends up between the brackets of the logged error, which the failing-step test
    // expects as [[failing]].
    std::string Info() const override { return "failing"; }
    void Apply(SaveFixContext&) override { throw InvalidOperationException("the record is not there"); }

private:
    REFLECTED(FailingFixOperation);
};

REFLECT(FailingFixOperation, SaveFixOperation) {}

namespace {

// An empty text becomes nullopt and never reaches Parse, so a table row can leave out the save's
// or the game's version.
std::optional<GameSaveVersion> VersionOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return GameSaveVersion::Parse(text);
}

struct RangeCase {
    // Parsed directly, unlike the two versions below, so each row needs a real version here.
    std::string_view fix;
    std::string_view save;
    std::string_view game;
    bool applies;
};

class SaveFixRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SaveFixRange, TakesTheFixesFromTheSavesNumberUpToTheGamesBothIncluded) {
    const RangeCase& range = GetParam();
    EXPECT_EQ(
        SaveFixer::IsInApplyRange(GameSaveVersion::Parse(range.fix), VersionOf(range.save), VersionOf(range.game)),
        range.applies);
}

INSTANTIATE_TEST_SUITE_P(Versions, SaveFixRange,
                         testing::Values(RangeCase{"0.960", "0.961", "1.012", false},
                                         RangeCase{"0.961", "0.961", "1.012", true},
                                         RangeCase{"1.005", "0.961", "1.012", true},
                                         RangeCase{"1.012", "0.961", "1.012", true},
                                         RangeCase{"1.013", "0.961", "1.012", false},
                                         RangeCase{"1.000", "1.000", "1.000", false},  // written by this game
                                         RangeCase{"1.010", "1.010", "1.005", false},  // written by a newer one
                                         RangeCase{"1.000", "1.000", "1.000a", true},  // the postfix sorts later
                                         RangeCase{"1.020", "1.005", "", true},        // no game version
                                         RangeCase{"1.000", "", "1.012", false}));     // no save version

// The version itself contains a dot, so an extension cannot be cut off blindly at the last one:
// that would turn a bare "1.005" into "1". All three spellings must give the same version.
TEST(SaveFixLocations, ReadTheirVersionFromTheLastPartOfTheirAddress) {
    for (std::string_view address : {"Fixes/1.005.asset", "Fixes/1.005", "1.005"}) {
        GameSaveVersion version;
        EXPECT_TRUE(SaveFixer::TryGetLocationVersion({.address = std::string(address)}, version)) << address;
        EXPECT_EQ(version, GameSaveVersion::Parse("1.005")) << address;
    }
    GameSaveVersion version;
    // A last part that is no version, and a location without an address, are answered with false
    // and not with an exception.
    EXPECT_FALSE(SaveFixer::TryGetLocationVersion({.address = "Fixes/readme"}, version));
    EXPECT_FALSE(SaveFixer::TryGetLocationVersion({}, version));
}

class SaveFixerTest : public WorldDataTest {
protected:
    // Oak and birch share the group trees, which lets a move that names a birch find an oak. The
    // quest is there for the test whose code repair fails.
    static constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
wgoDefs:
  - {id: bench}
  - {id: grave}
  - {id: quarry}
  - {id: zombie}
  - {id: oak, wgoGroup: trees}
  - {id: birch, wgoGroup: trees}
worldZoneDefs: [{id: yard}, {id: field}]
questDefs: [{id: 120_pre_B2_2_fights_win}]
)";
    // The zones do not touch: yard spans x 0 to 10 and field x 20 to 30, both with z 0 to 10. An
    // object moved from x 1 to x 22 therefore has to change its zone.
    static constexpr const char* HOME_WITH_TWO_ZONES =
        "{id: Home, worldZones: [{id: yard, wholeZoneRect: [0, 0, 10, 10]}, "
        "{id: field, wholeZoneRect: [20, 0, 10, 10]}]}";

    void SetUp() override {
        StartWorld(BALANCE, HOME_WITH_TWO_ZONES);
        // GameInfo is shared by the whole process, so the earlier one is kept before it is
        // replaced and put back in TearDown. The version set here is the upper end of the range
        // that Apply uses.
        gameInfoBefore = GameInfo::Instance();
        GameInfo::SetReference(Read<Ref<GameInfo>>(ParseYaml("{version: '1.012.2'}")));
    }

    void TearDown() override {
        GameInfo::SetReference(gameInfoBefore);
        WorldDataTest::TearDown();
    }

    Ref<GameSave> Save() const { return game->gameSave; }

    Ref<WgoData> Place(std::string id, Vector3 position) const { return Home()->AddWgoData(std::move(id), position); }

    bool IsInScene(const Ref<WgoData>& wgo) const { return Home()->wgoDataList.Contains(wgo); }

    static Ref<SaveFixData> Fix(std::string version) {
        Ref<SaveFixData> fix = New<SaveFixData>();
        // The name has to be set first, because the next line moves the string away.
        fix->SetName(version);
        fix->SetVersion(std::move(version));
        return fix;
    }

    Ref<GameInfo> gameInfoBefore;
};

// A null save and one without a version both give false without a log line. A save already at the
// game's version gives true although nothing ran, so true means that the save may carry the game's
// version, not that something changed.
TEST_F(SaveFixerTest, RefusesASaveWithoutAVersionAndPassesOneOfThisVersionUnchanged) {
    EXPECT_FALSE(SaveFixer::Apply({}, {}));
    EXPECT_FALSE(SaveFixer::Apply(Save(), {}));
    EXPECT_EQ(log.Count(), 0);

    Save()->SetGameSaveVer("1.012.2");
    const Ref<WgoData> bench = Place("bench", {1, 0, 1});
    EXPECT_TRUE(SaveFixer::Apply(Save(), {}));
    EXPECT_TRUE(log.Contains("[SaveFixer] No fixes to apply. Save version [1.012.2] client [1.012.2]"));
    EXPECT_TRUE(IsInScene(bench));
}

TEST_F(SaveFixerTest, AFixAssetMovesRetagsAndRemovesObjectsAndKeepsTheirRecordsWhole) {
    const Ref<WgoData> bench = Place("bench", {1, 0, 1});
    const Ref<WgoData> grave = Place("grave", {2, 0, 2});
    const Ref<WgoData> oak = Place("oak", {5, 0, 5});
    // The grave is also listed among the delayed events, so that its removal has to clear this
    // reference as well as the scene's record.
    Save()->wgoDelayedEventSystemData->wgoUniqueIds.Add(grave->UniqueId());
    Save()->SetGameSaveVer("1.010");

    const Ref<SaveFixData> fix = Fix("1.011");
    const Ref<MoveWgoOperation> moveBench = New<MoveWgoOperation>();
    moveBench->SetTarget(bench->UniqueId(), {22, 0, 3}, "bench");
    fix->AddOperation(moveBench);
    // An oak stood where the designer saw a birch: the move takes any tree at the spot.
    const Ref<MoveWgoOperation> moveTree = New<MoveWgoOperation>();
    // The fresh id matches no record, which leaves the old position and the kind to find the
    // target by.
    moveTree->SetTarget(SGuid::NewGuid(), {6, 0, 6}, "birch");
    // The oak stands at z 5, 0.005 away from this point, so the match has to allow a small
    // distance and not ask for equal coordinates.
    moveTree->SetFromPosition({5, 0, 5.005f});
    fix->AddOperation(moveTree);
    const Ref<ModifyWgoCustomTagOperation> retag = New<ModifyWgoCustomTagOperation>();
    retag->SetTarget(oak->UniqueId(), "oak", "old_oak");
    fix->AddOperation(retag);
    const Ref<RemoveWgoOperation> remove = New<RemoveWgoOperation>();
    remove->AddTarget(grave->UniqueId(), "grave");
    // No object has this id. Such a target is logged and skipped, and the pass still counts as
    // successful.
    remove->AddTarget(SGuid::NewGuid(), "");
    fix->AddOperation(remove);

    EXPECT_TRUE(SaveFixer::ApplyInternal(Save(), {}, fix));

    EXPECT_EQ(bench->Position(), (Vector3{22, 0, 3}));
    // The move must also work out the zone anew; a changed position alone would leave the bench
    // assigned to yard.
    EXPECT_EQ(bench->GetWorldZoneData(), Home()->GetWorldZoneDataById("field"));
    EXPECT_EQ(oak->Position(), (Vector3{6, 0, 6}));
    EXPECT_EQ(oak->CustomTag(), "old_oak");
    EXPECT_EQ(World()->GetWgoDataByCustomTag("old_oak"), oak) << "found by its new tag";
    EXPECT_FALSE(IsInScene(grave));
    EXPECT_TRUE(IsInScene(bench));
    EXPECT_FALSE(Save()->wgoDelayedEventSystemData->wgoUniqueIds.Contains(grave->UniqueId()));
    EXPECT_TRUE(log.Contains("[remove wgo]  2 objects  (grave, "));
    EXPECT_TRUE(log.Contains("not found in save, skip"));
    // ApplyInternal leaves the version alone even on success; stamping the save is up to the
    // caller.
    EXPECT_EQ(Save()->GameSaveVer(), "1.010");
}

// A station that a release placed elsewhere moves in an old save only where it still stands at the old place, and
// takes the worker standing by it along; a worker out on an errand, and a station the keeper moved, stay.
TEST_F(SaveFixerTest, AStationStillAtItsOldPlaceMovesWithTheWorkerByItAndOneMovedByTheKeeperStays) {
    const Ref<WgoData> quarry = Place("quarry", {6, 0, -9});
    const Ref<WgoData> movedQuarry = Place("quarry", {-4, 0, 3});
    // A worker is tied to its station by the station's unique id, not by where it stands, so one
    // can belong to a station and still be far from it.
    const auto workerOf = [this](const Ref<WgoData>& station, Vector3 at) {
        const Ref<ZombieWgoData> worker = New<ZombieWgoData>("zombie", at);
        worker->attachedWgoDataUniqueId = station->UniqueId();
        Home()->AddWgoData(worker);
        return worker;
    };
    // This worker is about 0.8 from its station and the next one more than 10, so only this one
    // counts as standing by it. The third has the same offset from its own station as this one,
    // and stays only because that station does.
    const Ref<ZombieWgoData> atItsDock = workerOf(quarry, {6.5f, 0, -9.6f});
    const Ref<ZombieWgoData> onAnErrand = workerOf(quarry, {14, 0, -2});
    const Ref<ZombieWgoData> byTheMovedOne = workerOf(movedQuarry, {-3.5f, 0, 2.4f});
    Save()->SetGameSaveVer("1.010");
    const Ref<SaveFixData> fix = Fix("1.011");
    for (const Vector3 oldPlace : {Vector3{6, 0, -9}, Vector3{-4.5f, 0, 3}}) {
        const Ref<MoveWgoOperation> move = New<MoveWgoOperation>();
        // No unique id is given, so the station is found by its kind and old place alone. The
        // first quarry stands exactly there and goes from z -9 to -9.25, its worker from -9.6 to
        // -9.85. The second stands at x -4, half a unit from the expected -4.5, which is already
        // too far to match.
        move->SetTarget({}, oldPlace + Vector3{0, 0, -0.25f}, "quarry");
        move->SetFromPosition(oldPlace);
        fix->AddOperation(move);
    }

    EXPECT_TRUE(SaveFixer::ApplyInternal(Save(), {}, fix));

    EXPECT_EQ(quarry->Position(), (Vector3{6, 0, -9.25f}));
    EXPECT_EQ(atItsDock->Position(), (Vector3{6.5f, 0, -9.85f})) << "the worker stays on its dock";
    EXPECT_EQ(onAnErrand->Position(), (Vector3{14, 0, -2}));
    EXPECT_EQ(movedQuarry->Position(), (Vector3{-4, 0, 3})) << "where the keeper put it";
    EXPECT_EQ(byTheMovedOne->Position(), (Vector3{-3.5f, 0, 2.4f}));
    EXPECT_TRUE(log.Contains("not found in save, skip"));
}

TEST_F(SaveFixerTest, AFailingStepLetsTheOthersRunAndTheWholePassAnswersFalse) {
    const Ref<WgoData> bench = Place("bench", {1, 0, 1});
    Save()->SetGameSaveVer("1.012");
    const Ref<SaveFixData> fix = Fix("1.012");
    // The failing step comes first, so the refresh after it takes effect only if the pass goes on
    // past the exception.
    fix->AddOperation(New<FailingFixOperation>());
    const Ref<RefreshWgoDataOperation> refresh = New<RefreshWgoDataOperation>();
    refresh->SetTarget(bench->UniqueId(), "bench", "painted", true);
    fix->AddOperation(refresh);
    const Ref<FailingFixOperation> disabled = New<FailingFixOperation>();
    // A disabled step is neither counted nor run, which is why the count below is 2 out of 3.
    disabled->SetIsEnabled(false);
    fix->AddOperation(disabled);
    EXPECT_EQ(SaveFixer::CountEnabledOperations(fix), 2);

    log.ExpectError("[SaveFixer] Operation [[failing]] in [1.012] failed");
    log.ExpectError("the record is not there");
    log.ExpectError("One or more operations failed, keep save version [1.012]");
    // False does not mean that the save is untouched: the refresh has done its work and is not
    // rolled back.
    EXPECT_FALSE(SaveFixer::ApplyInternal(Save(), {}, fix));
    EXPECT_EQ(bench->CustomTag(), "painted");
    EXPECT_EQ(World()->GetWgoDataByCustomTag("painted"), bench);
    EXPECT_TRUE(bench->IsHidden());
}

TEST_F(SaveFixerTest, AnOldSaveWhoseCodeRepairFailsKeepsItsVersionAndStillGetsItsFixAssets) {
    WriteContent("catalog.yaml", "byName: [config]\nlabels:\n  SaveFixerAssets: [config/save_fixes]\n");
    // This asset states no version of its own; the number comes from its file name.
    WriteContent("config/save_fixes/1.005.yaml", "type: SaveFixData\noperations: []\n");
    WriteContent("config/save_fixes/1.012.2.yaml", "type: SaveFixData\nversion: '1.012.2'\noperations: []\n");
    // Of the four assets two are left out: this one lies above the game's 1.012.2, and readme
    // yields no version. The range from 1.001 to 1.012.2 keeps the other two.
    WriteContent("config/save_fixes/1.013.yaml", "type: SaveFixData\noperations: []\n");
    WriteContent("config/save_fixes/readme.yaml", "type: SaveFixData\noperations: []\n");
    Save()->SetGameSaveVer("1.001");
    // The stage of the B2 fight is repaired in the temple, which this world lacks.
    Save()->questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
    Save()->questSystemData->PrepareForGame();
    // The running quest is what leads the code repair to the temple scene, where it ends in the
    // expected NullReferenceException.
    Save()->questSystemData->StartQuest("120_pre_B2_2_fights_win");

    log.ExpectError("[SaveFixer] Code fixes failed");
    log.ExpectError("NullReferenceException");
    log.ExpectError("[SaveFixer] One or more operations failed, keep save version [1.001]");
    EXPECT_FALSE(SaveFixer::Apply(Save(), {}));

    EXPECT_TRUE(log.Contains("Skip location [config/save_fixes/readme] — version is not parseable"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying 2 fix asset(s) to save [1.001] → [1.012.2]"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying fix [1.005]"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying fix [1.012.2]"));
    EXPECT_FALSE(log.Contains("Applying fix [1.013]"));
    EXPECT_EQ(Save()->GameSaveVer(), "1.001");
    for (const char* fix : {"config/save_fixes/1.005", "config/save_fixes/1.012.2"}) {
        // The handles must be released even though the pass as a whole failed.
        EXPECT_EQ(Assets::HandleCount(fix), 0) << fix << " is let go once the pass is over";
    }
}

TEST_F(SaveFixerTest, TheIndexFindsTheFirstOfADuplicatedIdentityAndTheNearestOfAKind) {
    const Ref<WgoData> near = Place("oak", {3, 5, 3});
    const Ref<WgoData> far = Place("oak", {4, 0, 4});
    const Ref<WgoData> twin = Place("bench", {9, 0, 9});
    // The shared id has to be set before the context is built, since its constructor indexes the
    // scene and reports the duplicate.
    twin->SetUniqueId(near->UniqueId());
    SaveFixContext context(Save(), {});
    EXPECT_TRUE(log.Contains("Duplicate uniqueId [" + near->UniqueId().ToString() + "] id [bench] scene [Home]"));

    Ref<WgoData> found;
    Ref<GameSceneData> scene;
    EXPECT_TRUE(context.TryGetWgo(near->UniqueId(), found, scene));
    EXPECT_EQ(found, near);
    EXPECT_FALSE(context.TryGetWgo(SGuid(), found, scene));
    // On the ground both oaks are about 0.71 from this point, within the reach of 1. If height
    // counted, the first, at y 5, would be out of reach.
    EXPECT_TRUE(context.TryFindWgoByIdNear("oak", {3.5f, 0, 3.5f}, 1, found, scene));
    EXPECT_EQ(found, near);  // the tie goes to the one met first, and height does not count
    // A reach of 0 still finds an object standing exactly at the point, so the limit is inclusive.
    EXPECT_TRUE(context.TryFindWgoByGroupNear("trees", {4, 0, 4}, 0, found, scene));
    EXPECT_EQ(found, far);
    // A negative reach finds nothing and does not mean unlimited. The miss also clears found,
    // which still held the far oak from the search before.
    EXPECT_FALSE(context.TryFindWgoByIdNear("oak", {0, 0, 0}, -1, found, scene));
    EXPECT_FALSE(found);

    // Removal must drop the object from the index too; otherwise the two calls below would still
    // reach a record that has left the scene.
    EXPECT_TRUE(context.RemoveWgoData(far->UniqueId()));
    EXPECT_FALSE(context.HasWgo(far->UniqueId()));
    EXPECT_FALSE(context.MoveWgo(far->UniqueId(), {}));
}

}  // namespace
}  // namespace hollowmere
