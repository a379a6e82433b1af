/*
 * Defines input, key-tip and cursor functions that carry the `PENDING()` marker and, where a
 * result is due, mostly return a fixed value that ignores the arguments. The reflection entries
 * among them register component and asset types, and the fields they name tie each entry to the
 * member names of its type.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/GamepadTypeData.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGamepadDependentElement.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

// With this constant, `GUIElements::UpdateInputMapperType`, which negates the answer, turns the
// pointer on.
bool MireInput::IsGamepadActive() {
    PENDING();
    return false;
}

REFLECT(MireButtonTipsStr, Behaviour) {}

void MireInput::TryInit() { PENDING(); }

bool MireInput::IsInitialized() {
    PENDING();
    return {};
}

bool MireInput::GetKey(GameKey) {
    PENDING();
    return {};
}

bool MireInput::GetKeyDown(GameKey) {
    PENDING();
    return {};
}

// The empty vector means no deflection to `BaseVirtualCursor::OnFrame`, so the cursor gets a zero
// step and its speed sinks towards the minimum.
Vector2 MireInput::GetDirection() {
    PENDING();
    return {};
}

void MireInput::ClearKeyDown(GameKey) { PENDING(); }

void MireInput::ClearAllKeysDown() { PENDING(); }

void MireInput::WaitForRelease(GameKey) { PENDING(); }

void MireGameKeyTip::InitSelectAndBackLocales(std::string, std::string) { PENDING(); }

MireGameKeyTip MireGameKeyTip::Select(bool, bool, bool) {
    PENDING();
    return {};
}

MireGameKeyTip MireGameKeyTip::Back(bool, bool, bool) {
    PENDING();
    return {};
}

void MireButtonTipsStr::Print(const List<MireGameKeyTip>&, std::string) { PENDING(); }

void MireButtonTipsStr::Clear() { PENDING(); }

void MireGamepadDependentElement::UpdateState() { PENDING(); }

// `FIELD` takes the member's own name, so a member renamed in the type has to be renamed here too.
REFLECT(KeyBinding, Object) {
    FIELD(gameKey);
    FIELD(keyCode);
}

REFLECT(GameBindings, Asset) { FIELD(keyBindings); }

REFLECT(GamepadTypeData, Asset) {}

void ControllerIconLibrary::UpdateStandaloneIcons() { PENDING(); }

// Unlike its neighbours this returns a shared object: the bindings come from the asset's own
// `Instance()`, not from what `SetConfigurationReferences` was given.
Ref<GameBindings> MireInput::GetGameBindings() {
    PENDING();
    return GameBindings::Instance();
}

}  // namespace MirelightTechnology

namespace hollowmere {

REFLECT(CursorController, Behaviour) {}

void CursorController::Init() { PENDING(); }

void CursorController::ChangeCursorVisibleState(bool) { PENDING(); }

}  // namespace hollowmere
