/*
 * Tests parse small YAML templates, copy them and check which references the copy follows, shares
 * or owns. Later ones cover looks, children whose content or whole object is made only when shown:
 * activation builds them, hiding marks them, and SceneLoop::DestroyPending gives the content back
 * as the end of a frame would. Probes inside the looks journal when content really comes and goes.
 * The rest covers shared records, a replaced transform, fields set by path and the messages of
 * faulty templates.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/FieldPath.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCloner.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using TemplateTest = ProbeTest;

// A plain object owned by whoever refers to it, so a copied Lantern gets a Wick of its own.
struct Wick : Object {
    int length = 0;
};

// Being an asset, an Oil is shared by the copies of a Lantern, even where it is written inline.
struct Oil : Asset {
    int grade = 0;
};

// Its fields cover the ways a copy may treat a value: plain number, weak reference, owned object,
// shared asset and event with authored calls.
struct Lantern : Behaviour {
    void Dim(int amount) { brightness -= amount; }

    int brightness = 10;
    Weak<Transform> flame;
    Weak<Lantern> partner;
    Ref<Lantern> spare;
    Ref<Wick> wick;
    Ref<Oil> oil;
    AuthoredEvent<int> onGust;
};

// What a template describes and its copies only read.
struct Shade : Object {
    int tint = 0;
    Weak<SceneObject> look;
    Ref<Wick> wick;
};

struct ShadeRack : Behaviour {
    List<Ref<Shade>> shades;
};

struct HangingTransform : Transform {
    // The chain hangs the object straight down: a chain of 3 gives the local position (0, -3, 0).
    void OnPlaced() override { StoreLocalPosition({0, -chain, 0}); }

    float chain = 0;
};

REFLECT(Wick, Object) { FIELD(length); }
REFLECT(Oil, Asset) { FIELD(grade); }
REFLECT(HangingTransform, Transform) { FIELD(chain); }
REFLECT(Shade, Object) {
    FIELD(tint);
    FIELD(look);
    FIELD(wick);
    // Lets copies use the very same Shade where copying it would change nothing. The copies then
    // only read it, since a change would show in all of them.
    ShareWhereUnchanged(builder.Type());
}
REFLECT(ShadeRack, Behaviour) { FIELD(shades); }
REFLECT(Lantern, Behaviour) {
    FIELD(brightness);
    FIELD(flame);
    FIELD(partner);
    FIELD(spare);
    FIELD(wick);
    FIELD(oil);
    FIELD(onGust);
    METHOD(Dim);
}

// Makes "hang" a key that templates can use on an object, standing for a HangingTransform.
const TemplateKey HANG_KEY("hang", TypeOf<HangingTransform>);

TEST_F(TemplateTest, CloneRemapsInnerReferencesCopiesRecordsAndSharesTheRest) {
    // Paths start at the object that holds them, and a leading slash starts at the template's
    // root: Flame's /Porch leads back up to the Lantern being cloned.
    const Ref<SceneObject> street = Spawn(R"(
children:
  Post: {Lantern: }
  Porch:
    Lantern: {flame: Glass/Flame, partner: ../Post, wick: {length: 3}, oil: {grade: 2}}
    children:
      Glass: {active: false, children: {Flame: {Lantern: {partner: /Porch}}}}
)");
    const Ref<Lantern> original = At<Lantern>(street, "Porch");
    // Changed after parsing, so the 4 in the copy shows that it is made from the live object and
    // not from the text.
    original->brightness = 4;
    // Cloning a component clones its whole object with the children and returns the counterpart of
    // that component.
    const Ref<Lantern> copy = Instantiate(original);

    EXPECT_EQ(copy->brightness, 4);
    EXPECT_EQ(copy->flame, At<Transform>(copy, "Glass/Flame"));
    EXPECT_EQ(At<Lantern>(copy, "Glass/Flame")->partner, copy);
    // Post lies outside what is cloned, so the reference stays with the original Post.
    EXPECT_EQ(copy->partner, At<Lantern>(street, "Post"));
    EXPECT_EQ(copy->oil, original->oil);
    EXPECT_NE(copy->wick, original->wick);
    EXPECT_EQ(copy->wick->length, 3);
}

TEST_F(TemplateTest, ExtendsOverridesByNameAndKeepsEachFilesOwnRoot) {
    WriteContent("oils/whale.yaml", "{type: Oil, grade: 5}");
    // The slash in Flame's partner means the root of this file, also when another template extends
    // it deeper in a tree.
    WriteContent("kit/lamp.yaml", R"(
Lantern: {brightness: 3, flame: Glass/Flame, partner: Tag, oil: oils/whale}
Probe:
children:
  Glass: {children: {Flame: {Lantern: {partner: /}}}}
  Tag: {Lantern: }
)");
    // Glass/Flame reaches an inherited object by its path, whereas Hook is new: siblingIndex 0
    // puts it before Glass, and name gives it another name than its key.
    const Ref<SceneObject> root = Spawn(R"(
Lantern:
children:
  Left:
    extends: kit/lamp
    remove: [Tag, Probe]
    Lantern: {brightness: 7, oil: {grade: 1}}
    children:
      Glass/Flame: {position: [0, 1, 0]}
      Hook: {siblingIndex: 0, name: Ring}
)");
    const Ref<Lantern> left = At<Lantern>(root, "Left");
    EXPECT_EQ(left->brightness, 7);
    EXPECT_EQ(left->flame->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(left->flame->GetComponent<Lantern>()->partner, left);
    // Its target Tag was removed, so the inherited reference comes out empty instead of failing
    // the parse.
    EXPECT_FALSE(left->partner);
    EXPECT_FALSE(left->GetComponent<Probe>());
    // Glass and Tag are inherited, Tag is removed and Hook added, which leaves 2.
    EXPECT_EQ(left->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(left->GetTransform()->GetChild(0)->Name(), "Ring");
    EXPECT_EQ(left->oil->grade, 1);
    // The inline oil replaces the reference for Left alone; the loaded asset keeps its own grade.
    EXPECT_EQ(Assets::Load<Oil>("oils/whale")->grade, 5);
}

TEST_F(TemplateTest, TemplatesAreSharedMutableAssetsThatMayReferToEachOther) {
    // Each file needs the other, so loading red has to cope with meeting red again inside blue.
    WriteContent("red.yaml", "Lantern: {spare: blue}");
    WriteContent("blue.yaml", "Lantern: {spare: red}");
    const Ref<Lantern> red = Assets::Load<Lantern>("red");
    EXPECT_EQ(red->spare->spare, red);
    EXPECT_EQ(red->GetSceneObject(), Assets::Load<SceneObject>("red"));
    // Asking a template for a component it lacks gives an empty reference.
    EXPECT_FALSE(Assets::Load<Probe>("red"));
    EXPECT_EQ(GetAssetResolver().AddressOf(*red->spare), "blue");

    // A template can be changed in place without running hooks; the added probe first speaks in
    // the copy made below.
    red->GetSceneObject()->AddComponent<Probe>();
    EXPECT_EQ(Probe::TakeJournal(), "");
    // The spare is another template, outside the cloned tree, and is shared rather than cloned
    // along.
    EXPECT_EQ(Instantiate(red)->spare, red->spare);
    EXPECT_EQ(Probe::TakeJournal(), "red.Create red.Enable");
}

TEST_F(TemplateTest, AuthoredCallsFollowTheCloneAndCodeListenersDoNot) {
    // The first call passes on the event's argument, while the other two name their target and
    // carry a fixed argument of their own.
    const Ref<Lantern> original = At<Lantern>(Spawn(R"(
Lantern:
  onGust: [.Dim, {call: "Small:Lantern.Dim", with: 1}, {call: Small.SetActive, with: false}]
children:
  Small: {Lantern: }
)"),
                                              ".");
    // Bound in code to the original. Had the copy taken this listener over, the original would
    // drop from 10 to 6 below.
    original->onGust.Add(original, &Lantern::Dim);
    const Ref<Lantern> copy = Instantiate(original);
    // The copy dims by the 4 passed in, 10 - 4 = 6, and Small by its authored 1, 10 - 1 = 9.
    copy->onGust(4);

    EXPECT_EQ(copy->brightness, 6);
    EXPECT_EQ(At<Lantern>(copy, "Small")->brightness, 9);
    EXPECT_FALSE(At(copy, "Small")->IsActiveSelf());
    EXPECT_EQ(original->brightness, 10);
}

// Of the looks below only one shows at a time; the others are made when first shown, from the template.
constexpr std::string_view LOOKS = R"(
Lantern: {brightness: 7}
children:
  Looks:
    children:
      Plain: {builtWhenShown: true, Lantern: }
      Red:
        active: false
        builtWhenShown: true
        position: [1, 0, 0]
        Lantern: {flame: Flame, partner: /, wick: {length: 2}}
        children: {Flame: {Probe: }}
)";

TEST_F(TemplateTest, AnInactiveLookBuiltWhenShownGetsItsContentWhenFirstActivated) {
    const Ref<SceneObject> original = ParseTemplate(LOOKS);
    const Ref<SceneObject> copy = Instantiate(original);
    const Ref<SceneObject> red = At(copy, "Looks/Red");

    EXPECT_TRUE(At<Lantern>(copy, "Looks/Plain")) << "an active look is copied whole";
    EXPECT_TRUE(IsAwaitingContent(*red));
    // Until it is shown, the look has its object and its placed transform, but neither components
    // nor children.
    EXPECT_FALSE(red->GetComponent<Lantern>());
    EXPECT_EQ(red->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(red->GetTransform()->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Probe::TakeJournal(), "");

    // The content is built within this call, so it can be used on the next line.
    red->SetActive(true);
    const Ref<Lantern> look = red->GetComponent<Lantern>();
    ASSERT_TRUE(look);
    EXPECT_FALSE(IsAwaitingContent(*red));
    EXPECT_EQ(look->flame, At<Transform>(copy, "Looks/Red/Flame"));
    EXPECT_EQ(look->partner, copy->GetComponent<Lantern>()) << "a reference above it follows the copy";
    EXPECT_NE(look->wick, At<Lantern>(original, "Looks/Red")->wick);
    EXPECT_EQ(look->wick->length, 2);
    EXPECT_EQ(Probe::TakeJournal(), "Flame.Create Flame.Enable");
    // The template itself is whole, though its look is inactive; only copies put off the content.
    EXPECT_FALSE(IsAwaitingContent(*At(original, "Looks/Red")));
}

TEST_F(TemplateTest, ACopyOfAnAwaitingLookAwaitsTooAndTheAnimatedFieldBuildsIt) {
    const Ref<SceneObject> first = Instantiate(ParseTemplate(LOOKS));
    // Red has no content in the first copy, so the second has to get it from the template later
    // on.
    const Ref<SceneObject> second = Instantiate(first);
    EXPECT_TRUE(IsAwaitingContent(*At(second, "Looks/Red")));

    // Setting the field by its path must act as SetActive(true) does, or an animation would show
    // an empty look.
    FieldPath::Find(TypeOf<SceneObject>(), "active")->SetNumber(*At(second, "Looks/Red"), 1);
    EXPECT_TRUE(At(second, "Looks/Red/Flame")->IsActiveInHierarchy());
    // The path / leads to the root of the second copy, neither to the first nor to the template.
    EXPECT_EQ(At<Lantern>(second, "Looks/Red")->partner, second->GetComponent<Lantern>());
    EXPECT_TRUE(IsAwaitingContent(*At(first, "Looks/Red")));
}

// The looks of a belt piece change as its neighbours come; those it no longer shows give their content back.
TEST_F(TemplateTest, ALookFreedWhenHiddenGivesItsContentBackAtTheFramesEndAndIsBuiltAgainWhenShown) {
    const Ref<SceneObject> original = ParseTemplate(R"(
Lantern: {brightness: 7}
children:
  Looks:
    children:
      Plain: {freedWhenHidden: true, children: {Wick: {Probe: }}}
      Red:
        active: false
        freedWhenHidden: true
        Lantern: {flame: Flame, partner: /}
        children: {Flame: {Probe: }}
)");
    const Ref<SceneObject> copy = Instantiate(original);
    const Ref<SceneObject> plain = At(copy, "Looks/Plain");
    const Ref<SceneObject> red = At(copy, "Looks/Red");
    EXPECT_TRUE(IsFreedWhenHidden(*At(original, "Looks/Plain")));
    EXPECT_EQ(Probe::TakeJournal(), "Wick.Create Wick.Enable");

    // Plain is hidden, shown and hidden again within one frame. Its content has to survive that,
    // so the journal shows Wick enabled again but not created again.
    plain->SetActive(false);
    red->SetActive(true);
    plain->SetActive(true);
    plain->SetActive(false);
    EXPECT_EQ(plain->GetTransform()->ChildCount(), 1) << "kept until the frame ends";
    EXPECT_EQ(Probe::TakeJournal(), "Wick.Disable Flame.Create Flame.Enable Wick.Enable Wick.Disable");
    // Does the work of the frame's end directly, without stepping a frame.
    SceneLoop::DestroyPending();
    EXPECT_TRUE(IsAwaitingContent(*plain));
    EXPECT_EQ(plain->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(IsAwaitingContent(*red)) << "a look that shows keeps its content";
    EXPECT_EQ(Probe::TakeJournal(), "Wick.Destroy");

    // Building is immediate and freeing waits, so Flame.Destroy comes last, after the new Wick has
    // been created and enabled.
    red->SetActive(false);
    plain->SetActive(true);
    SceneLoop::DestroyPending();
    // Looked up afresh, since this Wick is a new object; the earlier one was destroyed.
    EXPECT_TRUE(At(copy, "Looks/Plain/Wick")->IsActiveInHierarchy());
    EXPECT_TRUE(IsAwaitingContent(*red));
    EXPECT_FALSE(red->GetComponent<Lantern>());
    EXPECT_EQ(Probe::TakeJournal(), "Flame.Disable Wick.Create Wick.Enable Flame.Destroy");

    // Copied while Plain has its content and Red awaits it, so both states pass through the copy.
    const Ref<SceneObject> second = Instantiate(copy);
    EXPECT_TRUE(IsAwaitingContent(*At(second, "Looks/Red")));
    At(second, "Looks/Red")->SetActive(true);
    EXPECT_EQ(At<Lantern>(second, "Looks/Red")->flame, At<Transform>(second, "Looks/Red/Flame"));
    EXPECT_EQ(At<Lantern>(second, "Looks/Red")->partner, second->GetComponent<Lantern>());
    At(second, "Looks/Plain")->SetActive(false);
    SceneLoop::DestroyPending();
    EXPECT_TRUE(IsAwaitingContent(*At(second, "Looks/Plain"))) << "a copy of a built look is freed as well";
}

// Of these looks a copy makes only the one it shows; the others are places between its children.
constexpr std::string_view HELD_LOOKS = R"(
Lantern: {flame: Looks/Blue}
children:
  Looks:
    Lantern: {flame: Red}
    children:
      Plain: {heldWhenHidden: true, children: {Wick: {Probe: }}}
      Red: {active: false, heldWhenHidden: true, position: [1, 0, 0], children: {Flame: {Probe: }}}
      Green: {active: false, heldWhenHidden: true}
      Hook: {}
      Blue: {active: false, heldWhenHidden: true, Lantern: {partner: /}}
)";

// Joins the direct children in sibling order, so that a look made in the wrong place shows up in
// the string.
std::string ChildNames(const Ref<SceneObject>& object) {
    std::string names;
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        names += (names.empty() ? "" : " ") + child->Name();
    }
    return names;
}

TEST_F(TemplateTest, AHeldLookIsMadeInItsPlaceWhenAskedForAndGoesBackToItOnceHidden) {
    const Ref<SceneObject> original = ParseTemplate(HELD_LOOKS);
    const Ref<SceneObject> red = At(original, "Looks/Red");
    const Ref<SceneObject> green = At(original, "Looks/Green");
    const Ref<SceneObject> copy = Instantiate(original);
    const Ref<SceneObject> looks = At(copy, "Looks");
    EXPECT_TRUE(IsHeldWhenHidden(*red));
    // Unlike a look built when shown, an inactive held look leaves not even an object in the copy.
    // Hook is an ordinary child that marks the position.
    EXPECT_EQ(ChildNames(looks), "Plain Hook");
    EXPECT_EQ(looks->GetComponent<Lantern>()->flame, red->GetTransform()) << "a reference names the template's look";
    // Finding never makes a look: the place is there, but nothing fills it yet.
    EXPECT_FALSE(FindLookInPlace(*looks, red));
    // A look that is already a child of the copy is its own answer.
    EXPECT_EQ(FindLookInPlace(*looks, At(copy, "Looks/Plain")), At(copy, "Looks/Plain"));
    EXPECT_EQ(FindLookInPlace(*At(original, "Looks"), red), red) << "a template holds no places";
    EXPECT_EQ(Probe::TakeJournal(), "Wick.Create Wick.Enable");

    // Green is made before Red, yet both land in the template's order, between Plain and Hook.
    const Ref<SceneObject> madeGreen = MakeLookInPlace(*looks, green);
    const Ref<SceneObject> madeRed = MakeLookInPlace(*looks, red);
    EXPECT_EQ(ChildNames(looks), "Plain Red Green Hook");
    // Asking again returns the look already in place, not a second one.
    EXPECT_EQ(MakeLookInPlace(*looks, red), madeRed);
    EXPECT_EQ(FindLookInPlace(*looks, red), madeRed);
    EXPECT_FALSE(madeRed->IsActiveSelf());
    // Making a look and building its content are separate steps: until it is activated it stays
    // empty and runs no hooks.
    EXPECT_TRUE(IsAwaitingContent(*madeRed));
    EXPECT_EQ(madeRed->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(Probe::TakeJournal(), "");

    madeRed->SetActive(true);
    EXPECT_TRUE(At(copy, "Looks/Red/Flame")->IsActiveInHierarchy());
    MakeLookInPlace(*looks, At(original, "Looks/Blue"))->SetActive(true);
    EXPECT_EQ(ChildNames(looks), "Plain Red Green Hook Blue");
    // Although made long after the copy, Blue has its path / resolved to the root of that copy.
    EXPECT_EQ(At<Lantern>(copy, "Looks/Blue")->partner, copy->GetComponent<Lantern>());

    madeRed->SetActive(false);
    SceneLoop::DestroyPending();
    // A look made in its place goes away entirely once hidden, transform included, so references
    // to it do not survive a hide.
    EXPECT_TRUE(madeRed->IsDestroyed());
    EXPECT_FALSE(FindLookInPlace(*looks, red));
    EXPECT_EQ(ChildNames(looks), "Plain Green Hook Blue");
    EXPECT_EQ(Probe::TakeJournal(), "Flame.Create Flame.Enable Flame.Disable Flame.Destroy");

    At(copy, "Looks/Plain")->SetActive(false);
    SceneLoop::DestroyPending();
    EXPECT_EQ(ChildNames(looks), "Plain Green Hook Blue") << "a look copied with the rest keeps its transform";
    EXPECT_TRUE(IsAwaitingContent(*At(copy, "Looks/Plain")));
    EXPECT_EQ(Probe::TakeJournal(), "Wick.Disable Wick.Destroy");

    // The place outlasts the look, so Red can be made again at the same position, with a new
    // Flame.
    MakeLookInPlace(*looks, red)->SetActive(true);
    EXPECT_EQ(ChildNames(looks), "Plain Red Green Hook Blue");
    EXPECT_EQ(Probe::TakeJournal(), "Flame.Create Flame.Enable");
    // Only hiding gives a look back. Green was never shown, hence never hidden, and outlives each
    // DestroyPending above.
    EXPECT_FALSE(madeGreen->IsDestroyed()) << "a look made but never shown stays";
}

TEST_F(TemplateTest, ACopyOfACopyHoldsTheSamePlacesWithTheCounterpartsOfItsLooks) {
    const Ref<SceneObject> original = ParseTemplate(HELD_LOOKS);
    const Ref<SceneObject> red = At(original, "Looks/Red");
    const Ref<SceneObject> first = Instantiate(original);
    // Shown before the second copy is made, so Red is copied as a child while Green and Blue pass
    // on as places.
    MakeLookInPlace(*At(first, "Looks"), red)->SetActive(true);

    const Ref<SceneObject> second = Instantiate(first);
    const Ref<SceneObject> looks = At(second, "Looks");
    EXPECT_EQ(ChildNames(looks), "Plain Red Hook");
    // The template's look still serves as the key, but it now leads to the second copy's own Red.
    EXPECT_EQ(FindLookInPlace(*looks, red), At(second, "Looks/Red"));
    EXPECT_NE(FindLookInPlace(*looks, red), FindLookInPlace(*At(first, "Looks"), red));
    EXPECT_FALSE(FindLookInPlace(*looks, At(original, "Looks/Green")));
    MakeLookInPlace(*looks, At(original, "Looks/Green"));
    EXPECT_EQ(ChildNames(looks), "Plain Red Green Hook");
    // Nothing has been made in Blue's place, so the reference still names the look in the
    // template.
    EXPECT_EQ(second->GetComponent<Lantern>()->flame, At<Transform>(original, "Looks/Blue"));

    // With the first copy destroyed and freed, the second must still find its looks, which it
    // could not if it borrowed the first one's places.
    DestroyNow(first);
    SceneLoop::DestroyPending();
    FreeUnreferenced();
    EXPECT_EQ(FindLookInPlace(*looks, red), At(second, "Looks/Red")) << "each copy keeps its own places";
}

TEST_F(TemplateTest, CopiesShareWhatWouldComeOutTheSame) {
    const Ref<SceneObject> original = ParseTemplate(R"(
ShadeRack:
  shades:
    - {tint: 1, look: Looks/Red}
    - {tint: 2}
    - {tint: 3, look: Looks/Plain}
    - {tint: 4, look: .}
    - {tint: 5, wick: {length: 2}}
children:
  Looks:
    children:
      Plain: {heldWhenHidden: true}
      Red: {active: false, heldWhenHidden: true}
)");
    // A reference into the template's component, so original has to stay alive while the copies
    // are compared.
    const List<Ref<Shade>>& authored = original->GetComponent<ShadeRack>()->shades;
    const Ref<SceneObject> first = Instantiate(original);
    // A copy of a copy must still share the template's own records, not ones made for the first
    // copy.
    const Ref<SceneObject> second = Instantiate(first);
    for (const Ref<SceneObject>& copy : {first, second}) {
        const List<Ref<Shade>>& shades = copy->GetComponent<ShadeRack>()->shades;
        ASSERT_EQ(shades.Count(), 5);
        EXPECT_EQ(shades[0], authored[0]) << "it names a look whose place alone the copy holds";
        EXPECT_EQ(shades[1], authored[1]) << "it names nothing";
        EXPECT_NE(shades[2], authored[2]) << "it names a look copied with the rest";
        EXPECT_EQ(shades[2]->look, At(copy, "Looks/Plain"));
        EXPECT_NE(shades[3], authored[3]);
        // The path . names the root, which each copy has its own of, so this record cannot be
        // shared.
        EXPECT_EQ(shades[3]->look, copy);
        EXPECT_NE(shades[4], authored[4]) << "it owns an object";
        EXPECT_NE(shades[4]->wick, authored[4]->wick);
        EXPECT_EQ(shades[4]->wick->length, 2);
        // Shared or copied, the records keep their order and values: index 0 has tint 1, index 4
        // has tint 5.
        for (int index = 0; index < shades.Count(); ++index) EXPECT_EQ(shades[index]->tint, index + 1);
    }
}

TEST_F(TemplateTest, RegisteredKeyReplacesTheTransformInPlace) {
    // The flame refers to the root's own transform, the one that the extending template replaces.
    WriteContent("lamp.yaml", "{scale: [2, 2, 2], Lantern: {flame: .}, children: {Flame: }}");
    const Ref<SceneObject> root = Spawn("{extends: lamp, hang: {chain: 3}}");

    EXPECT_TRUE(Is<HangingTransform>(root->GetTransform()));
    // The new transform takes the place of the old one instead of joining it.
    EXPECT_EQ(root->GetComponents<Transform>().Count(), 1);
    EXPECT_EQ(root->GetComponent<Lantern>()->flame, root->GetTransform());
    // Flame sits at the local origin, where the scale of 2 has no effect, so it lands at the
    // root's (0, -3, 0). The inherited scale is checked next.
    EXPECT_EQ(At<Transform>(root, "Flame")->Position(), Vector3(0, -3, 0));
    EXPECT_EQ(At<Transform>(root, "Flame")->WorldScale(), Vector3(2, 2, 2));
}

TEST_F(TemplateTest, AnimatedFieldsTakeEffect) {
    const Ref<SceneObject> root = Spawn("Probe:");
    const auto set = [](Object& target, std::string_view field, float value) {
        FieldPath::Find(TypeOf(target), field)->SetNumber(target, value);
    };
    // Read before the change as well, so the second check also covers a world position that was
    // already asked for once.
    EXPECT_EQ(root->GetTransform()->Position().y, 0);
    set(*root->GetTransform(), "localPosition.y", 2);
    EXPECT_EQ(root->GetTransform()->Position().y, 2);
    set(*root->GetComponent<Probe>(), "enabled", 0);
    EXPECT_FALSE(root->GetComponent<Probe>()->IsActiveAndEnabled());
    set(*root, "active", 0);
    EXPECT_FALSE(root->IsActiveInHierarchy());
}

TEST_F(TemplateTest, FaultsNameTheirLineAndCause) {
    // The child extends the file it stands in, which would nest without end if it were not
    // refused.
    WriteContent("loop.yaml", "children: {Inner: {extends: loop}}");
    // Each pair holds a template and a part of its message. The misspelt names must stay, since
    // they are the fault, and ":2:" shows that lines count from 1. Layer 32 is the first value
    // past the range.
    const std::pair<std::string, std::string> cases[] = {
        {"active: true\nLamtern:", ":2: Lamtern: there is no such component"},
        {"Lantern:\n  brigthness: 1", ":2: brigthness"},
        {"Lantern: {flame: Nowhere}", "'Nowhere' is neither a path"},
        {"{Lantern: {partner: Bare}, children: {Bare: }}", "'Bare' has no Lantern"},
        {"Lantern: {oil: olive}", "olive"},
        {"Lantern: {onGust: .Explode}", "METHOD(Explode)"},
        {"extends: nothing", "there is no template 'nothing'"},
        {"extends: loop", "contains itself"},
        {"children: {A/B: }", "no inherited object"},
        {"remove: [Ghost]", "'Ghost' to remove"},
        {"layer: 32", "from 0 to 31"},
    };
    for (const auto& [yaml, message] : cases) {
        // The matcher calls the lambda itself to catch the exception; the template is printed with
        // a failure to tell the cases apart.
        EXPECT_THAT([&] { ParseTemplate(yaml); },
                    testing::ThrowsMessage<DocumentException>(testing::HasSubstr(message)))
            << yaml;
    }
}

}  // namespace
}  // namespace engine
