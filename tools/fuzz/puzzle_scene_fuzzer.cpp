#include "fuzz/puzzle_scene_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  // Never destroyed: the app cannot be taken down after the statics that it uses.
  static auto& check = *new lanternfold::fuzz::PuzzleSceneCheck;
  check({data, size});
  return 0;
}
