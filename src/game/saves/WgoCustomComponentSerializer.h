#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoData;

// Puts the saved state of a view's own components back, and clears it when the view lets its parts go.
namespace WgoCustomComponentSerializer {

void RestoreComponents(const Ref<Wgo>& wgo, const Ref<WgoData>& wgoData);
void ResetComponents(const Ref<Wgo>& wgo);

}  // namespace WgoCustomComponentSerializer

}  // namespace hollowmere
