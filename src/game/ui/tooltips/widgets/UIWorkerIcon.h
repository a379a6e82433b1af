/*
 * Declares a scene behaviour that shows a worker as a stack of images, one or two per body part,
 * beside a talent badge with a mastery number. The scene objects it draws with are held as Weak,
 * so the icon keeps none of them alive and such a reference can turn out empty. The badge looks
 * are the exception: their list holds sprites and text styles by Ref, each entry tagged with a
 * talent id.
 */
#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
// These types appear below just as arguments of Ref and Weak, so their names are enough here. A
// source file that touches their members has to include their headers itself.
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class IWorker;
class SkinPresetHM2;
class SkinPresetPartHM2;
class TalentDef;

// A worker's portrait put together from the skin sprites of its preset, with an optional badge of its mastery.
class UIWorkerIcon : public UIBehaviour {
public:
    // A sprite name's tail: it begins with an underscore and needs an id in front, the shape
    // STONE_SPRITE_ID shows complete with its 1001.
    static constexpr char BODY_SPRITE_PART_WITHOUT_ID[] = "_bdy_static_down";
    static constexpr char ARMS_SPRITE_PART_WITHOUT_ID[] = "_arm_static_down";
    static constexpr char HEAD_SPRITE_PART_WITHOUT_ID[] = "_hed_static_down";
    static constexpr char BEARD_SPRITE_PART_WITHOUT_ID[] = "_brd_static_down";
    static constexpr char HAIRSTYLE_SPRITE_PART_WITHOUT_ID[] = "_hrs_static_down";
    static constexpr char BODY_OVER_SPRITE_PART_WITHOUT_ID[] = "_bdy_over_static_down";
    static constexpr char STONE_SPRITE_ID[] = "1001_stn_static_down";

    // The badge of one talent.
    struct TalentViewData {
        std::string talentId;
        Ref<Sprite> backSprite;
        Ref<TextStyle> talentStyle;  // of the mastery number
    };

    void ShowWithoutTalent(const Ref<IWorker>& worker, const Ref<SkinPresetHM2>& skinPreset);
    void Show(const Ref<IWorker>& worker, const Ref<SkinPresetHM2>& skinPreset, const Ref<TalentDef>& talentDef);
    // A mastery that is not the worker's own, such as a garden bed's.
    void SetTalentValue(const Ref<TalentDef>& talentDef, int value);
    void SetTalentActive(bool active);
    void ShowSkin(const Ref<SkinPresetHM2>& skinPreset);
    void EnsureMasteryMouseTooltip(const std::string& tooltipId);
    void Hide();
    Ref<RectTransform> WorkerIconParent() const { return workerIconParent; }

private:
    REFLECTED(UIWorkerIcon);

    bool TryShowBadge(const Ref<TalentDef>& talentDef, int masteryValue, const std::string& tooltipId);
    void InitMaterials();
    // One sprite name serves both images of a part, the base and its colour layer.
    void ApplyPart(const Ref<Image>& image, const Ref<Image>& colourLayer, const std::string& spriteName,
                   const Ref<SkinPresetHM2>& skinPreset, const Ref<SkinPresetPartHM2>& part);
    void CopyLayerStates();
    List<Ref<Image>> PortraitImages() const;

    Weak<SceneObject> talentParent;
    Weak<RectTransform> workerIconParent;
    // The two offsets differ only in y, 8 against 2, so a switch between them moves the portrait
    // by 6 units and not sideways.
    Vector2 workerIconPositionWithTalent{0, 8};
    Vector2 workerIconPositionWithoutTalent{0, 2};
    Weak<Image> talentBackImage;
    Weak<TextLabel> talentIconLabel;
    Weak<TextLabel> masteryValueLabel;
    Weak<TextStyleComponent> masteryValueTextStyleComponent;
    List<TalentViewData> viewDatas;
    Weak<Image> hed;
    Weak<Image> brd;
    Weak<Image> hrs;
    Weak<Image> bdy;
    Weak<Image> arms;
    Weak<Image> hed2;
    Weak<Image> brd2;
    Weak<Image> hrs2;
    Weak<Image> bdy2;
    Weak<Image> arms2;
    Weak<Image> stn;
    Weak<Image> stn2;
    Weak<Image> bdyOver;
    Weak<Image> bdyOver2;
    bool materialsInitialized = false;
};

}  // namespace hollowmere
