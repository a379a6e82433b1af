/*
 * Plays a pair of ambient loops, chosen by the time of day, while the listener is in a trigger
 * volume. Entering loads the configuration, subscribes to changes of the time and of the player's
 * resources, and applies a first pair; after that the events choose the pair and OnFrame advances
 * the mixer. When the last collider leaves, a short timer starts, and only its end stops the
 * loops, drops the subscriptions and releases the configuration.
 */
#include "engine/assets/AssetReference.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/AmbientSoundMixer.h"
#include "game/audio/zones/ISoundZoneRecognizable.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/streaming/pools/AddressableUtils.h"

namespace hollowmere {

// A trigger volume that adds time-of-day loops of its own. Their ids get a resource of the player as a suffix
// ("town_day_3"), so that the town sounds livelier as it grows.
class TownSoundZone final : public Behaviour, public ITriggerListener {
    REFLECTED(TownSoundZone);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

    void EnterZone();
    void ExitZone();
    void OnTimeOfDayChanged(float time, bool) { ApplyPair(time); }
    void OnGameResChanged();
    void ApplyPair(float timeOfDay);
    int ComputeGameResValue() const;
    std::string WithVariant(const std::string& id) const;

    AssetReference configRef;
    std::string soundPostfixPlayerGameRes;
    float switchTime = 5;
    // Seconds for which the loops go on after the last collider has left, so that stepping out and
    // straight back in does not restart them.
    float exitGraceTime = 0.4f;

    Ref<AmbientSoundMixer> mixer;
    AssetHandle configHandle;
    Ref<SoundEnvironmentConfig> config;  // set while the zone sounds
    Weak<PlayerData> player;
    // A set, so a collider that is reported twice still counts once.
    OrderedSet<Weak<Collider>> inside;
    // Has a value only while an exit is pending.
    std::optional<float> exitTimer;
    float currentTimeOfDay = 0;
    int currentGameResValue = 0;
};

REFLECT(TownSoundZone, Behaviour) {
    FIELD(configRef);
    FIELD(soundPostfixPlayerGameRes);
    FIELD(switchTime);
    FIELD(exitGraceTime);
}

void TownSoundZone::OnCreate() {
    mixer = New<AmbientSoundMixer>();
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetTrigger(true);
}

void TownSoundZone::OnFrame() {
    if (!config) return;
    if (exitTimer) *exitTimer -= Time::DeltaTime();
    // Returns before the mixer is updated, since ExitZone has just stopped its loops and released
    // the configuration.
    if (exitTimer && *exitTimer < 0) return ExitZone();
    mixer->Update(Time::DeltaTime());
}

void TownSoundZone::OnDestroy() {
    // ExitZone also takes the zone off the events, which must not call it once it is gone. Without
    // a config there are no subscriptions to remove.
    if (config) ExitZone();
}

void TownSoundZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->GetComponentInParent<ISoundZoneRecognizable>()) return;
    inside.Add(other);
    // Cancels a pending exit. The config is still set at that moment, so the zone is not entered a
    // second time.
    exitTimer.reset();
    if (!config && inside.Count() == 1) EnterZone();
}

void TownSoundZone::OnTriggerExit(const Ref<Collider>& other) {
    // Remove tells whether the collider was counted, so objects other than the listener cannot
    // start the timer.
    if (inside.Remove(other) && inside.IsEmpty() && config) exitTimer = exitGraceTime;
}

void TownSoundZone::EnterZone() {
    config = AddressableUtils::LoadAssetReferenceSync<SoundEnvironmentConfig>(configRef, configHandle);
    // Leaves before the subscriptions, so a failed load has none to undo.
    if (!config) return Log::Warning("TownSoundZone [{0}]: failed to load SoundEnvironmentConfig", Name());

    mixer->SetSwitchDuration(switchTime);
    EnvironmentEngine::OnTimeOfDayChangedEvent.Add(this, &TownSoundZone::OnTimeOfDayChanged);
    player = MainGame::GetPlayerData();
    if (player) player->OnGameResChanged.Add(this, &TownSoundZone::OnGameResChanged);
    // Must come before ApplyPair, which builds the ids from this value.
    currentGameResValue = ComputeGameResValue();

    const Ref<EnvironmentEngine> environment = EnvironmentEngine::Instance();
    // Sets a pair at once, without waiting for the next change of time.
    ApplyPair(environment ? environment->timeOfDay : 0);
}

void TownSoundZone::ExitZone() {
    EnvironmentEngine::OnTimeOfDayChangedEvent.Remove(this, &TownSoundZone::OnTimeOfDayChanged);
    if (player) player->OnGameResChanged.Remove(this, &TownSoundZone::OnGameResChanged);
    mixer->StopAll();
    exitTimer.reset();
    // The reference is dropped before the handle is released, and from here on OnFrame and
    // ApplyPair do nothing until the next entry.
    config = nullptr;
    AddressableUtils::ReleaseAssetReference(configHandle);
}

void TownSoundZone::OnGameResChanged() {
    const int value = ComputeGameResValue();
    // The event does not say what changed. A change in another resource gives the same value and
    // leaves the loops alone; a new value picks new variants for the last known time.
    if (std::exchange(currentGameResValue, value) != value) ApplyPair(currentTimeOfDay);
}

void TownSoundZone::ApplyPair(float timeOfDay) {
    currentTimeOfDay = timeOfDay;
    if (!config) return;
    const Ref<EnvironmentEngine> environment = EnvironmentEngine::Instance();
    // Length of a game day in real seconds, 600 for a day of 10 minutes, which the crossfade
    // duration is worked out from.
    const float secondsPerDay =
        environment ? environment->gameplayDayInMinutes * EnvironmentEngine::SECONDS_PER_MINUTE : 0;

    std::string id1;
    std::string id2;
    float lerp = 0;
    // Fills both ids and the blend between them.
    SoundEnvironmentConfig::FindPair(config->sounds, timeOfDay, config->GetCrossfadeDuration01(secondsPerDay), id1, id2,
                                     lerp);
    mixer->SetAmbientPair(WithVariant(id1), WithVariant(id2), lerp, true);
}

int TownSoundZone::ComputeGameResValue() const {
    // Without a player or a resource name the value is 0, which WithVariant takes as no suffix.
    return player && !soundPostfixPlayerGameRes.empty() ? Math::ToInt(player->GetRes(soundPostfixPlayerGameRes)) : 0;
}

std::string TownSoundZone::WithVariant(const std::string& id) const {
    // A value of 2 makes "town_night" into "town_night_2", while 0 or less keeps the plain id. An
    // empty id stays empty and does not become "_2".
    return id.empty() || currentGameResValue < 1 ? id : Format("{0}_{1}", id, currentGameResValue);
}

}  // namespace hollowmere
