#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A directional light shines along its object's forward axis. Two of them count: the sun, which is the one with shadows
// or else the brightest, and a back light. Only the sun casts shadows.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::WHITE;
    float intensity = 1;
    float range = 3;  // of a point light, along the ground; up and down it always reaches 3 units

    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    float shadowSoftness = 0;  // blur of soft shadows, in texels of the shadow map

    static const List<Weak<Light>>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(Light);
};

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// What holds for every camera, from the values below until a run ends. `Reset` gives the same values.
struct RenderSettings {
    static inline Color ambientLight = Color::WHITE;
    static inline ShadowQuality shadowQuality = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::High;
    // How far from the camera shadows are drawn.
    static inline float shadowDistance = 150;
    // The point lights nearest to the middle of the view are drawn; there is room for 32.
    static inline int pixelLightCount = 32;
    // The camera pitch, in degrees, for which upright and ground sprites are stretched.
    static inline float spritePitch = 53.130104f;

    // Gives every setting its first value again, as the next run expects.
    static void Reset();
};

}  // namespace engine
