#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// The phrases with which one character finishes quests.
class PhrasesByWgo : public Object {
public:
    std::string wgoId;
    List<std::string> phrases;
};

class FinishPhrasesByWgoData : public Asset {
public:
    List<Ref<PhrasesByWgo>> finishPhrasesByWgo;
};

class FinishPhrasesByWgoParser {
public:
    static Ref<FinishPhrasesByWgoData> PhrasesByWgoData();
};

}  // namespace hollowmere
