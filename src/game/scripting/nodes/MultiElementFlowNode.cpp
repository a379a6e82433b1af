/*
 * Describes the node's elements to reflection and keeps the ids of the world objects it works
 * with. The list lives as the stored value of the "WGOs List" input, which RegisterWgoIdsList has
 * to create before the other methods read or write it.
 */
#include "engine/reflect/Reflect.h"
#include "game/scripting/nodes/HMMultiElementFlowNode.h"

namespace hollowmere {

REFLECT(Element, Object) { FIELD(wgoId); }

REFLECT(TalkElement, Element) {
    FIELD(text);
    FIELD(forceCornerPosition);
}

REFLECT(MultiElementFlowNodeBase, HMCustomFlowNode) { FIELD(wgoIdsArray); }

const Color MultiElementFlowNodeBase::CLR_PLAYER{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const Color MultiElementFlowNodeBase::CLR_WISP{0, 1, 1, 1};
const Color MultiElementFlowNodeBase::CLR_SELF{0, 1, 0, 1};

bool MultiElementFlowNodeBase::IsSpecialId(std::string_view id) {
    return id == ID_PLAYER || id == ID_WISP || id == ID_SELF;
}

void MultiElementFlowNodeBase::RegisterWgoIdsList() { wgosIds = AddValueInput<List<std::string>>("WGOs List"); }

List<std::string> MultiElementFlowNodeBase::WgoIds() const { return wgosIds.StoredValue(); }

void MultiElementFlowNodeBase::SetWgoIds(List<std::string> ids) { wgosIds.SetStoredValue(std::move(ids)); }

// WgoIds returns the list by value, so the longer one has to be stored back.
void MultiElementFlowNodeBase::AddNewWgo(std::string id) {
    List<std::string> ids = WgoIds();
    ids.Add(std::move(id));
    SetWgoIds(std::move(ids));
}

// The wisp and self ids are left out, as is an id already listed; the player's id is added like an
// ordinary one.
void MultiElementFlowNodeBase::AddNewWgoIfAbsent(std::string id) {
    if (id == ID_WISP || id == ID_SELF || WgoIds().Contains(id)) return;
    AddNewWgo(std::move(id));
}

}  // namespace hollowmere
