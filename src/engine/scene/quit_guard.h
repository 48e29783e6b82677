#pragma once

namespace lanternfold {

// A component that may keep the app running when the user asks to close its window, so as to ask
// about work that quitting would lose. Without one, closing quits at once.
class QuitGuard {
 public:
  // True keeps the app running; the guard then quits once the user's answer allows it. It is
  // asked again at every later request, also while its question is showing.
  virtual bool HoldsQuit() = 0;

 protected:
  ~QuitGuard() = default;
};

}  // namespace lanternfold
