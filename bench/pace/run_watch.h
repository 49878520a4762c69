#pragma once
// A run watched frame by frame, from the key that starts it until the
// window goes quiet: how many frames it presented, and which generation
// each one's status line shows.
#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include "bench/pace/window_frames.h"

struct RunSeen {
    WindowFrames::Clock::time_point last_frame{};
    int frames = 0;
    int frames_unread = 0;       // came and went before they could be read
    int frames_box_cleared = 0;  // between two status lines, the box cleared
    std::set<int> generations;   // the numbers read off the frames
    bool ended_blank = false;    // the last frame shows the box painted empty
    bool went_quiet = false;     // no frame came for `quiet` before the deadline
};

// Frames from `started` on, until none comes for `quiet` or `deadline`
// passes; the message box read through `palette`.
RunSeen watch_run(WindowFrames& frames, const std::vector<uint32_t>& palette, WindowFrames::Clock::time_point started,
                  std::chrono::milliseconds quiet, WindowFrames::Clock::time_point deadline);

// The generations that a run of `passes` drew, as far as its frames tell:
// passes + 1, unless the numbers read stop short by more than any stretch
// of numbers that went unread within the run (frames caught with the box
// cleared); then it ended early, the world dead or standing still, at the
// last number read.
int generations_drawn(const RunSeen& seen, int passes);
