#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class IConditionalLoadContentPart {
public:
    virtual ~IConditionalLoadContentPart() = default;
    virtual bool ShouldLoad() const = 0;
};

// Decides whether a content part that is not loaded by default belongs in the world now.
class ConditionalLoadContentPart : public Asset, public IConditionalLoadContentPart {};

class HalloweenConditionalLoadContentPart : public ConditionalLoadContentPart {
public:
    bool ShouldLoad() const override;
    bool ActiveNow() const { return ShouldLoad(); }
};

}  // namespace hollowmere
