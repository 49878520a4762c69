// The console calls that go straight to the key queue or the backend.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys/key_queue.h"

int getch() { return platform::pop_key(); }

void set_title_part(const std::string& part) { platform::backend().set_title_part(part); }

std::filesystem::path bundled_data() { return platform::backend().bundled_data(); }

std::time_t calendar_time() { return platform::backend().calendar_time(); }

int dos::system(const char* command) { return platform::backend().run_command(command); }
