#pragma once

#include "engine/ui/DevGui.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// A style for developer windows that is derived from another on first use.
class PredefinedGUIStyle {
public:
    PredefinedGUIStyle(Callback<DevGui::Style()> baseStyleGetter, Callback<void(DevGui::Style&)> initializer)
        : baseStyleGetter(std::move(baseStyleGetter)), initializer(std::move(initializer)) {}

    const DevGui::Style& Style() {
        if (!style) initializer(style.emplace(baseStyleGetter()));
        return *style;
    }
    operator const DevGui::Style&() { return Style(); }

private:
    Callback<DevGui::Style()> baseStyleGetter;
    Callback<void(DevGui::Style&)> initializer;
    std::optional<DevGui::Style> style;
};

}  // namespace MirelightTechnology
