/*
 * Loads the configuration assets and hands each to the class that serves it. The early ones load
 * one after another while the caller waits; the deferred ones are awaited together. Both paths put
 * the handles they keep into configHandles, from which ReleaseConfigHandles gives them all back. A
 * deferred load that fails is logged and yields null, while a requested shutdown stops it before
 * its reference is set.
 */
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/audio/Surfaces.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/environment/DeformingGrassSettings.h"
#include "game/foundation/platform/MireApplicationSettings.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/localization/TextShaderSetup.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/GamepadTypeData.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/zombies/ZombieCustomizationConfig.h"

namespace hollowmere {

template <class T>
Ref<T> ConsolesManager::LoadConfig(const AssetReference& reference) {
    AssetHandle handle;
    Ref<T> config = AddressableUtils::LoadAssetReferenceSync<T>(reference, handle);
    // Only a valid handle is kept for the later release; the config is returned either way.
    if (handle.IsValid()) configHandles.Add(handle);
    return config;
}

template <class T>
Task<> ConsolesManager::LoadConfigAndSetReference(AssetReference reference) {
    const Ref<Object> config = co_await LoadConfigAsync(reference, &TypeOf<T>());
    // The load may have spanned many frames. Checking between the await and the assignment keeps a
    // configuration from being installed in a game that is shutting down; its handle is already in
    // configHandles and is released from there.
    GameShutdown::ThrowIfRequested();
    T::SetReference(As<T>(config));
}

Task<Ref<Object>> ConsolesManager::LoadConfigAsync(AssetReference reference, const TypeInfo* type) {
    // An unset reference counts as an optional configuration: no handle is made and no error is
    // logged.
    if (!reference.IsSet()) co_return nullptr;

    const AssetHandle handle = Assets::LoadAsync(reference.Address(), *type);
    // Covers each way out before the Dismiss, both the failed load and an exception from the
    // cancelled await. Without it a shutdown in the middle of a load would leave a handle that
    // nobody releases.
    ScopeGuard releaseUnlessKept([&] { handle.Release(); });
    co_await handle.WhenDone().WithCancellation(GameShutdown::Token());
    if (!handle.Succeeded()) {
        Log::Error("Failed to asynchronously load asset with GUID '{0}': {1}", reference.Address(), handle.Error());
        co_return nullptr;
    }
    // Ownership passes from the guard to configHandles. Without this the guard would release the
    // asset just as the coroutine returns it.
    releaseUnlessKept.Dismiss();
    configHandles.Add(handle);
    co_return handle.Result<Object>();
}

void ConsolesManager::LoadEarlyConfigs() {
    MireApplicationSettings::SetReference(LoadConfig<MireApplicationSettings>(mireApplicationSettingsRef));
    TextShaderSetup::SetReference(LoadConfig<TextShaderSetup>(tmpShaderSetupRef));
    GlobalResources::SetReference(LoadConfig<GlobalResources>(globalResourcesRef));
    GameResDisplayConfig::SetReference(LoadConfig<GameResDisplayConfig>(gameResDisplayConfigRef));
    GamepadTypeData::SetReference(LoadConfig<GamepadTypeData>(gamepadTypeDataRef));
    GameInfo::SetReference(LoadConfig<GameInfo>(gameInfoRef));
    GameBindings::SetReference(LoadConfig<GameBindings>(gameBindingsRef));
    EasySpritesCollection::SetReference(LoadConfig<EasySpritesCollection>(easySpritesCollectionRef));
    // The audio configuration is bound through MireAudio instead of a SetReference of its own
    // type.
    MireAudio::BindAudioConfig(LoadConfig<AudioConfig>(audioConfigRef));
}

// The terrain meshes are not among these: their pool loads them when a game starts.
Task<> ConsolesManager::LoadDeferredConfigsAsync() {
    // The loads overlap, so their references are set in the order they complete, not the order
    // written here. None of these configurations may count on another being set first.
    return WhenAll({
        LoadConfigAndSetReference<ZombieCustomizationConfig>(zombieCustomizationConfigRef),
        LoadConfigAndSetReference<WgoPartPoolInitialSizesConfig>(wgoPartPoolInitialSizesConfigRef),
        LoadConfigAndSetReference<WgoPartBakedDataCollection>(wgoPartBakedDataCollectionRef),
        LoadConfigAndSetReference<VoiceOverSettings>(voiceOverSettingsRef),
        LoadConfigAndSetReference<SurfaceStepSoundSettings>(stepSoundSettingsRef),
        LoadConfigAndSetReference<NPCLifeSimulatorConfiguration>(npcLifeSimulatorConfigurationRef),
        LoadConfigAndSetReference<DeformingGrassSettings>(deformingGrassSettingsRef),
        LoadConfigAndSetReference<ConstructorPartPoolInitialSizesConfig>(constructorPartPoolInitialSizesConfigRef),
        LoadConfigAndSetReference<ConstructorPartBoundsConfig>(constructorPartBoundsConfigRef),
        LoadConfigAndSetReference<BakedChunkableObjectPoolInitialSizesConfig>(
            bakedChunkableObjectPoolInitialSizesConfigRef),
    });
}

// Each handle leaves the list before it is released, so a second call finds nothing to do. The
// references set from these configurations are not cleared here and should not be read afterwards.
void ConsolesManager::ReleaseConfigHandles() {
    while (!configHandles.IsEmpty()) configHandles.TakeLast().Release();
}

}  // namespace hollowmere
