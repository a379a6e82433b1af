#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/Document.h"

namespace engine {

// The parts of a controller refer to each other by index.
inline constexpr int NO_INDEX = -1;

struct TransitionCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    bool HoldsFor(double actual) const;

    int parameter = NO_INDEX;
    Test test = Test::NotEqual;
    double value = 0;
};

struct AnimatorTransition {
    int target = NO_INDEX;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;  // in passes
    float duration = 0;             // in seconds
    bool toSelf = false;
    bool usesTrigger = false;
};

struct ControllerState {
    std::string name;
    int nameHash = 0;
    Ref<AnimationClip> clip;
    float speed = 1;
    int speedParameter = NO_INDEX;
    int directionParameter = NO_INDEX;  // picks the clip's facing in place of the controller's `Direction`
    bool busy = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> behaviours;
};

struct ControllerLayer {
    int FindState(int nameHash) const;

    std::string name;
    float weight = 0;
    std::vector<ControllerState> states;
    std::vector<AnimatorTransition> anyState;
    std::vector<AnimatorTransition> entries;  // each state's `when`, the last state's first
};

struct ControllerData {
    static ControllerData Read(const Document& node, ReadContext& context);

    int FindParameter(int nameHash) const;
    // An address, or a clip in place, under which the `clipDefaults` are laid.
    Ref<AnimationClip> ReadClip(const Document& node, const std::string& name, ReadContext& context) const;

    List<AnimatorParameter> parameters;
    int directionParameter = NO_INDEX;
    std::vector<ControllerLayer> layers;
    List<Ref<StateBehaviour>> behaviours;  // the originals, which animators copy
    Document clipDefaults;
};

}  // namespace engine
