/*
 * Passes each input from libFuzzer to the rich text checks.
 */
#include "fuzz/rich_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  lanternfold::fuzz::CheckRichText({data, size});
  return 0;
}
