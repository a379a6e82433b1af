#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// One row of the lobby: white once its client holds the save, grey while it waits.
class UIUserInfo : public Behaviour {
public:
    void Init(std::string name, std::string ip);
    void Activate();
    void Deactivate();
    // Shows the row's button that sends its client away, which then does that.
    void OfferSendAway(Callback<> sendAway);

    bool IsActivated() const { return isActivated; }
    // The player's name as the row shows it.
    std::string ShownName() const;

private:
    REFLECTED(UIUserInfo);

    Weak<TextLabel> userId;
    Weak<TextLabel> userIp;
    Weak<Image> bgImage;
    Weak<MireButton> sendAwayButton;
    bool isActivated = false;
};

}  // namespace hollowmere
