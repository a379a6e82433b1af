/*
 * Strips rarely shown parts from a pooled item cell and borrows them back from the shared bank
 * while they are shown. Preparation runs first: it builds the layout key, records each stripped
 * part's place, captures it as a template and destroys it. Showing a part then goes through
 * EnsurePart, which spawns an instance at the recorded place, and releasing the cell returns the
 * borrowed instances. The cell's own fields carry the state: a null field with a removed record
 * means the part is away.
 */
#include "game/ui/windows/inventory/UIItemCellOptionalParts.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCellOptionalBank.h"

namespace hollowmere {

namespace {

// Rows are looked up by the numeric value of Kind, as are the records, so the enum, this table and
// OPTIONAL_PART_COUNT must change together.
struct OptionalPartInfo {
    std::string_view name;
    // When true, a part that is active at preparation time stays in the cell for good.
    bool strippedOnlyWhileInactive;
};

// Most parts stay on a cell that shows them from the start; a price is rare enough to go even then.
constexpr OptionalPartInfo OPTIONAL_PARTS[] = {
    {"star", true},
    {"status", true},
    {"selection", true},
    {"selectionNonInteractable", true},
    {"nonInteractable", true},
    {"placeholder", true},
    {"price", false},
};

// Up to three decimals, without trailing zeros.
std::string ShortNumber(float value) { return ToString(value, "0.###"); }

// The art a part draws, so that cells whose parts look different never share a template.
std::string PartAssetName(const Ref<Component>& part) {
    // An image without a sprite and a label without a font both add nothing to the key, like a
    // part of another type.
    if (const Ref<Image> image = As<Image>(part)) {
        return image->GetSprite() ? image->GetSprite()->Name() : std::string();
    }
    if (const Ref<TextLabel> label = As<TextLabel>(part)) {
        return label->GetFont() ? label->GetFont()->Name() : std::string();
    }
    return {};
}

}  // namespace

using Kind = UIItemCellOptionalParts::Kind;

// Null means either that the cell never had the part or that it is currently away; the removed
// flag in records tells the two apart.
Ref<Component> UIItemCellOptionalParts::PartComponent(Kind kind) const {
    switch (kind) {
        case Kind::Star: return cell.star;
        case Kind::Status: return cell.status;
        case Kind::Selection: return cell.selection;
        case Kind::SelectionNonInteractable: return cell.selectionNonInteractable;
        case Kind::NonInteractable: return cell.nonInteractable;
        case Kind::Placeholder: return cell.placeholder;
        case Kind::Price: return cell.price;
    }
    // Reached only for a value outside the enum, since the switch names every kind.
    return nullptr;
}

// A null object clears the field. An object without the expected component leaves it null as well,
// which EnsurePart then reports as a failure.
void UIItemCellOptionalParts::SetPartComponent(Kind kind, const Ref<SceneObject>& object) {
    const auto image = [&] { return object ? object->GetComponent<Image>() : nullptr; };
    const auto label = [&] { return object ? object->GetComponent<TextLabel>() : nullptr; };
    switch (kind) {
        case Kind::Star: cell.star = image(); break;
        case Kind::Status: cell.status = image(); break;
        case Kind::Selection: cell.selection = image(); break;
        case Kind::SelectionNonInteractable: cell.selectionNonInteractable = image(); break;
        case Kind::NonInteractable: cell.nonInteractable = image(); break;
        case Kind::Placeholder: cell.placeholder = label(); break;
        case Kind::Price: cell.price = label(); break;
    }
}

// ---- Stripping ----

std::string UIItemCellOptionalParts::BuildOptionalLayoutKey() const {
    // Parts are added in Kind order. A missing one still adds "|-", so a cell without a star but
    // with a status gets a different key from one with a star and no status.
    std::string key;
    key.reserve(256);
    for (int i = 0; i < OPTIONAL_PART_COUNT; ++i) {
        const Ref<Component> part = PartComponent(static_cast<Kind>(i));
        if (!part) {
            key += "|-";
            continue;
        }
        const Ref<RectTransform> rect = As<RectTransform>(part->GetTransform());
        key += "|";
        key += part->GetSceneObject()->Name();
        key += PartAssetName(part);
        // Without a RectTransform there is no anchored position or size to add, so the name and
        // the art alone describe the part.
        if (!rect) continue;
        key += ShortNumber(rect->AnchoredPosition().x);
        key += ShortNumber(rect->AnchoredPosition().y);
        key += ShortNumber(rect->SizeDelta().x);
        key += ShortNumber(rect->SizeDelta().y);
    }
    return key;
}

// A part under a layout keeps its place, since taking it out would move its siblings.
bool UIItemCellOptionalParts::StaysInCell(Kind kind) const {
    // A missing part counts as staying, which lets the stripping loop use the component of every
    // other part without a null check.
    const Ref<Component> part = PartComponent(kind);
    if (!part) return true;
    const bool active = part->GetSceneObject()->IsActiveSelf();
    // An active star stops here and stays, while an active price goes on to the parent test.
    if (active && OPTIONAL_PARTS[static_cast<int>(kind)].strippedOnlyWhileInactive) return true;
    const Ref<Transform> parent = part->GetTransform()->Parent();
    // Only the direct parent is tested. A part without a parent stays too, because there would be
    // no place to put an instance back.
    return !parent || parent->GetComponent<LayoutGroup>() || parent->GetComponent<ContentSizeFitter>();
}

void UIItemCellOptionalParts::PreparePooledOptionalParts() {
    // The flag is set and tested in one step. A second run would build the key with "|-" for the
    // parts already away, and it would no longer match the templates captured under the first key.
    if (std::exchange(optionalPartsPrepared, true)) return;
    // The key reads the parts themselves, so it has to be built before the loop clears any field.
    optionalLayoutKey = BuildOptionalLayoutKey();
    List<Ref<SceneObject>> stripped;
    for (int i = 0; i < OPTIONAL_PART_COUNT; ++i) {
        const auto kind = static_cast<Kind>(i);
        if (StaysInCell(kind)) continue;
        const Ref<SceneObject> object = PartComponent(kind)->GetSceneObject();
        OptionalPart& record = records[i];
        record.parent = object->GetTransform()->Parent();
        // Every index is taken while all parts are still in place, so the records describe the
        // untouched cell. SpawnSiblingIndex relies on that.
        record.siblingIndex = object->GetTransform()->SiblingIndex();
        record.removed = true;
        // The bank needs the object alive, so it is captured before the destruction below.
        UIItemCellOptionalBank::Capture(optionalLayoutKey, std::string(OPTIONAL_PARTS[i].name), object);
        stripped.Add(object);
        SetPartComponent(kind, nullptr);
    }
    // Destroyed only after the loop: removing one earlier would shift the sibling indices of parts
    // not yet recorded.
    for (const Ref<SceneObject>& object : stripped) DestroyNow(object);
}

// ---- Use ----

// The recorded place, less the stripped parts before it under the same parent that are still away.
int UIItemCellOptionalParts::SpawnSiblingIndex(Kind kind) const {
    // Say star, status and selection sat at 2, 4 and 5 under one parent and all are away.
    // Selection then spawns at 5 - 2 = 3, but at 5 - 1 = 4 if the star is already back.
    const OptionalPart& record = records[static_cast<int>(kind)];
    int index = record.siblingIndex;
    for (int i = 0; i < OPTIONAL_PART_COUNT; ++i) {
        const OptionalPart& other = records[i];
        // Parts that never left or are back now take up their slot, so they cause no shift.
        if (i == static_cast<int>(kind) || !other.removed || PartComponent(static_cast<Kind>(i))) continue;
        if (other.parent == record.parent && other.siblingIndex < record.siblingIndex) --index;
    }
    return std::max(0, index);
}

bool UIItemCellOptionalParts::EnsurePart(Kind kind) {
    if (PartComponent(kind)) return true;
    const OptionalPart& record = records[static_cast<int>(kind)];
    // The parent is held weakly; once it is gone there is nowhere to spawn, and the part is
    // refused.
    if (!record.removed || !record.parent) return false;
    const std::string name(OPTIONAL_PARTS[static_cast<int>(kind)].name);
    const Ref<SceneObject> instance =
        UIItemCellOptionalBank::SpawnObject(optionalLayoutKey, name, record.parent, SpawnSiblingIndex(kind));
    SetPartComponent(kind, instance);
    // Tests the field and not the instance, so it is also false when the bank had no template.
    return static_cast<bool>(PartComponent(kind));
}

void UIItemCellOptionalParts::SetPartShown(Kind kind, bool shown) {
    // Only showing borrows an instance. Hiding a part that is away passes a null component on to
    // SetShown.
    if (shown && !EnsurePart(kind)) return;
    UIItemCell::SetShown(PartComponent(kind), shown);
}

bool UIItemCellOptionalParts::IsPartShown(Kind kind) const {
    const Ref<Component> part = PartComponent(kind);
    return part && part->GetSceneObject()->IsActiveSelf();
}

void UIItemCell::ShowStar(const Ref<Sprite>& sprite) {
    optionalParts->SetPartShown(Kind::Star, true);
    // The sprite is set after the part is shown, because the field may be null until EnsurePart
    // fills it.
    if (star) star->SetSprite(sprite);
}

void UIItemCell::HideStar() { optionalParts->SetPartShown(Kind::Star, false); }

void UIItemCell::ShowStatus(const Ref<Sprite>& sprite) {
    optionalParts->SetPartShown(Kind::Status, true);
    if (!status) return;
    // A null sprite keeps the one the image has, unlike the star, which takes null as given. The
    // native size is applied either way.
    if (sprite) status->SetSprite(sprite);
    status->SetNativeSize();
}

void UIItemCell::HideStatus() { optionalParts->SetPartShown(Kind::Status, false); }

void UIItemCell::ShowSelection() { optionalParts->SetPartShown(Kind::Selection, true); }

void UIItemCell::HideSelection() { optionalParts->SetPartShown(Kind::Selection, false); }

void UIItemCell::ShowSelectionNonInteractable() { optionalParts->SetPartShown(Kind::SelectionNonInteractable, true); }

void UIItemCell::HideSelectionNonInteractable() { optionalParts->SetPartShown(Kind::SelectionNonInteractable, false); }

void UIItemCell::ShowNonInteractable() { optionalParts->SetPartShown(Kind::NonInteractable, true); }

void UIItemCell::HideNonInteractable() { optionalParts->SetPartShown(Kind::NonInteractable, false); }

void UIItemCell::ShowPlaceholder(const std::string& text) {
    optionalParts->SetPartShown(Kind::Placeholder, true);
    if (placeholder) placeholder->SetText(text);
}

void UIItemCell::HidePlaceholder() { optionalParts->SetPartShown(Kind::Placeholder, false); }

// ---- Release ----

void UIItemCellOptionalParts::ReleaseToBank() {
    for (int i = 0; i < OPTIONAL_PART_COUNT; ++i) {
        const auto kind = static_cast<Kind>(i);
        const Ref<Component> part = PartComponent(kind);
        // Parts that were never stripped belong to the cell and stay with it, shown or not.
        if (!records[i].removed || !part) continue;
        UIItemCellOptionalBank::Release(optionalLayoutKey, std::string(OPTIONAL_PARTS[i].name), part->GetSceneObject());
        // Clearing the field gives up the instance, while the record stays, so the next use of
        // this cell can borrow again.
        SetPartComponent(kind, nullptr);
    }
}

void UIItemCell::PreparePooledOptionalParts() { optionalParts->PreparePooledOptionalParts(); }

void UIItemCell::OnPoolableObjReleased() { optionalParts->ReleaseToBank(); }

}  // namespace hollowmere
