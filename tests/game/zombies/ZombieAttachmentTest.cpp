/*
 * Attaches a zombie to a workbench and checks that both sides of the link, the zombie's role and
 * state as well as the bench's worker and dock, change together. The fixture registers a baked
 * dock point before it creates the bench. Tests then release the zombie, report finished walks to
 * it, or move the bench. Several set the role or state directly, to reach a branch without playing
 * through what leads there.
 */
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// A workbench with a zombie's dock point on its right, facing left.
class ZombieAttachmentTest : public ZombieFixture {
protected:
    // The dock is registered first, so that the workbench added afterwards can find it.
    void SetUp() override {
        ZombieFixture::SetUp();
        const Ref<WgoPartBakedData> baked = New<WgoPartBakedData>("workbench");
        const Ref<DockPointData::Baked> point = New<DockPointData::Baked>();
        // Relative to the station: with the bench at (4, 0, 4) the dock lies at (5, 0, 4).
        point->position = {1, 0, 0};
        point->isForZombie = true;
        point->direction = Direction::Left;
        // Stored for any rotation, so the dock does not depend on which way the bench is turned.
        baked->SetDockPointsData({point}, WgoPartData::GetStateHash("", WgoPartData::ANY_ROTATION));
        WgoPartBakedDataCollection::Instance()->AddOrUpdate(baked);
        bench = Home()->AddWgoData("workbench", {4, 0, 4});
    }

    Ref<WgoData> bench;
};

TEST_F(ZombieAttachmentTest, ACaretakerTakesTheStationsDockAndLeavesItFreeWhereItStands) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToStationWgoData(bench->UniqueId(), zombie->zombieItem, {});
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Caretaker);
    EXPECT_EQ(zombie->CaretakerState(), ZombieCaretakerState::OnStation);
    EXPECT_EQ(zombie->AttachedWgoData(), bench);
    EXPECT_EQ(bench->WorkerId(), zombie->UniqueId());
    EXPECT_EQ(zombie->takenDockPointsParentSGuid, bench->UniqueId());

    // The release has to undo the link on both sides. The dock's occupant is held apart from the
    // bench's worker id, so both are checked; one left behind would keep the station taken.
    zombie->UnAttachFromWgoData(false);
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(zombie->AttachedWgoData());
    EXPECT_TRUE(zombie->attachedWgoDataUniqueId.IsEmpty());
    EXPECT_TRUE(zombie->takenDockPointsParentSGuid.IsEmpty());
    EXPECT_TRUE(bench->WorkerId().IsEmpty());
    EXPECT_FALSE(bench->MainWgoPartData()->GetOccupiedDockPointBy(zombie->UniqueId()));
}

TEST_F(ZombieAttachmentTest, AReleasedFighterLosesItsFlag) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToPowerSourceWgoData(bench->UniqueId(), zombie->zombieItem, {});
    // The attachment gives another role, so the type is set by hand; the release goes by the type
    // it finds and drops the fighter's flag with it.
    zombie->zombieType = ZombieType::Fighter;
    zombie->GetGameResStr().Set("fighters_flag", "blue");
    zombie->UnAttachFromWgoData(false);
    EXPECT_FALSE(zombie->GetGameResStr().Has("fighters_flag"));
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
}

TEST_F(ZombieAttachmentTest, AnUnknownRoleCannotBeReleasedAndKeepsItsStation) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToPowerSourceWgoData(bench->UniqueId(), zombie->zombieItem, {});
    // No role has the value 12. The release throws before it unlinks anything, which is why the
    // bench still names its worker.
    zombie->zombieType = static_cast<ZombieType>(12);
    EXPECT_THROW(zombie->UnAttachFromWgoData(false), ArgumentOutOfRangeException);
    EXPECT_EQ(bench->WorkerId(), zombie->UniqueId());
    EXPECT_THROW(zombie->OnPathComplete(New<MovementComponent>()), ArgumentOutOfRangeException);
}

TEST_F(ZombieAttachmentTest, AFailedWalkWaitsASecondAndACanceledOneChangesNothing) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    // A component that never walked counts as failed, and ForceStop makes the other one count as
    // canceled.
    const Ref<MovementComponent> failed = New<MovementComponent>();
    const Ref<MovementComponent> canceled = New<MovementComponent>();
    canceled->ForceStop();

    zombie->zombieType = ZombieType::Gardener;
    zombie->OnPathComplete(canceled);
    EXPECT_EQ(zombie->GardenerState(), ZombieGardenerState::OnStation);
    // The failure starts a wait of one second, kept in the gardener's own timer.
    zombie->OnPathComplete(failed);
    EXPECT_EQ(zombie->GardenerState(), ZombieGardenerState::FailedToFindPath);
    EXPECT_EQ(zombie->gardenerTimeForCheckFailedPathAgain, 1);

    zombie->zombieType = ZombieType::Caretaker;
    // A caretaker waiting for others at a chest is not walking, so a failed walk must not pull it
    // out of the queue.
    zombie->caretakerState = ZombieCaretakerState::WaitingOtherCaretakersOnInventory;
    zombie->OnPathComplete(failed);
    EXPECT_EQ(zombie->CaretakerState(), ZombieCaretakerState::WaitingOtherCaretakersOnInventory);

    zombie->zombieType = ZombieType::ConveyorTransporter;
    zombie->conveyorTransporterState = ZombieConveyorTransporterState::GoToStation;
    zombie->OnPathComplete(failed);
    EXPECT_EQ(zombie->ConveyorTransporterState(), ZombieConveyorTransporterState::FailedToFindPath);
    // The state before the failure is remembered, so that the walk can be taken up again.
    EXPECT_EQ(zombie->conveyorTransporterPreviousState, ZombieConveyorTransporterState::GoToStation);
}

TEST_F(ZombieAttachmentTest, OnlyAZombieAtItsStationTravelsWithIt) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToStationWgoData(bench->UniqueId(), zombie->zombieItem, {});
    EXPECT_TRUE(zombie->ShouldMoveWithHost(bench));
    // A second workbench is not its host, even though it is of the same kind.
    EXPECT_FALSE(zombie->ShouldMoveWithHost(Home()->AddWgoData("workbench", {8, 0, 8})));
    zombie->caretakerState = ZombieCaretakerState::GoToInventoryToPickUpOrderItem;
    EXPECT_FALSE(zombie->ShouldMoveWithHost(bench)) << "a caretaker on an errand stays behind";
}

TEST_F(ZombieAttachmentTest, AMovedStationTakesItsZombieToTheSameDock) {
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToPowerSourceWgoData(bench->UniqueId(), zombie->zombieItem, {});
    World()->RelocateWgoData(bench, {6, 0, 1});
    // Dock 0 is found again from the new place: (6, 0, 1) plus (1, 0, 0) gives (7, 0, 1), and the
    // zombie turns the way the dock faces.
    zombie->ResumeAfterMove(bench, 0);
    EXPECT_EQ(zombie->Position(), (Vector3{7, 0, 1}));
    EXPECT_EQ(zombie->GetDirection(), Direction::Left);
    EXPECT_EQ(zombie->takenDockPointsParentSGuid, bench->UniqueId());

    zombie->SetMovableDirection({0, 1});
    // An index of -1 stands for no dock. With no dock to dictate a direction the zombie keeps its
    // own, here (0, 1), which reads as Up.
    zombie->ResumeAfterMove(bench, -1);
    EXPECT_EQ(zombie->Position(), bench->Position()) << "without a dock the zombie stands at the station";
    EXPECT_EQ(zombie->GetDirection(), Direction::Up);
}

}  // namespace
}  // namespace hollowmere
