/*
 * Records a window type and a method name in the preferences as JSON, so that the choice survives
 * a restart, and runs that method at the next start. SetTestMode writes the record, and
 * OnGameStart reads it, clears it and invokes it. Invoke turns both names back into a type and a
 * method by reflection and gets the window through MireUI.
 */
#include "game/ui/framework/windows/MireUITester.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/framework/windows/MireUI.h"

namespace MirelightTechnology {

REFLECT(MireUITesterMethodData, Object) {
    FIELD(windowTypeStr);
    FIELD(methodStr);
}

void MireUITesterMethodData::Construct(const TypeInfo& windowType, std::string method) {
    windowTypeStr = windowType.Name();
    methodStr = std::move(method);
}

void MireUITesterMethodData::Construct(std::string_view json) { FromJsonOverwrite(json, *this); }

std::string MireUITesterMethodData::ToJson() const { return engine::ToJson(*this); }

void MireUITesterMethodData::Invoke() const {
    const TypeInfo* type = FindType(windowTypeStr);
    if (!type) {
        Log::Error("windowType for windowTypeStr:[{}] is null!!!", windowTypeStr);
        return;
    }
    // A type that is no widget is not passed to GetWindow and ends in the same error as a window
    // that cannot be found.
    const Ref<MireWidgetBase> window = type->IsA<MireWidgetBase>() ? MireUI::GetWindow(*type) : nullptr;
    if (!window) {
        Log::Error("Can't get window of type {0} via MireUI.GetWindow<T>().", type->Name());
        return;
    }
    Log::Message("[MireUITester] windowTypeStr: {}", windowTypeStr);
    Log::Message("[MireUITester] Resolved Type: {0}", type->Name());
    Log::Message("[MireUITester] Type Name: {}", type->Name());
    Log::Message("[MireUITester] w Name: {}", window->Name());
    Log::Message("[MireUITester] methodStr: {}", methodStr);

    // Searched on the recorded type, while the window itself may be of a derived type.
    if (const MethodInfo* method = type->FindMethod(methodStr)) {
        method->Invoke(*window);
    } else {
        Log::Error("Method '{0}' not found on type {1}", methodStr, type->Name());
    }
}

// Turns false once OnGameStart has taken the record, so ask before that call.
bool MireUITester::IsTesting() { return !Preferences::GetString(KEY_TEST_MODE).empty(); }

void MireUITester::SetTestMode(const Ref<MireUITesterMethodData>& methodToRun) {
    Preferences::SetString(KEY_TEST_MODE, methodToRun ? methodToRun->ToJson() : "");
    // Saved at once, since the record is meant for the next run.
    Preferences::Save();
}

void MireUITester::OnGameStart() {
    Log::Message("MireUITester.OnGameStart");
    const std::string json = Preferences::GetString(KEY_TEST_MODE);
    // Cleared before the method runs, so a test that throws or crashes is not repeated at each
    // start.
    SetTestMode(nullptr);
    if (!json.empty()) New<MireUITesterMethodData>(json)->Invoke();
}

}  // namespace MirelightTechnology
