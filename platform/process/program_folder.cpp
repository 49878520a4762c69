// Where the program's executable lies, for the program to find what is
// installed beside it.
#include <filesystem>
#include <system_error>

#include "platform/console.h"

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}
