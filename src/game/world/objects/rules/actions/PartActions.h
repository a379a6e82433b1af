#pragma once

#include "game/audio/SoundHandler.h"
#include "game/world/objects/rules/ConditionalDrawerActionBase.h"

namespace hollowmere {

class DropViewAtomMesh;

// Puts the part in one of its states: on a true result, or on a false one with `applyOnFalse`.
class ApplyVisualStateAction : public ConditionalDrawerActionBase {
public:
    std::string stateId;
    bool applyOnFalse = false;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
};

// Plays a sound at the part on every true result, as often as the sound's own delay lets it.
class PlaySoundAction : public ConditionalDrawerActionBase {
public:
    std::string soundId;
    SpatialType spatial = SpatialType::sound3D;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
};

// Shows one of the part's item piles for each stack in the object's inventory, in order, and hides the rest.
class UpdateDropViewsFromInventory : public ConditionalDrawerActionBase {
public:
    List<Weak<DropViewAtomMesh>> bigDrops;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
};

}  // namespace hollowmere
