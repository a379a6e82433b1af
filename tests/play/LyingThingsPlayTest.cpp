#include "engine/input/KeyCode.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/DrawnOver.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

namespace {

// What lies on the grass lies flat: the keeper who walks up to it from behind stands over it, and the upper rows of
// its picture, which show its far side, are not drawn over his boots.
class LyingThingsPlayTest : public YardPlayTest {
protected:
    static constexpr Vector3 SPOT{-1, 0, -1.8f};  // the yard's grass, south of the kitchen range

    // The camera follows the keeper in the frames that are drawn.
    void SetUp() override {
        YardPlayTest::SetUp();
        SetDrawing(Drawing::On);
    }

    // A big item dropped on the grass, as a felled tree or a delivery leaves it.
    Ref<DropView> DropOnTheGrass(const Ref<Item>& item) {
        if (!MainGame::Instance()->dropSystem->DropItem(item, "RuinedTemple", SPOT)) return nullptr;
        RunFor(1);
        Ref<DropView> drop;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->TryGetDropView(item, drop)) break;
        return drop;
    }

    // The keeper stands just behind it, turned towards it as he is when he has walked up to it, and waits for the
    // camera to come after him.
    void StandBehind(const Ref<DropView>& thing, Vector2 offset) {
        player->SetPosition(thing->GetTransform()->Position() + Vector3(offset.x, 0, offset.y), true, true);
        HoldKey(KeyCode::S);
        ReleaseKey(KeyCode::S);
        RunFor(2);
    }

    // The hint over the thing and the HUD lie over the keeper too, and fade in over a few frames.
    static void ShowTheInterface(bool shown) {
        for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) canvas->SetEnabled(shown);
    }

    static void Show(const Ref<Component>& root, bool shown) {
        for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>())
            renderer->forceRenderingOff = !shown;
    }

    // The keeper's figure, without the shadow at his feet, over which a thing lying beside him rightly lies.
    static void ShowTheFigure(const Ref<PlayerView>& keeper, bool shown) {
        for (const Ref<SpriteRenderer>& renderer : keeper->GetComponentsInChildren<SpriteRenderer>())
            if (renderer->pose != SpritePose::Ground) renderer->forceRenderingOff = !shown;
    }

    // How many of the keeper's own pixels something else is drawn over: the screen with neither of them, with the
    // keeper alone, and with both.
    int KeepersPixelsCoveredBy(const Ref<DropView>& thing, const std::string& screenshot) {
        const Ref<PlayerView> keeper = player->View();
        ShowTheInterface(false);
        ShowTheFigure(keeper, false);
        Show(thing, false);
        StepAndDraw();
        const Picture empty = Graphics::CaptureScreen();
        ShowTheFigure(keeper, true);
        StepAndDraw();
        const Picture alone = Graphics::CaptureScreen();
        Show(thing, true);
        const Picture both = Screenshot(screenshot);
        ShowTheInterface(true);
        int covered = 0;
        for (size_t index = 0; index < both.pixels.size(); ++index) {
            const bool isKeeper = alone.pixels[index] != empty.pixels[index];
            if (isKeeper && both.pixels[index] != alone.pixels[index]) ++covered;
        }
        return covered;
    }
};

TEST_F(LyingThingsPlayTest, TheKeeperStandingBehindALogOrABodyOnTheGrassIsDrawnOverItAndCarriesItUpright) {
    // What a lying thing may still cover is the keeper's shadow in the sun, which goes with his figure, and a row of
    // his soles where its picture lies a hair over the grass; the picture standing up covered 300 and more.
    constexpr int SHADOW_AND_SOLES = 200;
    struct Thing {
        const char* name;
        Ref<Item> item;
    };
    for (const Thing& lying : {Thing{"log", New<Item>("wood", 1)}, Thing{"body", NewBody("villager")}}) {
        SCOPED_TRACE(lying.name);
        PlacePlayer("RuinedTemple", SPOT + Vector3(0, 0, 2), "outdoor");
        const Ref<DropView> thing = DropOnTheGrass(lying.item);
        ASSERT_TRUE(thing);
        for (const Vector2 offset : {Vector2(0, 0.35f), Vector2(0.2f, 0.35f), Vector2(-0.2f, 0.35f)}) {
            StandBehind(thing, offset);
            const Vector3 keeper = player->GetTransform()->Position() - thing->GetTransform()->Position();
            SCOPED_TRACE(Format("the keeper {0} m behind it, {1} m across", keeper.z, keeper.x));
            ASSERT_GT(keeper.z, 0) << "he stands behind it";
            const std::string name = Format("lying_{0}_keeper_behind_{1}_{2}", lying.name,
                                            Math::RoundToInt(offset.x * 100), Math::RoundToInt(offset.y * 100));
            EXPECT_LE(KeepersPixelsCoveredBy(thing, name), SHADOW_AND_SOLES);
        }
    }

    // Taken up, the same look stands over his head.
    PressKey(KeyCode::E);
    RunFor(0.5f);
    ASSERT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    int carriedLooks = 0;
    for (const Ref<DropViewAtomMesh>& carried : player->View()->GetComponentsInChildren<DropViewAtomMesh>()) {
        const Ref<DropViewAtomMeshElement> look = carried->MeshElement();
        if (!look || !look->GetComponent<SpriteRenderer>()) continue;
        ++carriedLooks;
        EXPECT_EQ(look->GetComponent<SpriteRenderer>()->pose, SpritePose::Upright) << look->GetSceneObject()->Path();
    }
    EXPECT_GT(carriedLooks, 0);
    Screenshot("lying_body_carried");
}

// A body laid on the grass by the key and left there rots away while nobody sees it; coming back, the keeper finds a
// shallow grave where it lay, drawn over the grass.
TEST_F(LyingThingsPlayTest, ABodyLeftToRotOnTheGrassLeavesAShallowGraveThatShows) {
    constexpr Vector3 OPEN_GRASS{1, 0, -1.5f};  // with nothing at hand that would take the body
    constexpr int LEAST_SEEN = 300;  // of the mound's pixels; a picture laid level with the ground showed none
    PlacePlayer("RuinedTemple", OPEN_GRASS, "outdoor");
    RunFor(1);
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    RunFor(0.3f);
    PressKey(KeyCode::E);
    RunFor(1);
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<DropData> body =
        yard->droppedItems.Find([](const Ref<DropData>& drop) { return drop->AutoDestroyTimer() > 0; });
    ASSERT_TRUE(body) << "the body lies rotting on the grass";
    const Vector3 lay = body->Position();
    body->SetAutoDestroyTimer(1);  // for the ten minutes a player spends elsewhere

    player->SetPosition({-97.5f, 0, -76.6f}, true, true);  // in the hut, far from the yard
    RunUntil([&] { return body->IsRemoving(); }, 5);
    PlacePlayer("RuinedTemple", lay + Vector3(0, 0, 1.2f), "outdoor");
    HoldKey(KeyCode::S);
    RunFor(0.3f);
    ReleaseKey(KeyCode::S);
    RunFor(1);
    const Ref<WgoData> grave =
        yard->wgoDataList.Find([](const Ref<WgoData>& wgo) { return wgo->id == "body_drop_grave_object"; });
    ASSERT_TRUE(grave) << "a grave where it lay";
    EXPECT_LT(Vector3::Distance(grave->Position(), lay), 0.1f);
    const Ref<Wgo> mound = ViewOf("body_drop_grave_object");
    ASSERT_TRUE(mound);
    const Coverage shown = CoverageOf(FiguresOf(mound), {}, [this] {
        StepAndDraw();
        return Graphics::CaptureScreen();
    });
    Screenshot("lying_body_rotted_to_a_shallow_grave");
    EXPECT_GE(shown.own, LEAST_SEEN) << "of the mound's pixels on the screen";
}

}  // namespace
}  // namespace hollowmere
