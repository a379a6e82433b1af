#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/saves/IWgoCustomComponent.h"

namespace hollowmere {

class FightingCapturePoint;
class FlagPlacementPoint;
class Wgo;
class WgoData;

// What a flag stand keeps in its world object's record: the flag in it.
class WCCD_FlagStandComponent : public Object {
public:
    SGuid flagSGuid;

private:
    REFLECTED(WCCD_FlagStandComponent);
};

// A stand that holds one squad flag; standing in a sector's capture point, it binds the flag's squad to it.
class FlagStandComponent : public Behaviour, public IWgoCustomComponent<WCCD_FlagStandComponent> {
public:
    static constexpr std::string_view BANNER_PLACE_SOUND = "banner_place";
    static constexpr std::string_view BANNER_TAKE_SOUND = "banner_take";

    Ref<FlagPlacementPoint> GetFlagPlacementPoint() const { return flagPlacementPoint; }
    Ref<Wgo> StandWgo();
    // The flag's record; none when the stand is empty.
    Ref<WgoData> FlagWgoData() const;

    void AttachFlag(const Ref<Wgo>& flag, bool bindCapturePoint);
    void DetachFlag(bool playSound);
    // None binds to the stand's own capture point.
    void TryBindFlagToCapturePoint(const Ref<FightingCapturePoint>& capturePoint);
    Ref<FightingCapturePoint> ResolveCapturePoint();
    void TryToSyncFlagPosition();
    // Removes the stand's world object with its record.
    void DestroyStandWgo();
    void OnEnableLogic();

    Ref<WCCD_FlagStandComponent> OnSave() override;
    void OnLoad(Ref<WCCD_FlagStandComponent> data) override;
    void OnUnload() override;

protected:
    void OnEnable() override;

private:
    REFLECTED(FlagStandComponent);

    Ref<Wgo> FlagView() const;
    Vector3 StandPosition();

    Weak<Wgo> linkedFlag;
    SGuid flagSguid;
    Weak<FlagPlacementPoint> flagPlacementPoint;  // set on the object
    Weak<Wgo> standWgo;                           // found in the parents on first use
};

}  // namespace hollowmere
