#include "game/world/interactions/InteractionInfo.h"

#include "game/definitions/TalentDef.h"

namespace hollowmere {

InteractionInfo::InteractionInfo(std::string text) : text(std::move(text)) {}

InteractionInfo::InteractionInfo(std::string text, std::string customIconId)
    : text(std::move(text)), customIconId(std::move(customIconId)) {}

InteractionInfo::InteractionInfo(std::string text, ItemType equippedItemType, bool isItemEquipped,
                                 Ref<TalentDef> assignedTalent, int masteryLock, bool isEnoughMastery)
    : InteractionInfo(std::move(text), {}, equippedItemType, isItemEquipped, std::move(assignedTalent), masteryLock,
                      isEnoughMastery) {}

InteractionInfo::InteractionInfo(std::string text, std::string customIconId, ItemType equippedItemType,
                                 bool isItemEquipped, Ref<TalentDef> assignedTalent, int masteryLock,
                                 bool isEnoughMastery)
    : text(std::move(text)),
      equippedItemType(equippedItemType),
      isItemEquipped(isItemEquipped),
      assignedTalent(std::move(assignedTalent)),
      masteryLock(masteryLock),
      isEnoughMastery(isEnoughMastery),
      customIconId(std::move(customIconId)) {}

InteractionInfo InteractionInfo::Note(std::string text) {
    InteractionInfo note(std::move(text));
    note.isNote = true;
    return note;
}

InteractionInfos::InteractionInfos(InteractionInfo info) { list.Add(std::move(info)); }

}  // namespace hollowmere
