#pragma once
// The pseudo-random generator behind random() and randomize(): draws from
// 0 to 32767, restarted by a 16-bit seed. Tests put in a source of their
// own to feed chosen draws.
#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw() = 0;  // 0 to 32767
    virtual void seed(uint16_t seed) = 0;
};

RandomSource& random_source();
// Makes `source` the generator from now on; nullptr brings back the
// built-in one.
void use_random_source(RandomSource* source);
