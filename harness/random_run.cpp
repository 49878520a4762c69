/*
 * Replays a random run without any screen and compares a picture's cells with the resulting world,
 * so that a shot can be held against a result reached apart from it.
 */
#include "harness/random_run.h"

#include "harness/screen_view.h"
#include "source/random_source.h"

namespace {

// The colours of the intro animation: two sweeps across and down the
// 640 × 480 screen, then the circles from radius 239 to 1.
constexpr int kIntroDraws = 2 * (639 + 479) + 239;

}  // namespace

std::unique_ptr<LiFe> random_run(uint16_t seed, int passes) {
    random_source().seed(seed);
    // The soup must start where the intro leaves the generator, 2 * (639 + 479) + 239 = 2475 draws
    // in.
    for (int i = 0; i < kIntroDraws; ++i) random_source().draw();
    auto world = std::make_unique<LiFe>();
    world->get_life();
    if (!world->IMPREGNATE()) return world;
    auto shown = std::make_unique<LiFe>(*world);
    for (int pass = 0; pass < passes; ++pass) {
        // The copy waits until both calls succeed, so a pass that breaks off leaves the generation
        // before it.
        if (!world->TEST_TUBE() || !world->IMPREGNATE()) break;
        *shown = *world;
    }
    return shown;
}

std::string cells_difference(const platform::IndexedPicture& screen, const LiFe& world) {
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c <= 90; ++c) {
            const int expected = world.critters[r][c] ? 14 : 4, shown = cell_colour(screen, r, c);
            if (shown != expected)
                return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ") shows " + std::to_string(shown) +
                       ", not " + std::to_string(expected);
        }
    }
    return "";
}
