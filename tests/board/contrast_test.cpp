#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "board/board_test.h"
#include "board/cells/cell_plate.h"
#include "board/lines/line_object.h"
#include "board/lines/marked_line.h"
#include "engine/text/text.h"

namespace lanternfold {
namespace {

// Boards on which every cell's texts stand on a different mix of grounds. Rows give the state of
// the selection (see StateOf), columns the player's colour, and the lines cross both.
constexpr std::string_view kPaintedBoard = R"(
  style:killer_thermo
  cage:1,2
  cage:1,4:1,5
  cage:4,6
  cage:5,2:6,2
  cage:7,8
  cage:9,4:9,5
  line:renban:1,1:2,1:3,1:4,1:5,1:6,1:7,1:8,1:9,1
  line:german_whispers:1,3:2,3:3,3:4,3:5,3:6,3:7,3:8,3:9,3
  line:region_sum_line:1,5:2,5:3,5:4,5:5,5:6,5:7,5:8,5:9,5
  line:alternating_parity_line:1,7:2,7:3,7:4,7:5,7:6,7:7,7:8,7:9,7
  line:thermo:1,9:2,9:3,9:4,9:5,9:6,9:7,9:8,9:9,9)";

// Colours that the rules give cells, under other lines.
constexpr std::string_view kRuleBoard = R"(
  variant:extra_regions
  variant:159
  variant:fortress
  variant:moat
  variant:parity_bridge
  cage:3,2:3,3:4,2:4,3
  cage:7,6:8,6
  stamp:fortress:1:4
  stamp:fortress:5:6
  stamp:fortress:6:6
  stamp:moat:2:8
  stamp:moat:5:8
  stamp:moat:9:7
  clone:1:1,2:1,3:2,3
  clone:2:6,3:6,4:7,4
  clone:3:8,7:8,8:9,8
  line:dutch_whispers:1,2:2,2:3,2:4,2:5,2:6,2:7,2:8,2:9,2
  line:entropic:1,4:2,4:3,4:4,4:5,4:6,4:7,4:8,4:9,4
  line:modular_line:1,6:2,6:3,6:4,6:5,6:6,6:7,6:8,6:9,6
  line:sequence_line:1,8:2,8:3,8:4,8:5,8:6,8:7,8:8,8:9,8
  line:custom_red:2,1:2,2:2,3:2,4:2,5:2,6:2,7:2,8:2,9
  line:zipper:6,1:6,2:6,3:6,4:6,5:6,6:6,7:6,8:6,9
  line:anti_renban:9,1:9,2:9,3:9,4:9,5:9,6
  line:palindrome:4,9:5,9:6,9
  line:parity_bridge:3,7:4,8)";

// Trio colours, the fortress of a special pack, and fog over the last three rows.
std::string TrioBoard() {
  std::string lines = "style:trio\nvariant:fortress\ntag:valentines_2024\nnoFogPositions";
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= kGridSize; ++column) {
      lines += ":" + std::to_string(row) + "," + std::to_string(column);
    }
  }
  return lines + "\nstamp:fortress:1:8\nstamp:fortress:2:5\nstamp:fortress:5:9";
}

enum class Content { Digits, Notes };

// What a cell paints under its texts: each part of its face, and the selection over each.
std::vector<Color> FaceOf(const CellObject& cell) {
  std::vector<Color> grounds = cell.views.sr->DrawnColors();
  const Color selection = cell.views.selectionHighlightSR->DrawnColors().front();
  for (const Color part : std::vector(grounds)) grounds.push_back(selection.Over(part));
  return grounds;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 step = to - from, offset = point - from;
  const float length = step.x * step.x + step.y * step.y;
  const float along =
      length > 0 ? std::clamp((offset.x * step.x + offset.y * step.y) / length, 0.0f, 1.0f) : 0;
  return (offset - step * along).Length();
}

// Whether a line is drawn at this point of the world: its stroke, or a solid bulb.
bool IsUnder(const MarkedLine& line, Vec2 point) {
  const Affine toWorld = line.Object().ToWorld();
  const float scale = toWorld.xAxis.Length();
  const std::vector<Vec2>& points = line.Points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 next = points[std::min(i + 1, points.size() - 1)];
    if (DistanceToSegment(point, toWorld.Map(points[i]), toWorld.Map(next)) <=
        line.Width() * scale / 2) {
      return true;
    }
  }
  return std::ranges::any_of(line.Marks(), [&](const LineMark& mark) {
    return mark.shape == LineMark::Shape::Bulb &&
           (point - toWorld.Map(mark.centre)).Length() <= mark.size.x * scale / 2;
  });
}

// The grounds under a text: the cell's face with the lines that are drawn over it at some point of
// the text's box, and under fog the fog over the face alone, since a covered cell hides its lines.
std::vector<Color> GroundsOf(const Text& text, const CellObject& cell,
                             std::vector<const MarkedLine*> lines) {
  const std::vector<Color> face = FaceOf(cell);
  const Color fog = cell.views.fogSR->GetColor();
  std::vector<Color> grounds;
  if (fog.a > 0) {
    for (const Color ground : face) grounds.push_back(fog.Over(ground));
    return grounds;
  }
  grounds = face;
  // Thinner strokes cross a digit as the grid lines do, without being a ground to it.
  constexpr float kThinnestGround = 0.1f;
  std::erase_if(lines, [](const MarkedLine* line) {
    return line->Width() < kThinnestGround || !line->IsVisible();
  });
  std::ranges::stable_sort(lines, {}, &MarkedLine::SortingOrder);
  const Affine toWorld = text.Object().ToWorld();
  const Vec2 half = text.Object().Size() / 2;
  constexpr int kSamples = 12;
  for (int row = 0; row <= kSamples; ++row) {
    for (int column = 0; column <= kSamples; ++column) {
      const Vec2 share = Vec2{float(column), float(row)} / float(kSamples);
      const Vec2 point = toWorld.Map(half * (share * 2 - Vec2{1, 1}));
      for (Color ground : face) {
        for (const MarkedLine* line : lines) {
          if (IsUnder(*line, point)) ground = line->DrawnColor().Over(ground);
        }
        grounds.push_back(ground);
      }
    }
  }
  return grounds;
}

// A text's colour, and the colours that its tags give some of its characters.
std::vector<Color> InksOf(const Text& text) {
  std::vector<Color> inks{text.GetColor()};
  const std::string& written = text.GetText();
  constexpr std::string_view kTag = "<color=";
  for (std::size_t at = written.find(kTag); at != std::string::npos;
       at = written.find(kTag, at + 1)) {
    if (auto color = Color::Parse(written.substr(at + kTag.size(), 7))) inks.push_back(*color);
  }
  return inks;
}

class ContrastTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    TheSettings().doubleNoteNotation = Settings::DoubleNoteNotation::Double;
  }

  enum class State { Plain, Selected, SameDigit, Seen, SameNote, Mistake };

  // Each row another state; the mistakes' row mixes them with the selection.
  static std::vector<State> StateOf(GridPosition position) {
    using enum State;
    constexpr State kRows[] = {Plain, Plain,    Plain,   Selected, SameDigit,
                               Seen,  SameNote, Mistake, Selected};
    const State state = kRows[position.row - 1];
    if (state == Selected && position.row == kGridSize && position.column % 2 == 0) return {Plain};
    if (state != Mistake) return {state};
    const State together[] = {Selected, Seen, SameDigit};
    return {Mistake, together[position.column % 3]};
  }

  // A colour for each column, and on the last row colours that share a cell.
  static std::string_view MarksOf(GridPosition position) {
    constexpr std::string_view kShared[] = {
        "0", "1;2", "3;4;5", "1;2;3;4;5;6;7;8;9", "6;7", "8;9", "2;4;6;8", "1;3;5;7;9", "10"};
    constexpr std::string_view kSingle[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return (position.row == kGridSize ? kShared : kSingle)[position.column - 1];
  }

  void PaintCells(Content content, bool withMarks) {
    const Theme& theme = CurrentTheme();
    for (CellObject* cell : host_->board.cells) {
      const GridPosition position = cell->GetPosition();
      cell->Clear();
      cell->SetError(false);
      const std::vector<State> states = StateOf(position);
      const bool isMistake = states.front() == State::Mistake;
      // Wrong digits, so that the fog stays.
      if (content == Content::Digits || isMistake) {
        cell->SetValue(cell->GetCell().value % kGridSize + 1);
      } else {
        cell->SetNotesNotation(CellObject::NotesNotation::NotesCorner);
        for (const int note : {1, -3, 5}) cell->AddNote(note);
        cell->SetNotesNotation(CellObject::NotesNotation::NotesCenter);
        for (const int note : {2, -4, 6}) cell->AddNote(note);
      }
      if (withMarks) cell->SetHighlight(MarksOf(position));
      cell->SetError(isMistake);
    }
    host_->OnGameStateChanged();
    // Last, since clearing a cell or lifting fog lets the host repaint the selection.
    for (CellObject* cell : host_->board.cells) {
      const GridPosition position = cell->GetPosition();
      Color background = theme.cellBackground.WithAlpha(0);
      for (const State state : StateOf(position)) {
        if (state == State::Selected) background = theme.cellMainHighlight;
        if (state == State::SameDigit) background = theme.cellSecondaryHighlight;
        if (state == State::Seen) background = theme.cellTertiaryHighlight;
        if (state == State::SameNote) background = theme.cellQuaternaryHighlight;
      }
      cell->SetBackgroundColor(background);
    }
    Advance(0.5);
  }

  // The two drawn lines of a player: one in a dark colour of the palette, one in a light one.
  void DrawLines() {
    for (const Line& line : {Line({{2, 1}, {2, 5}, {2, 9}}, "drawnLine:2"),
                             Line({{5, 1}, {5, 5}, {5, 9}}, "drawnLine:7")}) {
      Instantiate<LineObject>(LineObjectPrefab, *host_->board.puzzleObj).Initialize(line);
    }
  }

  // The board in a window of either shape, to be held against the look of the game. Only painted
  // when someone will look.
  void Picture(const std::string& name) {
    if (!std::getenv("LANTERNFOLD_SCREENSHOTS")) return;
    for (const auto& [shape, screen] : {std::pair{"-landscape", kLaptop}, {"-portrait", kPhone}}) {
      Resize(screen);
      const float width =
          10.0f * static_cast<float>(screen.width) / static_cast<float>(screen.height);
      host_->Object().SetScale(std::min(9.8f, width - 0.2f) / (kGridSize + 0.4f));
      Frames();
      Screenshot(name + shape);
    }
    Resize(kLaptop);
  }

  struct Lowest {
    float ratio = 21;
    std::string where;
  };

  void Measure(Lowest& lowest) {
    const std::vector<MarkedLine*> lines = host_->board.puzzleObj->GetAllInChildren<MarkedLine>();
    const std::vector<const MarkedLine*> shown(lines.begin(), lines.end());
    for (CellObject* cell : host_->board.cells) {
      const GridPosition position = cell->GetPosition();
      for (const Text* text : cell->Object().GetAllInChildren<Text>()) {
        if (text->GetText().empty()) continue;
        const std::vector<Color> grounds = GroundsOf(*text, *cell, shown);
        for (const Color ink : InksOf(*text)) {
          for (const Color ground : grounds) {
            const float ratio = ContrastRatio(ink, ground);
            if (ratio >= lowest.ratio) continue;
            std::ostringstream where;
            where << ratio << ": " << text->Object().Name() << " " << ink.ToHex() << " on "
                  << ground.ToHex() << " at " << position.ToStringHintNotation() << " marks "
                  << cell->GetHighlightIndices() << " palette " << ThemeManager::PaletteIndex();
            lowest = {ratio, where.str()};
          }
        }
      }
    }
  }
};

TEST_F(ContrastTest, EveryDigitNoteAndSumReadsOnEveryGroundInEveryTheme) {
  struct Case {
    std::string name, lines;
    bool withMarks;
  };
  const Case cases[] = {{"painted", std::string(kPaintedBoard), true},
                        {"rules", std::string(kRuleBoard), false},
                        {"trio-and-fog", TrioBoard(), false}};
  std::map<std::string, Lowest> lowest;
  for (const Case& board : cases) {
    Show(board.lines);
    if (board.withMarks) DrawLines();
    for (const Theme* theme : ThemeManager::instance->allThemes) {
      ThemeManager::instance->SetTheme(*theme);
      for (int palette = 1; palette <= (board.withMarks ? 5 : 1); ++palette) {
        ThemeManager::SetPaletteIndex(palette);
        ThemeManager::instance->OnThemeChanged();
        for (const Content content : {Content::Digits, Content::Notes}) {
          PaintCells(content, board.withMarks);
          Measure(lowest[theme->themeName]);
          if (palette == 1) {
            Picture("contrast-" + board.name + "-" + theme->themeName +
                    (content == Content::Digits ? "-digits" : "-notes"));
          }
        }
      }
    }
  }
  for (const auto& [theme, found] : lowest) {
    RecordProperty(theme, std::to_string(found.ratio));
    EXPECT_GE(found.ratio, 4.5f) << theme << ": " << found.where;
  }
}

}  // namespace
}  // namespace lanternfold
