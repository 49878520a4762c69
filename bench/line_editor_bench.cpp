// The line editor's slowest commands on a full buffer: 4 MiB of two-byte
// lines, about two million of them, each command timed from the buffer
// read in to its answer. Moves, copies, joins, deletes and substitutions
// over every line, globals among them, and their undo.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "line_editor/buffer.h"
#include "line_editor/editor.h"
#include "tests/line_editor/memory_file_store.h"
#include "tests/line_editor/typed_terminal.h"

namespace {

using line_editor::Buffer;

// Runs one whole editor session in memory and returns its wall time. `typed` goes in between the
// read and the Q, so it must end with its own newline or the Q would join its last line.
double seconds_for(const std::string& typed) {
    line_editor_test::TypedTerminal terminal("H\nr full\n" + typed + "Q\n");
    line_editor_test::MemoryFileStore files;
    std::string full;
    // Stops short of the capacity: at 4 MiB, 4194304 bytes, the last pass starts at 4194300,
    // giving 4194302 bytes in 2097151 lines.
    for (size_t bytes = 0; bytes + 2 < Buffer::kCapacity; bytes += 2) full += "x\n";
    files.files["full"] = full;
    // Started only now, so that building the text stays out of the figure.
    const auto start = std::chrono::steady_clock::now();
    line_editor::Editor(terminal, files).run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

void Command(benchmark::State& state, const std::string& typed) {
    // The session with nothing typed costs the read and the quit; taking it off leaves the command
    // alone.
    for (auto _ : state) state.SetIterationTime(seconds_for(typed) - seconds_for(""));
}

BENCHMARK_CAPTURE(Command, GlobalMoveToTop, std::string("g/^/m0\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
// The baseline holds no move, so this figure covers the move and its undo together.
BENCHMARK_CAPTURE(Command, UndoOfGlobalMove, std::string("g/^/m0\nu\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, GlobalMoveEachBelowTheNext, std::string("2,$g/^/-m.\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
// The backslash carries the global's command list onto a second line.
BENCHMARK_CAPTURE(Command, GlobalCopyAndDelete, std::string("g/^/t.\\\n-d\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, GlobalDelete, std::string("g/x/d\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, GlobalJoinPairs, std::string("g/^/.,+1j\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, GlobalSubstitute, std::string("g/^/s/x/y/\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, SubstituteEveryLine, std::string(",s/x/y/g\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, JoinAll, std::string(",j\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Command, DeleteHalfThenUndo, std::string("1,1000000d\nu\n"))->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
