#pragma once

#include "board/lines/line_view.h"
#include "services/theme/theme.h"

namespace lanternfold {

// A thick line with a bulb on its first cell: a thermometer, a renban thermometer or an index line.
class ThermoLineObject : public LineView, public ThemeListener {
 public:
  static Color GetColor(std::string_view lineType);
  Color GetColor() const { return GetColor(GetLine().lineType); }

  // Before Initialize: the line takes the colour of renban lines.
  void SetRenbanThermo() { isRenban_ = true; }

  void Initialize(const Line& l) override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  bool HasBulb() const;
  void Repaint();

  bool isRenban_ = false;
};

void ThermoLineObjectPrefab(SceneObject& root);

}  // namespace lanternfold
