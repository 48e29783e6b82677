/*
 * Prepares the text of the notes panel, slides the panel in and out, and opens it by itself when
 * the stored version code differs from the current one. Start fills, sizes and colours the panel
 * before it compares the codes, so the panel is also ready when the menu's version label opens it
 * later. Both components depend on HasPatchNotes: without notes the panel stays down and the label
 * removes itself.
 */
#include "menus/info/patch_notes.h"

#include "engine/camera.h"
#include "engine/layout/canvas.h"
#include "engine/scene/scene.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "progress/level_manager.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "services/version.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr float kSlideSeconds = 0.7f;
constexpr float kDimSeconds = 0.6f;
constexpr Vec2 kLargestSize{400, 560};
constexpr float kSideRoom = 20;

bool HasPatchNotes() { return EditionOf(GameManager::instance->gameID).isMainGame; }

// On each line, removes everything from the first opening tag to the last closing one.
std::string WithoutPassages(std::string_view text, const std::string& store) {
  const std::string opening = "<" + store + ">", closing = "</" + store + ">";
  return Join(Split(text, '\n'), "\n", [&](std::string_view view) {
    std::string line(view);
    const std::size_t start = line.find(opening), end = line.rfind(closing);
    // A missing opening tag gives npos, the largest value, so `start < end` fails and the line
    // stays whole. For "ios", the line "a<ios>b</ios>c" becomes "ac". A passage has to open and
    // close on the same line to be removed.
    if (end != line.npos && start < end) line.erase(start, end + closing.size() - start);
    return line;
  });
}

}  // namespace

void PatchNotes::ShowPatchNotes(bool show) {
  isShowing_ = show;
  // Starting from the current position lets a change of direction in mid-slide go on without a
  // jump.
  position_ = TR_Smooth(position_.GetVector(), show ? Vec4{} : kHidden, kSlideSeconds);
  FrameManager::RequestFullFramerate(kSlideSeconds);
  if (auto* dim = Find<SandwichCombinationOverlay>()) {
    dim->ShowOverlay(show, kDimSeconds, SandwichCombinationOverlay::kOverCalculators);
  }
}

std::string PatchNotes::GetText() {
  if (!HasPatchNotes()) return "";
  std::string notes = Platform::Current().LoadText("PatchNotes/patch_notes").value_or("");
  notes = ReplaceAll(notes, "{version}", ProgramVersion());
  const std::string linkColor = CurrentTheme().cellMainHighlight.ToHex();
  notes = ReplaceAll(notes, "<link", "<b><color=#" + linkColor + "><link");
  notes = ReplaceAll(notes, "</link>", "</link></color></b>");
  // Whole passages must go before the loop below strips the tags, because the tags are what marks
  // their extent. Text between android tags is kept.
  notes = WithoutPassages(WithoutPassages(notes, "ios"), "steam");
  for (const char* tag : {"<steam>", "</steam>", "<android>", "</android>", "<ios>", "</ios>"}) {
    notes = ReplaceAll(notes, tag, "");
  }
  return notes;
}

void PatchNotes::SetupColors() {
  const Theme& theme = CurrentTheme();
  text->SetColor(theme.givenText);
  backgroundImage->SetColor(theme.cellBackground);
  button->label->SetColor(theme.givenText);
  button->plate->SetColor(theme.cellMainHighlight);
}

void PatchNotes::Start() {
  text->SetText(GetText());
  OnResolutionChanged();
  SetupColors();
  if (SettingsManager::versionCode == SettingsManager::GetVersionCode()) return;
  // The new code is stored and saved before the panel opens, so the next start finds equal codes
  // and returns early. Editions without notes store it too, but pass false below.
  SettingsManager::versionCode = SettingsManager::GetVersionCode();
  LevelManager::instance->SaveSettings();
  ShowPatchNotes(HasPatchNotes());
}

void PatchNotes::OnResolutionChanged() {
  const float width = std::min(Camera::Aspect() * kCanvasHeight - kSideRoom, kLargestSize.x);
  Object().SetSize({width, kLargestSize.y});
}

void PatchNotesButton::Start() {
  if (!HasPatchNotes()) return Object().Destroy();
  text->SetText(SettingsManager::GetVersionCode());
  text->SetColor(CurrentTheme().menuTools);
}

}  // namespace lanternfold
