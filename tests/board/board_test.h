/*
 * Gives board tests a fixture that opens a scene with a background and a plain host, and builds on
 * it a board made from lines of puzzle text. SetUp only boots the app, so Show has to come before
 * anything that reads host_. A later Show points host_ at a new host, and references to the
 * earlier cells should not be kept across it.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/background.h"
#include "board/board_geometry.h"
#include "board/gallery.h"
#include "board/plain_host.h"
#include "services/settings_manager.h"
#include "testing/app_test.h"

namespace lanternfold {

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{float(x), float(y)}).Length() < 1e-4f; }

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << "," << point.y; }
inline void PrintTo(Color color, std::ostream* out) { *out << color.ToHex() << "@" << color.a; }

// A board on a plain host. The app is booted, so a test may choose settings before Show.
class BoardTest : public AppTest {
 protected:
  void SetUp() override { Boot(); }

  // Build comes before the scale, which reads the puzzle's clues: size 9 gives 9.8 / 9.4 without
  // clues and 9.8 / 11 with them.
  void Show(std::string_view lines = {}, int size = kGridSize) {
    Open([&](SceneObject& scene) {
      BackgroundPrefab(scene.AddChild());
      host_ = &scene.AddChild("Container").Add<PlainHost>();
    });
    host_->Build(BoardOf(lines, size));
    // Room for clues on every side.
    host_->Object().SetScale(9.8f /
                             static_cast<float>(size + (host_->puzzle->clues.empty() ? 0.4 : 2)));
    host_->board.puzzleObj->SetPosition(ToVec3(-BoardCentre(size)));
    Frames();
  }

  CellObject& At(int row, int column) const { return host_->At(row, column); }
  Vec2 World(Vec2 onBoard) const { return host_->board.puzzleObj->ToWorld().Map(onBoard); }
  Vec2 World(int row, int column) const { return World(CellCentre({row, column})); }

  // The children of the board's root that have this name.
  std::vector<SceneObject*> Named(std::string_view name) const {
    std::vector<SceneObject*> objects = host_->board.puzzleObj->Children();
    // Destroyed children can still be listed, so they are dropped along with other names.
    std::erase_if(objects, [&](SceneObject* object) {
      return object->IsDestroyed() || object->Name() != name;
    });
    return objects;
  }
  std::vector<Vec2> PlacesOf(std::string_view name) const {
    std::vector<Vec2> places;
    for (const SceneObject* object : Named(name)) places.push_back(object->Position().XY());
    return places;
  }

  static Settings& TheSettings() { return *SettingsManager::instance; }

  // Null until Show has run.
  PlainHost* host_ = nullptr;
};

}  // namespace lanternfold
