#pragma once

#include <functional>
#include <vector>

#include "play/calculators/combination_row.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

// What the two calculators share: a card with a title over a list of digit sets or a message. In
// landscape it stands beside the board. In portrait it waits below the screen and slides in on
// demand, while the board moves up and the screen dims.
class CalculatorPanel : public Component, public IOnResolutionChanged {
 public:
  // Fits the card to `size`.
  virtual void Setup(Vec2 size) = 0;

  // Both do nothing in landscape.
  void Show();
  virtual void Hide();
  bool IsSlidIn() const { return showingMobile_; }

  const std::string& Title() const { return title_->GetText(); }
  const std::string& Message() const { return messageText_->GetText(); }
  const std::vector<CombinationRow*>& Rows() const { return combinations_; }

  void Start() override { OnResolutionChanged(); }
  void Update() override;
  void OnResolutionChanged() override;

 protected:
  static constexpr const char* kIdleTitle = "COMBINATIONS";
  static constexpr float kTitleHeight = 0.6f;
  static constexpr float kBorder = 0.1f;
  static constexpr float kInnerRadius = 0.12f;

  void BuildCard();
  // Comes after whatever lies under the list, and before whatever covers it.
  void BuildList();

  // The list lies under the title and a header of the given height, with room for `capacity` rows.
  void LayOut(Vec2 size, float headerHeight, int capacity);
  // The part of the card under the title, within the border.
  Rect Body() const;
  // Where the list lies in the card.
  Rect ListBox() const;

  // While something covers the list from its left or right edge, down its whole height, the rows
  // and the message keep to the rest of it.
  void LeaveListEdges(float left, float right);

  // Replaces the rows with a message.
  void ShowText(std::string title, std::string message);
  // Lists the sets at `places`, in that order. A row tells `onToggled` the place of its set.
  void ShowRows(std::string title, const std::vector<std::vector<int>>& sets,
                const std::vector<bool>& considered, const std::vector<int>& places,
                const std::function<void(int)>& onToggled);

  Text* title_ = nullptr;

 private:
  void RepositionCombinations();
  void MakeRoom(bool room, float dimSeconds, float boardSeconds);

  SceneObject* list_ = nullptr;
  float coveredLeft_ = 0, coveredRight_ = 0;
  Text* messageText_ = nullptr;
  std::vector<CombinationRow*> combinations_;
  float combinationHeight_ = 0;
  Transition position_;
  bool showingMobile_ = false;
};

// Closes the scene's hint panel, if it has one and that is open.
void CloseHintPanel();

}  // namespace lanternfold
