#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class WeatherComponent;

// One thing that a weather's intensity drives: fog, clouds, wind, rain on the lens and more.
class ControllableParameter : public Object {
public:
    virtual void Init() {}
    virtual void OnDisable() {}
    virtual void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) = 0;

private:
    REFLECTED(ControllableParameter);
};

// What a weather drives, in order.
struct ControllableParameterList {
    List<Ref<ControllableParameter>> parameters;

    void Init();
    void UpdateParameters(float value, const Ref<WeatherComponent>& weatherComponent);
    void OnDisable();
};

}  // namespace hollowmere
