#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The standard library's delete frees what this allocates, since its own new allocates with
// malloc too.
std::atomic<long> allocations = 0;

}  // namespace

// Out of line, so that the compiler does not pair its malloc with the library's delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

namespace lanternfold {

long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace lanternfold
