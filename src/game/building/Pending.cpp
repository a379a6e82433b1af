#include "engine/reflect/Reflect.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConnector.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"

namespace hollowmere {

void ConveyorBuildPointer::TryMakeConnectionsOutsideBuildSystem(const Ref<Wgo>&) { PENDING(); }

Ref<BuildData> BuildData::GetDataForBuild(const Ref<BuildingDef>&) {
    PENDING();
    return {};
}

bool WorkbenchAdditionWorldIconPresenter::TryGet(const SGuid&, State&) {
    PENDING();
    return {};
}

REFLECT(BuildConnector, Behaviour) {}

void BuildConnector::TryDisconnect(const Ref<WgoData>&) { PENDING(); }

REFLECT(BuildArea, Behaviour) {
    FIELD(id);
    FIELD(fullCoveringMode);
}

Ref<WorldZoneData> BuildController::ActiveWorldZoneData() {
    PENDING();
    return {};
}

}  // namespace hollowmere
