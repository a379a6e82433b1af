/*
 * Finds which sets of ingredients, with or without a boost, brew which alchemy formula, and makes
 * workbench crafts of them on demand. CreateAlchemyMixingDefs searches the combinations and leaves
 * source rows that hold only ids. GetAlchemyMixDef later builds a full mix from such a row, and
 * GetAlchemyMixCraftDef builds a craft from that mix; both keep their results in caches on the
 * shared balance. Lookups read the id cache and not the rows, so rows that do not come through
 * TryAddSource need InitAlchemyCache first.
 */
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {
namespace {

constexpr char MIX_DURATION[] = "3";

Ref<MireExpression> NumberRule(int value) { return New<MireExpression>(std::to_string(value)); }

// The flag alone is not enough: an item with runes (0, 0, 0) would lengthen mixes without moving
// their sum.
bool IsIngredient(const Ref<ItemDef>& item) {
    if (!item->canBeUsedInAlchemy) return false;
    const Vector3Int runes = item->GetRunesAsVector3Int();
    return runes.x > 0 || runes.y > 0 || runes.z > 0;
}

// Walks every combination of ingredients and boosts once, and sorts them by the first formula that they meet.
class MixFinder {
public:
    struct Mix {
        List<std::string> ingredients;
        // Null when the mix uses no boost.
        Ref<CraftDef> boost;
    };

    // Every formula's runes become a key before the search starts, because Offer drops a sum that
    // has no key. The keys also let MixesOf find a list, perhaps an empty one, for each formula.
    explicit MixFinder(const GameBalance& balance)
        : candidates(balance.itemDefs.FindAll(IsIngredient)),
          boosts(balance.craftDefs.FindAll([](const Ref<CraftDef>& craft) { return craft->IsBoost(); })) {
        for (const auto& formula : balance.alchemyFormulaDefs) mixesByRunes.GetOrAdd(formula->GetRunesAsVector3Int());
        Extend(0, Vector3Int());
    }

    const List<Mix>& MixesOf(const AlchemyFormulaDef& formula) const {
        return mixesByRunes[formula.GetRunesAsVector3Int()];
    }

private:
    // Depth-first search in index order. The next level starts at i and not at i + 1, so an
    // ingredient may repeat, and it never goes back to a lower index, so no set is tried in two
    // orders. With candidates A and B and a limit of 2 it chooses A, AA, AB, B and BB, but not BA.
    void Extend(int firstCandidate, Vector3Int runesSoFar) {
        for (int i = firstCandidate; i < candidates.Count(); ++i) {
            const Vector3Int runes = runesSoFar + candidates[i]->GetRunesAsVector3Int();
            chosen.Add(candidates[i]->id);
            Offer(runes, nullptr);
            // A boost adds runes but takes no ingredient place: (1, 0, 0) with a boost of (0, 1,
            // 0) is offered as (1, 1, 0).
            for (const Ref<CraftDef>& boost : boosts.Items()) Offer(runes + boost->GetBoostRunesAsVector3Int(), boost);
            // TryAddSource has three places for ingredients, so a limit above 3 would lose some of
            // them.
            if (chosen.Count() < MireConsts::MAX_INGREDIENTS_IN_ALCHEMY) Extend(i, runes);
            // Undoes the Add above, so that the next candidate starts from the choices of the
            // outer levels alone.
            chosen.TakeLast();
        }
    }

    // The sum has to equal a formula's runes exactly; a larger one does not count. Formulas with
    // equal runes share one list.
    void Offer(Vector3Int runes, const Ref<CraftDef>& boost) {
        if (List<Mix>* mixes = mixesByRunes.Find(runes)) mixes->Add({chosen, boost});
    }

    List<Ref<ItemDef>> candidates;
    List<Ref<CraftDef>> boosts;
    List<std::string> chosen;
    OrderedMap<Vector3Int, List<Mix>> mixesByRunes;
};

// Repeated ingredients become one need with a count: [a, a, b] gives two of a, one of b and then
// the flask.
List<Ref<NeedItemData>> NeedsOf(const AlchemyMixDef& mix) {
    OrderedMap<std::string, int> counts;
    for (const std::string& itemId : mix.ingredients) ++counts.GetOrAdd(itemId);

    List<Ref<NeedItemData>> needs;
    for (const auto& [itemId, count] : counts) needs.Add(New<NeedItemData>(itemId, count));
    needs.Add(New<NeedItemData>("alchemy_flask", 1));
    return needs;
}

// Fields that are not set below keep the pattern's values; without a boost that includes craftsIn.
// The id must be the mix's own, since GetAlchemyMixCraftDef finds the craft by it.
Ref<CraftDef> MakeWorkbenchCraft(const CraftDef& pattern, const AlchemyMixDef& mix) {
    const Ref<CraftDef> craft = pattern.Copy();
    craft->id = mix.id;
    craft->talentLock = mix.talentLock;
    craft->techRed = mix.techRed;
    craft->techGreen = mix.techGreen;
    craft->techBlue = mix.techBlue;
    craft->tabId = mix.ResultId();
    craft->needItems = NeedsOf(mix);
    craft->outputItems = New<OutputItems>();
    craft->outputItems->chanceOutputItems.Add(mix.outputItems->chanceOutputItems.First());

    if (mix.IsBoost()) {
        const Ref<CraftDef> boost = mix.BoostCraft();
        craft->craftsIn = boost->craftsIn;
        craft->needItems.AddRange(boost->needItems);
        // The higher lock wins. BuildAlchemyMixDef gives a mix lock 0, so a boost with lock 2
        // makes it 2.
        craft->talentLock = std::max(craft->talentLock, boost->talentLock);
    }
    return craft;
}

}  // namespace

void GameBalance::CreateAlchemyMixingDefs() {
    alchemyMixSourceDefs.Clear();
    alchemyMixSourcesByIdCache.Clear();
    const MixFinder finder(*this);
    for (const Ref<AlchemyFormulaDef>& formula : alchemyFormulaDefs) {
        for (const MixFinder::Mix& mix : finder.MixesOf(*formula).Items())
            TryAddSource(formula, mix.ingredients, mix.boost);
    }
    AddMixCraftsAliases();
}

// When two formulas have equal runes, the one that comes first in the list gets the mixes: the
// second meets the same mix ids, TryAdd fails and its sources are dropped.
void GameBalance::TryAddSource(const Ref<AlchemyFormulaDef>& formula, const List<std::string>& ingredients,
                               const Ref<CraftDef>& boost) {
    // Free places are stored as empty strings, which BuildAlchemyMixDef takes out again.
    const auto ingredientAt = [&](int place) { return ingredients.HasIndex(place) ? ingredients[place] : ""; };
    const Ref<AlchemyMixSourceDef> source = New<AlchemyMixSourceDef>();
    source->mixId = AlchemyMixDef::MixId(ingredients, boost);
    source->formulaId = formula->id;
    source->ingredient1 = ingredientAt(0);
    source->ingredient2 = ingredientAt(1);
    source->ingredient3 = ingredientAt(2);
    if (alchemyMixSourcesByIdCache.TryAdd(source->mixId, source)) alchemyMixSourceDefs.Add(source);
}

void GameBalance::AddMixCraftsAliases() const {
    MireLocBase::AddAliases(alchemyMixSourceDefs.Map([](const auto& source) { return source->mixId; }),
                            alchemyMixSourceDefs.Map([](const auto& source) { return source->formulaId; }));
}

void GameBalance::InitAlchemyCache() {
    alchemyMixSourcesByIdCache.Clear();
    alchemyMixDefsCache.Clear();
    runtimeCraftDefsCacheAlchemy.Clear();
    for (const Ref<AlchemyMixSourceDef>& source : alchemyMixSourceDefs)
        alchemyMixSourcesByIdCache.Set(source->mixId, source);
}

Ref<AlchemyMixDef> GameBalance::GetAlchemyMixDef(std::string_view mixId) {
    const Ref<GameBalance> balance = Me();
    if (const Ref<AlchemyMixDef> cached = balance->alchemyMixDefsCache.GetOrDefault(mixId)) {
        Log::Message("#alch# GetAlchemyMixDef:[{}] has cached", mixId);
        return cached;
    }
    const Ref<AlchemyMixSourceDef> source = balance->alchemyMixSourcesByIdCache.GetOrDefault(mixId);
    if (!source) {
        Log::Message("#alch# GetAlchemyMixDef:[{}] return null", mixId);
        return {};
    }
    const Ref<AlchemyMixDef> mix = balance->BuildAlchemyMixDef(source);
    Log::Message("#alch# GetAlchemyMixDef:[{0}] build new is null:[{1}]", mixId, !mix);
    balance->alchemyMixDefsCache.Set(mixId, mix);
    return mix;
}

Ref<AlchemyMixDef> GameBalance::BuildAlchemyMixDef(const Ref<AlchemyMixSourceDef>& source) {
    const Ref<AlchemyFormulaDef> formula = GetData<AlchemyFormulaDef>(source->formulaId);
    if (!formula) return {};

    const Ref<ChanceOutputItem> result = New<ChanceOutputItem>();
    result->id = formula->id;
    result->count = NumberRule(1);

    const Ref<AlchemyMixDef> mix = New<AlchemyMixDef>();
    mix->id = source->mixId;
    mix->ingredients = {source->ingredient1, source->ingredient2, source->ingredient3};
    mix->ingredients.RemoveAll([](const std::string& itemId) { return itemId.empty(); });
    mix->craftsIn = formula->craftsIn;
    mix->duration = New<MireExpression>(MIX_DURATION);
    mix->talentLock = 0;
    mix->isMulticraftDisabled = true;
    mix->techRed = NumberRule(formula->runesRed);
    mix->techGreen = NumberRule(formula->runesGreen);
    mix->techBlue = NumberRule(formula->runesBlue);
    // Relies on a new AlchemyMixDef having its outputItems already, as none is set here.
    mix->outputItems->chanceOutputItems.Add(result);
    mix->onCraftEndExpressions = formula->onCraftEndExpressions;
    return mix;
}

Ref<CraftDef> GameBalance::GetAlchemyMixCraftDef(std::string_view craftId) {
    // This has to be a reference: the second Contains must see what CreateRelatedStuffForSingleMix
    // has put in.
    const ById<Ref<CraftDef>>& crafts = Me()->runtimeCraftDefsCacheAlchemy;
    if (crafts.Contains(craftId)) return crafts[craftId];
    const Ref<AlchemyMixDef> mix = GetAlchemyMixDef(craftId);
    if (!mix) return {};

    Me()->CreateRelatedStuffForSingleMix(mix);
    if (crafts.Contains(craftId)) return crafts[craftId];
    Log::Error("#alch# Failed to create alchemy workbench craft. craftId:[{}] outputId:[{}]", craftId, mix->ResultId());
    return {};
}

// A craft in the balance data that has the mix's id wins over a generated one. When the pattern is
// missing nothing is stored, and that is how the caller learns of the failure. A second run for a
// generated mix would append another craft to the station lists, so the caller looks in the cache
// first.
void GameBalance::CreateRelatedStuffForSingleMix(const Ref<AlchemyMixDef>& mix) {
    if (const Ref<CraftDef> authored = GetDataOrNull<CraftDef>(mix->id)) {
        runtimeCraftDefsCacheAlchemy.Set(mix->id, authored);
        return;
    }
    const Ref<CraftDef> pattern = GetDataOrNull<CraftDef>("default_alchemy_craft");
    if (!pattern) {
        Log::Error("#alch# Can't create alchemy workbench craft [{}], default_alchemy_craft is missing.", mix->id);
        return;
    }
    const Ref<CraftDef> craft = MakeWorkbenchCraft(*pattern, *mix);
    runtimeCraftDefsCacheAlchemy.Set(craft->id, craft);
    AddCraftDefToCache(craft);
}

}  // namespace hollowmere
