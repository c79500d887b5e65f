#pragma once
// Counts the heap allocations made between Start and Stop. The test binary's
// global operator new counts for every test, but only while started. The
// sanitizer builds keep their own allocator (replacing it there breaks its
// pairing of allocations and frees): there nothing is counted.
namespace TestSupport {

class AllocationCounter {
public:
    // False in the sanitizer builds, where Stop always gives 0.
    static bool Available();
    static void Start();
    // The allocations since Start.
    static long Stop();
};

}  // namespace TestSupport
