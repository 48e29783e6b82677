/*
 * Runs the application under the editor's title and starts the Dune game instead.
 */
#include "platform/application.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
  using namespace lanternfold;
  return RunApplication(argc, argv, "Lanternfold Editor",
                        [](Stage& stage) { StartGame(stage, GameID::Dune); });
}
