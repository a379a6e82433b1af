#pragma once

#include "game/building/BuildMoveData.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace hollowmere {

class BuildArea;
class Wgo;

// Carries the other members of a lifted group under the root's view, so that they follow and turn with it.
class BuildMoveGroup : public Object {
public:
    static Ref<BuildMoveGroup> Current() { return current; }
    // Lets go of the current group before a commit: colliders back on, children back under their scenes.
    static void PrepareForCommit();

    // Attaches on the first call; later calls only switch the carried colliders back on for the cell scan.
    void PrepareForCellScan(const Ref<Wgo>& rootView, const Ref<BuildMoveData>& moveData);
    void SuppressAttachedColliders();
    // Places the children around the root for its current rotation.
    void Sync(int rootRotationIndex);
    List<BuildMovePlacement> Capture() const;
    bool CoversMovedExtension(const Ref<BuildArea>& area) const;
    void Clear();

    bool IsAttached() const { return static_cast<bool>(root); }

private:
    void Attach(const Ref<Wgo>& rootView, const Ref<BuildMoveData>& moveData);
    void ReleaseForCommit();
    void SuppressColliders(const Ref<Wgo>& view);
    void RestoreColliders();
    bool SyncHardConnected(int delta);
    void PlaceChild(int index, Vector3 worldPos, const std::string& variationId, int rotationIndex);
    bool TryPlaceFullCoverExtension(int index, const BuildMoveMember& member, int delta);
    static bool ApplyChildState(const Ref<Wgo>& child, const std::string& variationId, int rotationIndex);
    Ref<BuildArea> TryGetActiveSlot(const BuildMoveMember& member) const;
    static std::string SlotIdOf(const BuildMoveMember& member);

    static inline Weak<BuildMoveGroup> current;

    List<Weak<Wgo>> childWgos;
    List<Ref<BuildMoveMember>> childMembers;
    List<Weak<Transform>> childParents;
    List<Weak<Collider>> suppressedColliders;
    Ref<BuildMoveData> moveData;
    Weak<Wgo> root;
};

}  // namespace hollowmere
