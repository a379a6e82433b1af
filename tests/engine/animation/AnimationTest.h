#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/animation/Tweens.h"
#include "support/SceneTest.h"

namespace engine {

class AnimationTest : public SceneTest {
public:
    static void Note(const std::string& entry) { notes += (notes.empty() ? "" : " ") + entry; }

protected:
    // Objects destroyed at the end also take notes, which the next test must not read.
    void TearDown() override {
        SceneTest::TearDown();
        notes.clear();
    }

    static Callback<> Noting(std::string entry) {
        return {Unowned, [entry] { Note(entry); }};
    }

    // What was noted since the last call.
    static std::string TakeNotes() { return std::exchange(notes, ""); }

    // One update of any length; a real frame would cap it.
    static void Advance(float seconds) { Advance(seconds, seconds); }
    static void Advance(float seconds, float unscaledSeconds) {
        Tweens::Update(seconds, unscaledSeconds);
        Animator::UpdateAll(seconds, unscaledSeconds);
        TimelineDirector::UpdateAll(seconds, unscaledSeconds);
    }

private:
    static inline std::string notes;
};

}  // namespace engine
