// The step for WebAssembly's vectors. They have no shift by a different
// count in each lane, so the rule is looked up instead: two 16-byte tables
// indexed by block sum, one for dead cells and one for live ones, read for
// eight cells at a time with i8x16.swizzle.
#include <wasm_simd128.h>

#include "source/generation_step.h"

namespace generation_step {

namespace {

// Byte s is bit s of `rule`: the next state at block sum s.
v128_t byte_table(uint32_t rule) {
    uint8_t bytes[16] = {};
    for (int sum = 0; sum <= 9; ++sum) bytes[sum] = static_cast<uint8_t>((rule >> sum) & 1u);
    return wasm_v128_load(bytes);
}

v128_t cells_at(const int16_t* row, int x) { return wasm_v128_load(row + x); }

// The next state of the eight cells of row `r` from column `x` on.
v128_t next_eight(const int16_t (*from)[kGridSize], int r, int x, v128_t when_dead, v128_t when_live) {
    const int16_t *up = from[r - 1], *mid = from[r], *down = from[r + 1];
    const v128_t across_up = wasm_i16x8_add(wasm_i16x8_add(cells_at(up, x - 1), cells_at(up, x)), cells_at(up, x + 1));
    const v128_t across_mid =
        wasm_i16x8_add(wasm_i16x8_add(cells_at(mid, x - 1), cells_at(mid, x)), cells_at(mid, x + 1));
    const v128_t across_down =
        wasm_i16x8_add(wasm_i16x8_add(cells_at(down, x - 1), cells_at(down, x)), cells_at(down, x + 1));
    const v128_t sum = wasm_i16x8_add(wasm_i16x8_add(across_up, across_mid), across_down);
    // Each lane's sum is its low byte's index; its high byte's index lies
    // past the table, where the lookup gives 0.
    const v128_t index = wasm_v128_or(sum, wasm_i16x8_splat(static_cast<int16_t>(0xFF00)));
    const v128_t live = wasm_i16x8_neg(cells_at(mid, x));  // all ones where the cell lives
    return wasm_v128_bitselect(wasm_i8x16_swizzle(when_live, index), wasm_i8x16_swizzle(when_dead, index), live);
}

}  // namespace

int16_t step_by_byte_tables(const int16_t (*__restrict from)[kGridSize], int16_t (*__restrict to)[kGridSize],
                            NextStateTable table) {
    const v128_t when_dead = byte_table(table.when_dead), when_live = byte_table(table.when_dead ^ table.differs);
    v128_t any = wasm_i16x8_splat(0);
    const auto step_eight = [&](int r, int x) {
        const v128_t next = next_eight(from, r, x, when_dead, when_live);
        wasm_v128_store(to[r] + x, next);
        any = wasm_v128_or(any, next);
    };
    for (int r = kFirst; r <= kLast; ++r) {
        for (int x = kFirst; x + 8 <= kLast + 1; x += 8) step_eight(r, x);
        step_eight(r, kLast - 7);  // the last eight, over some done already
    }
    return wasm_v128_any_true(any) ? 1 : 0;
}

}  // namespace generation_step
