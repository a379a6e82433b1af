#pragma once

#include "game/foundation/platform/StoreClient.h"

namespace hollowmere {

// Puts a stand-in store in place of the game's for as long as it lives, then gives the earlier one back.
class InstalledStore {
public:
    explicit InstalledStore(const Ref<StoreClient>& store) : earlier(StoreClient::Current()) {
        StoreClient::Install(store);
    }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;
    ~InstalledStore() { StoreClient::Install(earlier); }

private:
    Ref<StoreClient> earlier;
};

}  // namespace hollowmere
