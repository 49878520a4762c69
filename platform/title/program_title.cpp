// The program's part of the title goes to the backend, which shows it.
#include "platform/title/program_title.h"

#include "platform/backend.h"

void set_title_part(const std::string& part) { platform::backend().set_title_part(part); }
