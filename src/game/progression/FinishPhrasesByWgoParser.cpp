#include "game/progression/FinishPhrasesByWgoParser.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PhrasesByWgo, Object) {
    FIELD(wgoId);
    FIELD(phrases);
}

REFLECT(FinishPhrasesByWgoData, Asset) { FIELD(finishPhrasesByWgo); }

Ref<FinishPhrasesByWgoData> FinishPhrasesByWgoParser::PhrasesByWgoData() {
    return Assets::Load<FinishPhrasesByWgoData>("Assets/AddressableAssets/Helpers/FinishPhrasesByWgo.asset");
}

}  // namespace hollowmere
