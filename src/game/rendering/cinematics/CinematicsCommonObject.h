#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class WorldText;
}

namespace hollowmere {

// The part of a cinematic that has two layouts: the normal one, and a full-screen one for handhelds whose caption lies
// over the picture.
class CinematicsCommonObject : public Behaviour {
public:
    bool UseOverImageText() const { return useOverImageText; }
    Ref<WorldText> LabelOverImage() const { return labelOverImage; }
    Ref<Transform> GetCenter(bool fullScreen) const { return fullScreen ? centerForFullScreen : center; }
    // The caption track shows a caption only through a label for which this holds.
    bool IsTargetLabel(const Ref<WorldText>& text) const;
    void SetSwitchVariant(bool fullScreen);
    static void HideWorldLabel(const Ref<WorldText>& text);

private:
    REFLECTED(CinematicsCommonObject);

    Weak<WorldText> label;
    Weak<WorldText> labelOverImage;
    Weak<Transform> center;
    Weak<Transform> centerForFullScreen;
    bool useOverImageText = false;
};

}  // namespace hollowmere
