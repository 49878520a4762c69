// The eighteen conditions: as fields and values, set from a B/S rule, and
// named in the window's title.
#include "platform/title/program_title.h"
#include "source/mervo.h"
#include "source/patterns/rule_notation.h"
#include "source/screen_text.h"

std::array<int16_t*, 18> LiFe::condition_fields() {
    return {&l1, &l2, &l3, &l4, &l5, &l6, &l7, &l8, &l9, &d1, &d2, &d3, &d4, &d5, &d6, &d7, &d8, &d9};
}

Conditions LiFe::conditions() const {
    return {{l1, l2, l3, l4, l5, l6, l7, l8, l9}, {d1, d2, d3, d4, d5, d6, d7, d8, d9}};
}

void LiFe::set_rule(const BirthSurvival& rule) {
    const Conditions conditions = conditions_of(rule);
    const std::array<int16_t*, 18> fields = condition_fields();
    for (int i = 0; i < 9; ++i) {
        *fields[i] = conditions.live[i];
        *fields[9 + i] = conditions.dead[i];
    }
    show_rule();
}

void LiFe::show_rule() const {
    set_title_part(std::string(text::kWindowTitle) + " — " + bs_name(rule_of(conditions())));
}
