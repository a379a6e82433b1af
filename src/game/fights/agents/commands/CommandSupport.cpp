#include "game/fights/agents/commands/CommandSupport.h"

#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

Ref<AnimationComponentBase> MainAnimation(const Ref<Wgo>& view) {
    const Ref<WgoPart> mainPart = view ? view->MainWgoPart() : nullptr;
    return mainPart ? mainPart->AnimationComponent() : nullptr;
}

}  // namespace hollowmere
