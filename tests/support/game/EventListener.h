#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

// Waits on the game's event bus for one type of event about one id, counts each time it passes and, given a list,
// writes the id into it, so that several listeners can show the order in which they were reached.
class EventListener : public Object, public IEventTrigerrable {
public:
    void Construct(GlobalEventsSystem::Event::Type type, std::string id = {}, List<std::string>* reached = nullptr) {
        this->type = type;
        this->id = std::move(id);
        this->reached = reached;
    }

    const std::string& TriggerableId() const override { return id; }
    GlobalEventsSystem::Event::Type Type() const override { return type; }
    const SGuid& UniqueId() const override { return uniqueId; }
    void SetUniqueId(const SGuid& value) override { uniqueId = value; }
    bool OnTriggerPassed() override {
        ++heard;
        if (reached) reached->Add(id);
        return false;
    }

    int heard = 0;

private:
    GlobalEventsSystem::Event::Type type = GlobalEventsSystem::Event::Type::None;
    std::string id;
    SGuid uniqueId;
    List<std::string>* reached = nullptr;
};

}  // namespace hollowmere
