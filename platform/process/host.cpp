// The machine's services, as the backend gives them.
#include "platform/process/host.h"

#include "platform/backend.h"

std::time_t calendar_time() { return platform::backend().calendar_time(); }

int dos::system(const char* command) { return platform::backend().run_command(command); }
