/*
 * Checks that a reference marked SAVED_AS_NEW_WHEN_EMPTY is written as if it held a new object, so
 * a part that is made on first use leaves no trace in the bytes. Carts of baskets are written with
 * SerializeGraph and read back with DeserializeGraphInto, and the bytes, the parts present and the
 * sharing between baskets are compared. The last test turns to HoldsOnlyWhatANewOneHolds, which
 * tells whether an object still equals a new one in what it saves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/SavedAsNew.h"
#include "engine/reflect/Serializer.h"

namespace engine {
namespace {

struct Thread : Object {
    std::string colour = "grey";
};

// Declared ahead because a Cloth points back weakly at the Basket, while the Basket owns the
// Cloth.
struct Basket;

// What a basket makes only when it is first needed. Even a new one owns an object of its own.
struct Cloth : Object {
    int folds = 2;
    float width = 0;
    Ref<Thread> hem = New<Thread>();
    List<Ref<Thread>> patches;
    Weak<Basket> owner;
    int timesShaken = 0;  // not saved
};

// A part that owns nothing. Counts those made, to show which ones a reader makes.
struct Lining : Object {
    Lining() { ++made; }
    int layers = 1;
    static inline int made = 0;
};

struct Basket : Object {
    Ref<Cloth> cloth;    // made on first use
    Ref<Lining> lining;  // the same
    Ref<Cloth> lid;      // not marked: none is saved as none
    int apples = 3;

    Ref<Cloth> TakeCloth() {
        if (!cloth) cloth = New<Cloth>();
        return cloth;
    }
};

struct Cart {
    List<Ref<Basket>> baskets;
};

REFLECT(Thread, Object) { FIELD(colour); }

REFLECT(Cloth, Object) {
    FIELD(folds);
    FIELD(width);
    FIELD(hem);
    FIELD(patches);
    FIELD(owner);
    FIELD(timesShaken).Unsaved();
}

REFLECT(Lining, Object) { FIELD(layers); }

REFLECT(Basket, Object) {
    FIELD(cloth).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(lining).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(lid);
    FIELD(apples);
}

REFLECT(Cart) { FIELD(baskets); }

Cart CartOfThree() {
    Cart cart;
    for (int i = 0; i < 3; ++i) cart.baskets.Add(New<Basket>());
    // Basket 1 differs from a new one, so a reader that mixed up the baskets or dropped their own
    // values would show at that index.
    cart.baskets[1]->apples = 5;
    return cart;
}

TEST(SavedAsNew, AClothNotYetMadeIsSavedAsANewOneWouldBe) {
    const Cart lazy = CartOfThree();
    // The Cart is const, yet its baskets can change, since constness ends at the references in the
    // list. Only basket 2 has a cloth now; 0 and 1 are still empty.
    lazy.baskets[2]->TakeCloth();
    Cart eager = CartOfThree();
    for (const Ref<Basket>& basket : eager.baskets) basket->TakeCloth();

    const std::vector<uint8_t> bytes = SerializeGraph(lazy);
    EXPECT_EQ(bytes, SerializeGraph(eager));

    Cart read;
    DeserializeGraphInto(bytes, read);
    ASSERT_EQ(read.baskets.Count(), 3);
    for (const Ref<Basket>& basket : read.baskets) {
        ASSERT_TRUE(basket->cloth);
        EXPECT_TRUE(basket->cloth->hem);
        EXPECT_FALSE(basket->lid);
    }
    // Each empty reference must give a cloth and a hem of its own. One new object shared by all
    // baskets would let a change to one basket show in the others.
    EXPECT_NE(read.baskets[0]->cloth, read.baskets[1]->cloth);
    EXPECT_NE(read.baskets[0]->cloth->hem, read.baskets[1]->cloth->hem);
    EXPECT_EQ(read.baskets[1]->apples, 5);
}

TEST(SavedAsNew, AReaderMakesOnlyThePartsThatOwnNothingAndHoldMoreThanNewOnes) {
    constexpr int BASKETS = 10;
    Cart cart;
    for (int i = 0; i < BASKETS; ++i) cart.baskets.Add(New<Basket>());
    // The last basket, index 9, keeps no lining, so empty references and linings as new are both
    // in the bytes.
    for (int i = 0; i < BASKETS - 1; ++i) cart.baskets[i]->lining = New<Lining>();
    cart.baskets[1]->lining->layers = 4;
    // Baskets 1 and 5 now share one changed lining, and the one made for 5 is let go.
    cart.baskets[5]->lining = cart.baskets[1]->lining;
    const std::vector<uint8_t> bytes = SerializeGraph(cart);

    // The count is static and has risen with the linings made above, so it starts again just
    // before the read.
    Lining::made = 0;
    Cart read;
    DeserializeGraphInto(bytes, read);
    ASSERT_EQ(read.baskets.Count(), BASKETS);
    // Linings 0, 2, 3, 4, 6, 7 and 8 were present but as new, so they come back empty, like 9.
    for (int i = 0; i < BASKETS; ++i) EXPECT_EQ(static_cast<bool>(read.baskets[i]->lining), i == 1 || i == 5) << i;
    EXPECT_EQ(read.baskets[1]->lining->layers, 4);
    EXPECT_EQ(read.baskets[5]->lining, read.baskets[1]->lining);
    // One to read into and one new one to compare with, besides the one kept.
    EXPECT_LE(Lining::made, 3);
    // A cloth owns its hem, so it is made, however new.
    for (const Ref<Basket>& basket : read.baskets) EXPECT_TRUE(basket->cloth && basket->cloth->hem);
    // The linings left out on reading are written as new ones again, so nothing is lost by not
    // making them.
    EXPECT_EQ(SerializeGraph(read), bytes);
}

TEST(SavedAsNew, OnlyAClothAsNewHoldsOnlyWhatANewOneHolds) {
    const Ref<Basket> basket = New<Basket>();
    // The hem of one new cloth is never the same object as another's, so owned objects have to be
    // compared by content. A negative zero equals zero under ==, so that case fails unless the
    // sign is compared too.
    const struct {
        const char* change;
        std::function<void(Cloth&)> apply;
        bool holdsOnlyNew;
    } cases[] = {
        {"none", [](Cloth&) {}, true},
        {"an unsaved field", [](Cloth& cloth) { cloth.timesShaken = 4; }, true},
        {"a number", [](Cloth& cloth) { cloth.folds = 3; }, false},
        {"the sign of a zero", [](Cloth& cloth) { cloth.width = -0.0f; }, false},
        {"an owned object's text", [](Cloth& cloth) { cloth.hem->colour = "red"; }, false},
        {"an owned object let go", [](Cloth& cloth) { cloth.hem = nullptr; }, false},
        {"a list", [](Cloth& cloth) { cloth.patches.Add(New<Thread>()); }, false},
        {"a weak link", [basket](Cloth& cloth) { cloth.owner = basket; }, false},
    };
    for (const auto& [change, apply, holdsOnlyNew] : cases) {
        // A fresh cloth for each case keeps one change from carrying over into the next.
        const Ref<Cloth> cloth = New<Cloth>();
        apply(*cloth);
        EXPECT_EQ(HoldsOnlyWhatANewOneHolds(*cloth), holdsOnlyNew) << change;
    }
}

}  // namespace
}  // namespace engine
