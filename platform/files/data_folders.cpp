// Where the program's executable lies, for the program to find what is
// installed beside it, and the data that the backend brings.
#include "platform/files/data_folders.h"

#include <system_error>

#include "platform/backend.h"

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}

std::filesystem::path bundled_data() { return platform::backend().bundled_data(); }
