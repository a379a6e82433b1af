#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "game/Prelude.h"

// Components that follow the language. Each applies itself; after a change of language the UI root asks them again.
namespace MirelightTechnology {

class TextStyle;

// Shows a text on the label of its object.
class LocalizedLabel : public Behaviour {
public:
    std::string langToken;
    Ref<TextStyle> highlightColorType;  // for the parts of the text in square brackets

    void Localize();

    // While set, the text is left to code.
    bool IgnoreLocalize() const { return ignoreLocalize; }
    void SetIgnoreLocalize(bool value) { ignoreLocalize = value; }

private:
    void OnFirstFrame() override { Localize(); }

    bool ignoreLocalize = false;
};

struct LocalizedSpriteReference {
    std::string languageId;
    AssetReference sprite;
};

// Shows the language's own sprite on the image of its object.
class LocalizedAssetReferenceImage : public Behaviour {
public:
    AssetReference defaultAssetReference;
    List<LocalizedSpriteReference> localizedAssetReferences;

    void Localize();
    AssetReference GetAssetReferenceForCurrentLanguage() const;

private:
    void OnEnable() override { TryLoad(); }
    void OnDisable() override { TryUnload(); }

    void TryLoad();
    void TryUnload();

    AssetHandle loadHandle;
    AssetReference loadedAssetReference;
};

struct LocalizedMarginsData {
    std::string languageId;
    Insets margins;
};

class LocalizedTextMargins : public Behaviour {
public:
    Insets defaultMargins;
    List<LocalizedMarginsData> localizedMargins;

    void ApplyMargins();

private:
    void OnEnable() override { ApplyMargins(); }
};

// A change of layout for the taller letters of East Asian languages. It always starts from the authored value.
class EastAsianAdjustment : public Behaviour {
public:
    bool japanese = true;
    bool korean = true;
    bool chineseSimplified = true;

protected:
    bool IsForCurrentLanguage() const;
};

class LocalizedSize : public EastAsianAdjustment {
public:
    float deltaX = 0;
    float deltaY = 0;

    void Apply();
    bool ShouldApply() const;

private:
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

    std::optional<Vector2> originalSize;
};

class LocalizedVerticalOffset : public EastAsianAdjustment {
public:
    int verticalOffset = 0;
    bool useFontExtraSettings = false;  // moves the label's top margin instead of the rectangle

    void Apply();
    bool ShouldApplyOffset() const { return IsForCurrentLanguage(); }
    // Whether the object has the label or rectangle that is to move.
    bool TryResolveTarget();
    // The top edge of a stretched rectangle, else its height over the anchor.
    float GetCurrentValue();
    void SetCurrentValue(float value);
    bool IsVerticallyStretched();

private:
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

    void ShiftMargin(float offset);

    std::optional<float> originalValue;
    std::optional<Insets> originalMargin;
};

// Keeps the alignment of its label in languages that run from right to left.
class LocalizedRtlAlign : public Behaviour {
public:
    bool DontChangeAlignOnRtl() const { return dontChangeAlignOnRtl; }

private:
    REFLECTED(LocalizedRtlAlign);

    bool dontChangeAlignOnRtl = true;
};

// In a language read from the right, its children stand mirrored, so that an icon beside a label's start is still
// beside it: what stood at its left edge stands at its right.
class LocalizedRtlMirror : public Behaviour {
public:
    bool IsMirrored() const { return mirrored; }
    void SetMirrored(bool value);

private:
    REFLECTED(LocalizedRtlMirror);

    bool mirrored = false;  // as the last language left it; never saved
};

}  // namespace MirelightTechnology
