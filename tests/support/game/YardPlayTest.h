#pragma once

#include "support/game/GamePlayTest.h"

namespace hollowmere {

class PlayerController;
class Wgo;

// A new game with the keeper standing in the yard at home, the opening fade gone and the world settled.
class YardPlayTest : public GamePlayTest {
protected:
    void SetUp() override;

    // The view of the loaded object with that id nearest to the keeper, or none.
    static Ref<Wgo> ViewOf(std::string_view wgoId);
    // Puts the keeper a step south of the object and walks him north into its reach with the keys.
    void WalkUpTo(const Ref<Wgo>& object);

    Ref<PlayerController> player;
};

}  // namespace hollowmere
