#pragma once

// Where the screen's pieces stand in the order from back to front. The board sorts below the
// recycle pop-up; the calculators and the dim overlay lie between the settings card and the hint
// area; the hint panel is a canvas at the default order.
namespace lanternfold::ScreenOrder {

inline constexpr int kControls = 1;
inline constexpr int kRecyclePopup = 45;
inline constexpr int kSettingsCard = 48;
inline constexpr int kHintArea = 60;
inline constexpr int kWinOverlay = 110;
inline constexpr int kWinScreen = 120;
inline constexpr int kPopupMessage = 130;
inline constexpr int kPauseMenu = 140;

}  // namespace lanternfold::ScreenOrder
