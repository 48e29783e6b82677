/*
 * Decides what a pad button shows and returns it as a ContextLook value. LookOfContextButton
 * builds a Stylist for a single call; Look picks a branch from the tool in effect and the button's
 * index, and the branch reads the tool state, the shared ContextOptions, the settings and the
 * theme. The icon branches end in Option, Tinted or Picture, which give the icon its plate and
 * colour. No look is kept here, so callers must ask again after any of that state changes.
 */
#include "play/screen/buttons/context_look.h"

#include <array>
#include <utility>
#include <vector>

#include "board/cells/cell_stamp.h"
#include "play/controller/context_options.h"
#include "play/play_commands.h"
#include "play/screen/buttons/context_actions.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kCompleteDigitAlpha = 0.4f;
constexpr float kUnusedPlateAlpha = 0.2f;
constexpr float kLabelContrast = 4.5f;
constexpr float kIconContrast = 2.5f;
constexpr int kNotesPerRow = 3;

constexpr TextStyle kCenterNoteStyle{.size = 0.3f, .weight = FontWeight::SemiBold, .wraps = false};
constexpr TextStyle kCornerNoteStyle{.size = 0.3f,
                                     .weight = FontWeight::SemiBold,
                                     .horizontal = HorizontalAlign::Flush,
                                     .wraps = false,
                                     .lineSpacing = -0.3f,
                                     .margins = Insets::Sides(0.14f, 0)};
// The margins bring the label's third line onto the badge of the palette icon.
constexpr TextStyle kPaletteNumberStyle{.size = 0.28f,
                                        .horizontal = HorizontalAlign::Right,
                                        .wraps = false,
                                        .margins = {.top = -0.446f, .right = -0.255f}};

constexpr std::array kStampColors = {Color::Bytes(137, 137, 137), Color::Bytes(255, 137, 137),
                                     Color::Bytes(137, 137, 255)};
constexpr std::array kNoteTypeIcons = {"corner_toggle", "center_toggle", "full_number_toggle"};

Sprite Icon(const char* name) {
  return Sprite::Named(std::string("PuzzleUIContextButtons/") + name);
}

Sprite Swatch() { return Icon("highlight_option"); }

ContextLook Picture(Sprite icon, const KeyColors& colors) {
  return {.plate = colors.plate, .icon = std::move(icon), .iconColor = colors.ink};
}

// A colour that was picked for an ordinary plate, taken just far enough towards white or black to
// stand out from another one.
Color StandingOut(Color color, Color plate, float contrast) {
  constexpr int kSteps = 10;
  // Carries the alpha over so that a transparent colour, such as the kClear of a missing line
  // colour, stays transparent instead of turning into visible white or black.
  const Color extreme = (plate.IsDark() ? kWhite : kBlack).WithAlpha(color.a);
  // Goes in tenths from 0, so a colour that already stands out comes back unchanged, and one that
  // first passes at step 3 is mixed 30% of the way. If even 90% is not enough, the result is the
  // full extreme, whether or not that reaches the contrast.
  for (int step = 0; step < kSteps; ++step) {
    const Color toned = Lerp(color, extreme, static_cast<float>(step) / kSteps);
    if (ContrastRatio(toned, plate) >= contrast) return toned;
  }
  return extreme;
}

// Works out one button's look, with a method for each tool.
class Stylist {
 public:
  Stylist(const PlayCommands& play, int index) : play_(play), index_(index) {}

  // The highlighter is tested first because it gives all the buttons a meaning of its own; with
  // the other tools the digit buttons show digits and only the option buttons differ.
  ContextLook Look() const {
    const Tool tool = play_.GetCurrentTool();
    if (tool == Tool::Highlighter) return Highlighter();
    if (index_ <= kLastDigitButton) return Digit(tool);
    return IsNoteTool(tool) ? NoteSignOption() : NoteTypeOption();
  }

 private:
  ContextLook Digit(Tool tool) const {
    const int digitCount = play_.GetPuzzle().GetHighestDigit();
    // On a board of six digits, button 7 ends here as a faint plate, with no icon or label because
    // the other fields keep their defaults.
    if (index_ > digitCount) return {.plate = theme_.toolBackground.WithAlpha(kUnusedPlateAlpha)};

    const KeyColors colors = KeyColors::Of(theme_, IsInHand(tools_.currentlySelectedNumber));
    ContextLook look{.plate = colors.plate,
                     .label = std::to_string(index_),
                     .labelStyle = kKeyDigitStyle,
                     .labelColor = colors.ink};
    if (!isToolMode_ && play_.IsDigitComplete(index_)) look.labelColor.a *= kCompleteDigitAlpha;
    if (EntersNegativeNotes()) {
      look.labelColor = StandingOut(theme_.negativeNoteText, look.plate, kLabelContrast);
    }
    if (tool == Tool::NoteCenter) look.labelStyle = kCenterNoteStyle;
    if (tool == Tool::NoteCorner) {
      look.label = GetCornerString(index_, digitCount);
      look.labelStyle = kCornerNoteStyle;
    }
    return look;
  }

  ContextLook NoteTypeOption() const {
    Sprite icon = Icon(kNoteTypeIcons[index_ - kLeftOptionButton]);
    if (isToolMode_) return Picture(std::move(icon), KeyColors::Disabled(theme_));
    return Option(std::move(icon), tools_.currentNoteType == NoteTypeOfButton(index_));
  }

  // The left button stands for positive notes and the middle one for negative notes. Both test the
  // same sign, so exactly one is marked; the right one stays blank.
  ContextLook NoteSignOption() const {
    if (index_ == kLeftOptionButton) return Option(Swatch(), !EntersNegativeNotes());
    if (index_ == kRightOptionButton) return {};
    return Tinted(Swatch(), theme_.negativeNoteText, EntersNegativeNotes());
  }

  ContextLook Highlighter() const {
    if (tools_.highlighterType == HighlighterType::Normal) return CellColors();
    return tools_.highlighterType == HighlighterType::Stamp ? Stamps() : Lines();
  }

  ContextLook CellColors() const {
    if (index_ == kRightOptionButton) return Option(Icon("stamp_tool"), false);
    if (index_ == kMiddleOptionButton) return PaletteSwitch();
    const bool isChosen = IsInHand(tools_.currentlySelectedNumber);
    const std::vector<Color> palette = ThemeManager::GetHighlightColors();
    // The palette's last entry is the plain cell's colour, shown as an empty swatch.
    if (index_ >= std::ssize(palette)) return Option(Icon("highlight_option_clear"), isChosen);
    // Only indices below the palette's size get here: with nine entries, buttons 1 to 8 read
    // entries 0 to 7 and button 9 has already returned. Alpha 1 makes the swatch opaque whatever
    // the palette holds.
    return Tinted(Swatch(), palette[index_ - 1].WithAlpha(1), isChosen);
  }

  ContextLook PaletteSwitch() const {
    ContextLook look = Option(Icon("palette_swap"), false);
    look.label = "\n\n<b><margin=.55>" + std::to_string(ThemeManager::PaletteIndex()) + "</b>";
    look.labelStyle = kPaletteNumberStyle;
    const bool isPlain = !isToolMode_ && theme_.themeName == "LNF Default Dark";
    look.labelColor = isPlain ? theme_.toolBackground : theme_.toolColorSelected;
    return look;
  }

  ContextLook Stamps() const {
    const int colorIndex = ContextOptions::stampColorIndex;
    if (index_ <= kStampCount) {
      return Tinted(StampSprite(index_), kStampColors.at(colorIndex - 1),
                    IsInHand(ContextOptions::stampIndex));
    }
    // The digit buttons after the stamps pick the colour: the first of them gives 1 and reads
    // entry 0, so there must not be more of them than kStampColors has entries. They skip
    // IsInHand, so the mark also shows outside tool mode.
    if (const int color = index_ - kStampCount; index_ <= kLastDigitButton) {
      return Tinted(Swatch(), kStampColors[color - 1], color == colorIndex);
    }
    const bool always = SettingsManager::instance->displayX == SettingsManager::DisplayX::Always;
    if (index_ == kLeftOptionButton) return Option(Icon("stamp_tool_overlay_off"), !always);
    if (index_ == kMiddleOptionButton) return Option(Icon("stamp_tool_overlay_on"), always);
    return Option(isToolMode_ ? Sprite::Named("highlight") : Icon("line_drawing_tool"), false);
  }

  ContextLook Lines() const {
    if (index_ <= kLastDigitButton) return LineColor();
    if (index_ == kLeftOptionButton) return Option(Icon("line_center"), ContextOptions::lineCenter);
    if (index_ == kMiddleOptionButton)
      return Option(Icon("line_edge"), !ContextOptions::lineCenter);
    return Option(Icon(isToolMode_ ? "paint_add" : "highlight_toggle"), false);
  }

  ContextLook LineColor() const {
    const std::vector<Color> palette = ThemeManager::GetHighlightColors();
    const Color color = index_ <= std::ssize(palette) ? palette[index_ - 1].WithAlpha(1) : kClear;
    const int chosen = tools_.lineHighlighterIndex;
    if (isToolMode_) return Tinted(Sprite::Named("highlight"), color, IsInHand(chosen));
    return Tinted(Icon("line_tool_color_swap"), color, index_ == chosen);
  }

  // Only in tool mode does a number stay in hand, and not while the eraser is.
  bool IsInHand(int number) const { return isToolMode_ && index_ == number && !tools_.IsEraser(); }

  // Runs a plain 1 through ToolState::Signed and looks at the sign, so the rule for which tools
  // give negative notes stays in one place.
  bool EntersNegativeNotes() const { return ToolState::Signed(1, play_.GetCurrentTool()) < 0; }

  ContextLook Option(Sprite icon, bool chosen) const {
    return Picture(std::move(icon), KeyColors::Of(theme_, chosen));
  }

  ContextLook Tinted(Sprite icon, Color color, bool chosen) const {
    const Color plate = KeyColors::Of(theme_, chosen).plate;
    return Picture(std::move(icon),
                   {plate, chosen ? StandingOut(color, plate, kIconContrast) : color});
  }

  const PlayCommands& play_;
  const int index_;
  // Must stay declared after play_, since members are initialised in declaration order. The mode
  // below is read once, which suits a Stylist that lives for one call.
  const ToolState& tools_ = play_.Tools();
  const Theme& theme_ = CurrentTheme();
  const bool isToolMode_ = IsToolMode();
};

}  // namespace

ContextLook LookOfContextButton(const PlayCommands& play, int index) {
  return Stylist(play, index).Look();
}

std::string GetCornerString(int index, int digitCount) {
  std::string text;
  // Each digit gets its own tag because an alpha tag holds until the next one. The hidden digits
  // still take up their width, which keeps the visible one in its place.
  for (int digit = 1; digit <= digitCount; ++digit) {
    text += digit == index ? "<alpha=#ff>" : "<alpha=#00>";
    text += std::to_string(digit);
    // Six digits keep to the top and the bottom row.
    if (digit == kNotesPerRow && digitCount == 2 * kNotesPerRow) text += '\n';
    // For digit 5 of 6 the text is 123, two breaks, 456 and a last break, with only the 5 visible,
    // on the third line. Nine digits give three rows of three.
    if (digit % kNotesPerRow == 0) text += '\n';
  }
  return text;
}

}  // namespace lanternfold
