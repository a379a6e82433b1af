#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

// Shows an item lying on an object.
class DropViewAtom : public Behaviour {
public:
    std::string iconId;  // of the item shown

    virtual void Activate(std::string iconId);
    // Empty hides the count.
    void ApplyCountText(std::string text);
    void Deactivate();
    void SetInteractionState(bool underInteraction);

private:
    REFLECTED(DropViewAtom);
};

// A big item, such as a body or a log.
class DropViewAtomMesh : public DropViewAtom {
public:
    bool isOverhead = false;  // shown above a character's head

    // A zombie's pose for its head icon id, tinted by the lookup texture; from the overhead set when `isOverhead`.
    void ActivateZombie(std::string iconId, const Ref<Texture>& lutTexture);

private:
    REFLECTED(DropViewAtomMesh);
};

// A small item with its count.
class DropViewAtomSprite : public DropViewAtom {
    REFLECTED(DropViewAtomSprite);
};

}  // namespace hollowmere
