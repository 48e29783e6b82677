/*
 * Runs the application under the title Lanternfold and starts that game on its stage.
 */
#include "platform/application.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
  using namespace lanternfold;
  return RunApplication(argc, argv, "Lanternfold",
                        [](Stage& stage) { StartGame(stage, GameID::Lanternfold); });
}
