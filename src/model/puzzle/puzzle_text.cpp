/*
 * Cuts a puzzle text into records and gives checked access to their fields. ForEachRecord numbers
 * the lines, passes over comments and lines without a colon, and hands a Record for each remaining
 * line to the visitor. The typed accessors build on Text and ToNumber, and whatever they reject
 * goes through Fail, which throws a FormatError with the record's line number.
 */
#include "model/puzzle/puzzle_text.h"

#include "model/puzzle/digit_set.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/line_families.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold::puzzle_text {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

Record::Record(std::string_view rawLine, int lineNumber, CoordinateRange coordinates)
    : rawLine_(rawLine),
      fields_(Split(Trim(rawLine), ':')),
      lineNumber_(lineNumber),
      coordinates_(coordinates) {}

std::string Record::Text(size_t field) const {
  if (field >= fields_.size()) Fail(Quoted(Key()) + " has too few fields");
  return std::string(fields_[field]);
}

std::string Record::TextOr(size_t field, std::string_view fallback) const {
  // The fallback covers only a field past the end of the record.
  return std::string(field < fields_.size() ? fields_[field] : fallback);
}

std::string Record::FreeText() const {
  // Only the first colon separates, so "hint:Sum: 10" yields "Sum: 10". The raw line is used
  // because the fields come from a trimmed copy.
  std::string_view text = rawLine_.substr(rawLine_.find(':') + 1);
  // Lines are split at the line feed, so text with Windows line ends leaves a carriage return
  // here.
  if (text.ends_with('\r')) text.remove_suffix(1);
  return std::string(text);
}

int Record::ToNumber(std::string_view text) const {
  const std::optional<int> number = ParseInt(text);
  if (!number) Fail(Quoted(text) + " is not a number");
  return *number;
}

int Record::Digit(size_t field) const {
  const int digit = Number(field);
  // Zero is accepted as a digit.
  if (digit < 0 || digit > kMaxDigit) Fail(std::to_string(digit) + " is not a digit");
  return digit;
}

bool Record::Truth(size_t field) const {
  const std::optional<bool> truth = ParseBool(Text(field));
  if (!truth) Fail(Quoted(Text(field)) + " is neither true nor false");
  return *truth;
}

GridPosition Record::RowAndColumn(size_t rowField) const {
  // Fetching the column first also proves that the row's field exists, so that one is read
  // unchecked.
  const std::string column = Text(rowField + 1);
  return ToPosition(fields_[rowField], column);
}

GridPosition Record::Position(size_t field) const {
  // Kept in a local because `parts` holds views into it.
  const std::string text = Text(field);
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() < 2) Fail(Quoted(text) + " is not a position");
  return ToPosition(parts[0], parts[1]);
}

std::vector<GridPosition> Record::PositionsFrom(size_t firstField) const {
  std::vector<GridPosition> positions;
  for (size_t field = firstField; field < fields_.size(); ++field)
    positions.push_back(Position(field));
  return positions;
}

Line Record::TypedLine() const {
  // A comma marks a position, so "line:1,1:1,2" names no type and becomes a thermometer; otherwise
  // field 1 is the type and positions start at field 2.
  if (ContainsText(fields_[1], ",")) return Line(PositionsFrom(1), kThermoFamily);
  return Line(PositionsFrom(2), Text(1));
}

void Record::Fail(const std::string& reason) const { throw FormatError(reason, lineNumber_); }

GridPosition Record::ToPosition(std::string_view row, std::string_view column) const {
  const GridPosition position{ToNumber(row), ToNumber(column)};
  for (int coordinate : {position.row, position.column}) {
    // Both limits are themselves allowed.
    if (coordinate < coordinates_.lowest || coordinate > coordinates_.highest) {
      Fail("position " + position.ToString() + " is outside the board");
    }
  }
  return position;
}

void ForEachRecord(std::string_view text, CoordinateRange coordinates,
                   const std::function<void(const Record&)>& visit) {
  int lineNumber = 0;
  for (std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
    // Counted before the filter, so skipped lines still advance the number that errors report.
    ++lineNumber;
    if (!line.starts_with("//") && ContainsText(line, ":"))
      visit(Record(line, lineNumber, coordinates));
  }
}

}  // namespace lanternfold::puzzle_text
