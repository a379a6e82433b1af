#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace hollowmere {

// One row a frame of a launch: when the frame began, what the player saw, how long it took, and what the drawing-state
// warm-up and the real frames' first draws cost in it. Set HOLLOWMERE_LAUNCH_TIMELINE to a file to have the launch
// benchmarks write it there.
class LaunchTimeline {
public:
    using Clock = std::chrono::steady_clock;

    explicit LaunchTimeline(Clock::time_point launch);

    // Called between frames: closes the row of the frame that just ended, when a timeline is asked for.
    void NoteFrameEnded();
    void WriteIfAsked() const;

private:
    struct Row {
        double startSeconds = 0;
        double lengthSeconds = 0;
        std::string phase;
        int warmUpStates = 0;
        double warmUpSeconds = 0;
        int firstDraws = 0;
        double firstDrawSeconds = 0;
        int warmUpLeft = 0;
        double dueInSeconds = 0;  // from the frame's start to the warm-up's deadline
    };

    double SecondsSinceLaunch() const;
    static std::string AskedPath();

    Clock::time_point launch;
    std::string path;  // where the rows go; none unless asked
    double frameStart = 0;
    int firstDrawsSoFar = 0;
    double firstDrawSecondsSoFar = 0;
    std::vector<Row> rows;
};

}  // namespace hollowmere
