/*
 * Passes each input from libFuzzer to the puzzle text checks.
 */
#include "fuzz/puzzle_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  lanternfold::fuzz::CheckPuzzleText({data, size});
  return 0;
}
