/*
 * Spawns views that are bound to a record but not streamed, and checks what they derive from that
 * record: position, interaction handler, team and kind, and the building mode's answers.
 * Unstreamed is the common start, with definitions coming from the rows that SetUp loads. Changes
 * are made on the record and observed on the view, until a despawn cuts the binding. The last test
 * stands apart and shows how a subgroup of models claims its groups from a shared list.
 */
#include "engine/physics/Collider.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/items/ChestInteractionHandler.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/DefaultInteractionHandler.h"
#include "game/world/interactions/GraveInteractionHandler.h"
#include "game/world/interactions/ScriptInteractionHandler.h"
#include "game/world/interactions/WorkInteractionHandler.h"
#include "game/world/objects/ConstructorPresetSettings.h"
#include "game/world/objects/Wgo.h"
#include "support/TemporaryListener.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

// An object's building rules are found under its id with a suffix: lamp_p and crate_p hold the
// rules of the placed object, and statue_r is the row that makes the statue removable. The bench
// has a _p row without a matching _r, and the rock has neither.
constexpr const char* ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: toolbelt}]
wgoDefs:
  - {id: tree, interactionType: Work}
  - {id: shrine, interactionType: Script}
  - {id: grave, interactionType: Grave}
  - {id: chest, interactionType: Chest}
  - {id: rock}
  - {id: zmb_wild}
  - {id: zmb_allie_guard}
  - {id: npc_zmb_hunter}
  - {id: npc_guard}
  - {id: lamp}
  - {id: statue}
  - {id: crate}
  - {id: bench}
buildingDefs:
  - {id: lamp_p, moveMod: ForceMove}
  - {id: statue_p, moveMod: DoNotMove}
  - {id: statue_r}
  - {id: crate_p, deleteInstantly: true}
  - {id: bench_p}
)";

class WgoTest : public ProgressionTest {
protected:
    // The base must be set up before the rows are loaded, and the rows before a view is spawned,
    // since the tests look up their ids in them.
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin(ROWS);
    }

    // A view that nothing streams: it stays as its spawn leaves it.
    static Ref<Wgo> Unstreamed(std::string id) {
        return Wgo::Spawn(New<WgoData>(std::move(id), Vector3{1, 0, 1}), nullptr, true, true, false, false);
    }
};

TEST_F(WgoTest, AViewSpawnedWithoutStreamingWaitsInactiveAndPartless) {
    const Ref<Wgo> view = Unstreamed("tree");
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(view->RegisteredInChunker());
    EXPECT_FALSE(view->MainWgoPart());
    EXPECT_TRUE(view->HasData());
    EXPECT_EQ(view->GetTransform()->Position(), Vector3(1, 0, 1));
    EXPECT_TRUE(view->Data()->wasSpawnedAtLeastOnce);
    EXPECT_TRUE(view->Data()->gdPointsRegistered);

    view->Data()->SetPosition({3, 0, 2});
    EXPECT_EQ(view->GetTransform()->Position(), Vector3(3, 0, 2)) << "the view follows its record";
    // With following switched off the record moves on to x = 5 while the view stays at 3.
    view->SetUpdatePosByData(false);
    view->Data()->SetPosition({5, 0, 2});
    EXPECT_EQ(view->GetTransform()->Position(), Vector3(3, 0, 2));
}

TEST_F(WgoTest, TheHandlerFollowsTheInteractionTypeAndTheInteractableState) {
    struct Case {
        const char* id;
        // A plain function pointer is enough because the lambdas below capture nothing; each one
        // fixes the handler type that its row expects.
        bool (*isExpected)(const Ref<IWGOInteractionHandler>&);
    };
    const List<Case> cases = {
        {"tree", [](const Ref<IWGOInteractionHandler>& h) { return Is<WorkInteractionHandler>(h); }},
        {"shrine", [](const Ref<IWGOInteractionHandler>& h) { return Is<ScriptInteractionHandler>(h); }},
        {"grave", [](const Ref<IWGOInteractionHandler>& h) { return Is<GraveInteractionHandler>(h); }},
        {"chest", [](const Ref<IWGOInteractionHandler>& h) { return Is<ChestInteractionHandler>(h); }},
        {"rock", [](const Ref<IWGOInteractionHandler>& h) { return Is<DefaultInteractionHandler>(h); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        // This asks for a newly made handler, whereas the checks below read the one the view
        // keeps, which has to be exchanged when the interactable state changes.
        EXPECT_TRUE(each.isExpected(Unstreamed(each.id)->GetNewInteractionHandler()));
    }

    const Ref<Wgo> tree = Unstreamed("tree");
    tree->Data()->SetIsInteractable(false);
    EXPECT_TRUE(Is<DefaultInteractionHandler>(tree->InteractionHandler())) << "replaced when the state changed";
    tree->Data()->SetIsInteractable(true);
    EXPECT_TRUE(Is<WorkInteractionHandler>(tree->InteractionHandler()));
}

TEST_F(WgoTest, TheIdTellsTheTeamAndTheKindOfAFighter) {
    struct Case {
        const char* id;
        ICombatEntity::TeamType team;
        ICombatEntity::EntityType kind;
    };
    using Team = ICombatEntity::TeamType;
    using Kind = ICombatEntity::EntityType;
    // How the id begins decides the kind: npc_zmb_hunter is a Soldier although it contains zmb,
    // yet that same part puts it in the wild team. The allie in zmb_allie_guard moves a zombie to
    // the player's team, and an id with neither prefix, such as tree, is on the player's team with
    // no kind.
    const List<Case> cases = {
        {"zmb_wild", Team::WildZombie, Kind::Zombie},
        {"zmb_allie_guard", Team::Player, Kind::Zombie},
        {"npc_zmb_hunter", Team::WildZombie, Kind::Soldier},
        {"npc_guard", Team::Player, Kind::Soldier},
        {"tree", Team::Player, Kind::None},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        const Ref<Wgo> view = Unstreamed(each.id);
        EXPECT_EQ(view->GetTeamType(), each.team);
        EXPECT_EQ(view->GetEntityType(), each.kind);
        EXPECT_EQ(view->CombatEntityUID(), view->Data()->UniqueId());
    }
}

TEST_F(WgoTest, ADespawnedViewIsGoneAndASecondDespawnIsHarmless) {
    const Ref<Wgo> view = Unstreamed("tree");
    int destroyed = 0;
    // Adds one when the destroyed view is this one, so a notice about another view would not be
    // counted.
    const TemporaryListener noteDestroyed(Wgo::OnWgoDestroy, [&](Ref<Wgo> gone) { destroyed += gone == view; });

    view->DespawnAfterDataWasRemoved();
    EXPECT_TRUE(view->IsDespawning());
    EXPECT_FALSE(view->HasData());
    view->DespawnAfterDataWasRemoved();
    // Listeners of OnWgoDestroy can hear about the same view twice and have to cope with that.
    EXPECT_EQ(destroyed, 2) << "the second call skips the de-initialisation only";

    // Data() still hands out the record after HasData() has turned false, so the record can be
    // moved here to show that the view no longer listens.
    view->Data()->SetPosition({9, 0, 9});
    EXPECT_EQ(view->GetTransform()->Position(), Vector3(1, 0, 1)) << "no binding is left";
    // The view can still be queried until a frame has passed; after that the reference itself
    // tests as false.
    StepFrames(1);
    EXPECT_FALSE(view);
}

TEST_F(WgoTest, ColliderLayersComeBackFromBeforeTheFirstOverride) {
    const Ref<Wgo> view = Unstreamed("tree");
    const Ref<SceneObject> body = New<SceneObject>("Body", view->GetTransform());
    body->SetLayer(8);
    body->AddComponent<BoxCollider>();

    // Two overrides in a row must not overwrite the remembered layer: the reset gives 8, not 19. A
    // second reset finds nothing to restore and leaves 8 alone.
    view->SetLayerToAllColliders(19);
    view->SetLayerToAllColliders(21);
    EXPECT_EQ(body->Layer(), 21);
    view->ResetLayerFromAllColliders();
    EXPECT_EQ(body->Layer(), 8);
    view->ResetLayerFromAllColliders();
    EXPECT_EQ(body->Layer(), 8);
}

TEST_F(WgoTest, AViewWithoutDockPointsOffersNoneToAWorker) {
    const Ref<Wgo> view = Unstreamed("shrine");
    // An unstreamed view has no main part, as the first test shows, and neither value of the flag
    // finds a dock.
    EXPECT_FALSE(view->TryGetDockPointForWorker(true, {}));
    EXPECT_FALSE(view->TryGetDockPointForWorker(false, {}));
    EXPECT_FALSE(view->HasAnyDockPoint());
}

TEST_F(WgoTest, BuildingModeMovesAndRemovesByTheRulesInTheirOrder) {
    struct Case {
        const char* id;
        const char* lock;  // a resource set to 1, or none
        bool movable;
        bool removable;
    };
    // The lock on moving is asked first, then the moveMod, and without a deciding moveMod an
    // object is movable if it can be removed. The crate shows the link: locking its removal takes
    // away its movability too. The statue is removable, yet DoNotMove holds it in place.
    const List<Case> cases = {
        {"lamp", "", true, false},                     // forced to move even though it cannot go
        {"lamp", "lock_building_move", false, false},  // the lock comes before the rule
        {"statue", "", false, true},
        {"crate", "", true, true},  // goes at once, so it may also move
        {"crate", "lock_building_removal", false, false},
        {"bench", "", false, false},  // placed, but neither removed nor instant
        {"rock", "", false, false},   // no rules at all
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{0} {1}", each.id, each.lock));
        const Ref<Wgo> view = Unstreamed(each.id);
        // The resource goes on this view's own record, so a lock does not reach the next row.
        if (*each.lock) view->Data()->SetGameRes(each.lock, 1);
        EXPECT_EQ(view->IsBuildMovable(), each.movable);
        EXPECT_EQ(view->IsBuildRemovable(), each.removable);
    }

    // The lamp is forced to be movable in the table above, so the refusal here comes from its
    // being lifted.
    const Ref<Wgo> lifted = Unstreamed("lamp");
    lifted->SetLiftedForMove(true);
    EXPECT_FALSE(lifted->IsBuildMovable()) << "an object in the air is not picked up again";
    EXPECT_FALSE(lifted->GetSceneObject()->IsActiveSelf());
}

TEST_F(WgoTest, ModelGroupsAreTakenOnceFromTheSharedList) {
    // The group is the part after the first dash: both walls give "wall" once, the arch gives
    // "arch", and "ruins" has no dash and gives none. Groups found are removed from the shared
    // list, so that another subgroup cannot take them again; "roof" is left over.
    const Ref<ModelsBySubgroup> walls =
        New<ModelsBySubgroup>("walls", List<std::string>{"ruins-wall-1", "ruins-wall-2", "ruins-arch", "ruins"});
    List<std::string> all = {"wall", "arch", "roof"};
    walls->InitAvailableGroups(all);
    EXPECT_EQ(walls->availableGroups, (List<std::string>{"wall", "arch"}));
    EXPECT_EQ(all, (List<std::string>{"roof"}));
}

}  // namespace
}  // namespace hollowmere
