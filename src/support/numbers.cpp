/*
 * Reads and writes numbers through std::from_chars and std::to_chars, which ignore the locale. The
 * integer and float readers share one template that trims the text and demands that the number
 * fill the rest.
 */
#include "support/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "support/text.h"

namespace lanternfold {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its
  // plus and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early, as after the 12 in "12px", counts as failure too.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

template <class... Arguments>
std::string Format(size_t room, Arguments... arguments) {
  // `room` must cover the longest result, since the text is cut to where the writing stopped.
  std::string text(room, '\0');
  text.resize(std::to_chars(text.data(), text.data() + room, arguments...).ptr - text.data());
  return text;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = Parse<float>(text);
  // std::from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::string FormatFloat(float value) {
  constexpr size_t kRoom = 64;  // The smallest float takes 48 characters without an exponent.
  return Format(kRoom, value, std::chars_format::fixed);
}

std::string FormatFixed(double value, int decimals) {
  // A sign, up to 309 digits (308 + 1) and the point make 311 characters.
  constexpr size_t kRoomBeforeDecimals = std::numeric_limits<double>::max_exponent10 + 3;
  return Format(kRoomBeforeDecimals + decimals, value, std::chars_format::fixed, decimals);
}

std::string FormatPadded(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  if (std::ssize(text) < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace lanternfold
