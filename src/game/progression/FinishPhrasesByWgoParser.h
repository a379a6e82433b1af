#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// The phrases with which one character finishes quests.
class PhrasesByWgo : public Object {
public:
    std::string wgoId;
    List<std::string> phrases;

    void Construct(std::string characterId, List<std::string> finishPhrases = {});
};

class FinishPhrasesByWgoData : public Asset {
public:
    List<Ref<PhrasesByWgo>> finishPhrasesByWgo;
};

// Which character finishes which quests. Without the table, nobody does.
class FinishPhrasesByWgoParser {
public:
    static Ref<FinishPhrasesByWgoData> PhrasesByWgoData();
    static bool HasFinishPhrases(std::string_view wgoId);
    static bool TryGetFinishPhrases(std::string_view wgoId, Ref<PhrasesByWgo>& row);
    static void InvalidatePhrasesIndex();

private:
    using Index = OrderedMap<std::string, Ref<PhrasesByWgo>>;

    static Index BuildIndex();

    static inline Ref<FinishPhrasesByWgoData> phrasesByWgoData;
    static inline std::optional<Index> phrasesByWgoId;
};

}  // namespace hollowmere
