/*
 * Finds a character's finish phrases by its id. The table asset is loaded on demand, and an index
 * over its rows is built at the first lookup and kept until it is invalidated.
 */
#include "game/progression/FinishPhrasesByWgoParser.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

constexpr char TABLE_ADDRESS[] = "Assets/AddressableAssets/Helpers/FinishPhrasesByWgo.asset";

}  // namespace

REFLECT(PhrasesByWgo, Object) {
    FIELD(wgoId);
    FIELD(phrases);
}

REFLECT(FinishPhrasesByWgoData, Asset) { FIELD(finishPhrasesByWgo); }

void PhrasesByWgo::Construct(std::string characterId, List<std::string> finishPhrases) {
    wgoId = std::move(characterId);
    phrases = std::move(finishPhrases);
}

Ref<FinishPhrasesByWgoData> FinishPhrasesByWgoParser::PhrasesByWgoData() {
    // An empty result is not remembered as a failure: the next call loads again.
    if (!phrasesByWgoData) phrasesByWgoData = Assets::Load<FinishPhrasesByWgoData>(TABLE_ADDRESS);
    return phrasesByWgoData;
}

bool FinishPhrasesByWgoParser::HasFinishPhrases(std::string_view wgoId) {
    Ref<PhrasesByWgo> row;
    return TryGetFinishPhrases(wgoId, row);
}

bool FinishPhrasesByWgoParser::TryGetFinishPhrases(std::string_view wgoId, Ref<PhrasesByWgo>& row) {
    if (!phrasesByWgoId) phrasesByWgoId = BuildIndex();
    row = phrasesByWgoId->GetOrDefault(wgoId);
    return row != nullptr;
}

// Drops only the index, not the loaded table; the next lookup indexes that table's current rows.
void FinishPhrasesByWgoParser::InvalidatePhrasesIndex() { phrasesByWgoId.reset(); }

FinishPhrasesByWgoParser::Index FinishPhrasesByWgoParser::BuildIndex() {
    const Ref<FinishPhrasesByWgoData> table = PhrasesByWgoData();
    // The empty index is kept like a full one, so lookups find nothing until it is invalidated.
    if (!table) return {};
    Index index;
    for (const Ref<PhrasesByWgo>& row : table->finishPhrasesByWgo) {
        if (!row->wgoId.empty()) index.Set(row->wgoId, row);
    }
    return index;
}

}  // namespace hollowmere
