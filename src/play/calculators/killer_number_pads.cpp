/*
 * Builds two menu buttons with a pad of numbers each, and turns presses and typed digits into a
 * chosen sum or digit count. A choice stores its number, closes the pads and then calls onChosen_,
 * whose receiver reads the numbers back. At most one pad is open at a time, and whether a pad is
 * active is the only record of that. Whatever opens, closes or resizes a pad ends in ReportCover,
 * so the list can make room. Build must run before the other methods, which use the objects it
 * creates.
 */
#include "play/calculators/killer_number_pads.h"

#include <utility>

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "model/puzzle/digit_set.h"

namespace lanternfold {
namespace {

constexpr Vec2 kMenuButtonSize{1.4f, 0.38f};
constexpr float kMenuGap = 0.1f;
constexpr float kMenuPadding = 0.14f;
constexpr float kMenuTitleSize = 0.17f;
constexpr float kMenuNumberSize = 0.23f;

// A pad is drawn for a list this high, and scaled to the real one. Its keys run down in columns.
constexpr float kPadDesignHeight = 5.4f;
constexpr int kKeysPerColumn = 9;
constexpr float kKeyPitch = 0.56f;
constexpr float kKeySide = 0.5f;
constexpr float kKeyTextSize = 0.28f;
constexpr float kPadPadding = 0.1f;
constexpr float kPadRadius = 0.18f;
constexpr float kPadEdgeGap =
    0.08f;  // Between an open pad and the list's edge, and what it leaves.

constexpr int kBase = 10;

bool WasDigitPressed(int digit) {
  return Input::WasPressed(Key::Digit0 + digit) || Input::WasPressed(Key::Keypad0 + digit);
}

}  // namespace

void KillerNumberPads::Build(SceneObject& panel, std::function<void()> onChosen,
                             CoverListener onCover) {
  // Both callbacks are stored first, because SetShown at the end of Build already calls onCover_.
  // The keys' handlers keep `this` and references to sum_ and digits_, so this object must stay
  // where it is after Build.
  onChosen_ = std::move(onChosen);
  onCover_ = std::move(onCover);
  menuButtonsContainer_ = &panel.AddChild("MenuButtons");
  sum_ = {.largest = DigitSet::All().Sum(), .side = -1};
  digits_ = {.largest = kMaxDigit, .side = 1};
  BuildMenuButton(sum_, "SUM");
  BuildMenuButton(digits_, "DIGITS");
  BuildPad(sum_, "SumPad");
  BuildPad(digits_, "DigitPad");
  SetShown(false);
}

void KillerNumberPads::BuildMenuButton(Choice& choice, const char* title) {
  SceneObject& button = AddKey(*menuButtonsContainer_, title, kMenuButtonSize,
                               [this, &choice] { OnCalculatorMenuButtonPressed(choice); });
  choice.menuButton = &button.SetPosition({choice.side * (kMenuButtonSize.x + kMenuGap) / 2, 0});
  const auto addText = [&](float size, FontWeight weight, HorizontalAlign align) {
    Text& text = AddLabel(button, size, weight, &Theme::givenText);
    text.Set(&TextStyle::horizontal, align);
    text.Object().SetWidth(kMenuButtonSize.x - 2 * kMenuPadding);
    return &text;
  };
  addText(kMenuTitleSize, FontWeight::Medium, HorizontalAlign::Left)->SetText(title);
  choice.numberText = addText(kMenuNumberSize, FontWeight::SemiBold, HorizontalAlign::Right);
  choice.numberText->SetText(std::to_string(choice.number));
}

void KillerNumberPads::BuildPad(Choice& choice, const char* name) {
  // The largest number must be a multiple of nine, or the last column would not be counted. Here
  // 45 gives five columns and 9 gives one.
  const int columns = choice.largest / kKeysPerColumn;
  const Vec2 keys{static_cast<float>(columns), kKeysPerColumn};
  // The pads belong to the panel and not to the buttons' container, so hiding that container does
  // not hide them. SetShown therefore closes them as well.
  SceneObject& panel = *menuButtonsContainer_->Parent();
  choice.pad = &AddPlate(panel, kPadRadius, &Theme::combinationOuterContainer).Object();
  choice.pad->SetName(name);
  choice.pad->SetSize(keys * kKeyPitch + Vec2{kPadPadding, kPadPadding} * 2).Add<BoxCollider>();

  for (int number = 1; number <= choice.largest; ++number) {
    const std::string label = std::to_string(number);
    SceneObject& key = AddKey(*choice.pad, label, {kKeySide, kKeySide}, [this, &choice, number] {
      OnKillerCalculatorButtonPressed(choice, number);
    });
    // Number 14 on the pad of sums falls in column 1, row 4, both counted from 0: one pitch left
    // of the centre and level with it.
    const int column = (number - 1) / kKeysPerColumn, row = (number - 1) % kKeysPerColumn;
    key.SetPosition(Vec3{column - (keys.x - 1) / 2, (keys.y - 1) / 2 - row} * kKeyPitch);
    AddLabel(key, kKeyTextSize, FontWeight::Medium, &Theme::givenText).SetText(label);
    // The key for number n lands at index n - 1, which SetWaiting relies on.
    choice.keys.push_back(key.Get<CalculatorKey>());
  }
}

void KillerNumberPads::LayOut(Vec2 menuCentre, Rect list) {
  menuButtonsContainer_->SetPosition(ToVec3(menuCentre));
  // A list 2.7 high gives a scale of 0.5, so the pad of sums, 3 wide as drawn, takes up 1.5.
  const float scale = list.Height() / kPadDesignHeight;
  for (Choice* choice : {&sum_, &digits_}) {
    const float halfWidth = choice->pad->Size().x * scale / 2;
    const float x = choice->side < 0 ? list.min.x + kPadEdgeGap + halfWidth
                                     : list.max.x - kPadEdgeGap - halfWidth;
    choice->pad->SetPosition({x, list.Centre().y}).SetScale(scale);
  }
  // A new scale changes the width of a pad that is open, so its cover is reported again.
  ReportCover();
}

void KillerNumberPads::SetShown(bool shown) {
  menuButtonsContainer_->SetActive(shown);
  ClosePads();
}

void KillerNumberPads::TakeKeys() {
  Choice* const choice = OpenChoice();
  if (!choice) return;
  if (Input::WasPressed(Key::Escape)) return ClosePads();
  if (Input::WasPressed(Key::Backspace)) return SetWaiting(std::nullopt);
  if (Input::WasPressed(Key::Return) && waiting_) {
    return OnKillerCalculatorButtonPressed(*choice, *waiting_);
  }
  for (int digit = 0; digit < kBase; ++digit) {
    if (WasDigitPressed(digit)) Type(*choice, digit);
  }
}

void KillerNumberPads::Type(Choice& choice, int digit) {
  const int number = waiting_.value_or(0) * kBase + digit;
  // A leading zero is ignored, and so is a digit that would pass the largest number: after a
  // waiting 4, an 8 makes 48 and the 4 goes on waiting.
  if (number == 0 || number > choice.largest) return;
  // On the pad of sums 3 waits, since 30 is within 45, and a 7 after it takes 37. A 5 is taken at
  // once, since 50 is too large. On the pad of digits every number from 1 to 9 is taken at once.
  number* kBase > choice.largest ? OnKillerCalculatorButtonPressed(choice, number)
                                 : SetWaiting(number);
}

void KillerNumberPads::SetWaiting(std::optional<int> number) {
  Choice* const choice = OpenChoice();
  // The old key is found through the open pad, so this must run before that pad closes.
  if (waiting_ && choice) choice->keys[*waiting_ - 1]->SetLit(false);
  waiting_ = choice ? number : std::nullopt;
  if (waiting_) choice->keys[*waiting_ - 1]->SetLit(true);
}

void KillerNumberPads::OnCalculatorMenuButtonPressed(Choice& choice) {
  // This is read before ClosePads, which would make both pads look closed, and a second press
  // would then open the pad again instead of closing it.
  const bool wasOpen = choice.pad->IsActive();
  ClosePads();
  choice.pad->SetActive(!wasOpen);
  ReportCover();
}

void KillerNumberPads::OnKillerCalculatorButtonPressed(Choice& choice, int number) {
  choice.number = number;
  choice.numberText->SetText(std::to_string(number));
  // The number is stored and the cover withdrawn before onChosen_ runs, so the new list is built
  // from the new number and at full width.
  ClosePads();
  onChosen_();
}

const KillerNumberPads::Choice* KillerNumberPads::OpenChoice() const {
  for (const Choice* choice : {&sum_, &digits_}) {
    if (choice->pad->IsActive()) return choice;
  }
  return nullptr;
}

KillerNumberPads::Choice* KillerNumberPads::OpenChoice() {
  return const_cast<Choice*>(std::as_const(*this).OpenChoice());
}

void KillerNumberPads::ClosePads() {
  // The waiting number goes first, while its pad still counts as open. Otherwise its key would
  // stay lit the next time the pad is shown.
  SetWaiting(std::nullopt);
  sum_.pad->SetActive(false);
  digits_.pad->SetActive(false);
  ReportCover();
}

void KillerNumberPads::ReportCover() const {
  const Choice* const open = OpenChoice();
  // The gap counts on both sides of the pad: a width of 1.5 on screen covers 1.66 of the list.
  const float cover = open ? open->pad->Size().x * open->pad->Scale().x + 2 * kPadEdgeGap : 0;
  onCover_(open == &sum_ ? cover : 0, open == &digits_ ? cover : 0);
}

}  // namespace lanternfold
