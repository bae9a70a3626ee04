#pragma once

// Every allocation of the program is counted, so that a benchmark can show
// that its steady state allocates nothing. Replaces the global new and
// delete, and malloc, calloc and realloc: include it in exactly one source
// of a benchmark program.
//
// g_allocations counts the calls of new; g_malloc_allocations the calls of
// malloc, calloc and realloc made directly, such as for the pixels of an
// image, which new never sees. Allocations() adds both.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

inline std::atomic<uint64_t> g_allocations{0};
inline std::atomic<uint64_t> g_malloc_allocations{0};

inline uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed) + g_malloc_allocations.load(std::memory_order_relaxed);
}

// glibc's own entry points: the replacements below forward to them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    g_malloc_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    g_malloc_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

// Shrinking counts as well: a steady state calls none of these.
void* realloc(void* memory, std::size_t size) noexcept {
    g_malloc_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // Past the counting malloc, so that new counts once.
    if (void* memory = __libc_malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

// The replaced new takes its memory from malloc: free is the match, which
// the compiler cannot tell where it inlines a delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop
