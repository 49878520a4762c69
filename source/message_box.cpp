/*
 * Prints a message in the message box and blocks until a key is pressed.
 */
#include "source/message_box.h"

#include "platform/console.h"
#include "source/mervo.h"

void wait_for_whole_key() {
    if (getch() == 0) getch();
}

void tell_and_wait(const std::string& message) {
    changebox();
    gotoxy(2, 4);
    // Passed through "%s" so that a percent sign in the message prints as itself.
    cprintf("%s", message.c_str());
    wait_for_whole_key();
}
