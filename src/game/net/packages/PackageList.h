#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/net/packages/CommandPackage.h"
#include "game/net/packages/FixedSizeQueue.h"

namespace hollowmere {

// The packages made on this machine, oldest first, with a cursor of what has been handed out for sending.
class PackageList {
public:
    explicit PackageList(int packageQueueMaxSize) : items(packageQueueMaxSize) {}

    int Count() const { return items.Count(); }
    // A full list makes room only once something has been sent.
    bool TryAdd(Ref<CommandPackage> item);
    // The package after the last one handed out, or the oldest kept when none was.
    bool TryGetForSending(Ref<CommandPackage>& item);
    bool TryGetById(uint64_t id, Ref<CommandPackage>& item) const;
    // Zero for an empty list.
    uint64_t NewestId() const;
    std::string ToString() const;

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    void DropOldest();

    FixedSizeQueue<Ref<CommandPackage>> items;
    std::map<uint64_t, Ref<CommandPackage>> idsToItems;
    uint64_t lastSentPackage = 0;
    uint64_t oldestSentPackage = 0;
};

}  // namespace hollowmere
