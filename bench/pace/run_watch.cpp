#include "bench/pace/run_watch.h"

#include <algorithm>
#include <iterator>

#include "bench/pace/message_box.h"

RunSeen watch_run(WindowFrames& frames, const std::vector<uint32_t>& palette, WindowFrames::Clock::time_point started,
                  std::chrono::milliseconds quiet, WindowFrames::Clock::time_point deadline) {
    RunSeen seen;
    seen.last_frame = started;
    while (const auto taken = frames.next_frames(std::min(deadline, seen.last_frame + quiet))) {
        seen.frames += taken->count;
        seen.frames_unread += taken->count - 1;
        seen.last_frame = taken->seen_at;
        const MessageBoxView box = message_box_in(frames.read(kMessageBoxRows), palette);
        if (frames.frame_came_while_reading()) ++seen.frames_unread;
        // Before each status line the box is cleared: a frame caught then
        // shows no number to read.
        if (box.generation) {
            seen.generations.insert(*box.generation);
        } else if (!seen.generations.empty()) {
            ++seen.frames_box_cleared;
        }
        seen.ended_blank = box.blank;
    }
    // The last frame without a number, the empty box the run ends with,
    // lies after every status line, not between two.
    if (seen.ended_blank && seen.frames_box_cleared > 0) --seen.frames_box_cleared;
    seen.went_quiet = WindowFrames::Clock::now() < deadline;
    return seen;
}

int generations_drawn(const RunSeen& seen, int passes) {
    if (seen.generations.empty()) return 0;
    // The last generation's status line may be cleared before any frame
    // shows it: a stretch of one is always allowed.
    int longest_unread = 1;
    for (auto it = seen.generations.begin(); std::next(it) != seen.generations.end(); ++it)
        longest_unread = std::max(longest_unread, *std::next(it) - *it - 1);
    const int last_read = *seen.generations.rbegin();
    return passes - last_read <= longest_unread ? passes + 1 : last_read + 1;
}
