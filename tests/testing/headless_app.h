#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "model/puzzle/game_id.h"
#include "testing/headless_platform.h"

namespace lanternfold {

class Stage;

inline constexpr Resolution kFullHd{1920, 1080};
inline constexpr Resolution kLaptop{1280, 720};
inline constexpr Resolution kTablet{1024, 768};
inline constexpr Resolution kPhone{390, 844};

// The real app without a window: a clock driven by hand, and a player's clicks and keys at real
// positions. Asking for something that is not on screen throws.
class HeadlessApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessApp();
  ~HeadlessApp();

  // Starts the services and leaves an empty scene open.
  void Boot(GameID edition = GameID::Lanternfold, Resolution screen = kLaptop);
  // Starts as the program does, into the main menu.
  void Launch(GameID edition = GameID::Lanternfold, Resolution screen = kLaptop);
  // Quits in good order and starts again the same way, over the same data folder.
  void Restart();
  void Quit();

  // Opens a scene by its full name, or one built here, and lets it fade in.
  void Open(const std::string& scene);
  void Open(Template scene);

  void Frames(int count = 1);
  void Advance(double seconds);
  // One frame that lasts this long, for crossing idle time quickly.
  void Skip(double seconds);
  // Runs until the condition holds. False when `seconds` pass first.
  bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
  // Long enough for a fade out, a scene change and the fade in.
  void Settle() { Advance(1); }

  void Resize(Resolution screen);
  void SetPaused(bool paused);

  // Positions are in world units.
  void MovePointer(Vec2 world);
  void PointerDown(MouseButton button = MouseButton::Primary);
  void PointerUp(MouseButton button = MouseButton::Primary);
  void Click(Vec2 world, MouseButton button = MouseButton::Primary);
  void Click(const SceneObject& object, MouseButton button = MouseButton::Primary);
  // Clicks the text with these words, or the object of this name, scrolling it into view first.
  void ClickText(std::string_view words);
  void ClickObject(std::string_view name);
  // Presses at the first point, moves through the others and releases.
  void Drag(const std::vector<Vec2>& path);
  void Wheel(float notches);

  void KeyDown(Key key, std::string typed = {});
  void KeyUp(Key key);
  void Press(Key key, const std::vector<Key>& whileHolding = {});
  // For text fields.
  void Type(std::string_view text);

  // The texts that can be seen, without their tags. FindText takes the newest with these words.
  std::vector<std::string> VisibleTexts() const;
  Text* FindText(std::string_view words) const;
  // True when some visible text contains these words.
  bool Shows(std::string_view words) const;

  // Paints what changed, as the window would. False when nothing did.
  bool Paint();
  Color PixelAt(Vec2 world);
  // Always paints. Writes <name>.png when LANTERNFOLD_SCREENSHOTS names a folder.
  void Screenshot(const std::string& name);

  // The messages of the exceptions that ended hooks since the last call.
  std::vector<std::string> TakeHookFailures();
  Stage& GetStage() { return *stage_; }

  HeadlessPlatform platform;

 private:
  void StartAs(GameID edition, Resolution screen, std::string firstScene);
  void Reveal(const SceneObject& object);

  std::unique_ptr<Stage> stage_;
  std::vector<std::string> earlierFailures_;
  GameID edition_ = GameID::Lanternfold;
  Resolution screen_;
  std::string firstScene_;
};

}  // namespace lanternfold
