#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The numbered events that animation clips raise at chosen frames. By the game's use 1 is a fighter's hit, 2 a
// footstep, 4 releases an arrow and 7 ends a bow attack.
class AnimationEventReceiver : public Behaviour {
public:
    AuthoredEvent<> onEvent1;
    AuthoredEvent<> onEvent2;
    AuthoredEvent<> onEvent3;
    AuthoredEvent<> onEvent4;
    AuthoredEvent<> onEvent5;
    AuthoredEvent<> onEvent6;
    AuthoredEvent<> onEvent7;
    AuthoredEvent<> onEvent8;
    AuthoredEvent<> onEvent9;
    AuthoredEvent<> onEvent10;
    AuthoredEvent<> onFishingEvent1;
    AuthoredEvent<> onFishingEvent2;
    AuthoredEvent<> onSermonEvent1;

    void CallEvent1() { onEvent1(); }
    // A step, unless the template gave the event listeners of its own.
    void CallEvent2();
    void CallEvent3() { onEvent3(); }
    void CallEvent4() { onEvent4(); }
    void CallEvent5() { onEvent5(); }
    void CallEvent6() { onEvent6(); }
    void CallEvent7() { onEvent7(); }
    void CallEvent8() { onEvent8(); }
    void CallEvent9() { onEvent9(); }
    void CallEvent10() { onEvent10(); }
    void CallFishingEvent1() { onFishingEvent1(); }
    void CallFishingEvent2() { onFishingEvent2(); }
    void CallSermonEvent1() { onSermonEvent1(); }

private:
    REFLECTED(AnimationEventReceiver);
};

}  // namespace hollowmere
