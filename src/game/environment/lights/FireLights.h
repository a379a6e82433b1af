#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class LightFaker;

// A fire's point light, which jitters about its resting place and jumps between its colours.
class FireSourceLight : public Behaviour {
public:
    float posChangePeriod = 0.1f;
    Vector3 posRandomDelta;
    float lightChangePeriod = 0.03f;
    List<Color> colors;

private:
    REFLECTED(FireSourceLight);

    void OnFrame() override;
    void Jitter(float deltaTime);
    void ChangeColor(float deltaTime);
    Ref<LightFaker> Faker();

    float curPosPeriod = 0;
    Vector3 curPosDirection;
    float curLightPeriod = 0;
    int prevLightN = -1;
    Weak<Light> pointLight;
    Weak<LightFaker> lightFaker;
};

// Plays a loop of colour steps on a light, with cross-fades between them.
class LightFlicker : public Behaviour {
public:
    struct LightFlickerStep {
        int len = 0;
        // When set, the length is drawn from `len` up to this, exclusive.
        int len2 = 0;
        Color c = Color::WHITE;
    };

    int fps = 30;
    List<LightFlickerStep> steps;
    float transTime = 0;

    int CurrentStepLength() const { return curStepLen; }

protected:
    void OnCreate() override;

private:
    REFLECTED(LightFlicker);

    void OnFrame() override;
    void GenerateStep();
    void ApplyColor(Color color);

    float lastTime = 0;
    float dt = 0;
    int curFrameCounter = 0;
    int curStep = 0;
    int curStepLen = 0;
    Weak<Light> lightSource;
    Weak<LightFaker> lightFaker;
    bool isFirst = true;
    bool isInTrans = false;
    float transT0 = 0;
    Color c0;
    Color c1;
};

// Copies another light, so that two lights look like one.
class SyncedLight : public Behaviour {
public:
    Weak<Light> light;
    bool syncRange = true;

private:
    REFLECTED(SyncedLight);

    void OnFrame() override;

    Weak<Light> thisLight;
};

// Marks what casts shadows while scenes are made; it has no part in the game.
class Shadowcaster : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(Shadowcaster);
};

}  // namespace hollowmere
