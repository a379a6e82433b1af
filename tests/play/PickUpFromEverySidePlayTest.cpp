#include <gmock/gmock.h>

#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/world/data/GameSceneData.h"
#include "support/game/DrawnOver.h"
#include "support/game/Localized.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// Where the keeper starts, from the thing's position, and the key he holds to walk at it.
struct Side {
    const char* name;
    Vector3 out;
    KeyCode key;
};

constexpr Side SIDES[] = {
    {"from the south", {0, 0, -1.3f}, KeyCode::W},
    {"from the north", {0, 0, 1.3f}, KeyCode::S},
    {"from the west", {-1.3f, 0, 0}, KeyCode::D},
    {"from the east", {1.3f, 0, 0}, KeyCode::A},
};

// The key that walks him back the way he came.
KeyCode BackFrom(const Side& side) {
    switch (side.key) {
        case KeyCode::W: return KeyCode::S;
        case KeyCode::S: return KeyCode::W;
        case KeyCode::D: return KeyCode::A;
        default: return KeyCode::D;
    }
}

// The open grass north of the garden beds, where nothing else answers him.
constexpr Vector3 OPEN_GRASS{1, 0, -4.5f};
constexpr int MOST_WALK_FRAMES = 90;

// What the keeper can take up, on the grass or from a store, answers him from every side he walks at it by the keys,
// and the key takes it up there.
class PickUpFromEverySidePlayTest : public ZombieYardPlayTest {
protected:
    void Carry(std::string_view thing) {
        if (thing == "body_zombie") {
            CarryNewZombie();
        } else if (thing == "body_corpse") {
            MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
        } else {
            MainGame::GetPlayerData()->AddOverheadItem(New<Item>(std::string(thing), 1));
        }
    }

    void LookAt(std::string_view picture) {
        SetDrawing(Drawing::On);
        RunFor(0.2f);
        Screenshot(std::string(picture));
        SetDrawing(Drawing::Skipped);
    }

    static bool IsCarrying() { return MainGame::GetPlayerData()->HasOverheadItem(); }

    static Ref<DropData> LyingNearest(Vector3 at, std::string_view itemId) {
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        Ref<DropData> nearest;
        for (const Ref<DropData>& drop :
             MainGame::GetWorldData()->GetGameSceneDataById(keeper->currentGameSceneId)->droppedItems) {
            if (!drop->GetItem() || drop->GetItem()->id != itemId) continue;
            if (!nearest || Vector3::Distance(drop->Position(), at) < Vector3::Distance(nearest->Position(), at))
                nearest = drop;
        }
        return nearest;
    }

    // Holds the side's key from a step out until `answers` holds, as a player lets go when the hint comes up; false
    // when it never does.
    bool WalkAt(Vector3 thing, const Side& side, const std::function<bool()>& answers) {
        player->SetPosition(thing + side.out, true, true);
        RunFor(0.4f);
        HoldKey(side.key);
        bool answered = false;
        for (int frame = 0; frame < MOST_WALK_FRAMES && !answered; ++frame) {
            Step();
            answered = answers();
        }
        ReleaseKey(side.key);
        RunFor(0.3f);
        return answered && answers();
    }

    // The view of what lies there, looked for among every loaded scene's.
    static Ref<DropView> LyingView(const Ref<DropData>& drop) {
        return Scenes::FindComponents<DropView>().Find([&](const Ref<DropView>& view) { return view->Data() == drop; });
    }

    Ref<DropView> TargetDrop() const { return player->GetPlayerInteractionComponent()->BigDropUnderInteraction(); }

    // How bright the thing's own pixels are on the screen, on average over their channels, as the game draws them
    // with the keeper where he stands.
    float BrightnessOf(const Ref<DropView>& view) {
        const auto drawFrame = [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        };
        const DrawnPair drawn = DrawPair(FiguresOf(view), {}, drawFrame);
        long long sum = 0;
        int pixels = 0;
        for (size_t index = 0; index < drawn.thingAlone.pixels.size(); ++index) {
            const Color32 own = drawn.thingAlone.pixels[index];
            if (own == drawn.neither.pixels[index]) continue;
            sum += own.r + own.g + own.b;
            ++pixels;
        }
        return pixels > 0 ? static_cast<float>(sum) / static_cast<float>(3 * pixels) : 0.0f;
    }

    // Takes away whatever lies on the ground of the keeper's scene.
    static void ClearTheGrass() {
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(keeper->currentGameSceneId);
        for (const Ref<DropData>& drop : scene->droppedItems.Snapshot())
            MainGame::Instance()->dropSystem->RemoveDrop(drop, keeper->currentGameSceneId);
    }

    // Puts down what he carries with the key, on the open grass; what now lies there.
    Ref<DropData> PutDownOnTheGrass(std::string_view itemId) {
        player->SetPosition(OPEN_GRASS, true, true);
        MainGame::GetPlayerData()->SetDirection({0, 1});
        RunFor(0.5f);
        Carry(itemId);
        PressInteraction();
        RunFor(1.5f);
        return LyingNearest(OPEN_GRASS, itemId);
    }
};

// A zombie, a body and a log, each put down on the grass with the key, are walked at from each side: the thing becomes
// what the key is for before the keeper stands on it, a body and a zombie say "Pick up" with their names (a log is only
// lit, as any lying load), and the key lifts it.
TEST_F(PickUpFromEverySidePlayTest, AThingOnTheGrassIsPickedUpFromEverySide) {
    for (const char* itemId : {"body_zombie", "body_corpse", "wood"}) {
        for (const Side& side : SIDES) {
            SCOPED_TRACE(Format("{} {}", itemId, side.name));
            const Ref<DropData> lying = PutDownOnTheGrass(itemId);
            ASSERT_TRUE(lying);
            EXPECT_TRUE(WalkAt(lying->Position(), side, [&] { return TargetDrop() && TargetDrop()->Data() == lying; }))
                << "walked at it, the keeper never has it at hand";
            if (std::string_view(itemId) != "wood") {
                EXPECT_THAT(TargetDrop() ? TargetDrop()->BubbleDrawableWidgets().Count() : 0, testing::Gt(0))
                    << "no hint hangs over it";
            }
            PressInteraction();
            EXPECT_TRUE(IsCarrying()) << "the key does not lift it";
            EXPECT_FALSE(LyingNearest(OPEN_GRASS, itemId)) << "it still lies on the grass";
            MainGame::GetPlayerData()->DropAllOverheadItems();
            RunFor(0.3f);
            ClearTheGrass();
        }
    }
}

// Carrying a body and walked by the keys at a zombie lying on the grass, the key never puts the zombie on top of the
// body: he carries one thing, the one he took last, and the body lies where he stood.
TEST_F(PickUpFromEverySidePlayTest, ALyingZombieIsNeverLiftedOntoACarriedBody) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const Ref<DropData> zombie = PutDownOnTheGrass("body_zombie");
        ASSERT_TRUE(zombie);
        Carry("body_corpse");
        ASSERT_TRUE(WalkAt(zombie->Position(), side, [&] { return TargetDrop() && TargetDrop()->Data() == zombie; }));
        PressInteraction();
        RunFor(1);
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        EXPECT_EQ(keeper->OverheadCount(), 1) << "he carries two high";
        ASSERT_TRUE(keeper->OverheadItem());
        EXPECT_EQ(keeper->OverheadItem()->id, "body_zombie");
        EXPECT_TRUE(LyingNearest(keeper->Position(), "body_corpse")) << "the body is not put down";
        keeper->DropAllOverheadItems();
        RunFor(0.3f);
        ClearTheGrass();
    }
}

// A log on the grass has no words of its own, so while the keeper is at it, walked up by the keys from any side, it
// glows; a step back it is drawn as before.
TEST_F(PickUpFromEverySidePlayTest, ALogOnTheGrassGlowsWhileTheKeeperIsAtIt) {
    constexpr float LEAST_GLOW = 15;
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        const Ref<DropData> log = PutDownOnTheGrass("wood");
        ASSERT_TRUE(log);
        const auto atTheLog = [&] { return TargetDrop() && TargetDrop()->Data() == log; };
        SetDrawing(Drawing::On);
        ASSERT_TRUE(WalkAt(log->Position(), side, atTheLog))
            << "the keeper at " << MainGame::GetPlayerData()->Position().ToString();
        const float atIt = BrightnessOf(TargetDrop());
        Screenshot(Format("log_on_the_grass_glows_{}", &side - SIDES));
        HoldKey(BackFrom(side));
        RunFor(0.6f);
        ReleaseKey(BackFrom(side));
        RunFor(0.3f);
        ASSERT_FALSE(TargetDrop()) << "a step back he is no longer at the log";
        const float stepBack = BrightnessOf(LyingView(log));
        SetDrawing(Drawing::Skipped);
        EXPECT_GE(atIt, stepBack + LEAST_GLOW) << "at the log it looks as it does a step back";
        ASSERT_TRUE(WalkAt(log->Position(), side, atTheLog));
        PressInteraction();
        ASSERT_TRUE(IsCarrying());
    }
}

// A log stacked on the woodpile by the key comes back onto empty shoulders from every side of the pile, and its hint
// says so and names the pile; an empty pile offers empty hands nothing, and only says what it takes.
TEST_F(PickUpFromEverySidePlayTest, TheWoodpileGivesALogBackToEmptyHandsFromEverySide) {
    const Ref<WgoData> pile = Record("woodpile");
    ASSERT_TRUE(pile);
    const Ref<Wgo> view = ViewOf("woodpile");
    ASSERT_TRUE(view);
    const auto logsOnIt = [&] { return Held(pile, "wood"); };
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Carry("wood");
        ASSERT_TRUE(WalkAt(pile->Position(), SIDES[0], [&] { return !HintOver(view).empty(); }));
        PressInteraction();
        ASSERT_FALSE(IsCarrying()) << "the pile takes the log";
        const int stacked = logsOnIt();
        const bool answered = WalkAt(pile->Position(), side, [&] {
            return HintOver(view).find(Localized("hint_take_log")) != std::string::npos;
        });
        EXPECT_TRUE(answered) << "empty-handed, the hint is [" << HintOver(view) << "]";
        EXPECT_THAT(HintOver(view), testing::HasSubstr(Localized("woodpile")));
        if (&side == &SIDES[0]) LookAt("woodpile_take_a_log");
        PressInteraction();
        EXPECT_TRUE(IsCarrying()) << "the key leaves his hands empty";
        EXPECT_EQ(logsOnIt(), stacked - 1);
        MainGame::GetPlayerData()->RemoveOverheadItem();
    }
    pile->GetInventory()->Clear();
    const bool told = WalkAt(pile->Position(), SIDES[0], [&] {
        return HintOver(view).find(Localized("hint_woodpile_waits_for_logs")) != std::string::npos;
    });
    EXPECT_TRUE(told) << "an empty pile says [" << HintOver(view) << "] to empty hands";
    EXPECT_THAT(HintOver(view), testing::Not(testing::HasSubstr(Localized("hint_take_log"))));
    PressInteraction();
    EXPECT_FALSE(IsCarrying());
}

// The alarm bell's hint names the bell, as every station's hint names its station.
TEST_F(PickUpFromEverySidePlayTest, TheAlarmBellsHintNamesTheBell) {
    const Ref<Wgo> bell = GoUpTo("fight_alarm_bell");
    ASSERT_TRUE(bell);
    RunUntil([&] { return !HintOver(bell).empty(); }, 2);
    EXPECT_THAT(HintOver(bell), testing::HasSubstr(Localized("hint_fight_alarm")));
    EXPECT_THAT(HintOver(bell), testing::HasSubstr(Localized("fight_alarm_bell")));
    LookAt("alarm_bell_hint");
}

}  // namespace
}  // namespace hollowmere
