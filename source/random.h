#pragma once
// A pseudo-random number from 0 to n - 1, and the seeding of its generator
// from the calendar clock. Not the C library's random().

int random(int n);
void randomize();
