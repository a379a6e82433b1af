#pragma once

#include "game/definitions/ItemType.h"

namespace hollowmere {

class TalentDef;

// One row of an object's interaction hint: usually a key icon and a text, or the tool, talent and mastery lock that
// working the object needs. The hint widget shows a row only when it has a text or an icon.
class InteractionInfo {
public:
    std::string text;
    ItemType equippedItemType = ItemType::None;  // None when the row is not about a tool
    bool isItemEquipped = true;                  // the tool is on the player's belt
    Ref<TalentDef> assignedTalent;
    int masteryLock = 0;  // the mastery level that the action needs
    bool isEnoughMastery = true;
    std::string customIconId;  // shown instead of the text or beside it
    bool isNote = false;       // says what the object waits for; shown even where it offers nothing to do
    // What the action is done to where that is not the object offering it, as a player reads it: the zombie walking
    // a treadwheel, the log on a belt. Empty for the object's own action.
    std::string objectName;

    InteractionInfo() = default;
    static InteractionInfo Note(std::string text);
    static InteractionInfo DoneTo(std::string text, std::string objectName);
    explicit InteractionInfo(std::string text);
    InteractionInfo(std::string text, std::string customIconId);
    InteractionInfo(std::string text, ItemType equippedItemType, bool isItemEquipped, Ref<TalentDef> assignedTalent,
                    int masteryLock, bool isEnoughMastery);
    InteractionInfo(std::string text, std::string customIconId, ItemType equippedItemType, bool isItemEquipped,
                    Ref<TalentDef> assignedTalent, int masteryLock, bool isEnoughMastery);
};

// The hint rows of an object, in display order.
class InteractionInfos {
public:
    List<InteractionInfo> list;

    InteractionInfos() = default;
    explicit InteractionInfos(InteractionInfo info);

    void Add(InteractionInfo info) { list.Add(std::move(info)); }
    // Where things stand close, a bare "[E] Build" over the keeper's head could be read as his neighbour's: the first
    // thing to do says what it is done to, by its own object name or else by the text of that id. Notes already say
    // what they are about.
    void NameTheObjectInTheFirstAction(std::string_view nameTextId);
    // A row with an empty text still counts.
    bool IsEmpty() const { return list.IsEmpty(); }
};

}  // namespace hollowmere
