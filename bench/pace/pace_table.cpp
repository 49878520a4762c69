/*
 * Prints the figures of one measuring as lines of text, labels padded to one width so that the
 * values start in the same column. A figure without a value keeps its line and says so, which
 * leaves the rows in the same places in every table. Notes come last, and only when there is
 * something to tell.
 */
#include "bench/pace/pace_figures.h"

namespace {

// One line: the figure in `format` with its unit and aim, or that it was
// not measured.
void print_row(std::FILE* out, const char* label, const std::optional<double>& value, const char* format,
               const char* aim) {
    std::fprintf(out, "  %-30s", label);
    if (!value) {
        std::fprintf(out, "not measured\n");
        return;
    }
    // Number and unit are joined first, so that the padding below covers both: 1.5 with "%.2f s"
    // becomes "1.50 s", filled to ten columns before the aim.
    char figure[32];
    std::snprintf(figure, sizeof figure, format, *value);
    if (*aim) {
        std::fprintf(out, "%-10s %s\n", figure, aim);
    } else {
        std::fprintf(out, "%s\n", figure);
    }
}

}  // namespace

void print_pace_table(const PaceFigures& figures, const std::string& heading, int measurings, std::FILE* out) {
    std::fprintf(out, "mervo pace, in a window on Xvfb, %s\n", heading.c_str());
    print_row(out, "start to first frame", figures.start_to_first_frame_seconds, "%.2f s", "");
    print_row(out, "intro animation", figures.intro_seconds, "%.2f s", "(aim about 2 s)");
    print_row(out, "generations shown per second", figures.generations_per_second, "%.1f", "(aim 55 to 60)");
    print_row(out, "frames shown per second", figures.frames_per_second, "%.1f", "(during the run)");
    std::fprintf(out, "  %-30s", "generations seen on screen");
    // Tests whether the optional holds a value, not whether the counts in it are above zero.
    if (const auto& seen = figures.generations_seen) {
        std::fprintf(out, "%d of %d", seen->seen, seen->drawn);
        if (seen->last_by_its_cells)
            std::fprintf(out, "   (the last by its cells: the run's end clears its number at once)");
        if (seen->frames_box_cleared > 0)
            std::fprintf(out, "   (frames that showed the box cleared between two lines: %d)", seen->frames_box_cleared);
        if (seen->frames_unread > 0) std::fprintf(out, "   (frames that went by unread: %d)", seen->frames_unread);
        std::fprintf(out, "\n");
    } else {
        std::fprintf(out, "not measured\n");
    }
    print_row(out, "CPU during the run", figures.running_cpu_percent, "%.0f %%", "(of one processor)");
    print_row(out, "CPU waiting at the menu", figures.waiting_cpu_percent, "%.1f %%", "(aim under 1 %)");
    if (measurings > 1)
        std::fprintf(out, "  note: measured %d times: a run with frames that went by unread is measured again\n",
                     measurings);
    if (!figures.note.empty()) std::fprintf(out, "  note: %s\n", figures.note.c_str());
}
