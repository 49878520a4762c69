#pragma once
// A function built twice, with and without AVX2, and the one the processor
// runs chosen when the program starts. Only x86 has the two; elsewhere
// (WebAssembly among them) the function is built once.
#if defined(__x86_64__) || defined(__i386__)
#define MERVO_VECTOR_VARIANTS __attribute__((target_clones("avx2", "default")))
#else
#define MERVO_VECTOR_VARIANTS
#endif

// WebAssembly's vectors have no shift by a different count in each lane,
// which the step's rule lookup vectorises to elsewhere, but they look bytes
// up in a 16-byte table (i8x16.swizzle): there the step does that instead.
#if defined(__wasm_simd128__)
#define MERVO_BYTE_TABLE_LOOKUP
#endif
