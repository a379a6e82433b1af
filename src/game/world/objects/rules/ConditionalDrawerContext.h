#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// What the visual rules of one part look at.
class ConditionalDrawerContext : public Object {
public:
    // None while the part has no view or the view no record.
    Ref<WgoData> GetWgoData() const;
    // False during the first evaluation of all rules.
    bool IsCalledFromEvent() const { return isCalledFromEvent; }
    void SetIsCalledFromEvent(bool value) { isCalledFromEvent = value; }

private:
    bool isCalledFromEvent = false;
};

}  // namespace hollowmere
