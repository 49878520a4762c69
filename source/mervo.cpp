// The Life simulation program: start-up and the main loop.
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/process/command_line.h"
#include "source/mervo.h"

LiFe life;

int main(int argc, char** argv) {
    take_command_line(argc, argv);
    life.show_rule();
    GraphInit();
    setbkcolor(1);
    DOODLE();
    OpenMessage();
    fullrec();
    changebox();
    _setcursortype(_NOCURSOR);
    life.HEADING();

    for (;;) {
        life.INIT();
        const LiFe::Command command = life.DECIDE();
        if (command == LiFe::kCreate) continue;  // C)reate: straight back to the menu
        if (!life.IMPREGNATE()) continue;  // nothing lives in the seed's interior
        life.DISPLAY();
        const int16_t passes = static_cast<int16_t>(life.get_passes());
        for (int16_t a = 0; a < passes; ++a) {
            if (!life.TEST_TUBE()) break;   // the world died out
            if (!life.IMPREGNATE()) break;  // it stands still
            life.DISPLAY();
        }
        changebox();
    }
}
