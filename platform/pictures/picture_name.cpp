/*
 * Builds the name from the local time down to the second, so names made within one second differ
 * only by attempt or extension.
 */
#include "platform/pictures/picture_name.h"

namespace platform {

std::string picture_name(std::time_t when, int attempt, std::string_view extension) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("mervo-") + stamp;
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    return name.append(".").append(extension);
}

}  // namespace platform
