#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/pipeline/DrawList.h"

namespace engine {
namespace {

// Sprites are moved towards the camera by amounts far below a pixel's depth, so that none shares a plane with another
// surface: off the ground or wall, then by sorting order, then from left to right.
constexpr float GROUND_LIFT = 0.002f;
constexpr float UPRIGHT_LIFT = 0.005f;
constexpr float LIFT_PER_ORDER = 0.001f;
constexpr float LIFT_PER_UNIT_ACROSS = 0.0002f;

// A sprite's rectangle in the world.
struct Sheet {
    Vector3 corner;
    Vector3 across;
    Vector3 up;
};

// The direction from which sprites are meant to be seen.
Vector3 TowardsViewer() {
    static float knownPitch = 0;
    static Vector3 direction = Vector3::BACK;
    if (knownPitch != RenderSettings::spritePitch) {
        knownPitch = RenderSettings::spritePitch;
        direction = Quaternion::Euler(knownPitch, 0, 0) * Vector3::BACK;
    }
    return direction;
}

Sheet Span(const SpriteRenderer& renderer, Vector3 origin, Vector3 right, Vector3 up) {
    const Rect rect = renderer.sprite->LocalRect();
    if (renderer.flipX) right = -right;
    if (renderer.flipY) up = -up;
    return {origin + right * rect.x + up * rect.y, right * rect.width, up * rect.height};
}

Sheet FixedSheet(const SpriteRenderer& renderer, const Matrix4& localToWorld) {
    Vector3 up = localToWorld.columns[1].XYZ();
    if (renderer.pose == SpritePose::Upright) up /= -TowardsViewer().z;
    if (renderer.pose == SpritePose::Ground) up = localToWorld.columns[2].XYZ() / TowardsViewer().y;
    return Span(renderer, localToWorld.Position(), localToWorld.columns[0].XYZ(), up);
}

Sheet BillboardSheet(const SpriteRenderer& renderer, const Transform& transform, const View& view) {
    const Vector3 scale = transform.WorldScale();
    return Span(renderer, transform.Position(), view.right * scale.x, view.up * scale.y);
}

// How far the sheet has to slide within its own plane to put its corner between pixels.
Vector3 SnapToPixels(const Sheet& sheet, const View& view) {
    constexpr float LEAST_PIXELS = 0.01f;
    const auto onScreen = [&view](Vector3 edge) {
        return Vector2(Vector3::Dot(edge, view.right), Vector3::Dot(edge, view.up)) * view.pixelsPerUnit;
    };
    const Vector2 across = onScreen(sheet.across);
    const Vector2 up = onScreen(sheet.up);
    const bool isTurned = Math::Abs(across.y) > LEAST_PIXELS || Math::Abs(up.x) > LEAST_PIXELS;
    if (!view.orthographic || isTurned || Math::Abs(across.x) < 1 || Math::Abs(up.y) < 1) return Vector3::ZERO;

    // Not at the half, where the layers of one figure could round apart.
    const Vector2 pixel = view.PixelOf(sheet.corner);
    const Vector2 shift = Vector2(Math::Floor(pixel.x + 0.53f), Math::Floor(pixel.y + 0.53f)) - pixel;
    return sheet.across * (shift.x / across.x) + sheet.up * (shift.y / up.y);
}

float LiftOf(const SpriteRenderer& renderer, Vector3 origin, const View& view) {
    if (renderer.pose == SpritePose::Ground) return GROUND_LIFT;
    const float across = Vector3::Dot(origin - view.position, view.right);
    return UPRIGHT_LIFT + renderer.sortingOrder * LIFT_PER_ORDER + across * LIFT_PER_UNIT_ACROSS;
}

Layering LayeringOf(const SpriteRenderer& renderer) {
    if (renderer.pose == SpritePose::Ground) return Layering::Decal;
    return renderer.sprite->IsTranslucent() || renderer.color.a < 1 ? Layering::Translucent : Layering::AsMaterial;
}

Vector3 Absolute(Vector3 vector) { return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)}; }

// The part of the sheet that a share of the sprite takes, 0 to 1 along its width and height.
Sheet PartOf(const Sheet& sheet, const Rect& share) {
    return {sheet.corner + sheet.across * share.x + sheet.up * share.y, sheet.across * share.width,
            sheet.up * share.height};
}

Rect PartOf(const Rect& uv, const Rect& share) {
    return {uv.Position() + uv.Size() * share.Position(), uv.Size() * share.Size()};
}

}  // namespace

REFLECT_ENUM(SpritePose);

REFLECT(SpriteRenderer, Renderer) {
    FIELD(sprite);
    FIELD(color);
    FIELD(pose);
    FIELD(flipX);
    FIELD(flipY);
}

Ref<Material> SpriteRenderer::DefaultMaterial() const { return Material::LitSprite(); }

Bounds SpriteRenderer::GetBounds() const {
    if (KeptBoundsHold()) return kept.bounds;
    const Bounds bounds = MeasureBounds();
    // The transform tells of its changes only while the renderer is enabled.
    if (IsActiveAndEnabled()) {
        kept = {bounds, sprite ? sprite : Ref<Sprite>(), RenderSettings::spritePitch, pose, flipX, flipY, true};
    }
    return bounds;
}

bool SpriteRenderer::KeptBoundsHold() const {
    // A destroyed sprite counts as none, so its handle is tested rather than only compared.
    const Sprite* current = sprite ? sprite.Get() : nullptr;
    return kept.holds && current == kept.sprite.Get() && pose == kept.pose && flipX == kept.flipX &&
           flipY == kept.flipY && RenderSettings::spritePitch == kept.pitch;
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    WatchTransform();
    kept.holds = false;
}

void SpriteRenderer::OnDisable() {
    Renderer::OnDisable();
    kept = {};
}

void SpriteRenderer::OnTransformChanged() { kept.holds = false; }

Bounds SpriteRenderer::MeasureBounds() const {
    const Matrix4& localToWorld = GetTransform()->LocalToWorld();
    const Vector3 origin = localToWorld.Position();
    if (!sprite) return {origin, Vector3::ZERO};

    const Sheet sheet = FixedSheet(*this, localToWorld);
    const Vector3 diagonal = sheet.across + sheet.up;
    const Vector3 middle = sheet.corner + diagonal / 2;
    if (pose != SpritePose::Billboard) return {middle, Absolute(sheet.across) + Absolute(sheet.up)};
    return {origin, Vector3::ONE * (2 * Vector3::Distance(middle, origin) + diagonal.Magnitude())};
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || color.a <= 0) return;
    const View& view = list.GetView();
    const Transform& transform = *GetTransform();
    const Matrix4& localToWorld = transform.LocalToWorld();
    const Vector3 origin = localToWorld.Position();

    Sheet sheet =
        pose == SpritePose::Billboard ? BillboardSheet(*this, transform, view) : FixedSheet(*this, localToWorld);
    sheet.corner += SnapToPixels(sheet, view) - view.forward * LiftOf(*this, origin, view);
    // A standing figure is lit as the round thing it shows, not as a wall.
    const Vector3 normal = pose == SpritePose::Ground ? Vector3::UP : TowardsViewer();
    Rect uv = sprite->UvRect();
    // The clear margins of a frame are most of what a software renderer would shade for a figure, and show nothing.
    if (MaterialOf(0)->ShaderInUse().TrimsSprites()) {
        const Rect share = sprite->VisibleShare();
        if (share.width <= 0 || share.height <= 0) return;
        sheet = PartOf(sheet, share);
        uv = PartOf(uv, share);
    }

    list.BeginQuads(this, sprite->GetTexture().Get(), origin, LayeringOf(*this));
    list.AddQuad(MakeQuad(sheet.corner, sheet.across, sheet.up, normal, uv, color));
}

}  // namespace engine
