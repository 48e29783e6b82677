#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/grid_position.h"
#include "model/puzzle/line.h"

// The line syntax that both dialects of the puzzle text share (docs/puzzle-format.md).
namespace lanternfold::puzzle_text {

// The rows and columns a dialect accepts, both ends included.
struct CoordinateRange {
  int lowest;
  int highest;
};

// One "key:field:field" line; the key is field 0. Asking for a field that is missing or of the
// wrong type throws a FormatError that names the line.
class Record {
 public:
  Record(std::string_view rawLine, int lineNumber, CoordinateRange coordinates);

  std::string_view Key() const { return fields_.front(); }
  size_t FieldCount() const { return fields_.size(); }
  int LineNumber() const { return lineNumber_; }

  std::string Text(size_t field) const;
  std::string TextOr(size_t field, std::string_view fallback) const;
  // Everything after the key, with its colons and blanks.
  std::string FreeText() const;
  int Number(size_t field) const { return ToNumber(Text(field)); }
  int ToNumber(std::string_view text) const;
  int Digit(size_t field) const;
  bool Truth(size_t field) const;

  // A position written as the two fields "r:c".
  GridPosition RowAndColumn(size_t rowField) const;
  // Positions written as one field "r,c" each.
  GridPosition Position(size_t field) const;
  std::vector<GridPosition> PositionsFrom(size_t firstField) const;
  // "[type:]r,c:r,c...", a thermometer when it has no type.
  Line TypedLine() const;

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  GridPosition ToPosition(std::string_view row, std::string_view column) const;

  std::string_view rawLine_;
  std::vector<std::string_view> fields_;
  int lineNumber_;
  CoordinateRange coordinates_;
};

// Visits the lines that are not comments and have at least one field after the key.
void ForEachRecord(std::string_view text, CoordinateRange coordinates,
                   const std::function<void(const Record&)>& visit);

// What one key of a dialect does to the thing being read.
template <class Target>
struct KeyReader {
  std::string_view key;
  void (*read)(const Record& record, Target& target);
};

// Reads the text by a table of keys. Unknown keys are ignored, so a file can carry more than one
// reader understands.
template <class Target, size_t kKeyCount>
void Read(std::string_view text, CoordinateRange coordinates,
          const KeyReader<Target> (&keys)[kKeyCount], Target& target) {
  ForEachRecord(text, coordinates, [&](const Record& record) {
    for (const KeyReader<Target>& reader : keys) {
      if (reader.key == record.Key()) reader.read(record, target);
    }
  });
}

}  // namespace lanternfold::puzzle_text
