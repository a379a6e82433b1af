#include <gmock/gmock.h>

#include <array>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/bubbles/UIQualityTooltipWidget.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// A zombie on the keeper's shoulders, brought to the posts that put zombies to work: each side of a post takes him,
// and a post with no room says why and leaves him on the keeper's shoulders instead of on the grass.
class CarriedZombiePlayTest : public ZombieYardPlayTest {
protected:
    struct Side {
        const char* name;
        Vector3 start;  // from the post
        KeyCode walk;
    };
    static constexpr std::array<Side, 4> SIDES = {{{"north", {0, 0, 2}, KeyCode::S},
                                                   {"south", {0, 0, -2}, KeyCode::W},
                                                   {"east", {2, 0, 0}, KeyCode::A},
                                                   {"west", {-2, 0, 0}, KeyCode::D}}};

    // Two steps off that side, then the walking key towards the post until the keeper stands against it.
    void WalkInFrom(const Ref<WgoData>& post, const Side& side) {
        player->SetPosition(post->Position() + side.start, true, true);
        RunFor(0.5f);
        HoldKey(side.walk);
        RunFor(0.8f);
        ReleaseKey(side.walk);
        RunFor(0.3f);
    }

    // An empty post's ask for a zombie, after the post's name.
    static std::string AskedBy(std::string_view postId) {
        const std::string ask =
            MireLocBase::L("hint_note_names_its_object", Localized(postId), Localized("hint_bring_a_zombie"));
        return WGOInteractionHandlerBase::FixSpace(ask);
    }

    static bool IsCarryingAZombie() { return MainGame::GetPlayerData()->HasOverheadItem(); }

    static int Walkers(const Ref<WgoData>& wheel) {
        int walkers = 0;
        for (int dock = 0; dock < 2; ++dock) {
            if (!wheel->MainWgoPartData()->GetDockPointByIndex(dock)->OccupiedBy().IsEmpty()) ++walkers;
        }
        return walkers;
    }

    static bool HoldsABody(const Ref<WgoData>& table) {
        Ref<Item> found;
        return table->GetInventory()->Data()->TryGetItemInInventoryByGroupId("body", found) && found &&
               !found->IsEmpty();
    }

    std::string HintNotes() const {
        const Ref<Wgo> under = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        const Ref<WGOInteractionHandlerBase> handler =
            under ? As<WGOInteractionHandlerBase>(under->InteractionHandler()) : nullptr;
        std::string notes;
        if (!handler) return notes;
        for (const InteractionInfo& row : handler->GetInteractionInfos().list) {
            if (row.isNote) notes += row.text;
        }
        return notes;
    }

    // Every line of the key hint drawn over the object, as the player reads it.
    static std::string DrawnHintOver(const Ref<WgoData>& record) {
        Ref<UIObjectBubble> bubble;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(record->UniqueId(), bubble)) return {};
        const Ref<UIInteractionHintWidget> hint = bubble->GetComponentInChildren<UIInteractionHintWidget>();
        std::string lines;
        if (!hint) return lines;
        for (const Ref<TextLabel>& label : hint->GetComponentsInChildren<TextLabel>()) {
            if (label->GetSceneObject()->IsActiveInHierarchy()) lines += "[" + label->Text() + "]";
        }
        return lines;
    }
};

TEST_F(CarriedZombiePlayTest, EverySideOfTheTreadwheelTakesTheCarriedZombie) {
    const Ref<WgoData> wheel = Record("conveyor_power_source");
    CarryNewZombie();
    for (const Side& side : SIDES) {
        WalkInFrom(wheel, side);
        PressInteraction();
        EXPECT_EQ(Walkers(wheel), 1) << "put on from the " << side.name;
        EXPECT_FALSE(IsCarryingAZombie()) << side.name;
        PressInteraction();
        EXPECT_EQ(Walkers(wheel), 0) << "taken off again from the " << side.name;
        ASSERT_TRUE(IsCarryingAZombie()) << side.name;
    }
    EXPECT_EQ(DroppedCount("body_zombie"), 0);
}

// The treadwheel's key hint and its power counter hang over it together. In every frame of walking up to it from
// each side, with empty hands, with a zombie to put on it, with one or two walking it and one more carried, the hint
// leaves the counter whole in sight, in both languages and on the smallest screen.
TEST_F(CarriedZombiePlayTest, TheTreadwheelsKeyHintLeavesItsPowerCounterInSight) {
    const Ref<WgoData> wheel = Record("conveyor_power_source");
    int framesLooked = 0;
    const auto expectTheCounterInSight = [&](std::string_view moment) {
        Ref<UIObjectBubble> bubble;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(wheel->UniqueId(), bubble)) return;
        const Ref<UIQualityTooltipWidget> counter = bubble->GetComponentInChildren<UIQualityTooltipWidget>();
        const Ref<UIInteractionHintWidget> hint = bubble->GetComponentInChildren<UIInteractionHintWidget>();
        if (!counter || !counter->GetSceneObject()->IsActiveInHierarchy() || !hint) return;
        ++framesLooked;
        const Rect counterArea = RectTransform::Of(counter->GetSceneObject())->WorldRect();
        for (const Ref<RectTransform>& part : hint->GetComponentsInChildren<RectTransform>()) {
            if (!part->GetSceneObject()->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(part->WorldRect().Overlaps(counterArea))
                << moment << ": " << part->GetSceneObject()->Path() << " at " << part->WorldRect().ToString()
                << " over the counter at " << counterArea.ToString();
        }
    };
    const auto walkInLooking = [&](const Side& side) {
        player->SetPosition(wheel->Position() + side.start, true, true);
        RunFor(0.5f);
        HoldKey(side.walk);
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            expectTheCounterInSight("walking in");
        }
        ReleaseKey(side.walk);
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            expectTheCounterInSight("standing");
        }
    };
    const auto ends = {std::tuple{PlayLanguage::German, 800, 600}, std::tuple{PlayLanguage::English, 1280, 720}};
    for (const auto& [language, width, height] : ends) {
        PlayIn(language);
        ApplyScreenSize(width, height);
        for (const Side& side : SIDES) {
            SCOPED_TRACE(Format("{0} {1}x{2} from the {3}", LanguageIdOf(language), width, height, side.name));
            walkInLooking(side);
            CarryNewZombie();
            walkInLooking(side);
            Screenshot(Format("treadwheel-hint-{0}-{1}x{2}-{3}", LanguageIdOf(language), width, height, side.name));
            PressInteraction();
            for (int frame = 0; frame < 30; ++frame) {
                Step();
                expectTheCounterInSight("put on");
            }
            ASSERT_EQ(Walkers(wheel), 1);
            for (int more = 0; more < 2; ++more) {
                CarryNewZombie();
                for (int frame = 0; frame < 30; ++frame) {
                    Step();
                    expectTheCounterInSight(more == 0 ? "a second zombie carried" : "a third for a full wheel");
                }
                Screenshot(Format("treadwheel-hint-{0}-{1}x{2}-{3}-{4}", LanguageIdOf(language), width, height,
                                  side.name, more));
                PressInteraction();
                RunFor(0.5f);
            }
            ASSERT_EQ(Walkers(wheel), 2);
            MainGame::GetPlayerData()->RemoveOverheadItem();
            for (int walker = 0; walker < 2; ++walker) {
                PressInteraction();
                RunFor(0.5f);
                MainGame::GetPlayerData()->RemoveOverheadItem();
                RunFor(0.3f);
            }
            ASSERT_EQ(Walkers(wheel), 0);
        }
    }
    EXPECT_GT(framesLooked, 100) << "the hint and the counter were seen together";
}

// A body lies at the foot of a station that takes what the keeper carries. He walks up to the station, steps back
// from it with the opposite key, his back to it, and taps the walking key once to face it again: the station, no
// longer his target, must still say it takes his load, so that it comes before the body lying in front of it and the
// key hands the load over instead of laying it down beside the body.
TEST_F(CarriedZombiePlayTest, TurnedBackToAStationHeHandsItHisLoadThoughABodyLiesAtItsFoot) {
    struct Station {
        const char* id;
        bool carriesAZombie;
    };
    const Side& fromTheSouth = SIDES[1];
    for (const Station& station : {Station{"conveyor_power_source", true}, Station{"clay_zombie_crafter", true},
                                   Station{"resurrection_table_1", false}}) {
        const Ref<WgoData> record = Record(station.id);
        if (station.carriesAZombie)
            CarryNewZombie();
        else
            MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
        WalkInFrom(record, fromTheSouth);
        const Vector3 stoppedAt = player->MovablePosition();
        const int bodiesLying = DroppedCount("body_corpse");
        MainGame::Instance()->dropSystem->DropItem(NewBody("villager"), "RuinedTemple",
                                                   stoppedAt + Vector3(0.65f, 0, 0.05f));
        RunFor(0.5f);
        HoldKey(KeyCode::S);
        for (int frame = 0; frame < 30 && stoppedAt.z - player->MovablePosition().z < 0.15f; ++frame) Step();
        ReleaseKey(KeyCode::S);
        RunFor(0.3f);
        HoldKey(fromTheSouth.walk);
        Step();
        ReleaseKey(fromTheSouth.walk);
        RunFor(0.3f);
        EXPECT_GT(MainGame::GetPlayerData()->GetDirection().y, 0.7f) << station.id << ": the tap turns him north";
        EXPECT_LT(player->MovablePosition().z, stoppedAt.z - 0.1f) << station.id << ": the tap only turns him";
        PressInteraction();
        EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem()) << station.id << ": the key takes his load";
        EXPECT_EQ(DroppedCount("body_zombie"), 0) << station.id << ": no zombie left on the grass";
        EXPECT_EQ(DroppedCount("body_corpse"), bodiesLying + 1) << station.id << ": only the other body lies there";
        const bool tookIt = station.id == std::string_view("conveyor_power_source") ? Walkers(record) == 1
                            : station.carriesAZombie ? static_cast<bool>(record->Worker())
                                                     : HoldsABody(record);
        EXPECT_TRUE(tookIt) << station.id << ": the station holds what he carried";
    }
}

TEST_F(CarriedZombiePlayTest, AFullTreadwheelSaysSoAndLeavesTheZombieCarried) {
    const Ref<WgoData> wheel = Record("conveyor_power_source");
    for (int walker = 0; walker < 2; ++walker) {
        CarryNewZombie();
        WalkInFrom(wheel, SIDES[1]);
        PressInteraction();
    }
    ASSERT_EQ(Walkers(wheel), 2);
    CarryNewZombie();
    for (const Side& side : SIDES) {
        WalkInFrom(wheel, side);
        EXPECT_EQ(HintNotes(), Localized("zombie_treadwheel_full")) << "the hint from the " << side.name;
        PressInteraction();
        EXPECT_TRUE(IsCarryingAZombie()) << "kept on the shoulders at the " << side.name;
        EXPECT_EQ(Thought(), Localized("zombie_treadwheel_full")) << side.name;
        if (side.walk == KeyCode::W) Screenshot("treadwheel_full_keeps_the_zombie");
    }
    EXPECT_EQ(DroppedCount("body_zombie"), 0) << "no zombie left on the grass";
    EXPECT_EQ(Walkers(wheel), 2);
}

TEST_F(CarriedZombiePlayTest, APostWithItsZombieSaysSoAndLeavesTheNextOneCarried) {
    for (const char* postId : {"zombie_garden_station", "zombie_supplier_station"}) {
        const Ref<WgoData> post = Record(postId);
        ASSERT_TRUE(post) << postId;
        CarryNewZombie();
        ASSERT_TRUE(StandAt(postId));
        PressInteraction();
        ASSERT_TRUE(post->Worker()) << postId;
        CarryNewZombie();
        WalkInFrom(post, SIDES[1]);  // the post's zombie may stand nearer than the post itself
        EXPECT_EQ(HintNotes(), Localized("zombie_station_taken")) << postId;
        PressInteraction();
        EXPECT_TRUE(IsCarryingAZombie()) << postId;
        EXPECT_EQ(Thought(), Localized("zombie_station_taken")) << postId;
        MainGame::GetPlayerData()->RemoveOverheadItem();
    }
    EXPECT_EQ(DroppedCount("body_zombie"), 0);
}

// The workbench's hint already holds two actions, to craft and to inspect; the word on why the zombie carried to it
// cannot work there, its crafter already at the bench, still shows under them.
TEST_F(CarriedZombiePlayTest, AWorkbenchWithItsCrafterSaysSoUnderItsTwoActions) {
    const Ref<WgoData> bench = Record("workbench");
    CarryNewZombie();
    WalkInFrom(bench, SIDES[0]);
    PressInteraction();
    ASSERT_TRUE(bench->Worker()) << "the first zombie crafts at the bench";
    CarryNewZombie();
    for (const Side& side : {SIDES[0], SIDES[3]}) {
        WalkInFrom(bench, side);
        ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), ViewOf("workbench")) << side.name;
        const std::string drawn = DrawnHintOver(bench);
        EXPECT_THAT(drawn, testing::HasSubstr(Localized("hint_craft"))) << side.name;
        EXPECT_THAT(drawn, testing::HasSubstr(Localized("zombie_station_taken"))) << side.name;
        if (side.walk == KeyCode::S) Screenshot("workbench_taken_says_so");
    }
    EXPECT_FALSE(log.Contains("Too many row widgets data"));
    PressInteraction();
    EXPECT_TRUE(IsCarryingAZombie());
    EXPECT_EQ(DroppedCount("body_zombie"), 0);
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

// With empty hands the posts say what they are for, and offer nothing to do that the keeper can't. The caretakers'
// post has its own sign that asks for a zombie, so its note only names it.
TEST_F(CarriedZombiePlayTest, AnEmptyPostAsksForAZombieOnlyWhileNoneIsCarried) {
    for (const char* postId : {"zombie_garden_station", "zombie_supplier_station"}) {
        const bool hasItsOwnSign = std::string_view(postId) == "zombie_supplier_station";
        ASSERT_TRUE(StandAt(postId));
        const Ref<WGOInteractionHandlerBase> handler = As<WGOInteractionHandlerBase>(
            player->GetPlayerInteractionComponent()->WgoUnderInteraction()->InteractionHandler());
        const InteractionInfos rows = handler->GetInteractionInfos();
        ASSERT_EQ(rows.list.Count(), 1) << postId;
        EXPECT_TRUE(rows.list.First().isNote) << postId;
        EXPECT_EQ(rows.list.First().text, hasItsOwnSign ? Localized(postId) : AskedBy(postId));
        if (hasItsOwnSign) Screenshot("caretakers_post_with_empty_hands");

        CarryNewZombie();
        RunFor(0.3f);
        const InteractionInfos carrying = handler->GetInteractionInfos();
        ASSERT_EQ(carrying.list.Count(), 1) << postId;
        EXPECT_TRUE(carrying.list.First().text.ends_with(Localized("hint_put_zombie"))) << postId;
        MainGame::GetPlayerData()->RemoveOverheadItem();
    }
}

// The yard's work posts stand a few steps apart: walked up to by the keys from any side, an empty one names itself
// over the keeper's head, so that he knows which post asks.
TEST_F(CarriedZombiePlayTest, AnEmptyYardPostNamesItselfFromEverySide) {
    for (const char* postId :
         {"mine_ore_coal_crafter", "zombie_quarry", "clay_zombie_crafter", "sand_zombie_crafter"}) {
        const Ref<WgoData> post = Record(postId);
        ASSERT_FALSE(post->Worker()) << postId;
        for (const Side& side : SIDES) {
            WalkInFrom(post, side);
            EXPECT_EQ(HintOver(ViewOf(postId)), AskedBy(postId)) << postId << " from the " << side.name;
        }
    }
    Screenshot("yard_post_with_empty_hands");
}

// The belt's transporter station is walked up to along the path south of it, as a player comes to it.
TEST_F(CarriedZombiePlayTest, TheEmptyTransporterStationAsksForAZombieUntilOneIsCarried) {
    const Ref<WgoData> station = Record("conveyor_transporter_station");
    ASSERT_FALSE(station->Worker());
    WalkInFrom(station, SIDES[1]);
    ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), ViewOf("conveyor_transporter_station"));
    const Ref<WGOInteractionHandlerBase> handler = As<WGOInteractionHandlerBase>(
        player->GetPlayerInteractionComponent()->WgoUnderInteraction()->InteractionHandler());
    const InteractionInfos rows = handler->GetInteractionInfos();
    ASSERT_EQ(rows.list.Count(), 1);
    EXPECT_TRUE(rows.list.First().isNote) << rows.list.First().text;
    EXPECT_EQ(HintNotes(), AskedBy("conveyor_transporter_station"));
    Screenshot("transporter_station_with_empty_hands");

    CarryNewZombie();
    WalkInFrom(station, SIDES[1]);
    const InteractionInfos carrying = handler->GetInteractionInfos();
    ASSERT_EQ(carrying.list.Count(), 1);
    EXPECT_FALSE(carrying.list.First().isNote);
    EXPECT_TRUE(carrying.list.First().text.ends_with(Localized("hint_put_zombie"))) << carrying.list.First().text;
    PressInteraction();
    EXPECT_TRUE(station->Worker()) << "the carried zombie went to work";
    EXPECT_FALSE(IsCarryingAZombie());
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

// The things in the yard that want a tool on the belt, each where a player first meets it.
struct ToolLockedThing {
    const char* id;
    Vector3 placedAt;
    const char* toolId;
    ItemType tool;
};
constexpr ToolLockedThing TOOL_LOCKED_THINGS[] = {{"stone", {4, 0, -2}, "pickaxe", ItemType::Pickaxe},
                                                  {"tree", {-5, 0, -2}, "axe", ItemType::Axe}};

// A zombie on his shoulders, the keeper can't mine or chop: walked into the yard's stone or a tree from any side, it
// tells him nothing about the tool, whose box would hang over the things around. His hands empty, it tells him again.
TEST_F(CarriedZombiePlayTest, AToolLockedThingSaysNothingOfItsToolWhileAZombieIsCarried) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    for (const ToolLockedThing& thing : TOOL_LOCKED_THINGS) {
        SCOPED_TRACE(thing.id);
        if (const Ref<Item> onTheBelt = keeper->EquippedItemOfType(thing.tool))
            keeper->toolBeltInventory->RemoveItemFromInventoryByUID(onTheBelt);
        ASSERT_FALSE(keeper->EquippedItemOfType(thing.tool)) << "the new keeper's own " << thing.toolId << " put away";
        Ref<WgoData> placed;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->wgoDataList) {
            if (record->id == thing.id && Vector3::Distance(record->Position(), thing.placedAt) < 0.5f) placed = record;
        }
        ASSERT_TRUE(placed) << "placed at " << thing.placedAt.x << ", " << thing.placedAt.z;
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(placed->UniqueId());
        const std::string toolNote = MireLocBase::L("hint_tool_not_at_hand", Localized(thing.toolId)).substr(0, 20);
        const auto target = [&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction(); };
        for (const Side& side : SIDES) {
            SCOPED_TRACE(side.name);
            CarryNewZombie();
            WalkInFrom(placed, side);
            ASSERT_TRUE(IsCarryingAZombie());
            EXPECT_THAT(DrawnHintOver(placed), testing::Not(testing::HasSubstr(toolNote)))
                << "at " << (target() ? target()->Data()->id : "nothing");
            if (std::string_view(side.name) == "west") Screenshot(std::string("yard_") + thing.id + "_with_a_zombie");
            keeper->RemoveOverheadItem();
            RunFor(0.3f);
            if (target() == view) EXPECT_THAT(DrawnHintOver(placed), testing::HasSubstr(toolNote));
        }
    }
}

}  // namespace
}  // namespace hollowmere
