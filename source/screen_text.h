#pragma once
// Every fixed text that the program shows. 0xFE is the small filled square
// of code page 437 that ends each prompt.
#include <array>

namespace text {

inline constexpr char kTitle[] = " LIFE SIMULATION PROGRAM";
// The window's title, in UTF-8, before the rule in force.
inline constexpr char kWindowTitle[] = "Life Simulation Program";
inline constexpr char kMenu[] =
    "  R)andom            F)ile          C)reate           S)etup           E)xit";

inline constexpr char kStatusLine[] =
    " Generation # %5d                                       Passes left  %5d  ";

inline constexpr char kPassesPrompt[] = "Enter Number of passes \xFE\xFE\xFE\xFE\xFE> ";
inline constexpr char kFilePrompt[] = "Enter Name of File \xFE\xFE\xFE\xFE\xFE> ";
inline constexpr char kPatternCut[] = "Pattern cut to the 98 x 98 field - press a key";

// The rule setup asks for l1 … l9, then d1 … d9.
inline constexpr std::array<const char*, 18> kConditionPrompts = {
    "Enter for live cell condition #1 \xFE\xFE\xFE> ", "Enter for live cell condition #2 \xFE\xFE\xFE> ",
    "Enter for live cell condition #3 \xFE\xFE\xFE> ", "Enter for live cell condition #4 \xFE\xFE\xFE> ",
    "Enter for live cell condition #5 \xFE\xFE\xFE> ", "Enter for live cell condition #6 \xFE\xFE\xFE> ",
    "Enter for live cell condition #7 \xFE\xFE\xFE> ", "Enter for live cell condition #8 \xFE\xFE\xFE> ",
    "Enter for live cell condition #9 \xFE\xFE\xFE> ", "Enter for dead cell condition #1 \xFE\xFE\xFE> ",
    "Enter for dead cell condition #2 \xFE\xFE\xFE> ", "Enter for dead cell condition #3 \xFE\xFE\xFE> ",
    "Enter for dead cell condition #4 \xFE\xFE\xFE> ", "Enter for dead cell condition #5 \xFE\xFE\xFE> ",
    "Enter for dead cell condition #6 \xFE\xFE\xFE> ", "Enter for dead cell condition #7 \xFE\xFE\xFE> ",
    "Enter for dead cell condition #8 \xFE\xFE\xFE> ", "Enter for dead cell condition #9 \xFE\xFE\xFE> ",
};

inline constexpr char kPressAnyKey[] = "P R E S S  A N Y  K E Y ";

// The title panel, line by line from y = 195.
inline constexpr char kTitlePanelHeading[] = "    L I F E  S I M U L A T I O N  P R O G R A M ";
inline constexpr char kTitlePanelAuthors[] = "    Written and kept up by the Mervo contributors";
inline constexpr char kTitlePanelNotice[] = "    Free software: copy it and share it with anyone";
inline constexpr char kTitlePanelStart[] = "       Press any OLD key to Start Program";

// The credits panel, line by line from y = 195.
inline constexpr char kCreditsHeading[] = "          C R E D I T S : the Mervo contributors";
inline constexpr char kCreditsContact[] = "  Ideas, patterns and fixes are welcome from everyone";
inline constexpr char kCreditsRequest1[] = "    If you enjoyed it, pass it on to a friend, and share";
inline constexpr char kCreditsRequest2[] = "  the finest pattern you found with the contributors.";
inline constexpr char kCreditsExit[] = "       Press any OLD key to Exit Program";

}  // namespace text
