/*
 * Passes each input from libFuzzer to the stored record checks.
 */
#include "fuzz/storage_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  lanternfold::fuzz::CheckStoredRecords({data, size});
  return 0;
}
