#pragma once
// The Life simulation program: the world with its rule and its commands,
// and the free routines that draw the fixed parts of the screen.
#include <array>
#include <cstdint>

#include "source/field.h"

struct BirthSurvival;
struct Conditions;

class LiFe {
public:
    LiFe();

    // The menu's commands, by the numbers DECIDE() has always returned.
    enum Command { kRandom = 1, kFile = 2, kExit = 3, kCreate = 4, kSetup = 5 };

    Command DECIDE();   // reads one command key and carries it out: kRandom after a seed (R or F), kCreate, kSetup
    void DISPLAY();     // draws critters and the status line, then counts the generation
    void get_file();    // loads a pattern file into critters
    void get_life();    // writes a random soup into critters
    int get_passes();   // the number of passes asked for
    void HEADING();     // draws the title bar and the menu bar
    int IMPREGNATE();   // commits the interior of critters; 1 if any cell changed
    void INIT();        // clears both grids and gen
    void SETUP();       // reads the eighteen rule conditions
    void set_rule(const BirthSurvival& rule);  // sets the eighteen conditions to a B/S rule
    void show_rule() const;                    // names the rule in force in the window's title
    std::array<int16_t*, 18> condition_fields();  // l1 to l9, then d1 to d9, as S)etup asks for them
    Conditions conditions() const;                 // their values
    int TEST_TUBE();    // computes the next generation into critters; 1 if any cell lives

    // Every field starts at zero, as the storage of the global does; the
    // constructor then sets the default rule.
    int16_t choice{};
    int16_t col{};                                 // column cursor of the grid walks
    int16_t critters[kGridSize][kGridSize]{};      // the generation being built and shown
    int16_t d1{}, d2{}, d3{}, d4{}, d5{}, d6{}, d7{}, d8{}, d9{};  // block sums at which a dead cell comes alive
    int16_t gen{};                                 // generation counter of the current run
    int16_t incubator[kGridSize][kGridSize]{};     // the committed generation, which the rule reads
    int16_t l1{}, l2{}, l3{}, l4{}, l5{}, l6{}, l7{}, l8{}, l9{};  // block sums at which a live cell stays alive
    int16_t PASSES{};                              // passes asked for at the passes prompt
    int16_t row{};                                 // row cursor of the grid walks
};

extern LiFe life;

void Box(int left, int top, int right, int bottom);
void changebox();
void fullrec();
int GraphInit();
void DOODLE();
void OpenMessage();
void Credits();
