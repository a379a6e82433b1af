#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Renderer;
class Texture;
class Tween;
}  // namespace engine

namespace hollowmere {

class Object3DSubMesh;

// One mesh of a world model, beside its renderer. It owns the slots of the renderer and the tree chop and felling
// animations, which the shader reads from the slots' property blocks.
class Object3DMesh : public Behaviour {
public:
    static constexpr Color replaceBlueColor{1, 1, 0, 1};
    static constexpr Color replaceBlueTransparent{1, 1, 0, 0};

    List<Ref<Object3DSubMesh>> subMeshes;  // one for each material slot
    bool isTreeDestructing = false;        // a chop or a felling is shown
    float treeDestructionPhase = 0;        // 0 to 1
    float treeChoppingPhase = 0;           // 0 to 1
    bool isBlueReplacingToColor = false;
    float transparencyValue = 0;  // how far the mesh has faded because it hides the player
    Color selectionTintColor = Color::WHITE;
    float selectionTintAmount = 0;
    float treeHeight = 4;  // in units; a taller tree falls for longer
    // A picture with a material of its own, a lamp post's or its lit glass's: it keeps that material and the values
    // its renderer was given, and only learns how far it has faded.
    bool keepsOwnMaterial = false;

    Object3DMesh();

    void TryInit();
    // For pooled users that reuse a view.
    void CustomInit();
    void InitSubMeshes();
    void ApplyMaterials();
    void SetTransparency(float value);
    void SetSelectionTint(Color color, float amount);
    void SetLutTexture(const Ref<Texture>& texture);
    void ReplaceBlueToColor();
    void ReplaceBlueToTransparent();
    Ref<Renderer> ObjRenderer();
    int SubMeshCount() const { return subMeshes.Count(); }
    // None outside the list.
    Ref<Object3DSubMesh> GetSubMesh(int index) const;
    int GetSubMeshIndex(const Ref<Object3DSubMesh>& subMesh) const;
    bool IsATree() const;
    Color SelectionTintColor() const { return selectionTintColor; }
    float SelectionTintAmount() const { return selectionTintAmount; }

    // A shake of the crown. Refused while the tree is being felled; `onAction` runs at once.
    void PlayAnimationChop(Callback<> onAction = {});
    // The fall; `onAction` runs part way through it, when the tree touches the ground.
    void PlayAnimationDestruction(Callback<> onAction = {}, bool restoreOnComplete = false);
    void CancelDestructionActionTimer();
    // Back to the standing look, for a part that returns to its pool.
    void ResetAnimValues();
    // Falling trees stop with the game; a chop shake does not.
    static void SetDestructionTweenPauseState(bool isPaused);
    // Previews for the developer tools.
    void Editor_PlayAnimationChop();
    void Editor_PlayAnimationDestruction();

private:
    REFLECTED(Object3DMesh);

    void OnFirstFrame() override;
    void OnDestroy() override;
    void StopAnimations();
    void ForgetDestructionTween();
    void SetChopPhase(float phase);
    void HandleChopComplete();
    void SetDestructionPhase(float phase);
    void HandleDestructionComplete();
    void HandleDestructionRestoredComplete();
    void RunDestructionAction();
    void SetAnimationStart();

    // The fallings in progress, which pause with the game.
    static OrderedSet<Ref<Tween>>& TweensDestruct();

    Ref<Tween> tweenChop;
    Ref<Tween> tweenDestruct;
    int destructionActionTimerId = -1;
    Callback<> destructionAction;
    Weak<Renderer> objRenderer;
    bool initialized = false;
};

}  // namespace hollowmere
