/*
 * Ties a player's saved record to the body that shows it in the scene. Construct stores the id and
 * the record; SubscribeToPlayerDataChanges then makes changes to the record move the body and
 * update its animation.
 */
#include "game/net/NetworkPlayer.h"

#include "engine/reflect/Reflect.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

REFLECT(NetworkPlayer, Object) {
    FIELD(playerData);
    FIELD(clientId);
}

void NetworkPlayer::Construct(int id, Ref<PlayerData> data) {
    clientId = id;
    playerData = std::move(data);
}

namespace {

// Walks from body to view to animation and returns null at the first missing link, so listeners
// can skip the update.
Ref<PlayerAnimation> ViewAnimationOf(const Ref<PlayerPhysicalBody>& body) {
    const Ref<PlayerView> view = body ? body->GetPlayerView() : nullptr;
    return view ? view->GetPlayerAnimation() : nullptr;
}

}  // namespace

// The body owns nothing of the record, so the listeners belong to the body and go with it.
void NetworkPlayer::SubscribeToPlayerDataChanges(const Ref<PlayerPhysicalBody>& playerBody) {
    // Without both a record and a body nothing is subscribed.
    if (!playerData || !playerBody) return;
    // The position listener is stored inside the record, so a strong reference here would make the
    // record keep itself alive.
    const Weak<PlayerData> data = playerData;
    playerData->position.ValueChanged.Add(playerBody, [body = Weak<PlayerPhysicalBody>(playerBody), data](Vector3 at) {
        // A position change carries no facing, so the current direction is read from the record.
        if (body && data) body->MoveByPosition(at, data->GetDirection(), true);
    });
    playerData->AddDirectionListener({playerBody, [body = Weak<PlayerPhysicalBody>(playerBody)](Vector2 direction) {
                                          if (const Ref<PlayerAnimation> animation = ViewAnimationOf(body))
                                              animation->SetDirection(direction);
                                      }});
    playerData->charState.ValueChanged.Add(playerBody,
                                           [body = Weak<PlayerPhysicalBody>(playerBody)](AnimationState state) {
                                               if (const Ref<PlayerAnimation> animation = ViewAnimationOf(body))
                                                   animation->SetState(state);
                                           });
}

}  // namespace hollowmere
