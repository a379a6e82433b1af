#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/core/List.h"

namespace engine {

struct ControllerData;

// A parameter or a state, given by its name or by the hash of that.
struct AnimatorName {
    AnimatorName(int hash) : hash(hash) {}
    AnimatorName(std::string_view name);
    AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    int hash;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double defaultValue = 0;
};

// Parameters, and layers of states that play clips. See docs/engine/animation.md.
class AnimatorController : public Asset {
public:
    AnimatorController();

    const List<AnimatorParameter>& Parameters() const;
    // Every clip that a state plays, once each.
    List<Ref<AnimationClip>> Clips() const;
    // The clip that plays where a state names `clip`.
    virtual Ref<AnimationClip> Substitute(const Ref<AnimationClip>& clip) const { return clip; }
    // Whether its states only ever play: none has a way out, a behaviour or a clip that calls anything, so that a
    // machine of it shows the same wherever it is played at the same states and times with the same parameters.
    bool OnlyPlays() const;

    // For the rest of this folder.
    const std::shared_ptr<const ControllerData>& Data() const { return data; }

protected:
    std::shared_ptr<const ControllerData> data;

private:
    REFLECTED(AnimatorController);

    virtual bool Read(const Document& node, ReadContext& context);
};

// The states of another controller, with some of its clips replaced.
class AnimatorOverrideController final : public AnimatorController {
public:
    struct Override {
        Ref<AnimationClip> source;
        Ref<AnimationClip> replacement;
    };

    const List<Override>& Overrides() const { return overrides; }
    Ref<AnimationClip> Substitute(const Ref<AnimationClip>& clip) const override;

private:
    REFLECTED(AnimatorOverrideController);

    bool Read(const Document& node, ReadContext& context) override;

    Ref<AnimatorController> base;
    List<Override> overrides;
};

}  // namespace engine
