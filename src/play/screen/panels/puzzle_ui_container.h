#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace lanternfold {

class PlayCommands;

// A rectangular panel of the puzzle screen. The layout gives it a size and a place in world
// units, and it arranges its contents on the next update.
class PuzzleUIContainer : public Component {
 public:
  void SetWidth(float width);
  void SetHeight(float height);
  void SetPosition(Vec3 position);
  float GetWidth() const { return size_.x; }
  float GetHeight() const { return size_.y; }
  Vec2 GetSize() const { return size_; }
  Vec3 GetPosition() const { return position_; }

  void OnCreated() override;
  void Start() override { Repaint(); }
  void Update() override;

 protected:
  virtual void Repaint() = 0;
  // For a panel that has more to do each frame, in place of this one's Update, which rests.
  void RepaintIfAsked();

  PlayCommands& Manager() const { return *commands_; }

 private:
  void Resize(Vec2 size);
  void AskForRepaint();

  PlayCommands* commands_ = nullptr;
  Vec2 size_;
  Vec3 position_;
  bool repaint_ = false;
};

}  // namespace lanternfold
