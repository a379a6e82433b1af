#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace hollowmere {

class ConditionalDrawer;
class ConditionalDrawerRule;
class WgoPart;

// Gives a workbench part the rule that runs its craft animation while it crafts.
namespace WorkbenchAnimationSetup {

inline constexpr std::string_view STATE_PARAMETER = "state";
inline constexpr int STATE_IDLE = 0;
inline constexpr int STATE_WORK = 1;

Ref<ConditionalDrawerRule> CreateCraftAnimationRule(const Ref<Animator>& animator);
// None, with an error, without a part or an animator.
Ref<ConditionalDrawer> SetupWorkbenchAnimation(const Ref<WgoPart>& wgoPart, const Ref<Animator>& animator);
bool ValidateAnimator(const Ref<Animator>& animator);

}  // namespace WorkbenchAnimationSetup

}  // namespace hollowmere
