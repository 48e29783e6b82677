/*
 * Reads a level save back from text, and its header alone when the board is not needed. Each line
 * is chosen by its start, split at commas into parts, and each part at colons into a name and
 * fields. A value that does not parse or is out of range leaves the target as it was, so defaults
 * or earlier sound values remain. Views point into the caller's text, which must outlive the
 * parsing; only the results own their strings.
 */
#include <limits>

#include "model/puzzle/digit_set.h"
#include "progress/formats/level_save.h"
#include "progress/formats/stored_lines.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

struct Range {
  int lowest;
  int highest;
};

constexpr Range kAnyNumber = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kValues = {0, kMaxDigit};
constexpr Range kNotes = {-kMaxDigit, kMaxDigit};
constexpr Range kColors = {1, 10};
constexpr Range kStamps = {0, 6};
constexpr Range kStampColors = {1, 3};
// Corners number one more than the cells along a side, so the highest point is one past the grid
// size.
constexpr Range kLinePoints = {1, kGridSize + 1};
constexpr int kXStamp = 1;
// Over thirty years, and still a whole number of seconds that an int can hold.
constexpr float kLongestTime = 1e9f;

std::optional<int> ParseWithin(std::string_view text, Range range) {
  const std::optional<int> number = ParseInt(text);
  // An empty optional compares less than any number, so text that is no number fails the first
  // test and gives nothing.
  return number >= range.lowest && number <= range.highest ? number : std::nullopt;
}

// All of the texts as values, or nothing when one of them is none.
template <class Value, class Parse>
std::optional<std::vector<Value>> ParseAll(const std::vector<std::string_view>& texts,
                                           Parse parse) {
  std::vector<Value> values;
  for (std::string_view text : texts) {
    const std::optional<Value> value = parse(text);
    // One bad text rejects the whole list. Skipping it would move later values forward, which
    // matters for flags that are matched to sets by position.
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// One "name:field:field" of a line's comma-separated parts.
struct Part {
  std::string_view name;
  std::vector<std::string_view> fields;

  // Takes the first field as the name and leaves the values, so "pos:3:4" has the name "pos" and
  // fields "3" and "4". Split has to give at least one field, because front() needs one.
  explicit Part(std::string_view text) : fields(Split(text, ':')) {
    name = fields.front();
    fields.erase(fields.begin());
  }

  // A field that is not there reads as empty text, so callers need not check the count first.
  std::string_view Text(size_t field) const { return field < fields.size() ? fields[field] : ""; }
  std::optional<int> Number(size_t field, Range range) const {
    return ParseWithin(Text(field), range);
  }
  std::optional<bool> Truth() const { return ParseBool(Text(0)); }
  std::optional<GridPosition> Position(Range range) const {
    const std::optional<int> row = Number(0, range);
    const std::optional<int> column = Number(1, range);
    return row && column ? std::optional(GridPosition(*row, *column)) : std::nullopt;
  }
};

// Keeps the target when there is no value, so a damaged part cannot wipe out a default or an
// earlier sound one.
template <class Value>
void AssignIfSound(Value& target, const std::optional<Value>& value) {
  if (value) target = *value;
}

std::optional<std::vector<int>> ParseNotes(const Part& part) {
  return ParseAll<int>(part.fields, [](std::string_view text) {
    const std::optional<int> note = ParseWithin(text, kNotes);
    // Zero is no digit and so no note, though it lies within the range: "note:1:0" is rejected as
    // a whole.
    return note == 0 ? std::nullopt : note;
  });
}

std::optional<std::vector<int>> ParseColors(const Part& part) {
  // A single 0 is the written form of no colors. It must be caught first, since it lies outside
  // the range of colors and would otherwise count as damage.
  if (ParseInt(part.Text(0)) == 0) return std::vector<int>();
  return ParseAll<int>(Split(part.Text(0), ';'),
                       [](std::string_view text) { return ParseWithin(text, kColors); });
}

void ReadStamp(const Part& part, SavedCell& cell) {
  const std::optional<int> stamp = part.Number(0, kStamps);
  const std::optional<int> color = part.Number(1, kStampColors);
  // Stamp and color are taken together or not at all: "stampIndex:4:9" changes nothing, as 9 is no
  // stamp color.
  if (!stamp || !color) return;
  cell.stampIndex = *stamp;
  cell.stampColorIndex = *color;
}

void ReadPart(const Part& part, SavedCell& cell) {
  using enum SavedCell::NoteType;
  if (part.name == "value") AssignIfSound(cell.value, part.Number(0, kValues));
  if (part.name == "note") AssignIfSound(cell.notes, ParseNotes(part));
  if (part.name == "secondaryNote") AssignIfSound(cell.secondaryNotes, ParseNotes(part));
  // Any text other than "corner" counts as center.
  if (part.name == "noteType") cell.noteType = part.Text(0) == "corner" ? Corner : Center;
  if (part.name == "highlightIndex") AssignIfSound(cell.colors, ParseColors(part));
  if (part.name == "stampIndex") ReadStamp(part, cell);
  // Saves from before there were other stamps.
  if (part.name == "hasX" && part.Truth()) cell.stampIndex = *part.Truth() ? kXStamp : 0;
}

void ReadPart(const Part& part, SavedClue& clue) {
  if (part.name == "isMarkedDone") AssignIfSound(clue.isMarkedDone, part.Truth());
  if (part.name == "considered")
    AssignIfSound(clue.considered, ParseAll<bool>(part.fields, ParseBool));
}

// A "pos" part names the item that the parts after it describe.
template <class Item>
void ReadItems(std::string_view line, std::vector<Item>& items) {
  // Stays false until a sound position is read, which also skips the line's leading word, such as
  // "cell".
  bool hasItem = false;
  for (std::string_view text : Split(line, ',')) {
    const Part part(text);
    if (part.name == "pos") {
      const std::optional<GridPosition> position = part.Position(kAnyNumber);
      // After a bad position the parts that follow are dropped until the next good one. Otherwise
      // they would change the item before it, which may even come from an earlier line.
      hasItem = position.has_value();
      if (hasItem) items.push_back({.position = *position});
    } else if (hasItem) {
      ReadPart(part, items.back());
    }
  }
}

void ReadDrawnLine(std::string_view text, std::vector<SavedLine>& lines) {
  SavedLine line;
  for (std::string_view partText : Split(text, ',')) {
    const Part part(partText);
    if (part.name == "pos1") AssignIfSound(line.from, part.Position(kLinePoints));
    if (part.name == "pos2") AssignIfSound(line.to, part.Position(kLinePoints));
    if (part.name == "index") AssignIfSound(line.color, part.Number(0, kColors));
    if (part.name == "onEdge") AssignIfSound(line.onEdge, part.Truth());
  }
  // An end that is missing or bad still has the default position, and then the whole segment is
  // dropped. A bad color or edge flag only leaves its default.
  if (line.from != GridPosition() && line.to != GridPosition()) lines.push_back(line);
}

// The first field of the first, or the last, line that starts with `start`.
std::string_view HeaderField(const std::vector<std::string_view>& lines, std::string_view start,
                             HeaderLines counted) {
  std::string_view field;
  for (std::string_view line : lines) {
    // The start includes its colon, which keeps "time:" from also matching a "timestamp:" line.
    if (!line.starts_with(start)) continue;
    field = Trim(Part(line).Text(0));
    // Without this stop, each later match replaces the field, so the last one is left.
    if (counted == HeaderLines::First) break;
  }
  return field;
}

}  // namespace

SaveHeader ReadSaveHeader(std::string_view text, HeaderLines counted) {
  const std::vector<std::string_view> lines = StoredLines(text);
  // An empty result, a negative time or a NaN fails the range test below and leaves the time
  // unset.
  const std::optional<float> seconds = ParseFloat(HeaderField(lines, "time:", counted));
  return {.levelName = std::string(HeaderField(lines, "levelName:", counted)),
          .timestamp = ParseInt64(HeaderField(lines, "timestamp:", counted)).value_or(0),
          .elapsedSeconds = seconds >= 0.0f && seconds <= kLongestTime ? seconds : std::nullopt};
}

LevelSave ReadLevelSave(std::string_view text) {
  const SaveHeader header = ReadSaveHeader(text);
  // The values fill the first three fields of LevelSave in order, so those fields must keep their
  // places.
  LevelSave save{header.levelName, header.timestamp, header.elapsedSeconds.value_or(0)};
  for (std::string_view line : StoredLines(text)) {
    if (line.starts_with("cell")) ReadItems(line, save.cells);
    if (line.starts_with("sandwichClue")) ReadItems(line, save.sandwichClues);
    if (line.starts_with("puzzleClueObject")) ReadItems(line, save.otherClues);
    if (line.starts_with("killerClue")) ReadItems(line, save.killerClues);
    if (line.starts_with("drawnLine")) ReadDrawnLine(line, save.drawnLines);
  }
  return save;
}

}  // namespace lanternfold
