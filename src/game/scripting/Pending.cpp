#include "engine/reflect/Reflect.h"
#include "game/scripting/CustomGameLogicData.h"
#include "game/scripting/FlowScriptAssetLoadPolicy.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/WgoDataScriptsManager.h"

namespace hollowmere {

void GlobalScriptsManager::RunFlowScript(std::string, Callback<>) { PENDING(); }

void GlobalScriptsManager::FireEvent(std::string, std::string, Callback<>) { PENDING(); }

void WgoDataScriptsManager::CreateScript(const Ref<WgoData>&, std::string) { PENDING(); }

bool WgoDataScriptsManager::HasScript(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void WgoDataScriptsManager::FireEvent(const Ref<WgoData>&, std::string) { PENDING(); }

void WgoDataScriptsManager::DestroyScript(const Ref<WgoData>&) { PENDING(); }

void GameLogicsSystem::CustomUpdate(float) { PENDING(); }

bool FlowScriptAssetLoadPolicy::UsesBackgroundPreload() {
    PENDING();
    return {};
}

Task<> FlowScriptAssetLoadPolicy::PreloadAsync() {
    PENDING();
    return {};
}

float FlowScriptAssetLoadPolicy::PreloadProgress() {
    PENDING();
    return {};
}

REFLECT(GlobalScriptsManager, Behaviour) {}

void GlobalScriptsManager::TerminateAllRunningScripts() { PENDING(); }

void WgoDataScriptsManager::DestroyAll() { PENDING(); }

REFLECT(GameLogicsSystemData, Object) { FIELD(gameLogics); }

REFLECT(GameLogicData, Object) { FIELD(id); }

REFLECT(CustomGameLogicData, GameLogicData) { FIELD(period); }

void CustomGameLogicData::Init() { PENDING(); }

}  // namespace hollowmere
