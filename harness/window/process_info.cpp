#include "harness/window/process_info.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The fields of /proc/PID/stat after the command's name, from the state
// (field 3) on; empty when there is no such process.
std::vector<std::string> stat_fields(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name_end = line.rfind(')');
    std::vector<std::string> fields;
    if (name_end == std::string::npos) return fields;
    std::istringstream rest(line.substr(name_end + 2));
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

// Field N of stat (from 1), as stat_fields() holds it.
constexpr size_t kState = 3 - 3, kParent = 4 - 3, kUserTime = 14 - 3, kSystemTime = 15 - 3;

}  // namespace

std::string command_name(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

long cpu_ticks(pid_t pid) {
    const auto fields = stat_fields(pid);
    if (fields.size() <= kSystemTime) return 0;
    return std::stol(fields[kUserTime]) + std::stol(fields[kSystemTime]);
}

std::vector<pid_t> descendants_of(pid_t pid) {
    std::vector<pid_t> found{pid};
    // Parents are listed before children only by chance: go round until
    // a pass finds nobody new.
    for (size_t before = 0; before != found.size();) {
        before = found.size();
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const pid_t candidate = std::stoi(name);
            const auto fields = stat_fields(candidate);
            if (fields.size() <= kParent) continue;
            const pid_t parent = std::stoi(fields[kParent]);
            bool known_parent = false, known = false;
            for (const pid_t p : found) {
                known_parent |= p == parent;
                known |= p == candidate;
            }
            if (known_parent && !known) found.push_back(candidate);
        }
    }
    found.erase(found.begin());
    return found;
}

bool has_ended(pid_t pid) {
    const auto fields = stat_fields(pid);
    return fields.empty() || fields[kState] == "Z" || fields[kState] == "X";
}
