/*
 * Colours the text and its optional plate from the theme, at Start and again on each change,
 * passing over whichever is missing.
 */
#include "services/theme/information_text.h"

#include "engine/text/text.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

void InformationText::Start() { OnThemeChanged(CurrentTheme()); }

void InformationText::OnThemeChanged(const Theme& theme) {
  if (Text* text = Object().Get<Text>()) text->SetColor(theme.menuButtonBackground);
  if (backgroundImage) backgroundImage->SetColor(theme.cellBackground.WithAlpha(0.8f));
}

}  // namespace lanternfold
