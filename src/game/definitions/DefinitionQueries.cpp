/*
 * Answers lookups that several definitions share: it turns ids, needs and outputs into items,
 * flattens output rows and tests rules and parents. The need and output forms of ItemsOf both end
 * in the one that takes an id and a group type, which reads the balance's group caches, so those
 * must be built first.
 */
#include "game/definitions/DefinitionQueries.h"

#include "game/definitions/ItemDef.h"
#include "game/items/OutputItems.h"

namespace hollowmere::DefinitionQueries {

List<Ref<ItemDef>> ItemsOf(std::string_view id, ItemGroup groupType) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (groupType == ItemGroup::Star) return balance->starGroupItemsCache.GetOrDefault(id);
    if (groupType == ItemGroup::Common) return balance->groupItemsCache.GetOrDefault(id);
    if (const Ref<ItemDef> item = balance->GetDataOrNull<ItemDef>(id)) return {item};
    return {};
}

List<Ref<ItemDef>> ItemsOf(const Ref<NeedItemData>& need) {
    if (!need) return {};
    return ItemsOf(need->id, need->groupType);
}

List<Ref<ItemDef>> ItemsOf(const Ref<ChanceOutputItem>& output) {
    // An output knows only star groups, so its id is never looked up as a common group.
    return ItemsOf(output->id, output->isStarGroup ? ItemGroup::Star : ItemGroup::None);
}

List<Ref<ChanceOutputItem>> RowsOf(const Ref<OutputItems>& outputs) {
    List<Ref<ChanceOutputItem>> rows = outputs->chanceOutputItems;
    for (const Ref<GroupChanceOutputItem>& group : outputs->groupChanceOutputItems) rows.AddRange(group->chanceItems);
    return rows;
}

bool MentionsFunction(const List<Ref<MireExpression>>& rules, std::string_view functionName) {
    // Every string contains the empty one, so without this check an empty name would match any
    // rule.
    if (functionName.empty()) return false;
    return rules.Any([&](const Ref<MireExpression>& rule) {
        return rule && Strings::Contains(rule->GetRawExpressionString(), functionName);
    });
}

bool AreParentsOwned(const List<std::string>& parents, const List<std::string>& owned, bool needsAll) {
    const auto isOwned = [&](const std::string& parentId) { return owned.Contains(parentId); };
    // With no parents at all, needsAll gives true and the other mode gives false.
    return needsAll ? parents.All(isOwned) : parents.Any(isOwned);
}

}  // namespace hollowmere::DefinitionQueries
