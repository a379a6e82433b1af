#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoData;

// Brings the enemies of a fight into the world and takes them out again.
class ZombieGroupViewController : public Behaviour {
public:
    Ref<Wgo> SpawnZombie(const Ref<WgoData>& record);
    // Makes the view an agent of the base-defense group, walking with the spawn zone's path penalties.
    void Init(const Ref<Wgo>& view, int penalties);
    void DespawnZombie(const Ref<Wgo>& view);
    void DespawnAllZombies();

private:
    REFLECTED(ZombieGroupViewController);
};

}  // namespace hollowmere
