#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class CameraBrain;
}

namespace hollowmere {

class Item;
class UIItemCell;

// The item that the player or a zombie holds for an interaction, floating over a point in the world. Each use clones
// the hidden template.
class UIInteractingItem : public UIBehaviour {
public:
    void Init();
    // None, with an error, before the template is set up.
    static Ref<UIInteractingItem> ShowInteractingItem(const Ref<Item>& item, const Ref<Transform>& targetRect);
    void ShowItem(const Ref<Item>& item);
    void UpdatePosition(Ref<CameraBrain> brain);
    void DisableBubble();

protected:
    void OnDestroy() override;

private:
    REFLECTED(UIInteractingItem);

    Weak<UIItemCell> interactingItem;
    Weak<Transform> targetRect;
    static inline Weak<UIInteractingItem> instance;
};

}  // namespace hollowmere
