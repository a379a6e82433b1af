#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflected.h"

namespace engine {

class Animator;

// A state of one layer at one moment. All zero where there is no state.
struct AnimatorStateInfo {
    std::string_view name;  // lives as long as the controller
    int nameHash = 0;
    float normalizedTime = 0;  // in passes; it counts on past 1, looping or not
    float length = 0;          // of one pass in seconds, at the state's own speed
    bool loop = false;

    bool IsName(std::string_view other) const { return name == other; }
};

// Game logic on a state. Each animator has its own copy of the one that the controller describes. On a layer, the exit
// of one state always comes before the entry of the next. An animator that is reset calls nothing.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {}
    // In every update that ends in the state, the one that entered it included.
    virtual void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {}

private:
    REFLECTED(StateBehaviour);
};

}  // namespace engine
