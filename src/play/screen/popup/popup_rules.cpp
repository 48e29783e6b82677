/*
 * Decides from plain values whether a level's message is due and how large and where its card is;
 * the same input gives the same answer.
 */
#include "play/screen/popup/popup_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/canvas.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Shown on every opening, as is every id with "intro" in it.
constexpr std::string_view kAlwaysShown[] = {"sandwich194", "sandwich160",        "ncEvenOdd",
                                             "ncOdd",       "arrowDiagonalPlume", "arrowPills"};

// These suggest switching the highlighting of restricted cells off.
constexpr std::string_view kHarderGameTips[] = {"knightMoreDifficult", "kingMoreDifficult"};

constexpr float kWideScreen = 16.0f / 9;
constexpr float kScreenMargin = 20;

// PopupShape::For sends wide screens elsewhere, so 280 is reached only from about 1.678 up to its
// limit near 1.728.
float WidthFor(float aspect) {
  if (aspect < 0.5625f) return 260;
  if (aspect < 1) return 300;
  return std::abs(kWideScreen - aspect) < 0.1f ? 280 : 260;
}

}  // namespace

bool ShowsLevelMessage(std::string_view id, const MessageAudience& audience) {
  if (id.empty()) return false;
  // The main game skips the rules below and repeats even seen messages.
  if (EditionOf(audience.edition).isMainGame) return true;
  if (ListContains(kHarderGameTips, id) && !audience.highlightsRestrictedCells) return false;
  if (ListContains(kAlwaysShown, id) || ContainsText(ToLower(id), "intro")) return true;
  return !audience.hasSeenMessage;
}

std::string_view GetUpdateMessage(GameID edition) { return EditionOf(edition).updateMessage; }

PopupShape PopupShape::For(float aspect, GameID edition) {
  constexpr float kNarrowestScreen = 0.4190909f, kWideEnoughBesideBoard = 1.7277778f;
  constexpr float kWidest = 420;
  if (aspect < kNarrowestScreen) return {.width = 230, .fontSize = 17};

  const float halfCanvas = aspect * kCanvasHeight / 2;
  if (aspect >= kWideEnoughBesideBoard) {
    const float keptFree = EditionOf(edition).besideRulesPopup;
    // With halfCanvas 700 and keptFree 300, the width is 360 and x is -500: the card spans -680 to
    // -320, 20 clear on both sides.
    return {.width = std::min(halfCanvas - keptFree - 2 * kScreenMargin, kWidest),
            .x = -(halfCanvas + keptFree) / 2};
  }
  const float width = WidthFor(aspect);
  // In landscape the left edge lies kScreenMargin inside the screen: width 280 and halfCanvas 600
  // give x = -440.
  return {.width = width, .x = aspect > 1 ? width / 2 - halfCanvas + kScreenMargin : 0};
}

}  // namespace lanternfold
