#pragma once

#include "game/definitions/GameBalance.h"
#include "game/items/NeedItemData.h"

namespace hollowmere {
class ChanceOutputItem;
}

// Questions that several kinds of definition ask.
namespace hollowmere::DefinitionQueries {

// The items that an id stands for; none if the balance does not know it.
List<Ref<ItemDef>> ItemsOf(std::string_view id, ItemGroup groupType);
List<Ref<ItemDef>> ItemsOf(const Ref<NeedItemData>& need);
List<Ref<ItemDef>> ItemsOf(const Ref<ChanceOutputItem>& output);

// The plain rows, then those of each group.
List<Ref<ChanceOutputItem>> RowsOf(const Ref<OutputItems>& outputs);

bool MentionsFunction(const List<Ref<MireExpression>>& rules, std::string_view functionName);

bool AreParentsOwned(const List<std::string>& parents, const List<std::string>& owned, bool needsAll);

// Ties a node of a tree to the parents that it names. Linking it again adds nothing.
template <class Node>
void LinkToParents(Node& node, std::string_view kindOfNode) {
    for (const std::string& parentId : node.parents) {
        if (parentId.empty()) continue;
        if (const Ref<Node> parent = GameBalance::Me()->GetDataOrNull<Node>(parentId)) {
            parent->childDefinitionList.AddUnique(&node);
            node.parentDefinitionList.AddUnique(parent);
        } else {
            Log::Error("no {} with id: [{}]", kindOfNode, parentId);
        }
    }
}

}  // namespace hollowmere::DefinitionQueries
