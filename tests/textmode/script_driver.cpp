// The program's C)reate command alone, on mervo-scripted's backend: text
// mode, ed on the console, graphics again. Then it prints what system()
// gave and the script's clock, and reads keys until the script ends.
// Usage: script_driver SCRIPT OUTDIR
#include <cstdio>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/process/command_line.h"
#include "platform/process/host.h"

int main(int argc, char** argv) {
    take_command_line(argc, argv);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    restorecrtmode();
    const int status = dos::system("ed");
    setgraphmode(getgraphmode());
    std::printf("status %d clock %lld\n", status, static_cast<long long>(calendar_time()));
    std::fflush(stdout);
    for (;;) getch();
}
