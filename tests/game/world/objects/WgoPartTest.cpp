/*
 * Spawns a part from scene text, applies or turns its states, and reads the result back from the
 * record bound to it. State builds the text of one authored state, PartWith turns a list of them
 * into a live part, and Shown joins the variation and rotation that the record names afterwards.
 * The record is input as well as result: some tests edit it before applying, and the part writes
 * the state it settled on back into it.
 */
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPart.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// A part whose states are named by variation and rotation: "oak0" is the oak at rotation 0.
class WgoPartTest : public SceneTest {
protected:
    // The doubled braces come out of Format as single ones, while {0} and {1} take the states and
    // the sequence. There is no child pine1 or pine3, so a state has to name one of the six listed
    // here. Another call replaces both fields, which lets a loop start over with a fresh part.
    Ref<WgoPart> PartWith(std::string_view states, std::string_view sequence = "[]") {
        const Ref<SceneObject> root = Spawn(Format(R"(
WgoPart:
  customRotationSequence: {1}
  variations: {0}
children:
  oak0: {{}}
  oak1: {{}}
  oak2: {{}}
  oak3: {{}}
  pine0: {{}}
  pine2: {{}}
)",
                                                   states, sequence));
        part = root->GetComponent<WgoPart>();
        record = New<WgoPartData>("part");
        part->SetWgoPartData(record);
        return part;
    }

    // State("pine", 2) names the child pine2, not default and not mirrored.
    static std::string State(std::string variation, int rotation, bool isDefault = false, bool mirror = false) {
        return Format("{{variationId: {0}, rotationIndex: {1}, gameObject: {0}{1}, isDefault: {2}, mirror: {3}}}",
                      variation, rotation, isDefault ? "true" : "false", mirror ? "true" : "false");
    }

    // Reads the record, not the scene, so which child is active has to be checked separately.
    std::string Shown() const { return record->variationId + std::to_string(record->rotationIndex); }

    Ref<WgoPart> part;
    Ref<WgoPartData> record;
};

TEST_F(WgoPartTest, QuarterTurnsSkipTheRotationsThatAreNotAuthored) {
    // From pine0 a turn passes the absent 1 and stops at 2, and from 2 it passes 3 and returns to
    // 0. The oak at 1 must not fill the gap, because it belongs to another variation.
    PartWith(Format("[{0}, {1}, {2}]", State("pine", 0, true), State("pine", 2), State("oak", 1)));
    part->ApplyDefaultWgoPartState();
    ASSERT_EQ(Shown(), "pine0");

    EXPECT_TRUE(part->Rotate(false));
    EXPECT_EQ(Shown(), "pine2");
    EXPECT_TRUE(part->Rotate(false));
    EXPECT_EQ(Shown(), "pine0");
    EXPECT_TRUE(part->Rotate(true));
    EXPECT_EQ(Shown(), "pine2") << "backwards from 0 also lands on 2";
    EXPECT_TRUE(part->CanBeRotated());
}

TEST_F(WgoPartTest, AVariationWithOneStateNeverTurns) {
    PartWith(Format("[{0}, {1}]", State("oak", 1, true), State("pine", 0)));
    part->ApplyDefaultWgoPartState();
    EXPECT_FALSE(part->CanBeRotated());
    EXPECT_FALSE(part->Rotate(false));
    EXPECT_EQ(Shown(), "oak1");

    record->rotationIndex = 7;  // outside the quarter turns: the search ends on the one that exists
    EXPECT_TRUE(part->Rotate(false));
    EXPECT_EQ(Shown(), "oak1");
}

TEST_F(WgoPartTest, ACustomSequenceWrapsBothWays) {
    // The sequence sets the order, not the list of states: 3 is its last entry, so forwards wraps
    // to 2, and backwards from 2 wraps to 3.
    PartWith(Format("[{0}, {1}, {2}, {3}]", State("oak", 2), State("oak", 0), State("oak", 3, true), State("oak", 1)),
             "[2, 0, 3]");
    part->ApplyDefaultWgoPartState();
    ASSERT_EQ(Shown(), "oak3");

    EXPECT_TRUE(part->Rotate(false));
    EXPECT_EQ(Shown(), "oak2");
    EXPECT_TRUE(part->Rotate(true));
    EXPECT_EQ(Shown(), "oak3");

    // A state outside the sequence can still be applied by name; it just has no neighbour to turn
    // to.
    part->ApplyWgoPartState("oak", 1);
    EXPECT_FALSE(part->Rotate(false)) << "1 is not in the sequence";
    EXPECT_EQ(Shown(), "oak1");
}

TEST_F(WgoPartTest, TheStoredStateIsFoundByWhatTheRecordNames) {
    struct Case {
        std::string variation;
        int rotation;
        std::string shown;
    };
    const List<Case> cases = {
        {"", -1, "oak2"},       // nothing stored: the default
        {"", 1, "oak1"},        // any variation at that rotation
        {"pine", -1, "pine0"},  // any rotation of that variation
        {"pine", 2, "pine2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        PartWith(
            Format("[{0}, {1}, {2}, {3}]", State("pine", 0), State("oak", 1), State("oak", 2, true), State("pine", 2)));
        // Edited after binding, so that the call without arguments has to look up what the record
        // now names.
        record->variationId = each.variation;
        record->rotationIndex = each.rotation;
        part->ApplyWgoPartState();
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_TRUE(At(part, each.shown)->IsActiveSelf());
        EXPECT_EQ(part->GetSceneObject()->GetTransform()->Find("pine0")->GetSceneObject()->IsActiveSelf(),
                  each.shown == "pine0");
    }
}

TEST_F(WgoPartTest, AnUnknownStateShowsTheFirstWithAnError) {
    // The default stands second, which tells the fallback to the first state apart from a fallback
    // to the default.
    PartWith(Format("[{0}, {1}]", State("pine", 0), State("oak", 1, true)));
    record->variationId = "birch";
    record->rotationIndex = 3;
    log.ExpectError("Cannot apply WgoPartState for WgoPartData: [id=part, rotation index=3]");
    part->ApplyWgoPartState();
    EXPECT_EQ(Shown(), "pine0");
}

TEST_F(WgoPartTest, OnlyAMirroredStateFlipsItsPicture) {
    PartWith(Format("[{0}, {1}]", State("oak", 0, true), State("oak", 2, false, true)));
    const Ref<Transform> mirrored = At(part, "oak2")->GetTransform();
    part->ApplyWgoPartState("oak", 2);
    EXPECT_EQ(mirrored->LocalScale().x, -1);
    part->ApplyWgoPartState("oak", 0);
    EXPECT_FALSE(mirrored->GetSceneObject()->IsActiveSelf());

    const Ref<WgoPartState> state = part->GetWgoPartState("oak", 2);
    // Applying the same state unmirrored must set the scale back to 1, so the part may not merely
    // leave an earlier flip in place.
    state->mirror = false;
    part->ApplyWgoPartState(state);
    EXPECT_EQ(mirrored->LocalScale().x, 1);
}

TEST_F(WgoPartTest, TheRecordLearnsTheAuthoredStates) {
    PartWith(Format("[{0}, {1}]", State("oak", 0, true), State("pine", 2, false, true)));
    part->UpdateAvailableVariationsData();
    ASSERT_EQ(record->AvailableVariations().Count(), 2);
    EXPECT_EQ(record->AvailableVariations()[1].id, "pine");
    EXPECT_TRUE(record->AvailableVariations()[1].mirror);
    EXPECT_EQ(part->GetDefaultVariationId(), "oak");
}

}  // namespace
}  // namespace hollowmere
