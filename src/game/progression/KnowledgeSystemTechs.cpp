/*
 * Keeps the lists of unlocked, hidden and revealed tech ids, and brings an existing save into line
 * with the current tech definitions. Revealing and hiding pass down from a tech to its children,
 * and revealedTechs remembers what has been shown so that a later sync does not hide it again.
 * SyncNewTechsFromBalance works in a fixed order: revealed marks, starting state, reveals owed by
 * completed quests, then children of techs already on show. RebuildTechRewards separately grants
 * again what the unlocked techs give.
 */
#include <charconv>
#include <optional>

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/QuestDef.h"
#include "game/definitions/TechDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"

namespace hollowmere {
namespace {

const List<Ref<TechDef>>& AllTechs() { return GameBalance::Me()->techDefs; }

Ref<TechDef> FindTech(std::string_view techId) { return GameBalance::Me()->GetDataOrNull<TechDef>(techId); }

// Found by the parents that the rows name: the definitions' own links exist only once the tech page has been built.
List<Ref<TechDef>> ChildrenOf(const std::string& techId) {
    if (!GameBalance::Me()->GetData<TechDef>(techId)) return {};
    return AllTechs().FindAll([&](const Ref<TechDef>& tech) { return tech->parents.Contains(techId); });
}

// What stands between the brackets of a rule that is one call of that function, else nothing.
std::optional<std::string_view> PlainCallArgument(const MireExpression& rule, std::string_view function) {
    // For `UnlockOrgan(12)`, dropping the name leaves `(12)` and the final cut leaves `12`. The
    // result is a view, not a copy, so it must not outlive the rule's text.
    std::string_view text = rule.GetRawExpressionString();
    if (!text.starts_with(function) || !text.ends_with(')')) return std::nullopt;
    text.remove_prefix(function.size());
    if (!text.starts_with('(')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

// Empty for any rule other than a plain `RevealTech("id")`.
std::string TechRevealedBy(const MireExpression& rule) {
    const std::optional<std::string_view> quoted = PlainCallArgument(rule, "RevealTech");
    // Two characters or fewer can only be an empty pair of quotes or less, which holds no id.
    if (!quoted || quoted->size() <= 2 || !quoted->starts_with('"') || !quoted->ends_with('"')) return {};
    return std::string(quoted->substr(1, quoted->size() - 2));
}

// The organ of a plain `UnlockOrgan(number)` rule, by the number of its item type.
std::optional<ItemType> OrganUnlockedBy(const MireExpression& rule) {
    const std::optional<std::string_view> number = PlainCallArgument(rule, "UnlockOrgan");
    if (!number) return std::nullopt;
    int type = 0;
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), type);
    // The number must fill the whole argument. `UnlockOrgan(3) + UnlockOrgan(4)` also starts and
    // ends like one call, but parsing `3) + UnlockOrgan(4` stops after the 3, so it is refused.
    if (error != std::errc() || end != number->data() + number->size()) return std::nullopt;
    return static_cast<ItemType>(type);
}

}  // namespace

bool KnowledgeSystem::IsTechUnlocked(std::string_view techId) const { return Has(unlockedTechs, techId); }

bool KnowledgeSystem::IsTechHidden(std::string_view techId) const { return Has(hiddenTechs, techId); }

bool KnowledgeSystem::IsTechRevealed(std::string_view techId) const {
    return revealedTechs && Has(*revealedTechs, techId);
}

void KnowledgeSystem::UnlockTech(std::string techId, bool silent) {
    // The event depends on AddOnce reporting a change, so a tech that is already unlocked is not
    // announced again.
    if (AddOnce(unlockedTechs, techId, "unlock tech")) OnTechUnlocked(techId, silent);
}

void KnowledgeSystem::RemoveTech(std::string techId) { TakeOut(unlockedTechs, techId, "remove tech"); }

void KnowledgeSystem::RevealTech(std::string techId) {
    // Marked even if the tech is not hidden right now, since ApplyIntroState would hide an
    // unmarked tech that starts hidden.
    MarkTechRevealed(techId);
    // Leaving the hidden list before the children are visited ends the recursion when parents form
    // a loop or two routes lead to one child.
    if (!TakeOut(hiddenTechs, techId, "reveal tech")) return;
    // Children finish first: in a hidden chain A, B, C, revealing A handles C, then B, then A.
    for (const Ref<TechDef>& child : ChildrenOf(techId)) RevealTech(child->id);
    // A restored purchase takes the place of the reveal event.
    if (!TryRestoreSuppressedTechPurchase(techId)) OnTechRevealed(techId);
}

void KnowledgeSystem::HideTech(std::string techId) {
    // Dropped ahead of the early return, so a tech that was already hidden does not keep a
    // revealed mark.
    if (revealedTechs) revealedTechs->Remove(techId);
    if (!AddOnce(hiddenTechs, techId, "hide tech")) return;
    for (const Ref<TechDef>& child : ChildrenOf(techId)) HideTech(child->id);
}

bool KnowledgeSystem::TryRestoreSuppressedTechPurchase(std::string techId) {
    if (!hiddenPurchasedTechs || !hiddenPurchasedTechs->Remove(techId)) return false;
    if (const Ref<TechDef> tech = FindTech(techId)) {
        tech->Unlock(true);
    } else {
        // With no definition left to run the unlock, the id alone is recorded as unlocked.
        UnlockTech(techId, true);
    }
    LogChange("restored purchased tech", techId);
    return true;
}

void KnowledgeSystem::AddDelayedDemoTechUnlock(std::string techId) {
    if (!techId.empty() && !IsTechUnlocked(techId)) AddOnce(delayedDemoTechUnlocks, techId, "delay demo tech unlock");
}

void KnowledgeSystem::ApplyDelayedDemoTechUnlocks() {
    // The list is emptied before the first unlock, so an id added meanwhile waits for the next
    // call instead of changing the list being walked.
    for (const std::string& techId : std::exchange(delayedDemoTechUnlocks, {})) {
        const Ref<TechDef> tech = FindTech(techId);
        if (tech && !IsTechUnlocked(techId)) tech->Unlock(true);
    }
}

void KnowledgeSystem::SetupTechs() {
    // An empty list differs from none: it tells SyncRevealedTechs that marks are being kept and
    // need not be inferred.
    revealedTechs.emplace();
    for (const Ref<TechDef>& tech : AllTechs()) {
        if (tech->availableAtStart) UnlockTech(tech->id, true);
        if (tech->hiddenAtStart) hiddenTechs.AddUnique(tech->id);
    }
}

void KnowledgeSystem::MarkTechRevealed(const std::string& techId) {
    if (!revealedTechs) revealedTechs.emplace();
    revealedTechs->AddUnique(techId);
}

// The marks come first because, in a save without them, ApplyIntroState would hide techs that are
// already on show. The quest replay comes after it because it passes over techs that are not
// hidden by then.
void KnowledgeSystem::SyncNewTechsFromBalance() {
    SyncRevealedTechs();
    for (const Ref<TechDef>& tech : AllTechs()) ApplyIntroState(*tech);
    ReplayQuestReveals();
    CatchUpRevealsFromTechTree();
}

void KnowledgeSystem::CatchUpRevealsFromTechTree() {
    SyncRevealedTechs();
    for (const Ref<TechDef>& tech : AllTechs()) {
        // Unlike the first fill in SyncRevealedTechs, this also marks techs that are unlocked.
        if (tech->hiddenAtStart && !IsTechHidden(tech->id)) MarkTechRevealed(tech->id);
    }
    RevealChildrenOfRevealedTechs();
}

// In a save without the list, whatever is on show counts as revealed.
void KnowledgeSystem::SyncRevealedTechs() {
    if (revealedTechs) {
        revealedTechs->RemoveAll([](const std::string& techId) { return !FindTech(techId); });
        return;
    }
    // Created even if nothing gets marked, so that the next sync prunes the list rather than
    // filling it again.
    revealedTechs.emplace();
    for (const Ref<TechDef>& tech : AllTechs()) {
        if (tech->hiddenAtStart && !IsTechUnlocked(tech->id) && !IsTechHidden(tech->id)) MarkTechRevealed(tech->id);
    }
}

void KnowledgeSystem::ApplyIntroState(const TechDef& tech) {
    if (IsTechUnlocked(tech.id)) return;
    if (!tech.hiddenAtStart) {
        // Just this tech leaves the hidden list, without the step down to its children that
        // RevealTech takes.
        TakeOut(hiddenTechs, tech.id, "unhide tech");
    } else if (!IsTechRevealed(tech.id)) {
        AddOnce(hiddenTechs, tech.id, "hide new tech");
    }
    if (tech.availableAtStart) UnlockTech(tech.id, true);
}

// A quest that was completed before the balance gave it a tech to reveal must still reveal it.
void KnowledgeSystem::ReplayQuestReveals() {
    for (const Ref<QuestDef>& quest : GameBalance::Me()->questDefs) {
        if (!Progression::Quests()->IsQuestInStatus(quest->id, QuestStatus::Completed)) continue;
        List<Ref<MireExpression>> rules = quest->execExpressionsStart;
        rules.AddRange(quest->execExpressionsFinish);
        for (const Ref<MireExpression>& rule : rules) {
            // The rule is read as text and not evaluated, so the quest's other effects are not
            // repeated.
            const std::string techId = TechRevealedBy(*rule);
            if (techId.empty() || !IsTechHidden(techId)) continue;
            RevealTech(techId);
            Log::Message("Knowledge: reveal tech [{}] from completed quest [{}]", techId, quest->id);
        }
    }
}

// Gathers the tech and its ancestors, then returns the first quest in balance order that reveals
// one of them, because a reveal passes down to children. If C has parent B and B has parent A, a
// quest with `RevealTech("A")` answers for C.
std::string KnowledgeSystem::QuestThatRevealsTech(const std::string& techId) {
    OrderedSet<std::string> lineage;
    List<std::string> toVisit{techId};
    while (!toVisit.IsEmpty()) {
        const std::string id = toVisit.Last();
        toVisit.RemoveAt(toVisit.Count() - 1);
        // Expands a shared ancestor once, and ends the walk if parents form a loop.
        if (!lineage.Add(id)) continue;
        if (const Ref<TechDef> tech = FindTech(id)) toVisit.AddRange(tech->parents);
    }
    for (const Ref<QuestDef>& quest : GameBalance::Me()->questDefs) {
        List<Ref<MireExpression>> rules = quest->execExpressionsStart;
        rules.AddRange(quest->execExpressionsFinish);
        for (const Ref<MireExpression>& rule : rules) {
            if (lineage.Contains(TechRevealedBy(*rule))) return quest->id;
        }
    }
    return {};
}

std::string KnowledgeSystem::TechThatTeachesCraft(const std::string& craftId) {
    for (const Ref<TechDef>& tech : GameBalance::Me()->techDefs) {
        if (tech->craftsAfterUnlock.Contains(craftId)) return tech->id;
    }
    return {};
}

void KnowledgeSystem::RevealChildrenOfRevealedTechs() {
    // A parent counts only if it starts hidden and is now shown. Below a parent that was open from
    // the beginning, a hidden child keeps waiting.
    const auto wasRevealed = [this](const std::string& techId) {
        const Ref<TechDef> tech = FindTech(techId);
        return tech && tech->hiddenAtStart && !IsTechHidden(techId);
    };
    // Passes repeat until one reveals nothing. Each reveal takes an id off the hidden list, which
    // brings the loop to its end.
    for (bool hasRevealed = true; hasRevealed;) {
        hasRevealed = false;
        for (const Ref<TechDef>& tech : AllTechs()) {
            if (!IsTechHidden(tech->id) || !tech->parents.Any(wasRevealed)) continue;
            RevealTech(tech->id);
            hasRevealed = true;
        }
    }
}

// This is how rewards that were added to a tech after the save was made reach it.
void KnowledgeSystem::RebuildTechRewards() {
    const List<Ref<TechDef>> unlocked =
        AllTechs().FindAll([this](const Ref<TechDef>& tech) { return IsTechUnlocked(tech->id); });
    // Pairs one reward list of TechDef with the method that unlocks its ids. The techs were chosen
    // beforehand, so each pairing covers the same set.
    const auto grant = [&](Ids TechDef::* rewards, void (KnowledgeSystem::*unlock)(std::string)) {
        for (const Ref<TechDef>& tech : unlocked) {
            for (const std::string& id : (*tech).*rewards) {
                if (!id.empty()) (this->*unlock)(id);
            }
        }
    };
    grant(&TechDef::craftsAfterUnlock, &KnowledgeSystem::UnlockCraft);
    grant(&TechDef::alchemyFormulasAfterUnlock, &KnowledgeSystem::UnlockAlchemyFormula);
    grant(&TechDef::buildingsAfterUnlock, &KnowledgeSystem::UnlockBuilding);
    grant(&TechDef::townBuildingsAfterUnlock, &KnowledgeSystem::UnlockTownBuilding);
    GrantOrgansOf(unlocked);
}

// A tech's organs are told by its rules, which are not all safe to run twice: only the organ unlocks are run again,
// and those add each organ once. A save whose tech was marked learnt without its rules having run gets them so.
void KnowledgeSystem::GrantOrgansOf(const List<Ref<TechDef>>& techs) {
    for (const Ref<TechDef>& tech : techs) {
        for (const Ref<MireExpression>& rule : tech->expressionsAfterUnlock) {
            if (const std::optional<ItemType> organ = OrganUnlockedBy(*rule)) UnlockOrgan(*organ);
        }
    }
}

}  // namespace hollowmere
