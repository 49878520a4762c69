#pragma once
// What R)andom shows at the end of a run, worked out apart from the
// program: the soup from the seed that start-up took, run as the main loop
// runs it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pictures/png.h"
#include "source/mervo.h"

// The world as the last generation drawn left it, `passes` passes after a
// soup drawn from `seed`, with the default rule.
std::unique_ptr<LiFe> random_run(uint16_t seed, int passes);

// Empty when `screen` shows exactly the cells of `world` (columns 0 to 90,
// live 14, dead 4); else the first cell that differs.
std::string cells_difference(const platform::IndexedPicture& screen, const LiFe& world);
