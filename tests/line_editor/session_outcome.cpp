/*
 * Plays one typed session through GNU ed or through our editor and gathers the results into a
 * SessionOutcome, so that the two compare with ==. GNU ed gets its input in pieces, our editor
 * through a TypedTerminal. Files are collected once the typing is done.
 */
#include "tests/line_editor/session_outcome.h"

#include <string>
#include <vector>

#include "line_editor/directory_file_store.h"
#include "line_editor/editor.h"
#include "tests/line_editor/ed_on_terminal.h"
#include "tests/line_editor/scratch_directory.h"
#include "tests/line_editor/typed_terminal.h"

namespace line_editor_test {
namespace {

// The pieces of typing that a read hands over whole: each ends with a line
// end, the end-of-input key or the interrupt key.
std::vector<std::string> reads_of(const std::string& input) {
    std::vector<std::string> reads(1);
    for (const char c : input) {
        reads.back() += c;
        if (c == '\n' || c == '\r' || c == 0x04 || c == 0x03) reads.emplace_back();
    }
    // Each line end or key opens a new piece, so input that ends in one, or is empty, leaves an
    // empty piece over.
    if (reads.back().empty()) reads.pop_back();
    return reads;
}

}  // namespace

void PrintTo(const SessionOutcome& outcome, std::ostream* out) {
    *out << "status " << outcome.status << "\noutput:\n" << outcome.output << "diagnostics:\n" << outcome.diagnostics;
    for (const auto& [name, contents] : outcome.files) *out << "file " << name << ":\n" << contents;
}

SessionOutcome run_gnu_ed(const std::string& input, const Files& files) {
    ScratchDirectory session;
    ScratchDirectory work(files);
    // Kept outside ed's own directory, or it would be listed among the files of the outcome.
    const std::filesystem::path diagnostics = session.path() / "diagnostics";
    EdOnTerminal ed(work.path(), EdOnTerminal::Echo::kOff, diagnostics);
    bool running = true;
    for (const std::string& bytes : reads_of(input)) {
        if (!(running = ed.type(bytes))) break;
    }
    for (int tries = 0; running && tries < 4; ++tries) running = ed.type("\x04");
    return {ed.output(), contents_of(diagnostics), ed.status(), work.files()};
}

SessionOutcome run_line_editor(const std::string& input, const Files& files) {
    ScratchDirectory work(files);
    TypedTerminal terminal(input);
    line_editor::DirectoryFileStore store(work.path());
    // Run before the braces below, which are evaluated in order: output would otherwise be copied
    // while still empty.
    const int status = line_editor::Editor(terminal, store).run();
    return {terminal.output, terminal.diagnostics, status, work.files()};
}

}  // namespace line_editor_test
