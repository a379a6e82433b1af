/*
 * Lets rule expressions steer weather, daylight, camera effects, light, windows, notices, the town
 * and GD points. Registration ties a name to a handler; when a rule calls that name, the handler
 * reads its arguments, passes them to a singleton or to a part of the current save, and returns a
 * boolean to the rule. RepairTownCluster takes its subject from the evaluation scope instead, so
 * the scope has to be set before that call.
 */
#include "game/expressions/functions/EnvironmentAndInterfaceFunctions.h"

#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/saves/GameSave.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/windows/IUIWindowCustomOperable.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

ExpressionValue SetWeatherState(const Arguments& args) {
    WeatherSystem::Instance()->SetWeatherState(args.Text(0), true);
    return true;
}

ExpressionValue ResetWeatherState(const Arguments&) {
    WeatherSystem::Instance()->ResetWeatherState();
    return true;
}

ExpressionValue SetWeatherComponent(const Arguments& args) {
    // Read into a local first because C++ leaves the evaluation order of call arguments open; this
    // way argument 0 is read before argument 1.
    const std::string component = args.Text(0);
    WeatherSystem::Instance()->SetWeatherComponent(component, args.Boolean(1));
    return true;
}

// The first day's list slows the daylight while it lasts, and gives the clock its pace back once done.
ExpressionValue SetDaylightPace(const Arguments& args) {
    EnvironmentEngine::Instance()->Data()->SetDaylightPace(args.Number(0));
    return true;
}

Ref<MainCamera> WorldCamera() { return CameraSystem::Instance()->GetMainCamera(); }

ExpressionValue SetPostProcessProfile(const Arguments& args) {
    // Without arguments the current profile stays in place; clearing it is left to
    // ResetPostProcessProfile.
    if (args.Count() == 0) return false;
    WorldCamera()->SetPostProcessProfile(args.Text(0));
    return true;
}

ExpressionValue ResetPostProcessProfile(const Arguments&) {
    WorldCamera()->ResetPostProcessProfile();
    return true;
}

ExpressionValue SetLightEnvironmentOverride(const Arguments& args) {
    if (args.Count() == 0) return false;
    EnvironmentEngine::Instance()->ApplyOverridePreset(args.Text(0), 1.0f);
    return true;
}

ExpressionValue ResetLightEnvironmentOverride(const Arguments&) {
    // An empty preset reference with 0 stands in for the preset name with 1 that sets an override,
    // so both directions go through ApplyOverridePreset.
    EnvironmentEngine::Instance()->ApplyOverridePreset(Ref<LightEnvironmentPreset>(), 0.0f);
    return true;
}

// Finds a window by the name in argument 0 among those that offer the custom operable interface.
// The result can be empty, so both callers test it before use.
Ref<IUIWindowCustomOperable> OperableWindow(const Arguments& args) {
    return MireUI::GetWindowByInterface<IUIWindowCustomOperable>(args.Text(0));
}

ExpressionValue CloseUIWindow(const Arguments& args) {
    const Ref<IUIWindowCustomOperable> window = OperableWindow(args);
    if (!window) return false;
    window->Close();
    return true;
}

ExpressionValue IsShownUIWindow(const Arguments& args) {
    const Ref<IUIWindowCustomOperable> window = OperableWindow(args);
    return window && window->IsShown();
}

ExpressionValue ShowTextNotification(const Arguments& args) {
    UINotificator::Instance()->ShowSimpleTextNotification(args.Text(0));
    return true;
}

ExpressionValue ResetVendors(const Arguments&) {
    Save()->townSystem->ResetVendors();
    return true;
}

ExpressionValue ClearTownPalettes(const Arguments&) {
    Save()->townSystem->ClearTownPalettes();
    return true;
}

ExpressionValue AddOrderSlot(const Arguments&) {
    // Bound by reference, so the slot added below lands in the save's own list and not in a copy
    // lost on return.
    List<SGuid>& orders = Save()->vendorSystem->currentOrders;
    // At the limit nothing is added. With one slot fewer than MaxOrderSlots the call still
    // succeeds, and the next one returns false.
    if (orders.Count() >= VendorSystem::MaxOrderSlots) return false;
    orders.Add(SGuid::Empty());
    return true;
}

ExpressionValue RepairTownCluster(const Arguments&) {
    if (!ScopeWgo()) return false;
    ScopeWgo()->GetTownClusterRepairWgoComponent()->DoRepairLogic();
    return true;
}

// The flag is a template parameter, so enabling and disabling are two plain functions that
// Register can take. An id may match several points, and they change together; when none matches,
// the loop does nothing and the rule still gets true.
template <bool ENABLED>
ExpressionValue EnableGDPointsById(const Arguments& args) {
    for (const Ref<GDPointData>& point : World()->gdPointsData->GetGDPointsDataById(args.Text(0)))
        point->SetEnabled(ENABLED);
    return true;
}

template <bool ENABLED>
ExpressionValue EnableGDPointsByTag(const Arguments& args) {
    for (const Ref<GDPointData>& point : World()->gdPointsData->GetGDPointsDataByCustomTag(args.Text(0)))
        point->SetEnabled(ENABLED);
    return true;
}

}  // namespace

void RegisterEnvironmentAndInterfaceFunctions(FunctionContext& functions) {
    functions.Register("SetWeatherState", SetWeatherState);
    functions.Register("ResetWeatherState", ResetWeatherState);
    functions.Register("SetWeatherComponent", SetWeatherComponent);
    functions.Register("SetDaylightPace", SetDaylightPace);
    functions.Register("SetPostProcessProfile", SetPostProcessProfile);
    functions.Register("ResetPostProcessProfile", ResetPostProcessProfile);
    functions.Register("SetLightEnvironmentOverride", SetLightEnvironmentOverride);
    functions.Register("ResetLightEnvironmentOverride", ResetLightEnvironmentOverride);
    functions.Register("CloseUIWindow", CloseUIWindow);
    functions.Register("IsShownUIWindow", IsShownUIWindow);
    functions.Register("ShowTextNotification", ShowTextNotification);
    functions.Register("ResetVendors", ResetVendors);
    functions.Register("ClearTownPalettes", ClearTownPalettes);
    functions.Register("AddOrderSlot", AddOrderSlot);
    functions.Register("RepairTownCluster", RepairTownCluster);
    // Rules refer to these strings, so a handler can be renamed freely but its string cannot. The
    // singular name still covers several matching points.
    functions.Register("EnableGDPointById", EnableGDPointsById<true>);
    functions.Register("EnableGDPointByTag", EnableGDPointsByTag<true>);
    functions.Register("DisableGDPointById", EnableGDPointsById<false>);
    functions.Register("DisableGDPointByTag", EnableGDPointsByTag<false>);
}

}  // namespace hollowmere
