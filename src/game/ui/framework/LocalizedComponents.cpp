/*
 * Adapts labels, images and layout to the current language. Sprites and margins are looked up
 * again at each call, with a default for languages that have no entry. Size and vertical offset
 * remember the authored value on their first run and always add to that, so repeated calls do not
 * pile up. Mirroring is its own inverse, so that component tracks whether it is in force.
 */
#include "game/ui/framework/LocalizedComponents.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/LanguageModHooks.h"
#include "game/ui/framework/TextStyle.h"

namespace MirelightTechnology {

REFLECT(LocalizedLabel, Behaviour) {
    FIELD(langToken).ShortForm();
    FIELD(highlightColorType);
}

void LocalizedLabel::Localize() {
    if (ignoreLocalize) return;
    // An empty token is logged and the label keeps the text it has.
    if (langToken.empty()) {
        Log::Error("LocalizedLabel token is empty on [{}]", Name());
        return;
    }
    GetComponent<TextLabel>()->SetText(highlightColorType ? highlightColorType->TranslateAndColorizeTags(langToken)
                                                          : MireLocBase::L(langToken));
}

REFLECT(LocalizedSpriteReference) {
    FIELD(languageId);
    FIELD(sprite);
}

REFLECT(LocalizedAssetReferenceImage, Behaviour) {
    FIELD(defaultAssetReference);
    FIELD(localizedAssetReferences);
}

void LocalizedAssetReferenceImage::Localize() {
    // A disabled component holds no sprite, so the change is skipped here; OnEnable loads the
    // right one later.
    if (IsActiveAndEnabled()) TryLoad();
}

AssetReference LocalizedAssetReferenceImage::GetAssetReferenceForCurrentLanguage() const {
    for (const LocalizedSpriteReference& entry : localizedAssetReferences.Items()) {
        // An entry for the language whose sprite is not set is passed over, so that the default
        // can still serve.
        if (entry.sprite.IsSet() && entry.languageId == MireLocBase::CurrentLang()) return entry.sprite;
    }
    return defaultAssetReference;
}

void LocalizedAssetReferenceImage::TryLoad() {
    const AssetReference wanted = GetAssetReferenceForCurrentLanguage();
    // The handle is tested too because loadedAssetReference is empty while nothing is loaded: an
    // unset wanted reference would match it and the image would never be cleared.
    if (loadHandle.IsValid() && wanted == loadedAssetReference) return;
    TryUnload();
    if (!wanted.IsSet()) return;

    loadedAssetReference = wanted;
    loadHandle = Assets::LoadAsync<Sprite>(wanted.Address());
    // Waits for the load, so the sprite is in place when the method returns.
    if (const Ref<Sprite> sprite = loadHandle.WaitForCompletion().Result<Sprite>()) {
        GetComponent<Image>()->SetSprite(sprite);
    } else {
        Log::Error("Failed to load localized sprite from {}: {}", wanted.Address(), loadHandle.Error());
        // Forgetting the failed reference lets the next call try again instead of leaving at the
        // check above.
        TryUnload();
    }
}

void LocalizedAssetReferenceImage::TryUnload() {
    // The image lets go of the sprite before the handle that keeps it loaded is released.
    if (const Ref<Image> image = GetComponent<Image>()) image->SetSprite({});
    // The exchange leaves an empty handle behind, so a second unload cannot release the same load
    // twice.
    std::exchange(loadHandle, {}).Release();
    loadedAssetReference = {};
}

REFLECT(LocalizedMarginsData) {
    FIELD(languageId);
    FIELD(margins);
}

REFLECT(LocalizedTextMargins, Behaviour) {
    FIELD(defaultMargins);
    FIELD(localizedMargins);
}

void LocalizedTextMargins::ApplyMargins() {
    const int index = localizedMargins.FindIndex(
        [](const LocalizedMarginsData& entry) { return entry.languageId == MireLocBase::CurrentLang(); });
    GetComponent<TextLabel>()->SetMargin(index >= 0 ? localizedMargins[index].margins : defaultMargins);
    Layout::RebuildNow(RectTransform::Of(this));
}

REFLECT(EastAsianAdjustment, Behaviour) {
    FIELD(japanese);
    FIELD(korean);
    FIELD(chineseSimplified);
}

bool EastAsianAdjustment::IsForCurrentLanguage() const {
    const std::string lang = MireLocBase::CurrentLang();
    // The ids are compared exactly: "zh_tw" does not match, whatever the flags.
    return (japanese && lang == "ja") || (korean && lang == "ko") || (chineseSimplified && lang == "zh_cn");
}

REFLECT(LocalizedSize, EastAsianAdjustment) {
    FIELD(deltaX);
    FIELD(deltaY);
}

void LocalizedSize::Apply() {
    const Ref<RectTransform> rect = RectTransform::Of(this);
    // Kept once, before the first change. With a width of 100 and a deltaX of 10, a second run
    // gives 110 again and not 120, and a language without the adjustment gets back 100.
    if (!originalSize) originalSize = rect->SizeDelta();
    rect->SetSizeDelta(ShouldApply() ? *originalSize + Vector2(deltaX, deltaY) : *originalSize);
}

bool LocalizedSize::ShouldApply() const {
    // The hooks can ask for the resize in a language that the three flags leave out.
    return LanguageModHooks::RequiresResize(MireLocBase::CurrentLang()) || IsForCurrentLanguage();
}

REFLECT(LocalizedVerticalOffset, EastAsianAdjustment) {
    FIELD(verticalOffset);
    FIELD(useFontExtraSettings);
}

void LocalizedVerticalOffset::Apply() {
    if (!TryResolveTarget()) return;
    // An offset of 0 is still applied, as that is what puts the authored position back after a
    // change of language.
    const float offset = ShouldApplyOffset() ? verticalOffset : 0;
    if (useFontExtraSettings) {
        ShiftMargin(offset);
        return;
    }
    if (!originalValue) originalValue = GetCurrentValue();
    SetCurrentValue(*originalValue + offset);
}

void LocalizedVerticalOffset::ShiftMargin(float offset) {
    const Ref<TextLabel> label = GetComponent<TextLabel>();
    if (!originalMargin) originalMargin = label->Margin();
    Insets shifted = *originalMargin;
    shifted.top += offset;
    label->SetMargin(shifted);
}

bool LocalizedVerticalOffset::TryResolveTarget() {
    if (useFontExtraSettings) return static_cast<bool>(GetComponent<TextLabel>());
    return static_cast<bool>(RectTransform::Of(this));
}

float LocalizedVerticalOffset::GetCurrentValue() {
    const Ref<RectTransform> rect = RectTransform::Of(this);
    return IsVerticallyStretched() ? rect->OffsetMax().y : rect->AnchoredPosition().y;
}

// Must write the same property that GetCurrentValue reads, or the remembered value would be put in
// the wrong place.
void LocalizedVerticalOffset::SetCurrentValue(float value) {
    const Ref<RectTransform> rect = RectTransform::Of(this);
    if (IsVerticallyStretched()) {
        rect->SetOffsetMax({rect->OffsetMax().x, value});
    } else {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
    }
}

bool LocalizedVerticalOffset::IsVerticallyStretched() {
    const Ref<RectTransform> rect = RectTransform::Of(this);
    return rect->AnchorMin().y != rect->AnchorMax().y;
}

REFLECT(LocalizedRtlAlign, Behaviour) { FIELD(dontChangeAlignOnRtl); }

REFLECT(LocalizedRtlMirror, Behaviour) {}

namespace {

// Mirroring twice gives back what was there.
void MirrorAcrossItsParent(RectTransform& rect) {
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    // The two edges swap roles so that min stays the smaller: anchors from 0 to 0.25 become 0.75
    // to 1.
    rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
    rect.SetAnchoredPosition({-rect.AnchoredPosition().x, rect.AnchoredPosition().y});
}

}  // namespace

void LocalizedRtlMirror::SetMirrored(bool value) {
    // Without this check, a second call with the same value would turn the children back.
    if (value == mirrored) return;
    mirrored = value;
    // Only direct children are flipped; what lies deeper moves along with them.
    for (int index = 0; index < GetTransform()->ChildCount(); ++index) {
        if (const Ref<RectTransform> child = RectTransform::Of(GetTransform()->GetChild(index)))
            MirrorAcrossItsParent(*child);
    }
}

}  // namespace MirelightTechnology
