/*
 * Builds the folding card in which an author requires, allows or rejects solving techniques. A row
 * stands for one technique family and carries its code, and the toggles in it carry the possible
 * answers, so the choices live in the scene objects and are collected from there. The button above
 * the card shows or hides it and scrolls it into view.
 */
#include "scenes/editor/technique_panel.h"

#include "analyser/technique_families.h"
#include "editor/screens/grades/pe_technique_toggle.h"
#include "scenes/editor/work_page.h"

namespace lanternfold {
namespace {

using ToggleState = PE_TechniqueToggle::ToggleState;

constexpr float kRowHeight = 26;
constexpr float kAnswerRadius = 6;
// The title takes 2 of 5 shares, 40% of the width left after the gaps, and an answer takes 20%.
constexpr float kTitleShare = 2;  // Against the 1 of each answer.
constexpr char kShowTechniques[] = "Show Techniques";

constexpr std::pair<ToggleState, const char*> kAnswers[] = {{ToggleState::Required, "require"},
                                                            {ToggleState::Allowed, "allow"},
                                                            {ToggleState::Rejected, "reject"}};

void AddAnswer(SceneObject& row, ToggleState state, const char* word) {
  SceneObject& object = row.AddChild(row.Name() + ": " + word);
  object.Add<Flexible>();
  object.Add<PE_TechniqueToggle>(state);
  auto& toggle = object.Add<Toggle>();
  toggle.plate =
      &KeepThemed(object.Add<SpriteRenderer>(Sprite::Plate(kAnswerRadius)), &Theme::background);
  toggle.mark = &ui::AddPlate(object, &Theme::cellMainHighlight, kAnswerRadius).Object();
  toggle.mark->Add<Anchors>();
  toggle.label = &ui::AddLabel(object, word, {.size = 11, .wraps = false, .minSize = 7});
  toggle.label->Object().Add<Anchors>(Insets::Sides(3, 0));
}

void AddTechnique(SceneObject& panel, const TechniqueFamily& family) {
  SceneObject& row = ui::AddRow(panel, kRowHeight, 3);
  // Named before the label and the answers are added, because both build on row.Name().
  row.SetName(std::string(family.title));
  row.Add<PE_TechniqueToggleGroup>(std::string(family.code));
  ui::AddLabel(row, row.Name(), {.size = 11, .horizontal = HorizontalAlign::Left, .minSize = 7})
      .Object()
      .Add<Flexible>(kTitleShare);
  for (const auto& [state, word] : kAnswers) AddAnswer(row, state, word);
}

// The panel has to lie inside a ScrollView, which is looked up among its parents when the panel
// opens.
void ToggleTechniquesPanel(SceneObject& panel, Text& buttonText) {
  panel.SetActive(!panel.IsActive());
  buttonText.SetText(panel.IsActive() ? "Hide Techniques" : kShowTechniques);
  if (!panel.IsActive()) return;
  // The panel may begin below the window. Going up from its end leaves the button at the top.
  ScrollView& scroll = *panel.GetInParents<ScrollView>();
  // The card has only just become active, so the layout is brought up to date before MaxOffset is
  // read. Otherwise the end of the content would be measured without the card.
  RebuildLayout();
  scroll.ScrollTo(scroll.MaxOffset());
  scroll.Reveal(*buttonText.Object().Parent());
}

}  // namespace

SceneObject& AddTechniquePanel(SceneObject& column, std::string note) {
  // The button must stand above the card, so it is made first with an empty action. Its real one
  // needs the card and is set once that exists.
  Button& button = WorkPage::AddAction(ui::AddRow(column, 32), kShowTechniques, {});
  SceneObject& panel = ui::AddCard(column, 4, WorkPage::kCardPadding);
  WorkPage::AddNote(panel, std::move(note));
  for (const TechniqueFamily& family : kTechniqueFamilies) AddTechnique(panel, family);
  button.onClick = [&panel, &button] { ToggleTechniquesPanel(panel, *button.label); };
  return panel.SetActive(false);
}

}  // namespace lanternfold
