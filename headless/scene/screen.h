// What lies over the map: the menus and the overlay.
#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/visuals.h"
#include "headless/content.h"

namespace headless {

struct Widget : pavraui::GuiObject {
  const GuiData* data = nullptr;
  std::function<void()> action;
};

struct Menu : pavraui::Menu {
  std::string path;
  std::list<Widget> widgets;
};

class Screen {
 public:
  explicit Screen(const Content& content);

  Handle<Menu> findMenu(std::string_view path);
  Handle<Widget> findButton(std::string_view id);
  std::vector<Handle<Widget>> buttons();

  void dropButtonActions();
  // Undoes what a cutscene that is cut short may have left on the screen.
  void restoreAfterCutscene();

  pavraui::GuiObject overlay;

 private:
  std::list<Menu> menus_;
};

}  // namespace headless
