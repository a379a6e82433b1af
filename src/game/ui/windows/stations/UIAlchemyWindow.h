#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class Wgo;

// The alchemy table that the window mixes at. Making it asks the table to take the player as its worker, until
// the window closes or a mix starts.
class UIAlchemyWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> wgo;

    void Construct(Ref<Wgo> station);

private:
    REFLECTED(UIAlchemyWindowData);
};

// Where the player puts ingredients and a boost together and brews the mix.
class UIAlchemyWindow : public MireWindow<UIAlchemyWindowData> {
private:
    REFLECTED(UIAlchemyWindow);
};

}  // namespace hollowmere
