#pragma once

#include "game/building/BuildMoveData.h"

namespace hollowmere {

class Wgo;
class ZombieWgoData;

// The one building move of the game: it lifts a building with its group, places it again, or puts it all back.
class BuildMoveHelper {
public:
    // Starts a move; false when one is under way, the object may not move or it has no placing definition.
    static bool TryLift(const Ref<Wgo>& rootView);
    // Commits the move; the full-cover parent takes a root that is itself a slot extension.
    static bool TryPlace(const List<BuildMovePlacement>& placements, const Ref<Wgo>& fullCoverParent,
                         bool restoreOriginalLinks);
    static void Cancel();

    // Whether building mode has picked the object up to move it.
    static bool IsLifted(const SGuid& uniqueId);
    static bool IsAnythingLifted() { return !liftedIds.IsEmpty(); }
    // A tag that keeps its object where it is, such as "alchemy_chest".
    static bool IsCustomTagNotMovable(std::string_view customTag);
    static Ref<BuildMoveData> ActiveMove() { return activeMove; }
    static bool HasActiveMove() { return static_cast<bool>(activeMove); }
    // Whether this move is the one under way; a move pointer only steers the move it was made for.
    static bool IsActiveMove(const Ref<BuildMoveData>& move) { return move && move == activeMove; }

    // The records that a lift of this one takes along: itself, its own extensions and its hard-connected pieces.
    static void CollectGroup(const Ref<WgoData>& record, List<Ref<WgoData>>& group, OrderedSet<SGuid>& ids);
    // An extension goes along with its host when it sits in one of the host's slots, or serves that host alone,
    // as the tool rack beside a workbench does. One that serves other benches too stays where it is.
    static bool GoesWithHost(const Ref<WgoData>& extension, const Ref<WgoData>& host);
    // Called when a save begins to write: a save never holds a lifted group.
    static void CancelOnSave();
    // A move belongs to its game: the next game, of this run or the next, begins with nothing in the air.
    static void ForgetMove();

private:
    static void InstallHooks();
    static Ref<BuildMoveMember> MakeMember(const Ref<WgoData>& record, const Ref<BuildMoveData>& move,
                                           const Ref<Wgo>& rootView);
    static void TryCaptureSlot(const Ref<Wgo>& rootView, const Ref<WgoData>& record, BuildMoveMember& member);
    static void RememberExternalLinks(BuildMoveData& move);
    static void CutExternalLinks(const BuildMoveData& move);
    // The visual rules under each member's view start or stop following the craft status of its workbench parents.
    static void SetDrawersFollowParentCrafts(const BuildMoveData& move, bool follow);
    static void ReleaseOrders(const BuildMoveData& move);
    static void CollectZombies(BuildMoveData& move);
    static void CaptureDockOccupants(BuildMoveData& move, const Ref<WgoData>& host);
    static int DockIndexOf(const Ref<WgoData>& host, const SGuid& occupant);
    static int WorkerDockIndexOf(const Ref<WgoData>& host, const Ref<ZombieWgoData>& worker);
    static void RelocateMembers(const BuildMoveData& move, const List<BuildMovePlacement>& placements);
    static void RestoreLinks(const BuildMoveData& move);
    static void RelinkExtensions(const BuildMoveData& move, const Ref<Wgo>& fullCoverParent);
    static void ReturnZombies(const BuildMoveData& move);
    static void Commit(const List<BuildMovePlacement>& placements, const Ref<Wgo>& fullCoverParent,
                       bool restoreOriginalLinks);
    static void AbandonAfterFailure();

    // The objects and zombies held in the air by the move under way, from the lift until they are placed.
    static inline OrderedSet<SGuid> liftedIds;
    static inline OrderedSet<std::string> notMovableCustomTags{"alchemy_chest"};
    static inline Ref<BuildMoveData> activeMove;
    static inline bool isPlacing = false;  // a commit is running
    static inline bool hooked = false;
};

}  // namespace hollowmere
