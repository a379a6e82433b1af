/*
 * Holds the one current store client, making a default that is never up when none is installed,
 * also after a null was installed.
 */
#include "game/foundation/platform/StoreClient.h"

namespace MirelightTechnology {
namespace {

Ref<StoreClient> installed;

}  // namespace

Ref<StoreClient> StoreClient::Current() {
    if (!installed) installed = New<StoreClient>();
    return installed;
}

void StoreClient::Install(const Ref<StoreClient>& client) { installed = client; }

}  // namespace MirelightTechnology
