#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {
class MireButton;
}

namespace hollowmere {

// A button of the playground teleport window. A name that holds a task id ("HM2-123") shows the id first and the
// rest of the name in grey.
class UIPlaygroundTeleportBtn : public Behaviour {
public:
    void Init(const std::string& name, Callback<> callback);
    const std::string& TaskId() const { return taskId; }

    Weak<TextLabel> label;
    Weak<MireButton> button;

private:
    REFLECTED(UIPlaygroundTeleportBtn);

    std::string taskId;
};

}  // namespace hollowmere
