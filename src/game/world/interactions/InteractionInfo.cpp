/*
 * Builds the rows of an interaction hint and adds the object's name to the first row that offers
 * an action. Constructors and factories just fill in fields; the naming works later on finished
 * text, key icons included, and so has to tell words from markup.
 */
#include "game/world/interactions/InteractionInfo.h"

#include <cctype>

#include "game/definitions/TalentDef.h"
#include "game/localization/MireLocBase.h"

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

InteractionInfo InteractionInfo::DoneTo(std::string text, std::string objectName) {
    InteractionInfo action(std::move(text));
    action.objectName = std::move(objectName);
    return action;
}

InteractionInfos::InteractionInfos(InteractionInfo info) { list.Add(std::move(info)); }

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // std::tolower is defined for unsigned char values and EOF, so a char that may be negative is
    // converted first.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

// "Down to the cellar" needs no ": Cellar" after it.
bool SaysItAlready(std::string_view action, std::string_view name) {
    // An empty name is found at position 0, so it counts as said and nothing is added.
    return Lowered(action).find(Lowered(name)) != std::string::npos;
}

// Whether anything but key pictures is said: "[E] " alone, as a talk that a finished quest waits for shows, has no
// words that the name could follow after a colon.
bool HasWords(std::string_view text) {
    // Holds the bracket that ends the current markup, or 0 outside it. In "[E] Build" the ']'
    // resets it, the space is skipped and 'B' returns true.
    char closing = 0;
    for (const char letter : text) {
        if (closing) {
            if (letter == closing) closing = 0;
        } else if (letter == '[') {
            closing = ']';
        } else if (letter == '<') {
            closing = '>';
        } else if (!std::isspace(static_cast<unsigned char>(letter))) {
            return true;
        }
    }
    return false;
}

void AddTheName(InteractionInfo& info, std::string_view name) {
    if (SaysItAlready(info.text, name)) return;
    if (!HasWords(info.text)) {
        // "[E] " and "Cellar" give "[E] Cellar"; "[E]" gets the missing space first.
        const bool endsInASpace = !info.text.empty() && std::isspace(static_cast<unsigned char>(info.text.back()));
        if (!endsInASpace) info.text += ' ';
        info.text += name;
        return;
    }
    info.text = MireLocBase::L("hint_names_its_object", info.text, name);
}

}  // namespace

void InteractionInfos::NameTheObjectInTheFirstAction(std::string_view nameTextId) {
    for (InteractionInfo& info : list.Items()) {
        // Notes and rows without text are passed over, so the first action may stand further down
        // the list.
        if (info.isNote || info.text.empty()) continue;
        // This ends the search and does not move on: when the first action has no name to show, a
        // later row must not get one in its place.
        if (info.objectName.empty() && !MireLocBase::HasL(nameTextId)) return;
        const std::string name = info.objectName.empty() ? MireLocBase::L(nameTextId) : info.objectName;
        AddTheName(info, name);
        return;
    }
}

}  // namespace hollowmere
