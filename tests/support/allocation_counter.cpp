/*
 * Global operator new adds to one counter while a flag is set; Start zeroes the counter and raises
 * the flag, Stop lowers it and returns the total. Array new is counted too, since its default form
 * calls these.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TG_SANITIZED 1
#endif
#endif

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

namespace TestSupport {
bool AllocationCounter::Available() {
#ifdef TG_SANITIZED
    return false;
#else
    return true;
#endif
}
void AllocationCounter::Start() {
    g_allocations = 0;
    g_counting = true;
}
long AllocationCounter::Stop() {
    g_counting = false;
    return g_allocations;
}
}  // namespace TestSupport

#ifndef TG_SANITIZED
// The replaceable allocation functions, plain and nothrow, on malloc (the
// sanitizer build pairs them with these deletes too).
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which would be taken for exhausted memory and throw, so zero
    // bytes become one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
