#pragma once

#include <cstddef>

// Hints to the cache for memory a loop is about to read, so that a walk over
// objects scattered in the heap waits less for each; they change no result
// and never fault.

// One cache line. The instruction is written out on x86: GCC was seen to drop
// the calls of a function holding nothing but __builtin_prefetch.
inline void PrefetchLine(const void* at) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

// Every line of `size` bytes from `object`; nothing for none.
inline void PrefetchRange(const void* object, size_t size) {
    if (size == 0) {
        return;
    }
    constexpr size_t line = 64;
    const char* from = static_cast<const char*>(object);
    for (size_t at = 0; at < size; at += line) {
        PrefetchLine(from + at);
    }
    // A range that starts within a line ends in one more.
    PrefetchLine(from + size - 1);
}
