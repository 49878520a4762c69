#pragma once
// What one measuring of the program's pace found, and the table it prints.
#include <cstdio>
#include <optional>
#include <string>

struct GenerationsSeen {
    int seen;                // different generation numbers read off the frames
    int drawn;               // generations the run drew
    // The run's last generation, whose number the run's end clears at once,
    // counted by the frame it ends with, which shows its cells.
    bool last_by_its_cells;
    int frames_box_cleared;  // frames caught between two status lines, the box cleared
    int frames_unread;       // frames that came and went before they could be read
};

struct PaceFigures {
    bool program_ran = false;  // its window came and showed something
    std::optional<double> start_to_first_frame_seconds;
    std::optional<double> intro_seconds;
    std::optional<double> generations_per_second;
    std::optional<double> frames_per_second;
    std::optional<GenerationsSeen> generations_seen;
    std::optional<double> running_cpu_percent;  // of one processor
    std::optional<double> waiting_cpu_percent;
    std::string note;  // why measuring stopped short, or what to know of a figure
};

// The table under `heading`; `measurings` is how many runs were measured,
// the last of which it shows.
void print_pace_table(const PaceFigures& figures, const std::string& heading, int measurings, std::FILE* out);
