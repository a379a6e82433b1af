#pragma once

#include "game/scripting/CustomFlowScript.h"

namespace hollowmere {

class WgoData;

// Runs the script that a world object's definition names.
class WgoDataScript : public CustomFlowScript {
public:
    static constexpr char WGO_DATA_SCRIPTS_RELATIVE_PATH[] = "VisualScripts/WGODataScripts/";

    // False when the script cannot be loaded.
    bool Run(const Ref<WgoData>& owner, const Ref<SceneObject>& hostObject, std::string scriptName);

    Ref<WgoData> GetWgoData() const { return wgoData; }

private:
    REFLECTED(WgoDataScript);

    Ref<WgoData> wgoData;
};

}  // namespace hollowmere
