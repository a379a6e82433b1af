/*
 * Scrolls a text that is longer than its object back and forth, frame by frame. Each frame first
 * works out the speed, then either brings a paused label home, moves a label that is too long, or
 * rests one that fits at its default position. The speed and the direction are shared by these
 * steps, so the speed has to be set before them.
 */
#include "game/ui/framework/controls/MireAutoScrollLabel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/MireTime.h"
#include "game/ui/framework/windows/MireUI.h"

namespace MirelightTechnology {

REFLECT(MireAutoScrollLabel, UIBehaviour) {
    FIELD(baseSpeed);
    FIELD(additionalDistance);
    FIELD(defaultPosition);
    FIELD(axis);
    FIELD(isPaused);
    FIELD(label);
    FIELD(mask);
}

const std::string& MireAutoScrollLabel::Text() { return Label()->Text(); }

void MireAutoScrollLabel::SetText(std::string text) { Label()->SetText(std::move(text)); }

Ref<RectTransform> MireAutoScrollLabel::Mask() {
    // Without an authored mask the first child is taken, so the object needs at least one child.
    if (!mask) mask = RectTransform::Of(GetTransform()->GetChild(0));
    return mask;
}

Ref<TextLabel> MireAutoScrollLabel::Label() {
    if (!label) label = Mask()->GetComponentInChildren<TextLabel>();
    return label;
}

Ref<RectTransform> MireAutoScrollLabel::LabelRect() { return Label()->GetRectTransform(); }

float MireAutoScrollLabel::DeltaTime() { return MireTime::GetUnscaledDeltaTime(); }

void MireAutoScrollLabel::OnFrame() {
    SetSpeed();
    if (isPaused) {
        ReturnToDefault();
    } else if (IsScrollNecessary()) {
        // Turning is decided from where the last frame left the text, before this frame moves it.
        TurnAtEdges();
        Scroll();
    } else {
        SetDefaultPosition();
        SetDefaultDirection();
    }
}

void MireAutoScrollLabel::SetSpeed() {
    const float room = Along(GetRectTransform()->Size(), axis);
    // Longer texts move faster: a base speed of 25 with a text of 300 in a room of 100 gives 75 a
    // second. A room without size gives 0 instead of a division by zero.
    Along(speed, axis) = room > 0 ? baseSpeed * Along(LabelRect()->Size(), axis) / room : 0;
}

bool MireAutoScrollLabel::IsScrollNecessary() {
    return Along(LabelRect()->Size() - GetRectTransform()->Size(), axis) > 0;
}

void MireAutoScrollLabel::Scroll() {
    LabelRect()->SetAnchoredPosition(LabelRect()->AnchoredPosition() +
                                     speed * (DeltaTime() * static_cast<int>(direction)));
}

void MireAutoScrollLabel::SetDefaultPosition() { LabelRect()->SetAnchoredPosition(defaultPosition); }

void MireAutoScrollLabel::ReturnToDefault() {
    const float distance = Along(defaultPosition - LabelRect()->AnchoredPosition(), axis);
    // Within one frame's travel it snaps home, since a full step would overshoot and swing around
    // the position.
    if (Math::Abs(distance) <= Math::Abs(Along(speed, axis) * DeltaTime())) {
        SetDefaultPosition();
    } else {
        direction = distance > 0 ? Direction::LeftToRight : Direction::RightToLeft;
        Scroll();
    }
    // The way home may have needed the other direction; a resumed label starts from the default
    // one.
    SetDefaultDirection();
}

void MireAutoScrollLabel::TurnAtEdges() {
    const Rect text = LabelRect()->WorldRect();
    const Rect room = GetRectTransform()->WorldRect();
    const float overshoot = additionalDistance * MireUI::ScaleFactor();
    if (direction == Direction::RightToLeft) {
        // The far end of the text has come inside the room by the overshoot: with a room ending at
        // 100 and an overshoot of 10, it turns once the text ends at 90.
        if (Along(room.Max() - text.Max(), axis) >= overshoot) direction = Direction::LeftToRight;
    } else if (Along(text.Min() - room.Min(), axis) >= overshoot) {
        direction = Direction::RightToLeft;
    }
}

}  // namespace MirelightTechnology
