// The program's pseudo-random numbers: random(n) and randomize(), over a
// generator that tests may replace.
#include "source/random.h"

#include <cstdint>

#include "platform/process/host.h"
#include "source/random_source.h"

namespace {

// A linear congruential generator with 32 bits of state, of which a draw
// gives bits 16 to 30: uniform over 0 to 32767.
class BuiltInSource final : public RandomSource {
public:
    int draw() override {
        state_ = state_ * 22695477u + 1u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    void seed(uint16_t seed) override { state_ = seed; }

private:
    uint32_t state_ = 1;
};

BuiltInSource built_in;
RandomSource* current = &built_in;

}  // namespace

RandomSource& random_source() { return *current; }
void use_random_source(RandomSource* source) { current = source ? source : &built_in; }

// Product and quotient in 32-bit arithmetic, the quotient truncated.
int random(int n) { return int32_t{random_source().draw()} * int32_t{n} / 32768; }

void randomize() { random_source().seed(static_cast<uint16_t>(calendar_time() & 0xFFFF)); }
