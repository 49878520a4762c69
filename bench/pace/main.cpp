// mervo-pace-bench: how fast the real program starts, plays its intro, shows
// the generations of a run and idles, in a window on an Xvfb server.
#include <cstdio>
#include <string>
#include <utility>

#include "bench/pace/pace_session.h"

int main() {
    ReferencePictures references;
    for (const auto& [name, picture] : {std::pair{"title-panel.png", &references.title_panel},
                                        std::pair{"main-screen.png", &references.main_screen}}) {
        if (!platform::read_png(std::string(MERVO_REFERENCE_DIR "/") + name, *picture)) {
            std::fprintf(stderr, "mervo-pace-bench: cannot read the reference picture %s\n", name);
            return 1;
        }
    }
    const PaceFigures figures = measure_pace(references);
    print_pace_table(figures, stdout);
    return figures.program_ran ? 0 : 1;
}
