/*
 * Passes each input from libFuzzer to the sync code checks.
 */
#include "fuzz/sync_code_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  lanternfold::fuzz::CheckSyncCode({data, size});
  return 0;
}
