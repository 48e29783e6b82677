#pragma once

#include <optional>

#include "board/lines/line_view.h"
#include "services/theme/theme.h"

namespace lanternfold {

// A plain line through cell centres or corners: most line constraints, the player's drawn lines
// and the editor's.
class LineObject : public LineView, public ThemeListener {
 public:
  // The colour of a line type: an override written into it, its family's, or the theme's.
  static Color GetColor(std::string_view lineType);
  // The colour of a drawn line by its palette number; none for a number beyond the palette.
  static std::optional<Color> DrawnLineColor(int colorNumber);

  // A line of the type "drawnLine:N" also gets its colour and sorting order here.
  void Initialize(const Line& l) override;

  void SetColor(Color c) override;
  Color GetColor() const { return lineRenderer->GetColor(); }
  void OnThemeChanged(const Theme& theme) override;

 private:
  std::vector<Vec2> Shaped(std::vector<Vec2> points) const;
  void ApplyFades();
  void StyleDrawnLine();
};

void LineObjectPrefab(SceneObject& root);

}  // namespace lanternfold
