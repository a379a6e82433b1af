/*
 * Works out where a phrase's bubble points and which way its speaker faces. A phrase belongs to
 * the player or a portrait character, to the wisp, or to another character, and the checks run in
 * that order. The first two kinds take their direction from the player.
 */
#include "game/progression/PhraseData.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/WispController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// A character that is shown as a portrait has no place of its own to speak from.
bool IsAbovePlayer(const PhraseData& phrase) {
    // isPlayer is tested first, so a player's phrase needs no npcWgoData. For any other phrase it
    // must be set, here and in the functions below.
    return phrase.isPlayer || phrase.npcWgoData->Definition()->usePortraitInDialogues;
}

bool IsSaidByWisp(const PhraseData& phrase) { return phrase.npcWgoData->id == "player_wisp"; }

}  // namespace

REFLECT_ENUM(SpeechBubbleType);

Vector3 PhraseData::GetTargetPos() const {
    if (IsAbovePlayer(*this)) return MainGame::GetPlayerController()->BubblePoint()->Position();
    if (IsSaidByWisp(*this)) return MainGame::GetPlayerController()->GetWispController()->BubblePoint()->Position();
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(npcWgoData->UniqueId());
    // A character without a view in the scene still has a position in its data.
    return view ? view->GetBubblePointPos() : npcWgoData->BubblePos();
}

Direction PhraseData::GetDirection() const {
    if (!IsAbovePlayer(*this) && !IsSaidByWisp(*this)) return npcWgoData->GetDirection();
    return DirectionExtensions::ConvertFromVector2(MainGame::GetPlayerData()->GetDirection());
}

}  // namespace hollowmere
