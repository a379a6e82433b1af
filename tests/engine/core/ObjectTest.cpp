#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
namespace {

struct IRingable {
    virtual ~IRingable() = default;
    virtual int Ring() = 0;
};

struct Bell : IRingable, Object {
    void Construct(int firstRings) {
        self = this;
        rings = firstRings;
    }
    void Construct() {}
    int Ring() override { return ++rings; }
    int DropFrom(Ref<Bell>& lastOwner) {
        lastOwner = nullptr;
        return Ring();
    }
    void Crack() { MarkDestroyed(); }

    int rings = 0;
    Weak<Bell> self;
    Ref<Bell> next;
};

TEST(Object, OutlivesItsLastOwnerUntilTheFrameEnds) {
    Ref<Bell> bell = New<Bell>(4);
    const Weak<Bell> watcher = bell->self;

    EXPECT_EQ(bell->DropFrom(bell), 5);
    EXPECT_TRUE(watcher);

    FreeUnreferenced();
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->Ring(), NullReferenceException);
    EXPECT_THROW(bell->Ring(), NullReferenceException);
}

TEST(Object, IsSparedWhenTakenHoldOfAgain) {
    const Weak<Bell> watcher = New<Bell>();
    Ref<Bell> rescuer = watcher;
    FreeUnreferenced();
    EXPECT_TRUE(watcher);

    rescuer = nullptr;
    FreeUnreferenced();
    EXPECT_FALSE(watcher);
}

// What weak handles share is used again once nobody holds it: a handle to a freed object must still test as none
// and keep that object's identity while others come and go, and a later object's handles must name only it.
TEST(Object, WeakHandlesOfFreedObjectsStayApartFromLaterOnes) {
    std::vector<Weak<Bell>> early;
    std::vector<std::uint64_t> earlyIdentities;
    for (int i = 0; i < 3000; ++i) {
        early.push_back(Weak<Bell>(New<Bell>()));
        earlyIdentities.push_back(early.back().Identity());
    }
    FreeUnreferenced();
    // Every other handle lets go, so that what those shared can be used by the bells made next.
    for (size_t i = 0; i < early.size(); i += 2) early[i] = nullptr;

    std::vector<Ref<Bell>> later;
    for (int i = 0; i < 3000; ++i) later.push_back(New<Bell>(i));

    for (size_t i = 1; i < early.size(); i += 2) {
        EXPECT_FALSE(early[i]);
        EXPECT_EQ(early[i].Identity(), earlyIdentities[i]);
    }
    for (int i = 0; i < 3000; ++i) {
        const Weak<Bell>& self = later[i]->self;
        ASSERT_TRUE(self);
        EXPECT_EQ(self->rings, i);
        EXPECT_EQ(self.Identity(), static_cast<std::uint64_t>(later[i]->InstanceId()));
    }
    later.clear();
    FreeUnreferenced();
}

TEST(Object, DestroyedTestsAsNoneButKeepsItsIdentity) {
    Ref<Bell> bell = New<Bell>();
    const Weak<IRingable> ringable = bell;
    const OrderedSet<Weak<IRingable>> set{ringable};
    EXPECT_TRUE(ringable == bell);
    EXPECT_TRUE(As<Bell>(ringable) == bell.Get());

    bell->Crack();
    EXPECT_FALSE(bell);
    EXPECT_TRUE(ringable == nullptr);
    EXPECT_EQ(ringable->Ring(), 1);

    bell = nullptr;
    FreeUnreferenced();
    EXPECT_TRUE(set.Contains(ringable));
    EXPECT_FALSE(set.Contains(nullptr));
}

// Weak handles share what they know of their object from the first one on, so one first made after the object was
// destroyed must still learn that it is.
TEST(Object, AHandleFirstMadeAfterDestructionTestsAsNone) {
    Ref<Bell> bell = New<Bell>();
    bell->Crack();
    const Weak<Bell> late = bell;
    EXPECT_FALSE(late);
    EXPECT_EQ(late.Identity(), static_cast<std::uint64_t>(bell->InstanceId()));

    const Callback<int()> ring{bell, &Bell::Ring};
    EXPECT_FALSE(ring);
    EXPECT_EQ(ring(), 0);

    bell = nullptr;
    FreeUnreferenced();
    EXPECT_FALSE(late);
}

TEST(Object, CastsAreChecked) {
    struct Gong : Object {};
    const Ref<Object> gong = New<Gong>();
    EXPECT_FALSE(Is<IRingable>(gong));
    EXPECT_THROW(Cast<Bell>(gong), InvalidCastException);
    EXPECT_FALSE(Cast<Bell>(Ref<Object>()));
}

struct alignas(64) WideBell : Object {};
struct HugeBell : Object {
    std::array<std::byte, 8192> room{};
};
struct NestedBell : Object {
    Ref<Bell> inner = New<Bell>();
};

int CountOf(std::string_view type) {
    const std::map<std::string, int> counts = LiveObjectsByType();
    const auto found = counts.find("engine::(anonymous namespace)::" + std::string(type));
    return found == counts.end() ? 0 : found->second;
}

TEST(Object, LiveObjectsAreCountedWhereverTheyLie) {
    FreeUnreferenced();
    const int bellsBefore = CountOf("Bell");
    {
        const Ref<WideBell> wide = New<WideBell>();
        const Ref<HugeBell> huge = New<HugeBell>();
        const Ref<NestedBell> nested = New<NestedBell>();
        const WideBell onTheStack;
        EXPECT_EQ(CountOf("WideBell"), 2);
        EXPECT_EQ(CountOf("HugeBell"), 1);
        EXPECT_EQ(CountOf("NestedBell"), 1);
        EXPECT_EQ(CountOf("Bell"), bellsBefore + 1);
    }
    FreeUnreferenced();
    for (const char* type : {"WideBell", "HugeBell", "NestedBell"}) EXPECT_EQ(CountOf(type), 0) << type;
    EXPECT_EQ(CountOf("Bell"), bellsBefore);
}

TEST(Object, ALongChainIsFreedWithoutRecursion) {
    FreeUnreferenced();  // what an earlier test let go of must not count as alive here
    const int liveBefore = LiveObjectCount();
    Ref<Bell> head;
    for (int i = 0; i < 200'000; ++i) {
        const Ref<Bell> bell = New<Bell>();
        bell->next = head;
        head = bell;
    }
    EXPECT_EQ(LiveObjectsByType().at("engine::(anonymous namespace)::Bell"), 200'000);

    head = nullptr;
    FreeUnreferenced();
    EXPECT_EQ(LiveObjectCount(), liveBefore);
}

// Filled with a value of its own, so that two objects given overlapping memory show it.
template <size_t SIZE, size_t ALIGNMENT = alignof(std::max_align_t)>
struct alignas(ALIGNMENT) Blob : Object {
    void Construct(unsigned char value) { bytes.fill(value); }
    bool HoldsOnly(unsigned char value) const {
        return std::ranges::all_of(bytes, [&](unsigned char byte) { return byte == value; });
    }

    std::array<unsigned char, SIZE> bytes{};
};

template <class T>
struct BlobsOfOneKind {
    void Make(int count) {
        for (int i = 0; i < count; ++i) blobs.push_back(New<T>(static_cast<unsigned char>(blobs.size() % 251)));
    }
    void DropEveryOther() {
        for (size_t i = 0; i < blobs.size(); i += 2) blobs[i] = nullptr;
    }
    void ExpectIntactAndAligned() const {
        for (size_t i = 0; i < blobs.size(); ++i) {
            if (!blobs[i]) continue;
            ASSERT_TRUE(blobs[i]->HoldsOnly(static_cast<unsigned char>(i % 251))) << sizeof(T) << " bytes, #" << i;
            ASSERT_EQ(reinterpret_cast<uintptr_t>(blobs[i].Get()) % alignof(T), 0u) << sizeof(T) << " bytes";
        }
    }

    std::vector<Ref<T>> blobs;
};

// Objects of many sizes made, freed and made again, so that freed memory is used again, keep apart from each other;
// small, large and over-aligned ones alike. The kinds take turns, so that objects on a cache line are cut between
// ordinary ones, and the room skipped to reach a line is handed out again.
TEST(Object, ObjectsMadeFreedAndMadeAgainNeverShareMemory) {
    std::tuple<BlobsOfOneKind<Blob<1>>, BlobsOfOneKind<Blob<40>>, BlobsOfOneKind<Blob<1000>>,
               BlobsOfOneKind<Blob<4000>>, BlobsOfOneKind<Blob<5000>>, BlobsOfOneKind<Blob<24, 128>>,
               BlobsOfOneKind<Blob<8, 64>>, BlobsOfOneKind<Blob<200, 64>>, BlobsOfOneKind<Blob<4000, 64>>>
        kinds;
    const auto forEachKind = [&](auto step) { std::apply([&](auto&... kind) { (step(kind), ...); }, kinds); };
    const auto makeInTurns = [&](int count) {
        for (int i = 0; i < count; ++i) forEachKind([](auto& kind) { kind.Make(1); });
    };

    makeInTurns(300);
    forEachKind([](auto& kind) { kind.DropEveryOther(); });
    FreeUnreferenced();
    makeInTurns(300);
    forEachKind([](const auto& kind) { kind.ExpectIntactAndAligned(); });
}

#if defined(__SANITIZE_ADDRESS__)
#define OBJECTS_COME_FROM_THE_SANITIZERS_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECTS_COME_FROM_THE_SANITIZERS_HEAP 1
#endif
#endif

#if defined(__linux__) && !defined(OBJECTS_COME_FROM_THE_SANITIZERS_HEAP)
// The mappings of this process, each with whether it asks for large pages, as the system lists them.
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool asksForLargePages = false;
};

std::vector<Mapping> MappingsOfThisProcess() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("VmFlags:")) {
            if (!mappings.empty()) mappings.back().asksForLargePages = (line + " ").find(" hg ") != std::string::npos;
            continue;
        }
        // A mapping's first line is its range, "start-end", in hexadecimal; the lines of its figures name them.
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-') mappings.push_back({start, end});
    }
    return mappings;
}

bool LiesOnLargePages(const void* object, const std::vector<Mapping>& mappings) {
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    return std::ranges::any_of(mappings, [&](const Mapping& mapping) {
        return mapping.start <= address && address < mapping.end && mapping.asksForLargePages;
    });
}

// Objects of one size made one after another lie side by side, even where objects of other sizes are made between
// them, as a belt's containers are made between its pieces' records and components.
TEST(Object, ObjectsOfOneSizeLieSideBySideAmongOthers) {
    using Container = Blob<1704>;
    BlobsOfOneKind<Container> containers;
    BlobsOfOneKind<Blob<40>> small;
    BlobsOfOneKind<Blob<1000, 64>> onLines;
    BlobsOfOneKind<Blob<3000>> large;
    constexpr int COUNT = 400;
    constexpr std::size_t GRANULE = alignof(std::max_align_t);
    constexpr std::size_t BLOCK = (sizeof(Container) + GRANULE - 1) / GRANULE * GRANULE;
    for (int i = 0; i < COUNT; ++i) {
        containers.Make(1);
        small.Make(1);
        onLines.Make(1);
        large.Make(1);
    }
    // Blocks freed before come back in the order they were freed, so the addresses are compared in their own order.
    // A few may lie apart, where a chunk ends.
    std::vector<std::uintptr_t> addresses;
    for (const Ref<Container>& container : containers.blobs)
        addresses.push_back(reinterpret_cast<std::uintptr_t>(container.Get()));
    std::ranges::sort(addresses);
    int nextToTheOneBefore = 0;
    for (size_t i = 1; i < addresses.size(); ++i) {
        if (addresses[i] - addresses[i - 1] == BLOCK) ++nextToTheOneBefore;
    }
    EXPECT_GT(nextToTheOneBefore, COUNT * 9 / 10);
    containers.ExpectIntactAndAligned();
    onLines.ExpectIntactAndAligned();
}

// Pooled objects lie in memory that asks for large pages, in the first region of the pools and in those after it.
TEST(Object, PooledObjectsLieOnLargePages) {
    // A system built without large pages refuses the hint, and the pools keep small pages there.
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no large pages to ask for";
    BlobsOfOneKind<Blob<4000>> blobs;
    blobs.Make(10'000);  // some 40 MB, more than one region
    const std::vector<Mapping> mappings = MappingsOfThisProcess();
    for (const Ref<Blob<4000>>& blob : blobs.blobs) ASSERT_TRUE(LiesOnLargePages(blob.Get(), mappings)) << blob.Get();
    blobs.ExpectIntactAndAligned();
}
#endif

TEST(Event, RaisesOverASnapshotAndSkipsTheDead) {
    Event<> event;
    const Ref<Bell> removed = New<Bell>();
    const Ref<Bell> cracked = New<Bell>();
    const Ref<Bell> late = New<Bell>();
    const Callback<> meddle{Unowned, [&] {
                                event.Remove(meddle);
                                event.Remove(removed, &Bell::Ring);
                                event.Add(late, &Bell::Ring);
                                cracked->Crack();
                            }};
    event.Add(meddle);
    event.Add(removed, &Bell::Ring);
    event.Add(cracked, &Bell::Ring);

    event();
    EXPECT_EQ((std::array{removed->rings, cracked->rings, late->rings}), (std::array{1, 0, 0}));
    event();
    EXPECT_EQ((std::array{removed->rings, cracked->rings, late->rings}), (std::array{1, 0, 1}));
}

TEST(Event, KeepsDuplicatesAndHoldsListenersWeakly) {
    Event<> event;
    Ref<Bell> bell = New<Bell>();
    for (int i = 0; i < 3; ++i) event.Add(bell, &Bell::Ring);
    event.Remove(bell, &Bell::Ring);
    event.Remove(bell, &Bell::Crack);
    event();
    EXPECT_EQ(bell->rings, 2);

    bell = nullptr;
    FreeUnreferenced();
    event();
    EXPECT_FALSE(event.HasListeners());
}

// A method named where the listener is made is the same listener as its member pointer: either form removes the
// other, and it is skipped once its owner is gone.
TEST(Event, TakesAMethodNamedWhereTheListenerIsMadeAsItsMemberPointer) {
    Event<> event;
    Ref<Bell> bell = New<Bell>();
    event.Add(bell, Method<&Bell::Ring>);
    event.Add(bell, &Bell::Ring);
    event.Add(bell, Method<&Bell::Ring>);
    event();
    EXPECT_EQ(bell->rings, 3);

    event.Remove(bell, &Bell::Ring);
    event.Remove(bell, Method<&Bell::Ring>);
    event.Remove(bell, Method<&Bell::Crack>);
    event();
    EXPECT_EQ(bell->rings, 4);

    const Callback<int()> ring{bell, Method<&Bell::Ring>};
    EXPECT_EQ(ring(), 5);
    EXPECT_EQ(ring, (Callback<int()>{bell, &Bell::Ring}));
    bell->Crack();
    event();
    EXPECT_EQ(ring(), 0);
    EXPECT_EQ(bell->rings, 5);
}

TEST(Callback, CallsOnlyWhileItsOwnerLives) {
    Ref<Bell> bell = New<Bell>();
    const Callback<int()> unowned{Unowned, [] { return 7; }};
    const Callback<int()> ownedByNone{Ref<Bell>(), [] { return 7; }};
    const Callback<int()> ring{bell, &Bell::Ring};
    EXPECT_EQ(unowned(), 7);
    EXPECT_FALSE(ownedByNone);
    EXPECT_EQ(ownedByNone(), 0);
    EXPECT_EQ(ring(), 1);

    bell->Crack();
    EXPECT_FALSE(ring);
    bell = nullptr;
    FreeUnreferenced();
    EXPECT_EQ(ring(), 0);
    EXPECT_EQ(unowned(), 7);
}

TEST(Callback, SurvivesBeingReplacedWhileItRuns) {
    Callback<std::string()> callback;
    callback = {Unowned, [&callback, text = std::string(100, 'x')] {
                    callback = nullptr;
                    return text;
                }};
    EXPECT_EQ(callback().size(), 100u);
    EXPECT_FALSE(callback);
    EXPECT_EQ(callback(), "");
}

int Seven() { return 7; }
int Eight() { return 8; }

// Functions and methods are the same listener when they name the same function for the same owner; a closure only
// when it is a copy of the very same callback.
TEST(Callback, IsTheSameAsAnotherOnlyForTheSameFunctionAndOwner) {
    const Ref<Bell> bell = New<Bell>();
    const Ref<Bell> other = New<Bell>();
    const auto closure = [] { return 7; };
    const Callback<int()> closureOnce{bell, closure};
    const Callback<int()> closureCopy = closureOnce;
    const Callback<int()> seven{Unowned, &Seven};
    const Callback<int()> ownedSeven{bell, &Seven};

    EXPECT_EQ(closureOnce, closureCopy);
    EXPECT_NE(closureOnce, (Callback<int()>{bell, closure}));
    EXPECT_EQ(seven, (Callback<int()>{Unowned, &Seven}));
    EXPECT_NE(seven, (Callback<int()>{Unowned, &Eight}));
    EXPECT_EQ(ownedSeven, (Callback<int()>{bell, &Seven}));
    EXPECT_NE(ownedSeven, (Callback<int()>{other, &Seven}));
    EXPECT_EQ((Callback<int()>{bell, &Bell::Ring}), (Callback<int()>{bell, Method<&Bell::Ring>}));
    EXPECT_NE((Callback<int()>{bell, Method<&Bell::Ring>}), (Callback<int()>{other, Method<&Bell::Ring>}));
    EXPECT_NE((Callback<int()>{bell, &Bell::Ring}), (Callback<int()>{bell, [&bell] { return bell->Ring(); }}));
}

}  // namespace
}  // namespace engine
