#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "support/SceneTest.h"

namespace engine {

// Writes each of its hooks into one journal as "Object.Hook", and runs what the test has planned for that entry.
class Probe : public Behaviour {
public:
    static inline std::map<std::string, std::function<void(Probe&)>> plans;

    // The entries since the last call, separated by spaces.
    static std::string TakeJournal() { return std::exchange(journal, {}); }
    // Drops the plans and the journal.
    static void Forget() {
        plans.clear();
        journal.clear();
    }

    int order = 0;

protected:
    void Note(const std::string& hook);

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    int FrameOrder() const override { return order; }

private:
    static inline std::string journal;
};

class FrameProbe : public Probe {
    void OnFirstFrame() override { Note("First"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("After"); }
};

// For tests with probes: what the probes planned and noted, to the last object destroyed, ends with the test.
class ProbeTest : public SceneTest {
protected:
    void TearDown() override {
        SceneTest::TearDown();
        Probe::Forget();
    }
};

}  // namespace engine
