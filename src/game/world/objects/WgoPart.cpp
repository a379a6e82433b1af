#include "game/world/objects/WgoPart.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/WorldText.h"
#include "game/crafting/ReservoirView.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/items/drops/DropViewAtom.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(WgoPartPersistentAnimationTriggers, Behaviour) { FIELD(triggers); }

REFLECT(WgoPart, Behaviour) {
    FIELD(bubblePoint);
    FIELD(variations);
    FIELD(customRotationSequence);
    FIELD(spawnConfiguration);
    FIELD(interactableColliders);
    FIELD(dockPoints);
    FIELD(capsulePhysicsCollider);
    FIELD(dropViewBig);
    FIELD(dropViewSmall);
    FIELD(label);
}

}  // namespace hollowmere
