#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and truth values as our files hold them, the same in every locale.
namespace lanternfold {

// Decimal, optionally signed and surrounded by white space. Nothing else may be in the text, and a
// value that does not fit its type is no number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// As above, with a point and an optional exponent. Infinities and NaN are no numbers.
std::optional<float> ParseFloat(std::string_view text);

// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back as the same value: "0.75", "-1".
std::string FormatFloat(float value);

// With exactly `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);

// Padded with leading zeros to at least `width` digits; for values of 0 and above.
std::string FormatPadded(std::int64_t value, int width);

// "True" or "False".
std::string FormatBool(bool value);

}  // namespace lanternfold
