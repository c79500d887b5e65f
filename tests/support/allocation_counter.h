#pragma once
// Counts the heap allocations made between Start and Stop. The test binary's
// global operator new counts for every test, but only while started.
namespace TestSupport {

class AllocationCounter {
public:
    static void Start();
    // The allocations since Start.
    static long Stop();
};

}  // namespace TestSupport
