// Start-up into graphics, the one-key command menu with its passes prompt,
// and the rule setup.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/process/host.h"
#include "source/mervo.h"
#include "source/message_box.h"
#include "source/number_input.h"
#include "source/screen_text.h"

namespace {

using Command = LiFe::Command;

// Upper and lower case give the same command; every other key is R)andom.
Command command_of(int key) {
    switch (key) {
        case 'F': case 'f': return LiFe::kFile;
        case 'E': case 'e': return LiFe::kExit;
        case 'C': case 'c': return LiFe::kCreate;
        case 'S': case 's': return LiFe::kSetup;
        default: return LiFe::kRandom;
    }
}

// Why the shell could not run a command at all, by its status; nothing
// when the command ran, whatever it made of its work.
const char* why_not_run(int status) {
    switch (status) {
        case 127: return "not found";
        case 126: return "not executable";
        case -1: return "no shell";
        default: return nullptr;
    }
}

void report_not_run(const char* command, const char* why) {
    tell_and_wait(std::string("Cannot run ") + command + ": " + why + " - press a key");
    changebox();
}

}  // namespace

int GraphInit() {
    int gdriver = DETECT, gmode = 0;
    initgraph(&gdriver, &gmode, "");
    const int errorcode = graphresult();
    if (errorcode != grOk) {
        // Graphics mode was never entered, so these go to the terminal.
        std::printf("Graphics error: %s\n", grapherrormsg(errorcode));
        std::printf("Press any key to halt:");
        std::fflush(stdout);
        getch();
        std::exit(1);
    }
    return 1;
}

LiFe::Command LiFe::DECIDE() {
    const int choose = getch();
    switch (command_of(choose)) {
        case kRandom:
            get_life();
            break;
        case kFile:
            get_file();
            break;
        case kExit:
            DOODLE();
            Credits();
            _setcursortype(_NORMALCURSOR);
            closegraph();
            std::exit(0);
        case kCreate: {
            restorecrtmode();
            const int status = dos::system("ed");
            setgraphmode(getgraphmode());
            setbkcolor(1);
            fullrec();
            HEADING();
            _setcursortype(_NOCURSOR);
            if (const char* why = why_not_run(status)) report_not_run("ed", why);
            return kCreate;
        }
        case kSetup:
            SETUP();
            return kSetup;
    }
    changebox();
    moveto(2, 50);
    outtext(text::kPassesPrompt);
    gotoxy(35, 4);
    read_number(PASSES);
    return kRandom;
}

void LiFe::SETUP() {
    const std::array<int16_t*, 18> conditions = condition_fields();
    for (int step = 0; step < 18; ++step) {
        changebox();
        gotoxy(2, 4);
        cprintf("%s", text::kConditionPrompts[step]);
        read_number(*conditions[step]);
    }
    changebox();
    show_rule();
}
