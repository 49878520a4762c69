// The eighteen conditions as a B/S rule: set from one, and named in the
// window's title.
#include "platform/console.h"
#include "source/mervo.h"
#include "source/rule_notation.h"

void LiFe::set_rule(const BirthSurvival& rule) {
    const Conditions conditions = conditions_of(rule);
    int16_t* const live[9] = {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9};
    int16_t* const dead[9] = {&d1, &d2, &d3, &d4, &d5, &d6, &d7, &d8, &d9};
    for (int i = 0; i < 9; ++i) {
        *live[i] = conditions.live[i];
        *dead[i] = conditions.dead[i];
    }
    show_rule();
}

void LiFe::show_rule() const {
    const Conditions conditions = {{l1, l2, l3, l4, l5, l6, l7, l8, l9}, {d1, d2, d3, d4, d5, d6, d7, d8, d9}};
    set_title_rule(bs_name(rule_of(conditions)));
}
