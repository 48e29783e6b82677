#include "board/ink_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lanternfold {
namespace {

// Painted pixels are rounded to whole bytes, and so is each blend, so the inks aim a little above
// what they must reach.
constexpr float kAimedContrast = kReadableContrast * 1.03f;

// The board's texts: given digits and cage sums, entered digits, notes and struck-out notes.
constexpr ThemeColor kInks[] = {&Theme::givenText, &Theme::userText, &Theme::noteText,
                                &Theme::negativeNoteText};

float RatioOfLuminances(float one, float other) {
  return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

// In whole bytes, as a colour written into a text's tags is.
Color Shifted(Color ink, float share, const Theme& theme) {
  const Color away = theme.cellBackground.IsDark() ? kWhite : kBlack;
  const Color shifted = Lerp(ink, away, share);
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return Color::Bytes(byte(shifted.r), byte(shifted.g), byte(shifted.b), ink.a);
}

// The luminances of the theme's inks moved by one share, which every ground of every cell is held
// against: kept for the last few shares asked for.
const std::array<float, std::size(kInks)>& ShiftedLuminances(const Theme& theme, float shift) {
  struct Entry {
    std::array<Color, std::size(kInks)> inks;
    Color away;
    float shift;
    std::array<float, std::size(kInks)> luminances;
  };
  static std::vector<Entry> entries;
  std::array<Color, std::size(kInks)> inks;
  std::ranges::transform(kInks, inks.begin(), [&](ThemeColor ink) { return theme.*ink; });
  const Color away = Shifted(kBlack, 1, theme);
  for (const Entry& entry : entries) {
    if (entry.inks == inks && entry.away == away && entry.shift == shift) return entry.luminances;
  }
  constexpr std::size_t kKept = 8;
  if (entries.size() == kKept) entries.erase(entries.begin());
  Entry& entry = entries.emplace_back(Entry{inks, away, shift, {}});
  std::ranges::transform(inks, entry.luminances.begin(),
                         [&](Color ink) { return Shifted(ink, shift, theme).Luminance(); });
  return entry.luminances;
}

}  // namespace

Color ReadableInk(Color ink, std::span<const Color> grounds, const Theme& theme) {
  std::vector<float> luminances;
  luminances.reserve(grounds.size());
  for (const Color ground : grounds) luminances.push_back(ground.Luminance());
  const auto reads = [&](Color candidate) {
    const float luminance = candidate.Luminance();
    return std::ranges::all_of(luminances, [&](float ground) {
      return RatioOfLuminances(luminance, ground) >= kAimedContrast;
    });
  };
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps; ++step) {
    const Color candidate = Shifted(ink, static_cast<float>(step) / kSteps, theme);
    if (reads(candidate)) return candidate;
  }
  return Shifted(ink, 1, theme);
}

bool IsReadableGround(Color ground, const Theme& theme, float shift) {
  const float luminance = ground.Luminance();
  return std::ranges::all_of(ShiftedLuminances(theme, shift), [&](float ink) {
    return RatioOfLuminances(ink, luminance) >= kAimedContrast;
  });
}

}  // namespace lanternfold
