#pragma once

#include <string>

#include "menus/navigation/menu_container.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {

// The parts that every menu screen is put together from.
class MenuPage {
 public:
  using Type = MenuButton::ButtonType;

  struct Entry {
    Type type;
    const char* label;
    const char* icon = nullptr;  // An entry with an icon is set from the left, others centred.
  };

  static constexpr float kNarrow = 400;
  static constexpr float kWide = 640;

  // The ground, a canvas, the menu and the fade.
  explicit MenuPage(SceneObject& scene);

  // A heading with the back arrow, over a scrolling column, which is returned.
  SceneObject& AddTitledBody(const std::string& title, float width = kNarrow);
  // A row that stays in view below the body.
  SceneObject& AddFooterRow();

  // Entries are navigated in the order added, with the back arrow last.
  MenuButton& AddEntry(SceneObject& parent, const Entry& entry);
  // Entries one above the other on a card.
  SceneObject& AddEntryCard(SceneObject& parent, std::initializer_list<Entry> entries);
  // Entries side by side, each on a plate, sharing the row's width.
  void AddEntryButtons(SceneObject& row, std::initializer_list<Entry> entries);

  SceneObject& scene;
  SceneObject& canvas;
  MenuContainer& menu;

 private:
  MenuButton& AddPlatedEntry(SceneObject& parent, const Entry& entry);

  SceneObject* page_ = nullptr;
  bool hasBackEntry_ = false;
};

}  // namespace lanternfold
