#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class UISortComponent : public UIBehaviour {
public:
    // How far the object's floor lies above its position.
    float FloorLine() const { return floorLine; }

private:
    REFLECTED(UISortComponent);
    float floorLine = 0;
};

// Orders markers so that those lower on the screen are drawn over the higher ones.
class UIHierarchySorter : public UIBehaviour {
public:
    void ReinitChildrenAndSortComponents();
    void Sort();
    // Its own rectangle unless another is set.
    Ref<RectTransform> HierarchyTarget() const;

private:
    REFLECTED(UIHierarchySorter);

    bool editorOnly = false;
    Weak<RectTransform> hierarchyTarget;
    List<Ref<UISortComponent>> sortComponents;
};

// Serves only while authoring, and removes itself in play.
class UIPixelPerfect : public Behaviour {
    void OnCreate() override { Destroy(this); }
};

class RandomSiblingOrder : public Behaviour {
public:
    void RandomizeSiblingOrder();

    Weak<Transform> parent;
};

// Keeps its rectangle on a point of another one, wherever that is in the tree.
class AnchorOverride : public UIBehaviour {
public:
    Weak<RectTransform> reference;
    Vector2 referencePoint{0.5f, 0.5f};  // a fraction of the reference's rectangle
    Vector2 offset;                      // in canvas units

private:
    void OnAfterFrame() override;
};

class SetAsAnchorTarget : public Behaviour {
public:
    void SetTarget(const Ref<RectTransform>& target) { affectedObject->reference = target; }

    Weak<AnchorOverride> affectedObject;
};

// Gives an object a copy of every template in a content folder, so that a feature joins the interface by adding a file.
class TemplateFolder : public Behaviour {
public:
    std::string folder;
    Weak<Transform> parent;  // its own object unless set

private:
    void OnCreate() override;
};

}  // namespace hollowmere
