#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class PerkData;

class PerkWidgetData : public Object {
public:
    void Construct(const Ref<PerkData>& perkData, bool isActive);
};

}  // namespace hollowmere
