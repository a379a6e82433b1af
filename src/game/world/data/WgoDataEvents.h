#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class InteractionEvent;
class WgoData;

// The events queued on a world object: interaction events that the keeper fires at it one by one, oldest first,
// and delayed events that fire its script once their time has run out.
namespace WgoEvents {

void AddInteractionEvent(WgoData& wgoData, std::string eventId, bool isFake = false);
void RemoveInteractionEvent(WgoData& wgoData, std::string eventId);
// Fires the oldest event, and tells whether that was a real one.
bool FireInteractionEvent(WgoData& wgoData);
Ref<InteractionEvent> PeekFirstAddedEvent(const WgoData& wgoData);
void NotifyInteractionEventChanged(WgoData& wgoData);

void AddDelayedEvent(WgoData& wgoData, std::string eventName, float delayTime);
void RemoveDelayedEvent(WgoData& wgoData, std::string eventName);
// Fires at most one event.
void UpdateDelayedEvents(WgoData& wgoData, float deltaTime);
// Takes the object off the list of those whose delayed events are counted down.
void StopCountingDelayedEvents(const WgoData& wgoData);

}  // namespace WgoEvents
}  // namespace hollowmere
