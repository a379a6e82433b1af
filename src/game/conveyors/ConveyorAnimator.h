#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
}  // namespace hollowmere

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// Shows what lies on a conveyor element and follows the line as it moves: after every transfer step the element
// shows the item that it now holds.
class ConveyorAnimator : public Behaviour {
public:
    void Register();
    // Registers only an element that the conveyor system knows.
    void TryRegister();
    void Unregister();
    bool IsRegistered() const { return isRegistered; }

    // Shows the item first in the element's inventory, or nothing.
    void ShowCurrentItem();

    Weak<SpriteRenderer> itemSprite;  // where the item on the element is drawn

private:
    REFLECTED(ConveyorAnimator);

    Ref<Wgo> View() const;

    bool isRegistered = false;
};

}  // namespace hollowmere
