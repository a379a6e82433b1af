#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class BuildingDef;
class WgoData;
class ZombieWgoData;

// One record carried by a move, and how it stood when it was lifted.
class BuildMoveMember : public Object {
public:
    Ref<WgoData> Data;
    Vector3 OriginalPosition;
    std::string VariationId;  // empty without a main part
    int RotationIndex = -1;   // -1 without a main part
    Vector3 WorldOffset;      // from the root, at lift time
    bool WasInteractable = false;
    bool IsFullCoverSoft = false;  // it sits in a slot of a host
    bool IsHardConnected = false;  // a conveyor piece built with the root
    // The root's build area in which it sat, and its index among the root's active areas of that id.
    std::string SlotAreaId;
    int SlotIndex = -1;
};

// A zombie held still while its station is carried.
class BuildMoveZombie : public Object {
public:
    Ref<ZombieWgoData> Zombie;
    SGuid HostId;
    int DockIndex = -1;     // the host's dock point it stood on
    bool IsOnDock = false;  // captured from a dock point rather than as the host's worker
};

// Where and how one member lands.
struct BuildMovePlacement {
    SGuid Id;
    Vector3 Position;
    std::string VariationId;
    int RotationIndex = -1;
};

// One workbench link: the parent lists the child among its extensions, the child the parent among its parents.
struct BuildMoveExtensionLink {
    SGuid ParentId;
    SGuid ChildId;
};

// The move in progress: the picked record, the group that goes with it and what was cut to carry it.
class BuildMoveData : public Object {
public:
    Ref<WgoData> RootData;
    Ref<BuildingDef> PlaceDef;
    List<Ref<BuildMoveMember>> Members;  // the root first
    List<Ref<BuildMoveZombie>> Zombies;
    List<BuildMoveExtensionLink> ExternalLinks;
    OrderedSet<SGuid> MemberIds;
    SGuid OriginalFullCoverParentId;
    std::string RootVariationId;
    int RootRotationIndex = -1;

    Ref<BuildMoveMember> RootMember() const { return Members.IsEmpty() ? nullptr : Members[0]; }
    bool HasChildren() const { return Members.Count() > 1; }
};

}  // namespace hollowmere
