/*
 * Films the preview character with a camera of its own into a small render texture, and passes
 * newCustomizationData to PlayerSkinHelper for its look. ShowPreview switches character and camera
 * together and, when showing, first has PreparePreviewPicture connect the camera to the window's
 * image. The camera is kept in playerCamera and looked up again only while that is empty. A
 * missing player, view, camera or image leaves out just the steps that need it.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/ui/windows/character/UICustomizationWindow.h"

namespace hollowmere {

namespace {

constexpr int PREVIEW_PIXELS = 64;  // one frame of the character, pixel for pixel

}  // namespace

Ref<PlayerAnimation> UICustomizationWindow::PreviewCharacter() const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerView> view = player ? player->View() : nullptr;
    return view ? view->CustomizationCharacter() : nullptr;
}

// The preview character stands apart from the world with its own camera, whose picture the window shows.
void UICustomizationWindow::ShowPreview(bool shown) {
    const Ref<PlayerAnimation> character = PreviewCharacter();
    if (character) character->GetSceneObject()->SetActive(shown);
    // He faces the one looking at him.
    if (character && shown) character->SetDirection(Direction::Down);
    // The camera is found under the same parent as the character. Inactive objects are searched
    // too, because hiding the preview switches the camera off.
    if (!playerCamera && character) {
        const Ref<Transform> stage = character->GetTransform()->Parent();
        playerCamera = stage ? stage->GetComponentInChildren<Camera>(Inactive::Include) : nullptr;
    }
    if (shown) PreparePreviewPicture();
    if (const Ref<Camera> camera = playerCamera) camera->GetSceneObject()->SetActive(shown);
}

void UICustomizationWindow::PreparePreviewPicture() {
    const Ref<Camera> camera = playerCamera;
    const Ref<Image> image = previewImage;
    if (!camera || !image) return;
    // Texture and sprite are made once, on the first showing that has both camera and image. Later
    // showings only point the camera at the same texture.
    if (!previewTexture) {
        previewTexture = New<RenderTexture>(PREVIEW_PIXELS, PREVIEW_PIXELS);
        image->SetSprite(New<Sprite>(previewTexture, Rect(0, 0, PREVIEW_PIXELS, PREVIEW_PIXELS)));
    }
    camera->targetTexture = previewTexture;
}

void UICustomizationWindow::ApplyToPreview() const {
    PlayerSkinHelper::ApplySkin(newCustomizationData, true);
    PlayerSkinHelper::ApplyPlayerColorsByData(newCustomizationData, true);
}

}  // namespace hollowmere
