#pragma once

#include <unordered_map>

#include "game/Prelude.h"

namespace engine {
class Collider;
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class DropViewAtomMeshElement;
class DropViewAtomMeshZombieContainer;

// Where a look and its colliders sat in the atom they came from, so that a borrowing atom puts them back the same way.
struct LookPlacement {
    Vector3 viewLocalPosition;
    Quaternion viewLocalRotation;
    Vector3 viewLocalScale{1, 1, 1};
    bool hasCollider = false;
    Vector3 colliderLocalPosition;
    Quaternion colliderLocalRotation;
    Vector3 colliderLocalScale{1, 1, 1};
};

struct ViewEntry : LookPlacement {
    Ref<Pool> pool;
};

struct TakenView : LookPlacement {
    Ref<DropViewAtomMeshElement> element;
    std::string poolId;         // the icon id, or the placeholder's
    bool usedFallback = false;  // the placeholder came instead of the asked look
};

// The same for a zombie pose; a pose without colliders records the identity placement for them.
struct PosePlacement {
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    bool hasCollider = false;
    Vector3 colliderLocalPosition;
    Quaternion colliderLocalRotation;
    Vector3 colliderLocalScale{1, 1, 1};
};

struct PoseEntry : PosePlacement {
    Ref<Pool> pool;
};

struct TakenPose : PosePlacement {
    Ref<DropViewAtomMeshZombieContainer> container;
    int poseId = 0;
};

// The looks that big-item atoms borrow: one pool per look (by icon id), per zombie body (by name) and per zombie
// pose. Filled once, from the first big drop view prototype, so that pooled views share one set of looks. The looks
// lie under a holder that outlives scenes but not the run: once it is gone, the pools are forgotten and the next
// prototype fills them anew.
class BigDropViewPools {
public:
    static constexpr std::string_view ViewPoolPrefix = "BigDropView.";
    static constexpr std::string_view ZombiePoolPrefix = "BigDropZombie.";
    static constexpr std::string_view ZombiePosePoolPrefix = "BigDropZombiePose.";

    static bool IsReady();
    static bool Extract(const List<Weak<DropViewAtomMeshElement>>& elements,
                        const Ref<DropViewAtomMeshElement>& defaultElement,
                        const List<Weak<DropViewAtomMeshElement>>& pose1Templates,
                        const List<Weak<DropViewAtomMeshElement>>& pose2Templates);
    static void ExtractZombieContainers(const Ref<DropViewAtomMeshZombieContainer>& pose1,
                                        const Ref<DropViewAtomMeshZombieContainer>& pose2);
    static bool TryTakeView(const std::string& iconId, TakenView& taken);
    static bool TryTakePose(int poseId, TakenPose& taken);
    static bool TryTakeZombie(const std::string& name, Ref<DropViewAtomMeshElement>& look, std::string& poolId);
    static void Release(const std::string& poolId, const Ref<DropViewAtomMeshElement>& look);
    static void ReleasePose(int poseId, const Ref<DropViewAtomMeshZombieContainer>& container);
    // Destroys the idle copies of the zombie bodies: a game's zombies roll their heads, each head keeps a copy of its
    // own once one was shown, and the next game's zombies roll others. Called once the game is left.
    static void DropIdleZombieBodies();

    // The names from the child of `root` down to `node`, joined by "/"; empty for the root, none outside it.
    static std::optional<std::string> RelativePath(const Ref<Transform>& root, const Ref<Transform>& node);
    static Ref<Collider> MatchCollider(const Ref<Transform>& sourceRoot, const Ref<Collider>& sourceCollider,
                                       const Ref<Transform>& cloneRoot);

private:
    struct PendingView {
        Ref<DropViewAtomMeshElement> element;
        Ref<SceneObject> collider;
        std::string iconId;
        ViewEntry entry;
    };

    static Ref<Transform> EnsureHolder();
    static void ForgetIfHolderIsGone();
    static void AddUnique(List<Ref<DropViewAtomMeshElement>>& looks, const Ref<DropViewAtomMeshElement>& look);
    static void RegisterZombies(const List<Weak<DropViewAtomMeshElement>>& templates);
    static void RegisterPose(int poseId, const Ref<DropViewAtomMeshZombieContainer>& container);
    static void RemoveResidentZombies(const Ref<DropViewAtomMeshZombieContainer>& container);
    static Ref<Pool> MakePool(std::string_view prefix, const std::string& key, const Ref<Component>& original);

    static inline std::unordered_map<std::string, ViewEntry> views;
    static inline std::unordered_map<std::string, Ref<Pool>> zombies;
    static inline std::unordered_map<int, PoseEntry> poses;
    static inline std::string defaultIconId;
    static inline Weak<Transform> prototypeHolder;
    static inline bool isReady = false;
};

}  // namespace hollowmere
