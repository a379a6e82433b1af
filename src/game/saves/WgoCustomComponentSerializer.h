#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class IWgoCustomComponentBase;
class Wgo;
class WgoData;

// Keeps the state of a view's own components in its world object's record, hands it back when the view binds to the
// record, and clears it when the view lets its parts go. Each component is handled on its own: one that fails is
// logged and the others go on.
namespace WgoCustomComponentSerializer {

void SaveToData(const Ref<Wgo>& wgo, const Ref<WgoData>& wgoData);
void RestoreComponents(const Ref<Wgo>& wgo, const Ref<WgoData>& wgoData);
void ResetComponents(const Ref<Wgo>& wgo);
// None when the component keeps no state in the record.
IWgoCustomComponentBase* GetCustomComponentInterface(const Ref<Behaviour>& component);

}  // namespace WgoCustomComponentSerializer

}  // namespace hollowmere
