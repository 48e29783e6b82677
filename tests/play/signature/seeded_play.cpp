#include "play/signature/seeded_play.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/cells/cell_plate.h"
#include "board/cells/cell_stamp.h"
#include "board/marks/puzzle_clue_object.h"
#include "engine/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/text/text.h"
#include "play/calculators/calculator_panel.h"
#include "play/calculators/killer_mobile_button.h"
#include "play/controller/board_saver.h"
#include "play/controller/context_options.h"
#include "play/input_manager.h"
#include "play/screen/buttons/puzzle_tool_button.h"
#include "play/screen/buttons/recycle_tool_container.h"
#include "progress/formats/level_save.h"
#include "progress/level_manager.h"
#include "support/files.h"

namespace lanternfold {
namespace {

// The alpha counts: a colour that fades in or out is another ink.
std::string Hex(Color color) {
  const long alpha = std::lround(std::clamp(color.a, 0.0f, 1.0f) * 255);
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return color.ToHex() + kDigits[alpha / 16] + kDigits[alpha % 16];
}

std::string Inked(const Text& text) { return text.GetText() + "@" + Hex(text.GetColor()) + "|"; }

// What a cell shows, as far as the board decides it: its texts, plate, stamp and the colour that
// its selection eases towards. The easing itself goes by the frame, and stays out.
std::string Shown(const CellObject& cell) {
  std::string shown = cell.GetPosition().ToStringHintNotation() + " ";
  for (const Text* text :
       {cell.views.valueText, cell.views.notesText, cell.views.secondaryNotesText}) {
    shown += Inked(*text);
  }
  for (const Color part : cell.views.sr->DrawnColors()) shown += Hex(part) + ",";
  return shown + "|" + Hex(cell.views.stampSR->GetColor()) + "|" + Hex(cell.GetGoalColor()) + "\n";
}

// To a hundredth of a cell, which no rounding of the layout's arithmetic reaches.
std::string Place(Vec2 point) {
  const auto hundredths = [](float value) { return std::to_string(std::lround(value * 100)); };
  return hundredths(point.x) + "," + hundredths(point.y);
}

std::string Drawn(const Drawable& drawable, const Affine& toBoard) {
  const Affine toPlace = toBoard * drawable.Object().ToWorld();
  const Vec2 scale = toPlace.MapStep({1, 1});
  if (scale.x == 0 && scale.y == 0) return {};  // Hidden with its object.
  std::string drawn = Place(toPlace.Map(Vec2{})) + " " + Hex(drawable.GetColor()) + " ";
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&drawable)) {
    return drawn + "sprite " + std::to_string(static_cast<int>(sprite->GetSprite().kind)) + " " +
           sprite->GetSprite().name;
  }
  if (const auto* text = dynamic_cast<const Text*>(&drawable))
    return drawn + "text " + text->GetText();
  if (const auto* line = dynamic_cast<const LineRenderer*>(&drawable)) {
    drawn += "line";
    for (const Vec2 point : line->Points()) drawn += " " + Place(toPlace.Map(point));
    return drawn;
  }
  return {};
}

template <class Option>
void PickOption(Random& random, Option& option, int count) {
  option = static_cast<Option>(random.Range(0, count));
}

}  // namespace

TraceFingerprint::TraceFingerprint() {
  if (const char* path = std::getenv("LANTERNFOLD_PLAY_TRACE")) copy_.open(path);
}

void TraceFingerprint::Add(std::string_view entry) {
  for (const char byte : entry) value_ = (value_ ^ static_cast<unsigned char>(byte)) * kPrime;
  // A separator keeps "ab" + "c" apart from "a" + "bc".
  value_ = (value_ ^ 0xFFu) * kPrime;
  if (copy_.is_open()) copy_ << entry << "\n~\n";
}

void SeededPlayTest::SetUp() {
  PlayTest::SetUp();
  SharedRandom().Seed(1);
  // The pad's options outlast a scene, and so a test that ran before in the same process.
  ContextOptions::cornerNotePositive = ContextOptions::centerNotePositive = true;
  ContextOptions::paintAdd = ContextOptions::lineCenter = true;
  ContextOptions::stampIndex = ContextOptions::stampColorIndex = 1;
}

void SeededPlayTest::PlayLevel(const Level& level, std::uint64_t seed, int visits, int mostActions,
                               bool lastWins) {
  random_ = Random(seed);
  level_ = level;
  levelName_ = LevelManager::instance->GetLevelInfos(level.pack).at(level.index).levelName;
  lastSave_.clear();
  trace_.Add("level " + levelName_);
  for (int visit = 1; visit <= visits; ++visit) {
    Visit((lastWins && visit == visits) || OneIn(4), mostActions);
  }
}

void SeededPlayTest::ChooseSettings(bool mayUseToolMode) {
  using ControlMode = Settings::ControlMode;
  Settings& settings = Options();
  // Tool mode places digits by other rules than the way to the solution below takes.
  settings.controlMode = mayUseToolMode && OneIn(3) ? ControlMode::ToolMode
                         : OneIn(4)                 ? ControlMode::Classic
                                                    : ControlMode::SelectionMode;
  PickOption(random_, settings.doubleNoteNotation, 2);
  PickOption(random_, settings.defaultNoteType, 3);
  PickOption(random_, settings.removeNotePriority, 3);
  PickOption(random_, settings.removeRestrictedNotes, 2);
  PickOption(random_, settings.eraserTap, 2);
  PickOption(random_, settings.displayX, 3);
  PickOption(random_, settings.showMistakes, 3);
  PickOption(random_, settings.highlightNumber, 3);
}

void SeededPlayTest::Visit(bool mayWin, int mostActions) {
  ChooseSettings(!mayWin);
  OpenLevel();
  for (int action = random_.Range(mostActions * 3 / 8, mostActions); action > 0; --action) {
    Act();
    ++tally_.actions;
    NoteSave();
  }
  if (mayWin) EnterSolution();
  Leave();
}

void SeededPlayTest::OpenLevel() {
  // As the level list does: Continue when there is a save, or now and then "New" over it.
  const bool hasSave = PathExists(LevelManager::instance->BasePath() + "/" + levelName_ + ".txt");
  const bool continues = hasSave && !OneIn(4);
  LevelLaunch::current.loadLevel = continues;
  OpenShippedLevel(level_.pack, static_cast<size_t>(level_.index));
  // No layout shows the recycle button, so it stands in the margin left of the board's last row.
  const float boardLeft = At({1, 1}).x - (At({1, 2}).x - At({1, 1}).x) / 2;
  const float margin = boardLeft - Camera::VisibleRect().min.x;
  SceneObject& spot = SceneRoot().AddChild().SetPosition(
      {boardLeft - margin / 2, At({Manager().GetPuzzle().GetGridSize(), 1}).y, 0});
  spot.SetScale(std::min(1.0f, 0.9f * margin));
  recycleButton_ = &AddToolButton(spot, Tool::RecycleTool).Object();
  Frames();
  TraceDrawnBoard();
  TraceBoard(continues ? "continued" : hasSave ? "new over a save" : "opened");
}

void SeededPlayTest::Leave() {
  // A calculator's open pad takes the first Escape.
  for (int tries = 0; tries < 3 && Find<PuzzleManager>(); ++tries) {
    Press(Key::Escape);
    Settle();
  }
  if (Find<PuzzleManager>()) throw std::runtime_error("The puzzle would not close");
  NoteSave();
}

void SeededPlayTest::Act() {
  struct Action {
    void (SeededPlayTest::*run)();
    int perThousand;
  };
  static constexpr Action kActions[] = {
      {&SeededPlayTest::TapCell, 170},      {&SeededPlayTest::SweepCells, 70},
      {&SeededPlayTest::PressDigit, 180},   {&SeededPlayTest::PressKey, 110},
      {&SeededPlayTest::HoldDelete, 10},    {&SeededPlayTest::ClickPad, 110},
      {&SeededPlayTest::ClickTool, 60},     {&SeededPlayTest::ClickCellWithSecondButton, 10},
      {&SeededPlayTest::ActOnNothing, 20},  {&SeededPlayTest::LookBack, 60},
      {&SeededPlayTest::RedoAMove, 20},     {&SeededPlayTest::Colour, 40},
      {&SeededPlayTest::DrawLines, 30},     {&SeededPlayTest::PlaceStamp, 25},
      {&SeededPlayTest::Recycle, 25},       {&SeededPlayTest::WorkTheCalculators, 40},
      {&SeededPlayTest::GoToBackground, 8}, {&SeededPlayTest::LeaveAndComeBack, 12}};
  int draw = random_.Range(0, 1000);
  for (const Action& action : kActions) {
    draw -= action.perThousand;
    if (draw < 0) return (this->*action.run)();
  }
}

void SeededPlayTest::TapCell() {
  const Key modifiers[] = {kControl, kShift};
  const bool holds = OneIn(4);
  const Key modifier = random_.Pick(modifiers);
  if (holds) KeyDown(modifier);
  Tap(AnyCell());
  if (holds) KeyUp(modifier);
}

void SeededPlayTest::SweepCells() {
  std::vector<GridPosition> path{AnyCell()};
  for (int step = random_.Range(1, 6); step > 0; --step) path.push_back(NextTo(path.back()));
  Sweep(path);
}

void SeededPlayTest::PressDigit() {
  const std::vector<Key> modifiers[] = {
      {}, {}, {}, {kShift}, {kControl}, {kControl, kShift}, {Key::LeftAlt}};
  const int digit = random_.Range(1, Manager().GetPuzzle().GetGridSize() + 1);
  // The number row and the keypad act alike.
  Press((OneIn(4) ? Key::Keypad0 : Key::Digit0) + digit, random_.Pick(modifiers));
}

void SeededPlayTest::PressKey() {
  const std::pair<Key, std::vector<Key>> keys[] = {{Key::Z, {}},
                                                   {Key::X, {}},
                                                   {Key::C, {}},
                                                   {Key::V, {}},
                                                   {Key::Tab, {}},
                                                   {Key::S, {}},
                                                   {Key::D, {}},
                                                   {Key::Delete, {}},
                                                   {Key::Up, {}},
                                                   {Key::Down, {}},
                                                   {Key::Left, {}},
                                                   {Key::Right, {}},
                                                   {Key::Right, {kShift}},
                                                   {Key::A, {kControl}},
                                                   {Key::A, {kControl, kShift}},
                                                   {Key::Space, {}},
                                                   {Key::Space, {kControl}},
                                                   {Key::Delete, {kShift}}};
  const auto& [key, modifiers] = random_.Pick(keys);
  Press(key, modifiers);
}

void SeededPlayTest::HoldDelete() {
  KeyDown(Key::Delete);
  Advance(0.6);
  KeyUp(Key::Delete);
}

void SeededPlayTest::ClickPad() { PlayTest::ClickPad(random_.Range(1, kContextButtonCount + 1)); }

void SeededPlayTest::ClickTool() {
  using enum ButtonSlot;
  const ButtonSlot tools[] = {MultiSelection, Erase,     NumberEntry, CornerNotes, CenterNotes,
                              Highlight,      Specific1, Specific2,   Specific3,   Specific4};
  SceneObject& button = ButtonAt(random_.Pick(tools));
  if (button.Scale().x == 0) return;
  if (!OneIn(6)) return Click(button);
  // Held, which toggles the whole selection or erases the other way.
  MovePointer(button.WorldPosition().XY());
  PointerDown();
  Advance(0.6);
  PointerUp();
}

void SeededPlayTest::ClickCellWithSecondButton() { Click(At(AnyCell()), MouseButton::Secondary); }

// A player looking for a position they had goes back and forth a few moves at a time, over the
// moves that changed nothing to be seen as well.
void SeededPlayTest::LookBack() {
  bool undo = true;
  for (int runs = random_.Range(1, 4); runs > 0; --runs, undo = !undo) {
    for (int step = random_.Range(1, 5); step > 0; --step) UndoOrRedo(undo);
  }
}

void SeededPlayTest::UndoOrRedo(bool undo) {
  if (OneIn(3)) {
    ClickButton(undo ? ButtonSlot::Undo : ButtonSlot::Redo);
  } else {
    Press(undo ? Key::Z : Key::Y, {kControl});
  }
  ++(undo ? tally_.undos : tally_.redos);
  TraceBoard(undo ? "undone" : "redone");
}

// Back a move or two, then with no cell selected the 1/9 pair, the X or a recycle button, and back
// and forth again. The move may change nothing to be seen, but the history counts it, and what it
// keeps of the cells decides whether there is something to redo.
void SeededPlayTest::ActOnNothing() {
  for (int step = random_.Range(0, 3); step > 0; --step) UndoOrRedo(true);
  Press(Key::A, {kControl, kShift});
  const int choice = random_.Range(0, 3);
  choice == 2 ? Recycle() : Press(choice == 0 ? Key::D : Key::S);
  LookBack();
}

// Few colours, and each pressed once or more, so that a colour often goes again from where it was.
void SeededPlayTest::Colour() {
  const int color = random_.Range(1, 4);
  for (int presses = random_.Range(1, 4); presses > 0; --presses) {
    Digit(color, {kControl, kShift});
  }
}

void SeededPlayTest::DrawLines() {
  HighlighterOfType(HighlighterType::Line);
  if (OneIn(3)) PlayTest::ClickPad(random_.Range(1, 10));  // The colour.
  const bool onCorners = OneIn(2);
  PlayTest::ClickPad(onCorners ? 11 : 10);
  if (!onCorners) return SweepCells();
  const int corners = Manager().GetPuzzle().GetGridSize() + 1;
  GridPosition corner{random_.Range(1, corners + 1), random_.Range(1, corners + 1)};
  std::vector<Vec2> path{CornerOf(corner)};
  for (int step = random_.Range(1, 6); step > 0; --step) {
    corner = {std::clamp(corner.row + random_.Range(-1, 2), 1, corners),
              std::clamp(corner.column + random_.Range(-1, 2), 1, corners)};
    path.push_back(CornerOf(corner));
  }
  Drag(path);
}

void SeededPlayTest::PlaceStamp() {
  HighlighterOfType(HighlighterType::Stamp);
  if (OneIn(3)) PlayTest::ClickPad(random_.Range(7, 10));  // The stamp's colour.
  PlayTest::ClickPad(random_.Range(1, 7));
  if (IsToolMode()) TapCell();
}

void SeededPlayTest::Recycle() {
  Click(*recycleButton_);
  auto* popup = Find<RecycleToolContainer>();
  if (!popup) throw std::runtime_error("The recycle button opened nothing");
  std::vector<SceneObject*> buttons;
  for (SceneObject* child : popup->Object().Children()) {
    if (child->Get<PuzzleToolButton>()) buttons.push_back(child);
  }
  if (buttons.empty()) throw std::runtime_error("The recycle pop-up has no buttons");
  Click(*random_.Pick(buttons));
}

// The sets of the cage and sandwich calculators, their tabs and marks, and the clues themselves.
void SeededPlayTest::WorkTheCalculators() {
  const Rect screen = Camera::VisibleRect();
  std::vector<Rect> targets;
  for (const BoxCollider* collider : FindAll<BoxCollider>()) {
    const SceneObject& object = collider->Object();
    if (!collider->IsRunning()) continue;
    if (!object.GetInParents<CalculatorPanel>() && !object.GetInParents<PuzzleClueObject>() &&
        !object.GetInParents<KillerMobileButton>()) {
      continue;
    }
    const Rect area = object.ToWorld().Map(collider->Bounds());
    if (area.Overlaps(screen)) targets.push_back(area);
  }
  if (targets.empty() || OneIn(8)) return Press(Key::O);
  Click(random_.Pick(targets).Centre(), OneIn(4) ? MouseButton::Secondary : MouseButton::Primary);
}

void SeededPlayTest::GoToBackground() {
  SetPaused(true);
  Advance(0.5);
  SetPaused(false);
}

void SeededPlayTest::LeaveAndComeBack() {
  Leave();
  OpenLevel();
}

// Cell by cell, as a player who has found the solution enters it.
void SeededPlayTest::EnterSolution() {
  // A calculator's open pad would take the digits: the player closes it first.
  for (int tries = 0; tries < 3 && InputManager::CurrentKeyTaker(); ++tries) Press(Key::Escape);
  Press(Key::Z);
  for (const auto& [position, cell] : Manager().GetPuzzle().cells) {
    CellObject& shown = CellAt(position);
    for (int tries = 0; tries < 4 && !shown.IsValueCorrect(); ++tries) {
      Manager().ClearSelectedTiles();
      Tap(position);
      // A note of the digit may go before the digit does.
      shown.GetValue() > 0 ? Press(Key::Delete, {kShift}) : Digit(cell.value);
    }
  }
  if (!Manager().IsLevelWon()) throw std::runtime_error("The solution did not win");
  Settle();
  ++tally_.wins;
  trace_.Add("won in " + std::to_string(LevelManager::instance->GetCompletionTime(levelName_)));
  // Undo and redo once the level is won: the trace shows what they leave of the won board.
  UndoOrRedo(true);
  UndoOrRedo(false);
  NoteSave();
}

GridPosition SeededPlayTest::AnyCell() {
  const int size = Manager().GetPuzzle().GetGridSize();
  return {random_.Range(1, size + 1), random_.Range(1, size + 1)};
}

GridPosition SeededPlayTest::NextTo(GridPosition cell) {
  const int size = Manager().GetPuzzle().GetGridSize();
  return {std::clamp(cell.row + random_.Range(-1, 2), 1, size),
          std::clamp(cell.column + random_.Range(-1, 2), 1, size)};
}

void SeededPlayTest::HighlighterOfType(HighlighterType type) {
  if (Manager().GetCurrentTool() != Tool::Highlighter) Press(Key::V);
  for (int steps = 0; steps < 3 && Manager().Tools().highlighterType != type; ++steps) {
    Press(Key::Tab);
  }
}

void SeededPlayTest::NoteSave() {
  const std::string path = LevelManager::instance->BasePath() + "/" + levelName_ + ".txt";
  std::string save = ReadWholeFile(path).value_or("none");
  if (save == lastSave_) return;
  lastSave_ = std::move(save);
  ++tally_.saves;
  trace_.Add("saved\n" + lastSave_);
}

void SeededPlayTest::TraceDrawnBoard() {
  const SceneObject* board = CellAt({1, 1}).Object().Parent();
  if (!board || board->Name() != "Puzzle") throw std::runtime_error("The cells are not on a board");
  const std::optional<Affine> toBoard = board->ToWorld().Inverse();
  if (!toBoard) throw std::runtime_error("The board is squashed flat");
  std::vector<std::string> drawn;
  for (const Drawable* drawable : board->GetAllInChildren<Drawable>()) {
    if (!drawable->IsVisible()) continue;
    if (std::string part = Drawn(*drawable, *toBoard); !part.empty()) {
      drawn.push_back(std::move(part));
    }
  }
  // The order in which the board was built is how it was made, not what it shows.
  std::ranges::sort(drawn);
  std::string all = "drawn\n";
  for (const std::string& part : drawn) all += part + "\n";
  trace_.Add(all);
}

void SeededPlayTest::TraceBoard(std::string_view event) {
  const PuzzleManager& manager = Manager();
  std::string board = std::string(event) + "\n" +
                      WriteLevelSave(CaptureSave(manager.GetPlayState(), manager.GetClueWorking(),
                                                 manager.GetPuzzle(), 0));
  for (const auto& [position, cell] : manager.GetPuzzle().cells) board += Shown(CellAt(position));
  trace_.Add(board);
}

}  // namespace lanternfold
