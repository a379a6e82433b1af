/*
 * Moves component state between a world object's view and the list of records in its data. Saving
 * rebuilds the list from the components that are not inactive; restoring goes the other way, from
 * a record to a component found by its type name; resetting calls OnUnload and leaves the records
 * alone. GetCustomComponentInterface decides which components take part, and a destroyed view is
 * left untouched.
 */
#include "game/saves/WgoCustomComponentSerializer.h"

#include "engine/reflect/TypeInfo.h"
#include "game/saves/IWgoCustomComponent.h"
#include "game/saves/WgoCustomComponentData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere::WgoCustomComponentSerializer {
namespace {

constexpr std::string_view LOG_PREFIX = "[WgoCustomComponentSerializer] ";

bool IsUsable(const Ref<Wgo>& wgo) { return wgo && !wgo->IsDestroyed(); }

// The view's own components that keep state, the view itself left out.
List<Ref<Behaviour>> CustomComponentsOf(const Ref<Wgo>& wgo, Inactive inactive) {
    return wgo->GetComponentsInChildren<Behaviour>(inactive).FindAll([](const Ref<Behaviour>& component) {
        // The null test comes first, as the calls after it need a component.
        return component && !As<Wgo>(component) && GetCustomComponentInterface(component);
    });
}

const std::string& TypeNameOf(const Ref<Behaviour>& component) { return TypeOf(*component).Name(); }

Ref<Behaviour> FindComponentOfType(const Ref<Wgo>& wgo, const TypeInfo& type) {
    // Inactive components are searched too, and a component of a derived type also matches; the
    // first match is taken.
    return wgo->GetComponentsInChildren<Behaviour>(Inactive::Include).Find([&type](const Ref<Behaviour>& component) {
        return component && TypeOf(*component).IsA(type);
    });
}

void SaveComponent(const Ref<Behaviour>& component, WgoData& wgoData) {
    try {
        const std::string json = GetCustomComponentInterface(component)->SaveStateJson();
        // A component without state gets no record, so a restore has nothing to hand it.
        if (json.empty() || json == "{}") return;
        wgoData.customComponentsData.Add({TypeNameOf(component), json});
    } catch (const std::exception& error) {
        Log::Error(std::string(LOG_PREFIX) + "SaveToData failed for " + TypeNameOf(component) + ": " + error.what());
    }
}

void RestoreComponent(const Ref<Wgo>& wgo, const WgoCustomComponentData& record) {
    const TypeInfo* type = FindType(record.typeName);
    // A type name that does not resolve is passed over without a log line, unlike a known type
    // whose component is absent.
    if (!type) return;
    const Ref<Behaviour> component = FindComponentOfType(wgo, *type);
    if (!component) {
        Log::Error(std::string(LOG_PREFIX) + "Component not found: " + type->Name() + ", for wgo: " + wgo->Id());
        return;
    }
    IWgoCustomComponentBase* custom = GetCustomComponentInterface(component);
    // The lookup goes by type alone, so what it finds need not implement the interface.
    if (!custom) return;
    try {
        custom->LoadStateJson(record.json);
    } catch (const std::exception& error) {
        Log::Error(std::string(LOG_PREFIX) + "Deserialize failed for " + type->Name() + ": " + error.what());
    }
}

void ResetComponent(const Ref<Behaviour>& component) {
    try {
        // No null test is needed: CustomComponentsOf lets through only components with the
        // interface.
        GetCustomComponentInterface(component)->OnUnload();
    } catch (const std::exception& error) {
        Log::Error(std::string(LOG_PREFIX) + "Unload failed for " + TypeNameOf(component) + ": " + error.what());
    }
}

}  // namespace

IWgoCustomComponentBase* GetCustomComponentInterface(const Ref<Behaviour>& component) {
    return dynamic_cast<IWgoCustomComponentBase*>(component.Get());
}

void SaveToData(const Ref<Wgo>& wgo, const Ref<WgoData>& wgoData) {
    if (!IsUsable(wgo) || !wgoData) return;
    // Cleared first, so saving twice does not double the records, and a component that is skipped
    // or has no state keeps no old one.
    wgoData->customComponentsData.Clear();
    for (const Ref<Behaviour>& component : CustomComponentsOf(wgo, Inactive::Skip)) SaveComponent(component, *wgoData);
}

void RestoreComponents(const Ref<Wgo>& wgo, const Ref<WgoData>& wgoData) {
    if (!IsUsable(wgo) || !wgoData) return;
    for (const WgoCustomComponentData& record : wgoData->customComponentsData) RestoreComponent(wgo, record);
}

void ResetComponents(const Ref<Wgo>& wgo) {
    if (!IsUsable(wgo)) return;
    for (const Ref<Behaviour>& component : CustomComponentsOf(wgo, Inactive::Include)) ResetComponent(component);
}

}  // namespace hollowmere::WgoCustomComponentSerializer
