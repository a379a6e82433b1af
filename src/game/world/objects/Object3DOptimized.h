#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Left on a structure by the tool that merges its stages: what it made and what it switched off. The game has no use
// for it, so it goes as soon as its object comes to life.
class Object3DOptimized : public Behaviour {
public:
    List<Weak<SceneObject>> optimizedChildren;
    List<Weak<SceneObject>> disabledSourceObjects;
    List<Weak<Component>> disabledComponents;

private:
    REFLECTED(Object3DOptimized);
    void OnCreate() override;
};

// Keeps an object out of the merge; removed at run time like the above.
class Object3DOptimizeExclude : public Behaviour {
private:
    REFLECTED(Object3DOptimizeExclude);
    void OnCreate() override;
};

// Marks the structure templates that the merging tool works on; the game does nothing with it.
class WsoOptimizedHierarchyTool : public Behaviour {
    REFLECTED(WsoOptimizedHierarchyTool);
};

}  // namespace hollowmere
