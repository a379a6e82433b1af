/*
 * Keeps a caption over the screen position of a point in the world. After each frame Redraw reads
 * position, size, pivot, background and colour from the data record and lays the caption out
 * again. Text and visibility come through the record's events instead, and a colour change can
 * come either way. SetData subscribes to those events; Hide, OnDestroy and the next SetData
 * unsubscribe through StopListening.
 */
#include "game/rendering/cinematics/CinematicsTextWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {
namespace {

// MappedWorldSize divides by this, so a factor of zero or less from MireUI gives way to the one
// from the resolution settings.
float UiScaleFactor() {
    const float factor = MireUI::ScaleFactor();
    return factor > 0 ? factor : ResolutionConfig::GetUiScaleFactor();
}

Vector3 OnPlane(Vector2 point) { return {point.x, point.y, 0}; }

}  // namespace

REFLECT(CinematicsTextWidgetData, MireWidgetDataBase) {
    FIELD(Position);
    FIELD(Size);
    FIELD(Color);
    FIELD(Pivot);
    FIELD(ShowBackground);
}

REFLECT(CinematicsTextWidget, MireWidgetBase) {
    FIELD(label);
    FIELD(rectTransform);
    FIELD(backgroundImage);
    FIELD(contentSizeFitter);
}

void CinematicsTextWidgetData::Construct(Vector2 position, Vector2 size) {
    Position = position;
    Size = size;
}

void CinematicsTextWidget::Init() {
    MireWidget::Init();
    if (!rectTransform) rectTransform = As<RectTransform>(GetTransform());
    if (!label) label = GetComponentInChildren<TextLabel>(Inactive::Include);
}

void CinematicsTextWidget::SetData(Ref<CinematicsTextWidgetData> record) {
    // StopListening works on the record that data holds now, so it has to run before the base call
    // puts the new one in its place.
    StopListening();
    MireWidget::SetData(record);
    if (!data) return;
    data->OnTextChanged.Add(this, &CinematicsTextWidget::OnTextChanged);
    data->OnVisibleChanged.Add(this, &CinematicsTextWidget::OnVisibleChanged);
    data->OnColorChanged.Add(this, &CinematicsTextWidget::ApplyColor);
}

void CinematicsTextWidget::StopListening() {
    if (!data) return;
    data->OnTextChanged.Remove(this, &CinematicsTextWidget::OnTextChanged);
    data->OnVisibleChanged.Remove(this, &CinematicsTextWidget::OnVisibleChanged);
    data->OnColorChanged.Remove(this, &CinematicsTextWidget::ApplyColor);
}

void CinematicsTextWidget::Hide() {
    StopListening();
    MireWidget::Hide();
}

void CinematicsTextWidget::OnDestroy() { StopListening(); }

void CinematicsTextWidget::OnAfterFrame() {
    if (data) Redraw();
}

void CinematicsTextWidget::Redraw() {
    if (!data) return;
    LayOut();
    // Comes before ApplyColor, which skips a background that is not active in the hierarchy.
    ApplyBackground();
    ApplyColor(data->Color);
}

void CinematicsTextWidget::LayOut() {
    if (!rectTransform || !CameraSystem::Instance()) return;
    rectTransform->SetPivot(data->Pivot);
    rectTransform->SetPosition(CameraSystem::WorldToScreenPoint(OnPlane(data->Position)));
    // The fitter and SetSize both drive the size, so one of them works at a time: the fitter with
    // a background, the mapped world size without.
    if (contentSizeFitter) contentSizeFitter->SetEnabled(data->ShowBackground);
    if (!data->ShowBackground) rectTransform->SetSize(MappedWorldSize());
}

Vector2 CinematicsTextWidget::MappedWorldSize() const {
    // The pivot splits the size around Position: with Position (10, 4), Size (6, 2) and Pivot
    // (0.5, 0.5) the corners are (7, 3) and (13, 5). If their screen x values are 300 and 900 and
    // the scale is 2, the width comes to 300.
    const Vector2 lowerLeft = data->Position - data->Pivot * data->Size;
    const Vector2 upperRight = data->Position + (Vector2::ONE - data->Pivot) * data->Size;
    const Vector3 from = CameraSystem::WorldToScreenPoint(OnPlane(lowerLeft));
    const Vector3 to = CameraSystem::WorldToScreenPoint(OnPlane(upperRight));
    const float scale = UiScaleFactor();
    return {Math::Abs(to.x - from.x) / scale, Math::Abs(to.y - from.y) / scale};
}

void CinematicsTextWidget::ApplyBackground() {
    if (backgroundImage) backgroundImage->GetSceneObject()->SetActive(data && data->ShowBackground);
}

void CinematicsTextWidget::ApplyColor(Color color) {
    if (label) label->SetColor(color);
    if (backgroundImage && backgroundImage->GetSceneObject()->IsActiveInHierarchy()) {
        // The background takes over the alpha alone and keeps its own red, green and blue.
        backgroundImage->SetColor(backgroundImage->GetColor().WithAlpha(color.a));
    }
}

void CinematicsTextWidget::OnTextChanged(std::string text) {
    if (label) label->SetText(std::move(text));
}

// The subscription stays when the object is switched off here, so a later true can switch it on
// again.
void CinematicsTextWidget::OnVisibleChanged(bool visible) { GetSceneObject()->SetActive(visible); }

}  // namespace hollowmere
