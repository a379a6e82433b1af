#include "game/world/objects/ConstructorPartReplacementService.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

bool WgoPartBakedData::TryGetPlannerMeshData(int, Ref<PlannerMeshData>&) {
    PENDING();
    return {};
}

bool WgoPartBakedData::TryGetGraphUpdateSceneBoxData(int, Ref<GraphUpdateSceneBoxData>&) {
    PENDING();
    return {};
}

Ref<WgoPart> Wgo::MainWgoPart() const {
    PENDING();
    return {};
}

void Wgo::SetWorldZoneWidgets(const Ref<WorldZoneData>&) { PENDING(); }

void Wgo::HideWorldZoneWidgets() { PENDING(); }

void Wgo::DrawWidgets() { PENDING(); }

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfig(std::string_view) {
    PENDING();
    return {};
}

Ref<WgoData> ConditionalDrawerContext::GetWgoData() const {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::IsValid(const Ref<ConditionalDrawerContext>&) {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::CompareValues(float, ComparisonOperator, float, float) {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::CompareValues(int, ComparisonOperator, int, int) {
    PENDING();
    return {};
}

}  // namespace hollowmere
