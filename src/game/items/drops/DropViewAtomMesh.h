#pragma once

#include <unordered_map>
#include <unordered_set>

#include "game/items/drops/DropViewAtomBase.h"

namespace engine {
class Collider;
class Texture;
}  // namespace engine

namespace hollowmere {

class DropViewAtomMeshElement;
class DropViewAtomMeshZombieContainer;

// A big item: one look chosen by its icon id, or a zombie body in one of two poses with its head and palette.
// A resident atom owns every look; a shared one borrows the one it shows from the big drop pools.
class DropViewAtomMesh : public DropViewAtomBase {
public:
    List<Weak<DropViewAtomMeshElement>> elements;
    Weak<DropViewAtomMeshElement> defaultElement;                   // the placeholder
    Weak<DropViewAtomMeshZombieContainer> zombieOverheadContainer;  // pose 1
    Weak<DropViewAtomMeshZombieContainer> zombieDropContainer;      // pose 2
    Weak<Collider> zombieOverheadCollider;
    Weak<Collider> zombieDropCollider;
    List<Weak<DropViewAtomMeshElement>> zombieWorkerOverheadTemplates;
    List<Weak<DropViewAtomMeshElement>> zombieWorkerDropTemplates;
    Weak<DropViewAtomMeshElement> boxElement;
    bool isOverhead = false;  // shows carried items: zombie bodies in pose 1

    // "drops_item_zombie_pose{pose}_t{head}".
    static std::string ZombieBodyName(int pose, std::string_view headId);

    void Activate(std::string iconId) override;
    Ref<SpriteText> GetSpriteText() const override;
    void Deactivate() override;
    void SetInteractionState(bool isUnderInteraction) override;
    void ActivateZombie(std::string iconId, const Ref<Texture>& lutTexture);
    void ActivateZombieOverhead(std::string iconId, const Ref<Texture>& lutTexture);
    void ActivateZombieDrop(std::string iconId, const Ref<Texture>& lutTexture);
    // Moves this atom's looks into the shared pools; the drop view calls it on its big prototype.
    void PrepareSharedViewPools();

    Ref<DropViewAtomMeshElement> MeshElement() const;
    // Lays the look shown flat while it lies on the ground, and stands it up anywhere else.
    void PoseDisplayedLook();

protected:
    void OnEnable() override;

private:
    REFLECTED(DropViewAtomMesh);

    void ActivateResident(const std::string& iconId);
    bool LiesInTheWorld() const;
    void LayFlat(const Ref<DropViewAtomMeshElement>& look);
    void StandUp(const Ref<DropViewAtomMeshElement>& look);
    void ActivateShared(const std::string& iconId);
    bool TryShowResidentInSharedMode(const std::string& iconId);
    Ref<DropViewAtomMeshElement> FindResidentLook(const std::string& iconId) const;
    void AttachBorrowedView(const struct TakenView& taken);
    void ActivateZombiePose(int pose, const std::string& iconId, const Ref<Texture>& lutTexture);
    void ActivateResidentZombie(int pose, const std::string& iconId, const Ref<Texture>& lutTexture);
    void ActivatePooledZombie(int pose, const std::string& iconId, const Ref<Texture>& lutTexture);
    Ref<DropViewAtomMeshElement> CachedZombieLook(int pose, const std::string& name,
                                                  const Ref<DropViewAtomMeshElement>& bodyTemplate);
    void SwitchOffResidentLooks();
    void SwitchOffZombieLooks();
    void ReturnBorrowed();
    void ApplyPhysicsState();
    void ApplyPalette(const Ref<DropViewAtomMeshElement>& look, const Ref<Texture>& lutTexture) const;
    static bool ApplyPaletteToSprites(const Ref<DropViewAtomMeshElement>& look, const Ref<Texture>& lutTexture);
    Ref<Transform> ViewsMount();
    Ref<Transform> CollisionsMount();
    Ref<DropViewAtomMeshZombieContainer> PoseContainer(int pose) const;

    Weak<DropViewAtomMeshElement> displayedElement;
    Weak<DropViewAtomMeshElement> lastDisplayedZombieElement;
    std::unordered_map<std::string, Weak<DropViewAtomMeshElement>> cachedZombieOverheadElements;
    std::unordered_map<std::string, Weak<DropViewAtomMeshElement>> cachedZombieDropElements;
    Weak<DropViewAtomMeshElement> borrowedElement;
    std::string borrowedPoolId;
    bool borrowedIsZombie = false;
    Weak<DropViewAtomMeshZombieContainer> borrowedPose;
    int borrowedPoseId = 0;
    std::unordered_set<std::string> warnedResidentViews;
    std::unordered_set<int> warnedResidentPoses;
    Weak<Transform> viewsMount;
    Weak<Transform> collisionsMount;
    bool useSharedViewPools = false;
    bool isPhysical = true;
};

}  // namespace hollowmere
