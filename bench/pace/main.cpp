// mervo-pace-bench: how fast the real program starts, plays its intro, shows
// the generations of a run and idles, in a window on an Xvfb server: on a
// quiet machine, and again with every processor busy.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "bench/pace/cpu_load.h"
#include "bench/pace/pace_session.h"

namespace {

// A measuring in which frames came and went before the benchmark could read
// them tells too little of what the program showed: it is repeated, this
// many times at most, and the last one counts.
constexpr int kMostMeasurings = 3;
// Longer than every measuring together takes: the load ends by itself.
constexpr std::chrono::seconds kLoadAtMost{300};

bool all_frames_read(const PaceFigures& figures) {
    return figures.generations_seen && figures.generations_seen->frames_unread == 0;
}

// Measures until every frame is read; false when the program did not run.
bool measure_and_print(const ReferencePictures& references, const std::string& heading) {
    PaceFigures figures;
    int measurings = 0;
    do {
        figures = measure_pace(references);
        ++measurings;
    } while (figures.program_ran && !all_frames_read(figures) && measurings < kMostMeasurings);
    print_pace_table(figures, heading, measurings, stdout);
    std::fflush(stdout);
    return figures.program_ran;
}

}  // namespace

int main() {
    ReferencePictures references;
    for (const auto& [name, picture] : {std::pair{"title-panel.png", &references.title_panel},
                                        std::pair{"main-screen.png", &references.main_screen}}) {
        if (!platform::read_png(std::string(MERVO_REFERENCE_DIR "/") + name, *picture)) {
            std::fprintf(stderr, "mervo-pace-bench: cannot read the reference picture %s\n", name);
            return 1;
        }
    }
    if (!measure_and_print(references, "quiet machine")) return 1;
    const CpuLoad load(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), kLoadAtMost);
    const std::string busy = "every processor busy (" + std::to_string(load.processes()) +
                             " spinning processes at the program's nice level)";
    return measure_and_print(references, busy) ? 0 : 1;
}
