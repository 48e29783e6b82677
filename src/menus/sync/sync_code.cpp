/*
 * Encodes the completed levels of several packs as text and reads them back. A code is a checksum
 * symbol followed, for each pack it carries, by the style digits and a run of symbols that hold
 * five levels each as bits. A level is known just by its position, so Encode and Decode need the
 * levels of a pack in the same order. Letter case does not matter on input.
 */
#include "menus/sync/sync_code.h"

#include <algorithm>

#include "support/text.h"

namespace lanternfold::sync_code {
namespace {

constexpr std::size_t kSymbols = kAlphabet.size();
// Five levels make a number from 0 to 31, so the alphabet needs at least 32 symbols. The weight
// below belongs to the first level of a group and is the highest of the five bits.
constexpr std::size_t kGroupSize = 5;
constexpr std::size_t kFirstWeight = 16;
// The alphabet must not contain these digits, since Decode tells a style code from a run by them.
constexpr std::string_view kStyleDigits = "123";

constexpr std::pair<std::string_view, std::string_view> kStyleCodes[] = {
    {"classic", "1"}, {"sandwich", "2"},     {"thermo", "3"},   {"knight", "11"},
    {"king", "12"},   {"queen", "13"},       {"miracle", "21"}, {"killer", "22"},
    {"arrow", "23"},  {"bonus_killer", "31"}};

// Changing this makes every code in circulation unreadable.
std::size_t Shift(std::string_view styleCode, std::size_t index) {
  std::size_t style = 0;
  for (const char digit : styleCode) style = style * 10 + (digit - '0');
  // The style "12" at index 3 gives 5 * 12 + 11 * 3 = 93, reduced to the alphabet's size.
  return (5 * style + 11 * index) % kSymbols;
}

char GetChar(std::string_view styleCode, std::size_t group, std::size_t index) {
  return kAlphabet[(group + Shift(styleCode, index)) % kSymbols];
}

// Undoes GetChar. Adding kSymbols first keeps the unsigned subtraction from going below zero.
std::size_t GetInt(std::string_view styleCode, char symbol, std::size_t index) {
  return (kAlphabet.find(symbol) + kSymbols - Shift(styleCode, index)) % kSymbols;
}

std::string EncodeRun(const Pack& pack, std::string_view styleCode,
                      const std::function<bool(const std::string&)>& isCompleted) {
  std::string run;
  for (std::size_t first = 0; first < pack.levels.size(); first += kGroupSize) {
    const std::size_t count = std::min(kGroupSize, pack.levels.size() - first);
    std::size_t group = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (isCompleted(pack.levels[first + i])) group |= kFirstWeight >> i;
    }
    // A full group is written even when it is 0, to hold its place for the groups after it. An
    // unfilled last group is written just when it has a completed level: with seven levels and the
    // first alone done, the run is one symbol, for 16.
    if (count == kGroupSize || group > 0) run += GetChar(styleCode, group, run.size());
  }
  return run;
}

// Level 7, counted from 0, is in symbol 1 with the weight 16 >> 2 = 4. Levels past the end of the
// run count as not completed, which fits the last group that EncodeRun may leave out.
void DecodeRun(const Pack& pack, std::string_view styleCode, std::string_view run,
               std::vector<std::string>& completed) {
  for (std::size_t level = 0; level < std::min(pack.levels.size(), run.size() * kGroupSize);
       ++level) {
    const std::size_t index = level / kGroupSize;
    if (GetInt(styleCode, run[index], index) & kFirstWeight >> level % kGroupSize) {
      completed.push_back(pack.levels[level]);
    }
  }
}

// Cuts the leading characters that belong to `set` off the text.
std::string_view TakeWhileIn(std::string_view& text, std::string_view set) {
  const std::string_view taken = text.substr(0, text.find_first_not_of(set));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::optional<std::string_view> GetStyleCode(std::string_view packID) {
  for (const auto& [id, code] : kStyleCodes) {
    if (id == packID) return code;
  }
  return std::nullopt;
}

char GetChecksum(std::string_view body) {
  std::size_t sum = 0;
  for (const char symbol : ToLower(body)) {
    if (const std::size_t place = kAlphabet.find(symbol); place != kAlphabet.npos) sum += place;
  }
  return kAlphabet[(7 * sum + 13) % kSymbols];
}

bool IsValidString(std::string_view code) {
  // The test for an empty code comes first, as front and substr(1) need at least one character.
  return !code.empty() && ToLower(code).front() == GetChecksum(code.substr(1));
}

std::string Encode(const std::vector<Pack>& packs,
                   const std::function<bool(const std::string&)>& isCompleted) {
  std::string body;
  for (const Pack& pack : packs) {
    const auto styleCode = GetStyleCode(pack.id);
    const std::string run = styleCode ? EncodeRun(pack, *styleCode, isCompleted) : "";
    if (!run.empty()) body.append(*styleCode).append(run);
  }
  return ToUpper(GetChecksum(body) + body);
}

std::optional<std::vector<std::string>> Decode(std::string_view code,
                                               const std::vector<Pack>& packs) {
  if (!IsValidString(code)) return std::nullopt;
  const std::string body = ToLower(code.substr(1));
  std::vector<std::string> completed;
  // Each pass takes text off or returns: where no run follows, the code is refused, so the loop
  // ends. An empty body skips the loop and gives an empty list, which means a valid code with no
  // levels.
  for (std::string_view rest = body; !rest.empty();) {
    const std::string_view styleCode = TakeWhileIn(rest, kStyleDigits);
    const std::string_view run = TakeWhileIn(rest, kAlphabet);
    const auto pack = std::find_if(packs.begin(), packs.end(),
                                   [&](const Pack& p) { return GetStyleCode(p.id) == styleCode; });
    if (pack == packs.end() || run.empty()) return std::nullopt;
    DecodeRun(*pack, styleCode, run, completed);
  }
  return completed;
}

}  // namespace lanternfold::sync_code
