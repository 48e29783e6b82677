#pragma once

namespace lanternfold {

// How many allocations the program has made through new so far, as containers and strings make
// them. A benchmark that links allocation_count.cpp counts every one.
long AllocationCount();

}  // namespace lanternfold
