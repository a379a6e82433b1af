/*
 * Loads an atlas and an animator controller for a result window's picture and swaps the sprites
 * the animation sets for the atlas's own. Load takes the atlas first and the controller second,
 * and counts as done only when both are there; a failure in either releases both. ApplyBoundSprite
 * runs after each frame, replaces the sprite by name, and hides the image whenever nothing
 * suitable can be drawn. Unload, which destruction also calls, detaches the assets and releases
 * them.
 */
#include "game/fights/flow/FightEndingAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hollowmere {

REFLECT(FightEndingAnimation, Behaviour) {
    FIELD(animator);
    FIELD(frame);
    FIELD(atlasReference);
    FIELD(controllerReference);
}

Ref<FightEndingAnimation> FightEndingAnimation::Find(const Ref<SceneObject>& host) {
    if (!host) return {};
    const Ref<FightEndingAnimation> found = host->GetComponentInChildren<FightEndingAnimation>(Inactive::Include);
    if (!found) Log::Error("FightEndingAnimation is missing on " + host->Name());
    return found;
}

void FightEndingAnimation::LoadOn(const Ref<SceneObject>& host) {
    if (const Ref<FightEndingAnimation> animation = Find(host)) animation->Load();
}

void FightEndingAnimation::UnloadOn(const Ref<SceneObject>& host) {
    if (const Ref<FightEndingAnimation> animation = Find(host)) animation->Unload();
}

void FightEndingAnimation::FindMissingParts() {
    // References already set on the component win; the fallbacks are an Animator on this same
    // object and the Image on the child Spr.
    if (!animator) animator = GetComponent<Animator>();
    if (!frame) {
        const Ref<Transform> spr = GetTransform()->Find("Spr");
        if (spr) frame = spr->GetComponent<Image>();
    }
}

void FightEndingAnimation::Load() {
    if (loaded) return;
    FindMissingParts();
    // With loaded still false this switches the image off, so nothing stale shows if the load
    // stops early.
    ApplyBoundSprite();
    if (!animator || !frame) {
        Log::Error("FightEndingAnimation needs an Animator and the Spr Image.");
        return;
    }
    if (atlasReference.AssetId().empty() || controllerReference.AssetId().empty()) {
        Log::Error("FightEndingAnimation is missing an atlas or controller reference.");
        return;
    }
    try {
        if (LoadAtlas()) LoadController();
    } catch (const std::exception& problem) {
        Log::Exception(problem);
        ReleaseAll();
    }
}

bool FightEndingAnimation::LoadAtlas() {
    atlasHandle = atlasReference.LoadAsync<SpriteAtlas>();
    // Blocks until the request finishes, so Load returns with the picture either ready or given
    // up.
    atlasHandle.WaitForCompletion();
    loadedAtlas = atlasHandle.Succeeded() ? atlasHandle.Result<SpriteAtlas>() : nullptr;
    if (!loadedAtlas) {
        Log::Error("Failed to load fight ending atlas " + atlasReference.AssetId());
        ReleaseAll();
        return false;
    }
    // Listening starts before the controller is loaded, so an atlas request raised during that
    // load can already be answered from loadedAtlas.
    Listen(true);
    return true;
}

void FightEndingAnimation::LoadController() {
    controllerHandle = controllerReference.LoadAsync<AnimatorController>();
    controllerHandle.WaitForCompletion();
    const Ref<AnimatorController> controller =
        controllerHandle.Succeeded() ? controllerHandle.Result<AnimatorController>() : nullptr;
    if (!controller) {
        Log::Error("Failed to load fight ending controller " + controllerReference.AssetId());
        ReleaseAll();
        return;
    }
    const Ref<Animator> player = animator;
    player->SetController(controller);
    // Shows the first frame now rather than one frame late.
    if (player->IsActiveAndEnabled()) player->Update(0);
    // Must be set before the call below, which switches the image off while loaded is false.
    loaded = true;
    ApplyBoundSprite();
}

void FightEndingAnimation::Unload() {
    // The animator and the image let go of the assets before ReleaseAll gives the handles back.
    if (const Ref<Animator> player = animator) player->SetController(nullptr);
    if (const Ref<Image> image = frame) image->SetSprite(nullptr);
    ReleaseAll();
    ApplyBoundSprite();
}

void FightEndingAnimation::OnAfterFrame() { ApplyBoundSprite(); }

void FightEndingAnimation::OnDestroy() { Unload(); }

// The animation names its frames; what is drawn is the loaded atlas's sprite of that name.
void FightEndingAnimation::ApplyBoundSprite() {
    const Ref<Image> image = frame;
    if (!image) return;
    const Ref<Sprite> shown = image->GetSprite();
    if (!loaded || !loadedAtlas || !shown) {
        image->SetEnabled(false);
        return;
    }
    // A sprite that came from the atlas is recognised here and left in place.
    if (boundSprites.Contains(shown)) {
        image->SetEnabled(true);
        return;
    }
    const Ref<Sprite> replacement = ReplacementFor(shown);
    if (!replacement) {
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(replacement);
    image->SetEnabled(true);
}

Ref<Sprite> FightEndingAnimation::ReplacementFor(const Ref<Sprite>& shown) {
    const std::string name = shown->Name();
    if (const auto bound = boundSpriteByName.find(name); bound != boundSpriteByName.end()) return bound->second;
    const Ref<Sprite> fromAtlas = loadedAtlas->GetSprite(name);
    if (!fromAtlas) return {};
    boundSpriteByName[name] = fromAtlas;
    boundSprites.Add(fromAtlas);
    return fromAtlas;
}

void FightEndingAnimation::AnswerAtlasRequest(std::string tag, Callback<void(Ref<SpriteAtlas>)> answer) {
    if (loadedAtlas && loadedAtlas->Tag() == tag) answer(loadedAtlas);
}

void FightEndingAnimation::Listen(bool listen) {
    // The flag keeps one subscription at most, so ReleaseAll can call this even when listening
    // never began.
    if (listen == listening) return;
    listening = listen;
    if (listen) {
        SpriteAtlas::OnAtlasRequested.Add(this, &FightEndingAnimation::AnswerAtlasRequest);
    } else {
        SpriteAtlas::OnAtlasRequested.Remove(this, &FightEndingAnimation::AnswerAtlasRequest);
    }
}

// Also runs after a half-finished load, when the controller handle may still be empty. Fresh
// handles and cleared lookups let a later Load start anew.
void FightEndingAnimation::ReleaseAll() {
    loadedAtlas = nullptr;
    loaded = false;
    boundSpriteByName.clear();
    boundSprites.Clear();
    Listen(false);
    controllerHandle.Release();
    controllerHandle = {};
    atlasHandle.Release();
    atlasHandle = {};
    atlasReference.Release();
    controllerReference.Release();
}

}  // namespace hollowmere
