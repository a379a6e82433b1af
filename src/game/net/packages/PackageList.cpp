/*
 * Keeps recent packages in a bounded queue, with a map beside it for lookup by number. Both hold
 * the same packages and must change together. Sent packages stay available for a resend until a
 * full list needs their place; unsent ones are never dropped.
 */
#include "game/net/packages/PackageList.h"

namespace hollowmere {

bool PackageList::TryAdd(Ref<CommandPackage> item) {
    if (items.Count() == items.MaxSize()) {
        if (oldestSentPackage == 0) return false;
        DropOldest();
    }
    idsToItems[item->packageId] = item;
    items.Enqueue(std::move(item));
    return true;
}

void PackageList::DropOldest() {
    const uint64_t droppedId = items.Dequeue()->packageId;
    idsToItems.erase(droppedId);
    // The newest sent package is gone, so nothing left has been sent. Both marks return to 0, and
    // sending resumes at the oldest package kept.
    if (droppedId == lastSentPackage) {
        lastSentPackage = 0;
        oldestSentPackage = 0;
    } else if (lastSentPackage != 0) {
        oldestSentPackage = items.Peek()->packageId;
    } else {
        oldestSentPackage = 0;
    }
}

// A list that has handed nothing out starts at its oldest package, so that no package of a batch is skipped.
bool PackageList::TryGetForSending(Ref<CommandPackage>& item) {
    if (items.Count() == 0 || lastSentPackage == NewestId()) return false;
    // Adding one finds the next package only because the numbers in the list follow each other
    // without gaps.
    const uint64_t key = lastSentPackage != 0 ? lastSentPackage + 1 : items.Peek()->packageId;
    if (!TryGetById(key, item)) return false;
    lastSentPackage = key;
    if (oldestSentPackage == 0) oldestSentPackage = key;
    return true;
}

bool PackageList::TryGetById(uint64_t id, Ref<CommandPackage>& item) const {
    const auto found = idsToItems.find(id);
    item = found == idsToItems.end() ? nullptr : found->second;
    return static_cast<bool>(item);
}

uint64_t PackageList::NewestId() const { return items.Count() == 0 ? 0 : items.Last()->packageId; }

std::string PackageList::ToString() const {
    std::string text = "Package Queue:";
    for (const Ref<CommandPackage>& package : items) {
        const bool isSent = lastSentPackage != 0 && package->packageId <= lastSentPackage;
        text += "\n" + package->ToString() + (isSent ? " (sent)" : " (not sent)");
    }
    return text;
}

}  // namespace hollowmere
