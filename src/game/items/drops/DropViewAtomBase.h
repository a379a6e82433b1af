#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class DropView;
class SpriteText;

// The look of one item shown in the world: on the ground in a drop view, on a character's shoulders, or on an object
// that displays what it holds.
class DropViewAtomBase : public Behaviour {
public:
    Ref<DropView> ParentDropView() const;
    // The icon id last activated; empty while deactivated.
    const std::string& IconId() const { return iconId; }

    virtual void Activate(std::string iconId);
    // The count text in use, or none.
    virtual Ref<SpriteText> GetSpriteText() const = 0;
    // Empty hides the count.
    virtual void ApplyCountText(std::string text);
    virtual void Deactivate();
    virtual void SetInteractionState(bool isUnderInteraction) {}

protected:
    void OnCreate() override;

private:
    REFLECTED(DropViewAtomBase);

    Weak<DropView> parentDropView;  // none outside drop views
    std::string iconId;
};

}  // namespace hollowmere
