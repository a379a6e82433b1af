/*
 * Turns the name of a script event into the kind of interaction that waits on an object, then
 * picks the hint's icon and text from that kind. Construct settles the kind once; CustomIcon and
 * HintId read only the stored type, so changing str alone leaves both as they were.
 */
#include "game/world/data/InteractionEvent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

namespace {

// Only the text after the last underscore counts, case included: "work_bench" gives "bench" and so
// Talk, as does a name that ends in an underscore.
InteractionEvent::Type TypeOfEvent(std::string_view eventId) {
    const size_t separator = eventId.rfind('_');
    const std::string_view lastWord = separator == std::string_view::npos ? eventId : eventId.substr(separator + 1);

    if (lastWord == "pray") return InteractionEvent::Type::Pray;
    if (lastWord == "reward") return InteractionEvent::Type::Reward;
    if (lastWord == "fishing") return InteractionEvent::Type::Fishing;
    if (lastWord == "work") return InteractionEvent::Type::Work;
    return InteractionEvent::Type::Talk;
}

}  // namespace

REFLECT_ENUM(InteractionEvent::Type);

REFLECT(InteractionEvent, Object) {
    FIELD(type);
    FIELD(str);
    FIELD(isFake);
}

void InteractionEvent::Construct(std::string eventId, bool isFake) {
    // The name has to be read before the next line moves it away.
    type = TypeOfEvent(eventId);
    str = std::move(eventId);
    this->isFake = isFake;
}

std::string InteractionEvent::CustomIcon() const {
    switch (type) {
        case Type::Talk: return "icon_speech_bubble";
        case Type::Pray: return "icon_pray_bubble";
        case Type::Reward: return "icon_coins_bubble";
        case Type::Fishing: return "icon_fishing_bubble";
        case Type::Work: return "icon_view_bubble";
        case Type::None: break;
    }
    return {};
}

// Coins alone would not tell a new keeper that the money is his to take.
std::string InteractionEvent::HintId() const { return type == Type::Reward ? "hint_take_money" : ""; }

}  // namespace hollowmere
