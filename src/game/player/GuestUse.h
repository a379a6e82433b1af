#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoData;

// In a game hosted on another machine the world is the host's. Of what a guest's keeper does with its objects, only
// his tool's hits on what has hit points go there, and a door or a ladder only carries the keeper himself. Anything
// else (a station's craft, a chest, a trader, a bed) would be done on the guest's machine alone, so the guest is
// told that it is the host's to do, and nothing happens.
class GuestUse {
public:
    static constexpr const char* HOSTS_ONLY = "net_guest_leaves_stations";
    static constexpr const char* HOSTS_ONLY_HINT = "net_guest_hosts_only_hint";

    // Whether this machine is a guest whose keeper may not use the object.
    static bool IsHostsOnly(const Ref<WgoData>& record);

    // Whether a press that the object would answer is refused to this machine's keeper; says so when it is.
    static bool RefusesPress(const Ref<Wgo>& wgo);
    // Whether working the object's craft is refused to this machine's keeper; says so when it is.
    static bool RefusesCraftWork();

private:
    static bool MayUse(const Ref<WgoData>& record);
    static void TellHostsOnly();
};

}  // namespace hollowmere
