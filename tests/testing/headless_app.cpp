/*
 * Drives a real Stage by hand. Input is posted to the stage's queue and a frame is then run to let
 * it take effect, so each action also moves the clock on. Clicks on words or objects search the
 * scene, scroll the target into view and then go through the same pointer events as plain
 * positions. Start settings are kept in the object, so that Restart can build a new stage from
 * them after Quit.
 */
#include "testing/headless_app.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/stage.h"
#include "engine/text/utf8.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/scene_list.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// In seconds: 36 frames.
constexpr double kFadeIn = 0.6;

// A text that reads no tags shows its angle brackets.
std::string ShownWords(const Text& text) {
  return text.Style().readsTags ? PlainText(text.GetText()) : text.GetText();
}

Rect WorldBounds(const Text& text) { return text.Object().ToWorld().Map(text.Bounds()); }

// Texts that are only scrolled out of their window count as visible.
bool CanBeSeen(const Text& text) {
  // Zero opacity on any ancestor hides the text. Inside a scroll view the window's box is tested
  // instead of the text's own, which may lie far outside the screen.
  if (!text.IsRunning() || !text.IsVisible()) return false;
  for (const SceneObject* object = &text.Object(); object; object = object->Parent()) {
    if (object->Opacity() <= 0) return false;
  }
  const auto* const scroll = text.Object().GetInParents<ScrollView>();
  const Rect place =
      scroll ? scroll->Object().ToWorld().Map(scroll->Object().Box()) : WorldBounds(text);
  return place.Overlaps(Camera::VisibleRect());
}

}  // namespace

// Defined here, where Stage is a complete type, because the header only declares it and unique_ptr
// needs the whole type to delete it.
HeadlessApp::HeadlessApp() = default;

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::Boot(GameID edition, Resolution screen) { StartAs(edition, screen, ""); }

void HeadlessApp::Launch(GameID edition, Resolution screen) {
  StartAs(edition, screen, "MainMenu");
}

void HeadlessApp::StartAs(GameID edition, Resolution screen, std::string firstScene) {
  edition_ = edition;
  screen_ = screen;
  firstScene_ = std::move(firstScene);
  Restart();
}

void HeadlessApp::Restart() {
  // Does nothing on the first start, when there is no stage yet.
  Quit();
  stage_ = std::make_unique<Stage>(platform, screen_);
  StartGame(*stage_, edition_, firstScene_);
  Advance(kFadeIn);
}

void HeadlessApp::Quit() {
  if (!stage_) return;
  stage_->Quit();
  // Must come after the stage's Quit, to include failures while closing, and before the reset,
  // which destroys the stage's list. Failures not yet taken from earlier runs are kept as well.
  earlierFailures_ = TakeHookFailures();
  // The next run starts one second after the time reached here.
  platform.unixTimeAtStart = platform.UnixTime() + 1;
  stage_.reset();
}

void HeadlessApp::Open(const std::string& scene) {
  stage_->OpenScene(scene);
  Advance(kFadeIn);
}

void HeadlessApp::Open(Template scene) {
  stage_->AddScene("Test", std::move(scene));
  Open("Test");
}

void HeadlessApp::Frames(int count) {
  for (int i = 0; i < count; ++i) Skip(kFrameSeconds);
}

void HeadlessApp::Advance(double seconds) {
  // Rounds to the nearest frame: 1 second gives 60, and less than half a frame gives none.
  Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void HeadlessApp::Skip(double seconds) { stage_->RunFrame(stage_->Now() + seconds); }

bool HeadlessApp::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame, so one that already holds costs no time. It is
  // asked again at the end, which counts the last frame, so it should have no side effects.
  for (double waited = 0; waited < seconds && !condition(); waited += kFrameSeconds) Frames();
  return condition();
}

void HeadlessApp::Resize(Resolution screen) {
  // Remembered so that a Restart keeps the new size.
  screen_ = screen;
  stage_->Resize(screen);
  Frames(3);
}

void HeadlessApp::SetPaused(bool paused) { stage_->SetPaused(paused); }

void HeadlessApp::MovePointer(Vec2 world) {
  // Mapped with the camera as it is now, so a later resize or camera move does not carry the
  // pointer along.
  stage_->Inputs().Post(PointerMoved{Camera::WorldToScreen().Map(world)});
  Frames();
}

void HeadlessApp::PointerDown(MouseButton button) {
  stage_->Inputs().Post(ButtonChanged{button, true});
  Frames();
}

void HeadlessApp::PointerUp(MouseButton button) {
  stage_->Inputs().Post(ButtonChanged{button, false});
  Frames();
}

// Takes three frames: move, press and release are seen one after the other.
void HeadlessApp::Click(Vec2 world, MouseButton button) {
  MovePointer(world);
  PointerDown(button);
  PointerUp(button);
}

void HeadlessApp::Click(const SceneObject& object, MouseButton button) {
  // Scrolling moves the object, so its position is read only afterwards.
  Reveal(object);
  Click(object.WorldPosition().XY(), button);
}

void HeadlessApp::ClickText(std::string_view words) {
  const Text* const text = FindText(words);
  if (!text) throw std::runtime_error("No text \"" + std::string(words) + "\" is on screen");
  Reveal(text->Object());
  // Aims at the middle of the drawn words, which need not be the object's own position.
  Click(WorldBounds(*text).Centre());
}

void HeadlessApp::ClickObject(std::string_view name) {
  const SceneObject* const object = stage_->Tree().Root().FindDescendant(name);
  if (!object) throw std::runtime_error("No object is named \"" + std::string(name) + "\"");
  Click(*object);
}

void HeadlessApp::Reveal(const SceneObject& object) {
  // The search starts at the parent, so a scroll view is revealed within an outer one, not within
  // itself. The object must have a parent.
  if (auto* scroll = object.Parent()->GetInParents<ScrollView>()) {
    scroll->Reveal(object);
    Frames();
  }
}

// The path must not be empty. Each further point gets its own frame; a single point is a press and
// release in place.
void HeadlessApp::Drag(const std::vector<Vec2>& path) {
  MovePointer(path.front());
  PointerDown();
  Frames();
  for (std::size_t i = 1; i < path.size(); ++i) MovePointer(path[i]);
  PointerUp();
}

void HeadlessApp::Wheel(float notches) {
  stage_->Inputs().Post(WheelTurned{notches});
  Frames();
}

void HeadlessApp::KeyDown(Key key, std::string typed) {
  stage_->Inputs().Post(KeyChanged{key, true, std::move(typed)});
  Frames();
}

void HeadlessApp::KeyUp(Key key) {
  stage_->Inputs().Post(KeyChanged{key, false});
  Frames();
}

void HeadlessApp::Press(Key key, const std::vector<Key>& whileHolding) {
  // The event carries its own shift and control flags besides the held keys' events. Control with
  // A sends control down, A down with the flag set, A up and control up, in four frames.
  KeyChanged press{key, true};
  for (const Key held : whileHolding) {
    KeyDown(held);
    press.shift |= held == Key::LeftShift || held == Key::RightShift;
    press.control |= held == Key::LeftControl || held == Key::RightControl;
  }
  stage_->Inputs().Post(press);
  Frames();
  KeyUp(key);
  for (const Key held : whileHolding) KeyUp(held);
}

void HeadlessApp::Type(std::string_view text) {
  while (!text.empty()) {
    // Steps by whole UTF-8 characters, so the two bytes of "é" arrive as one key press.
    const std::size_t length = NextCharacter(text, 0);
    KeyDown(Key::Other, std::string(text.substr(0, length)));
    KeyUp(Key::Other);
    text.remove_prefix(length);
  }
}

std::vector<std::string> HeadlessApp::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const Text* text : FindAll<Text>()) {
    if (CanBeSeen(*text)) texts.push_back(ShownWords(*text));
  }
  return texts;
}

Text* HeadlessApp::FindText(std::string_view words) const {
  Text* newest = nullptr;
  for (Text* text : FindAll<Text>()) {
    // The whole text must match, and the last match in FindAll's order wins. Null when there is
    // none.
    if (ShownWords(*text) == words && CanBeSeen(*text)) newest = text;
  }
  return newest;
}

bool HeadlessApp::Shows(std::string_view words) const {
  const std::vector<std::string> texts = VisibleTexts();
  // A part of a text is enough here, but words spread over two texts do not match.
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return ContainsText(text, words); });
}

bool HeadlessApp::Paint() { return platform.display.Present(*stage_); }

Color HeadlessApp::PixelAt(Vec2 world) {
  // Brings the picture up to date first, or the colour could be that of an earlier frame.
  Paint();
  return platform.display.PixelAt(Camera::WorldToScreen().Map(world));
}

void HeadlessApp::Screenshot(const std::string& name) {
  // Comes before the folder check, so painting is exercised even when no pictures are kept.
  Paint();
  const char* const folder = std::getenv("LANTERNFOLD_SCREENSHOTS");
  if (!folder) return;
  const std::string path = std::string(folder) + "/" + name + ".png";
  if (!CreateFolders(folder) || !platform.display.SavePng(path)) {
    throw std::runtime_error("Cannot write " + path);
  }
}

std::vector<std::string> HeadlessApp::TakeHookFailures() {
  // Both lists are emptied as they are read, so a failure is reported once. Those of earlier runs
  // come first.
  std::vector<std::string> failures = std::exchange(earlierFailures_, {});
  if (stage_) {
    for (std::string& failure : std::exchange(stage_->HookFailures(), {})) {
      failures.push_back(std::move(failure));
    }
  }
  return failures;
}

}  // namespace lanternfold
