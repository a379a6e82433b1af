#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace hollowmere {

// A training dummy that flinches when a pike strikes it.
class Dummy : public Behaviour, public ITriggerListener {
public:
    std::string worldFx;
    Weak<Animator> animator;

    void OnTriggerEnter(const Ref<Collider>& other) override;

private:
    REFLECTED(Dummy);
};

}  // namespace hollowmere
