#pragma once

#include <functional>
#include <string>

namespace lanternfold {

struct NotificationData {
  using OnCustomButtonPressed = std::function<void()>;

  std::string titleText;
  std::string notificationText;  // Rich text.
  std::string buttonText;        // Empty for a panel without an action button.
  OnCustomButtonPressed onButtonPressed;
  bool scrolling = false;  // For a long body.
  // A question may offer a second action beside the first, and name what closing it means.
  std::string secondButtonText;
  OnCustomButtonPressed onSecondButtonPressed;
  std::string closeText = "Close";
};

}  // namespace lanternfold
