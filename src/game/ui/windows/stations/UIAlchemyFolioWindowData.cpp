/*
 * Gathers what the folio's pages list, from the game's definitions and the player's knowledge.
 * FillFromGaveSave groups the listed formulas by tab and then has FillRuneItems sort the studied
 * ingredients into three colour lists, each ordered by CompareRuneItems for its own page. The
 * entry methods at the end choose between an ingredient and a formula when a widget asks what to
 * show.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"

namespace hollowmere {

namespace {

using namespace AlchemyFormulaTabExtensions;

// Without a knowledge system the formula's own starting flag decides. With one, being unlocked
// outweighs being hidden, so an id found in both lists is shown.
bool IsListed(const Ref<AlchemyFormulaDef>& formula, const Ref<KnowledgeSystem>& knowledge) {
    if (!knowledge) return !formula->hiddenAtStart;
    const bool hidden = knowledge->hiddenAlchemyFormulas.Contains(formula->id);
    return !hidden || knowledge->unlockedAlchemyFormulas.Contains(formula->id);
}

// Red 0, green 1, blue 2: the rank of a colour among the three.
int ColourRank(int colour) { return colour; }

}  // namespace

REFLECT(UIAlchemyFolioWindowData, MireWidgetDataBase) {}

bool UIAlchemyFolioWindowData::HasTab(AlchemyFormulaTab tab) const {
    // IsRuneTab is true for the values 5, 6 and 7: 7 - 5 = 2 is below 3, while 4 - 5 wraps round
    // to a huge unsigned number and fails.
    return IsRuneTab(tab) ? RuneItems.Contains(tab) : Data.Contains(tab);
}

void UIAlchemyFolioWindowData::FillFromGaveSave(const Ref<hollowmere::WgoData>& wgoData) {
    WgoData = wgoData;
    // Both maps are emptied before filling, so a second call does not double the entries.
    Data = {};
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (const Ref<AlchemyFormulaDef>& formula : GameBalance::Me()->alchemyFormulaDefs) {
        // The key is made with the first formula added, so no tab ends up with an empty list.
        if (IsListed(formula, knowledge)) Data.GetOrAdd(formula->tab).Add(formula);
    }
    FillRuneItems();
}

void UIAlchemyFolioWindowData::FillRuneItems() {
    RuneItems = {};
    List<Ref<ItemDef>> red;
    List<Ref<ItemDef>> green;
    List<Ref<ItemDef>> blue;
    for (const Ref<ItemDef>& item : GameBalance::Me()->itemDefs) {
        if (!item->canBeUsedInAlchemy) continue;
        const Vector3Int runes = item->GetRunesAsVector3Int();
        if ((runes.x == 0 && runes.y == 0 && runes.z == 0) || !IsItemRunesKnown(item)) continue;
        // One ingredient can stand on several pages: runes of (1, 0, 2) put it on the red and the
        // blue one.
        if (runes.x > 0) red.Add(item);
        if (runes.y > 0) green.Add(item);
        if (runes.z > 0) blue.Add(item);
    }
    TryAddRuneTab(AlchemyFormulaTab::RedRune, std::move(red));
    TryAddRuneTab(AlchemyFormulaTab::GreenRune, std::move(green));
    TryAddRuneTab(AlchemyFormulaTab::BlueRune, std::move(blue));
}

// An ingredient that needs no study, or whose study is known from the start, is not written down.
bool UIAlchemyFolioWindowData::IsItemRunesKnown(const Ref<ItemDef>& itemDef) {
    const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(itemDef->id);
    if (!survey || survey->surveyedAtStart) return false;
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    // Without a knowledge system no study counts as completed.
    return knowledge && knowledge->IsSurveyCompleted(survey);
}

void UIAlchemyFolioWindowData::TryAddRuneTab(AlchemyFormulaTab tab, List<Ref<ItemDef>> items) {
    // Leaving before Set is what lets HasTab treat the mere presence of a key as a page with
    // entries.
    if (items.IsEmpty()) return;
    items.Sort([tab](const Ref<ItemDef>& a, const Ref<ItemDef>& b) { return CompareRuneItems(a, b, tab); });
    RuneItems.Set(tab, std::move(items));
}

// Pure ingredients first, then those of two colours by their other colour, then by their runes and ids.
bool UIAlchemyFolioWindowData::CompareRuneItems(const Ref<ItemDef>& a, const Ref<ItemDef>& b, AlchemyFormulaTab tab) {
    // Keys are compared number by number from the left. On the red page (2, 0, 0) gives {1, 0, 2,
    // 2, 0, 0} and (1, 1, 0) gives {2, 1, 1, 1, 1, 0}, so the pure one leads despite its higher
    // count. Equal runes fall back on the id, which keeps the order steady.
    const Vector3Int first = a->GetRunesAsVector3Int();
    const Vector3Int second = b->GetRunesAsVector3Int();
    const auto keyOf = [tab](Vector3Int runes) {
        return std::array<int, 6>{GetDistinctRuneTypeCount(runes),
                                  GetSecondaryRuneOrder(runes, tab),
                                  GetSelectedRuneCount(runes, tab),
                                  runes.x,
                                  runes.y,
                                  runes.z};
    };
    const auto firstKey = keyOf(first);
    const auto secondKey = keyOf(second);
    if (firstKey != secondKey) return firstKey < secondKey;
    return a->id < b->id;
}

int UIAlchemyFolioWindowData::GetDistinctRuneTypeCount(Vector3Int runes) {
    return (runes.x > 0 ? 1 : 0) + (runes.y > 0 ? 1 : 0) + (runes.z > 0 ? 1 : 0);
}

// Matters only for two colours; one or three give 0. On the green page (0, 1, 2) gives 2, for
// blue. The subtraction needs the rune tabs to follow each other as red, green, blue in the enum.
int UIAlchemyFolioWindowData::GetSecondaryRuneOrder(Vector3Int runes, AlchemyFormulaTab tab) {
    if (GetDistinctRuneTypeCount(runes) != 2) return 0;
    const int pageColour = static_cast<int>(tab) - static_cast<int>(AlchemyFormulaTab::RedRune);
    const std::array<int, 3> counts{runes.x, runes.y, runes.z};
    for (int colour = 0; colour < 3; ++colour) {
        if (colour != pageColour && counts[colour] > 0) return ColourRank(colour);
    }
    return 0;
}

int UIAlchemyFolioWindowData::GetSelectedRuneCount(Vector3Int runes, AlchemyFormulaTab tab) {
    switch (tab) {
        case AlchemyFormulaTab::RedRune: return runes.x;
        case AlchemyFormulaTab::GreenRune: return runes.y;
        case AlchemyFormulaTab::BlueRune: return runes.z;
        default: return 0;
    }
}

// Entries

REFLECT(UIAlchemyFormulaWidgetData, MireWidgetDataBase) {}

// An ingredient set on the entry takes precedence over a formula, here and in GetRunesAsString.
// With neither, the results are null and an empty string.
Ref<ItemDef> UIAlchemyFormulaWidgetData::GetDisplayItemDef() const {
    if (ItemDef) return ItemDef;
    return AlchemyFormulaDef ? AlchemyFormulaDef->GetItemDef() : nullptr;
}

std::string UIAlchemyFormulaWidgetData::GetRunesAsString() const {
    if (ItemDef) return ItemDef->GetRunesAsString();
    return AlchemyFormulaDef ? AlchemyFormulaDef->GetRunesAsString() : std::string();
}

}  // namespace hollowmere
