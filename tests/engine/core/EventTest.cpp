#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Core.h"

namespace engine {
namespace {

// Writes what each listener heard, so that a test can read the order of the calls.
struct Journal : Object {
    void Write(char entry) { text += entry; }
    std::function<void()> Writer(char entry) {
        return [this, entry] { Write(entry); };
    }

    // Writes 'm', then does what a test asks of a listener that leaves its event.
    void Leave() {
        Write('m');
        leave();
    }

    std::string text;
    std::function<void()> leave;
};

struct Crier : Object {
    Event<> OnCry;
};

TEST(Event, ANestedRaiseWalksTheListenersAsTheyWereWhenItBegan) {
    const Ref<Journal> journal = New<Journal>();
    Event<> event;
    const Callback<> late{journal, journal->Writer('c')};
    const Callback<> second{journal, journal->Writer('b')};
    bool meddled = false;
    const Callback<> first{journal, [&] {
                               journal->Write('a');
                               if (std::exchange(meddled, true)) return;
                               event();
                               event.Remove(second);
                               event.Add(late);
                           }};
    event.Add(first);
    event.Add(second);

    event();
    EXPECT_EQ(journal->text, "aabb");
    journal->text.clear();
    event();
    EXPECT_EQ(journal->text, "ac");
}

// The event, or the object that holds it, may go away in the middle of its own raise; the raise goes on with the
// listeners it began with.
TEST(Event, FinishesARaiseWhenItIsClearedOrDestroyedMeanwhile) {
    const Ref<Journal> journal = New<Journal>();
    const Callback<> after{journal, journal->Writer('z')};

    Event<> cleared;
    cleared.Add(journal, [&] { cleared.Clear(); });
    cleared.Add(after);
    cleared();
    cleared();
    EXPECT_EQ(journal->text, "z");
    EXPECT_FALSE(cleared.HasListeners());

    std::optional<Event<>> held{std::in_place};
    held->Add(journal, [&] { held.reset(); });
    held->Add(after);
    (*held)();
    EXPECT_EQ(journal->text, "zz");

    Ref<Crier> crier = New<Crier>();
    crier->OnCry.Add(journal, [&] {
        crier = nullptr;
        FreeUnreferenced();
    });
    crier->OnCry.Add(after);
    const Crier* raising = crier.Get();
    raising->OnCry();
    EXPECT_EQ(journal->text, "zzz");
}

// A removed listener's function, with all it captured, goes once no raise walks it any more, also after a listener
// threw out of a raise.
TEST(Event, LetsGoOfARemovedListenerOnceTheRaisesOverItEnd) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    Event<> event;
    {
        const Callback<> keeper{journal, [token] {}};
        event.Add(keeper);
        const Callback<> remover{journal, [&] { event.Remove(keeper); }};
        event.Add(remover);
        event();
        event.Remove(remover);
    }
    EXPECT_EQ(token.use_count(), 1);

    {
        const Callback<> keeper{journal, [token] {}};
        event.Add(keeper);
        event.Add(journal, [] { throw std::runtime_error("listener failed"); });
        EXPECT_THROW(event(), std::runtime_error);
        event.Remove(keeper);
    }
    EXPECT_EQ(token.use_count(), 1);
    event.Clear();
}

// A raise of a single listener is called without the loop, and is as safe: the listener may remove itself, clear the
// event, drop it or throw, and it and what it captured go once the raise is over. One whose owner is gone is skipped.
TEST(Event, ALoneListenerMayChangeOrDropItsEventWhileItRuns) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    std::optional<Event<int>> event;
    const std::function<void()> meddlings[] = {
        [&] { event->RemoveAll(journal); },
        [&] { event->Clear(); },
        [&] { event.reset(); },
        [] { throw std::runtime_error("listener failed"); },
    };
    for (const std::function<void()>& meddle : meddlings) {
        if (!event) event.emplace();
        // Only the event holds the listener, which reads what it captured after the meddling.
        event->Add(journal, [&journal, &meddle, token](int amount) {
            meddle();
            journal->Write(static_cast<char>('0' + amount + *token));
        });
        try {
            (*event)(1);
        } catch (const std::runtime_error&) {
            event->Clear();
        }
        EXPECT_EQ(token.use_count(), 1);
    }
    EXPECT_EQ(journal->text, "111");

    Ref<Journal> gone = New<Journal>();
    event.emplace();
    event->Add(gone, [&journal](int) { journal->Write('!'); });
    gone = nullptr;
    FreeUnreferenced();
    (*event)(2);
    EXPECT_EQ(journal->text, "111");
}

// The event may go while its lone listener runs, and nothing holds the listener then: a closure still has all it
// captured until it returns, and a method, read before it was called, is called once and never read again.
TEST(Event, ALoneListenerThatLetsGoOfItsEventRunsToItsEnd) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    std::optional<Event<>> event;
    const std::function<void()> meddlings[] = {
        [&] { event->RemoveAll(journal); },
        [&] { event->Clear(); },
        [&] { event.reset(); },
    };
    const auto raise = [&] {
        if (event) (*event)();
    };
    for (const std::function<void()>& meddle : meddlings) {
        event.emplace();
        event->Add(journal, [&, captured = token] {
            meddle();
            // The test's own token and the captured copy: one alone would mean the closure was freed under way.
            journal->Write(token.use_count() == 2 ? 'c' : 'x');
        });
        raise();
        raise();
        EXPECT_EQ(token.use_count(), 1);

        event.emplace();
        journal->leave = meddle;
        event->Add(journal, Method<&Journal::Leave>);
        raise();
        raise();
        event.emplace();
        event->Add(journal, &Journal::Leave);
        raise();
        raise();
    }
    EXPECT_EQ(journal->text, "cmmcmmcmm");
}

// A lone listener that raises its own event is called again by the inner raise, and what the inner raise changes
// waits for the outer one: the listener, removed by the inner raise, still runs to its end and goes only then.
TEST(Event, ALoneListenerMayRaiseItsOwnEventAgain) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    const Callback<void(int)> late{journal, [&journal](int depth) { journal->Write(static_cast<char>('a' + depth)); }};
    Event<int> event;
    event.Add(journal, [&event, &journal, &late, token](int depth) {
        if (depth == 0) event(1);
        if (depth == 1) {
            event.RemoveAll(journal);
            event.Add(late);
        }
        journal->Write(static_cast<char>('0' + depth + *token));
    });

    event(0);
    EXPECT_EQ(journal->text, "10");
    EXPECT_EQ(token.use_count(), 1);
    event(2);
    EXPECT_EQ(journal->text, "10c");

    // Once the raises are over, a listener goes as soon as it is removed.
    event.RemoveAll(journal);
    event.Add(journal, [token](int) {});
    event(0);
    event.RemoveAll(journal);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(event.HasListeners());
}

// One listener may be the lone listener of several events. Raised by one, it may raise the other and let both go;
// it runs to its end, and goes with what it captured once the outer raise is over.
TEST(Event, ALoneListenerOfTwoEventsMayDropBothWhileItRuns) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    std::optional<Event<int>> outer{std::in_place};
    std::optional<Event<int>> inner{std::in_place};
    std::optional<Callback<void(int)>> listener;
    listener.emplace(journal, [&, token](int depth) {
        if (depth == 0) (*inner)(1);
        if (depth == 1) {
            listener.reset();
            inner.reset();
            outer->Clear();
        }
        journal->Write(static_cast<char>('0' + depth + *token));
    });
    outer->Add(*listener);
    inner->Add(*listener);

    (*outer)(0);
    EXPECT_EQ(journal->text, "10");
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(outer->HasListeners());
}

// Callbacks that a lone listener lets go of, though no event raises them, go with what they captured once the raise is
// over, also when the listener throws, and what they held goes with them; after the raise, a callback goes as soon as
// nothing holds it.
TEST(Event, CallbacksLetGoDuringALoneRaiseGoWhenTheRaiseEnds) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    const auto innerToken = std::make_shared<int>(0);
    std::optional<Callback<>> dropped;
    std::optional<Callback<>> droppedToo;
    const auto holdTokens = [&] {
        const Callback<> inner{journal, [innerToken] {}};
        dropped.emplace(journal, [token, inner] {});
        droppedToo.emplace(journal, [token] {});
    };
    Event<bool> event;
    event.Add(journal, [&](bool fails) {
        dropped.reset();
        droppedToo.reset();
        journal->Write('r');
        if (fails) throw std::runtime_error("listener failed");
    });

    for (const bool fails : {false, true}) {
        holdTokens();
        try {
            event(fails);
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_EQ(innerToken.use_count(), 1);
    }
    EXPECT_EQ(journal->text, "rr");

    holdTokens();
    dropped.reset();
    droppedToo.reset();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(innerToken.use_count(), 1);
}

TEST(Event, ACopyKeepsItsListenersWhenTheOriginalChangesDuringARaise) {
    const Ref<Journal> journal = New<Journal>();
    Event<> original;
    std::optional<Event<>> copy;
    const Callback<> tail{journal, journal->Writer('t')};
    original.Add(journal, [&] {
        copy = original;
        original.Remove(tail);
    });
    original.Add(tail);

    original();
    EXPECT_EQ(original.ListenerCount(), 1);
    journal->text.clear();
    (*copy)();
    EXPECT_EQ(journal->text, "t");
}

// A copy made while a lone listener runs shares the listener; once the raise is over, either may change or go, and the
// listener with what it captured goes with the last of them.
TEST(Event, ACopyMadeByALoneListenerSharesItAfterTheRaise) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    Event<> original;
    std::optional<Event<>> copy;
    std::optional<Event<>> grown;
    original.Add(journal, [&, token] {
        journal->Write('o');
        if (copy) return;
        copy = original;
        grown = original;
        grown->Add(journal, journal->Writer('g'));
    });

    original();
    (*copy)();
    (*grown)();
    EXPECT_EQ(journal->text, "ooog");
    EXPECT_EQ(original.ListenerCount(), 1);
    EXPECT_EQ(grown->ListenerCount(), 2);

    copy->Add(journal, journal->Writer('c'));
    original.Clear();
    grown.reset();
    journal->text.clear();
    (*copy)();
    EXPECT_EQ(journal->text, "oc");
    copy.reset();
    EXPECT_EQ(token.use_count(), 1);
}

// A list of one keeps its listener in place, and moves it into a buffer as others join; the listeners keep their
// order through every change, and each is let go of once it is removed.
TEST(Event, KeepsItsListenersInOrderAsTheyJoinAndLeave) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    std::array<Callback<>, 5> writers;
    for (std::size_t index = 0; index < writers.size(); ++index) {
        writers[index] =
            Callback<>{journal, [&journal, token, index] { journal->Write(static_cast<char>('a' + index)); }};
    }
    const auto heard = [&](Event<>& event) {
        journal->text.clear();
        event();
        return journal->text;
    };

    Event<> event;
    event.Add(writers[0]);
    EXPECT_EQ(heard(event), "a");
    for (std::size_t index = 1; index < writers.size(); ++index) event.Add(writers[index]);
    event.Add(writers[1]);
    EXPECT_EQ(heard(event), "abcdeb");

    event.Remove(writers[1]);
    event.Remove(writers[3]);
    EXPECT_EQ(heard(event), "abce");
    Event<> copy = event;
    event.Remove(writers[0]);
    event.Remove(writers[4]);
    event.Remove(writers[2]);
    EXPECT_EQ(heard(event), "b");
    EXPECT_EQ(heard(copy), "abce");

    event.Remove(writers[1]);
    EXPECT_FALSE(event.HasListeners());
    event.Add(writers[4]);
    event.Add(writers[2]);
    EXPECT_EQ(heard(event), "ec");

    writers = {};
    event.Clear();
    copy.Clear();
    EXPECT_EQ(token.use_count(), 1);
}

// However many listeners a raise walks, it calls in order each whose owner lives, wherever the one whose owner is gone
// stands among them.
TEST(Event, CallsItsLiveListenersInOrderWhateverTheirCount) {
    const Ref<Journal> journal = New<Journal>();
    for (int count = 2; count <= 7; ++count) {
        for (int gonePlace = -1; gonePlace < count; ++gonePlace) {
            Ref<Journal> gone = New<Journal>();
            Event<> event;
            std::string expected;
            for (int place = 0; place < count; ++place) {
                const char entry = static_cast<char>('a' + place);
                event.Add(place == gonePlace ? gone : journal, journal->Writer(entry));
                if (place != gonePlace) expected += entry;
            }
            gone = nullptr;
            FreeUnreferenced();

            journal->text.clear();
            event();
            EXPECT_EQ(journal->text, expected) << count << " listeners, the one at " << gonePlace << " gone";
        }
    }
}

// A list of one keeps its listener without a record of its own, through every change: a listener whose owner is gone
// makes room for the next, a copy shares the listener, and a listener may swap its own event for another or take
// itself out and back in while it runs. Each listener goes, with what it captured, once nothing holds it.
TEST(Event, ALoneListenerIsKeptThroughEveryChange) {
    const Ref<Journal> journal = New<Journal>();
    const auto token = std::make_shared<int>(0);
    const auto heard = [&](const Event<>& event) {
        journal->text.clear();
        event();
        return journal->text;
    };

    Ref<Journal> gone = New<Journal>();
    Event<> event;
    event.Add(gone, [token] {});
    gone = nullptr;
    FreeUnreferenced();
    event.Add(journal, journal->Writer('a'));
    event.Remove(Callback<>{journal, journal->Writer('a')});
    EXPECT_EQ(event.ListenerCount(), 1);
    EXPECT_EQ(heard(event), "a");
    EXPECT_EQ(token.use_count(), 1);

    Event<> copy = event;
    event.Clear();
    EXPECT_EQ(heard(copy), "a");
    EXPECT_EQ(heard(event), "");

    Event<> other;
    other.Add(journal, journal->Writer('o'));
    event.Add(journal, [&, token] {
        journal->Write('s');
        event = other;
        event();
    });
    EXPECT_EQ(heard(event), "so");
    EXPECT_EQ(heard(event), "o");
    EXPECT_EQ(token.use_count(), 1);

    Callback<> rejoining;
    rejoining = Callback<>{journal, [&, token] {
                               journal->Write('r');
                               event.Clear();
                               event.Add(rejoining);
                               if (journal->text.size() < 2) event();
                           }};
    event.Clear();
    event.Add(rejoining);
    EXPECT_EQ(heard(event), "rr");
    EXPECT_EQ(event.ListenerCount(), 1);
    rejoining = {};
    event.Clear();
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace engine
