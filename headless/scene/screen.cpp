/*
 * Builds the menus that lie over the map from the content data and answers the engine's calls
 * about them. Each widget keeps a pointer to its data, from which dress() fills it at the start
 * and again after a cutscene, so the content must outlive the screen. A button's action is held
 * apart from that data: registerLuaButton() sets it and dropButtonActions() removes it.
 */
#include "headless/scene/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "headless/engine.h"

using headless::engine;
using osprel::Handle;

namespace headless {
namespace {

// The menu of the task panel and the tray belongs to the day, not to its cutscenes.
constexpr std::string_view PLAY_MENU = "menu/game/gui";

// Needs widget.data to be set. The action is left alone, so a restored button keeps it.
void dress(Widget& widget) {
  const GuiData& data = *widget.data;
  widget.id = data.id;
  widget.visible = !data.hidden;
  widget.alpha = 255;
  widget.x = data.at.x;
  widget.y = data.at.y;
  widget.w = data.size.x;
  widget.h = data.size.y;
  widget.image = data.image;
  widget.text = data.text;
  widget.text_color = pavra::Color::Black.hex();
}

void clear(pavraui::GuiObject& overlay) {
  overlay.color = pavra::Color::Clear;
  overlay.alpha = 0;
}

}  // namespace

Screen::Screen(const Content& content) {
  overlay.id = "overlay";
  clear(overlay);
  for (const auto& [path, objects] : content.menus) {
    Menu& menu = menus_.emplace_back();
    menu.path = path;
    for (const GuiData& data : objects) {
      Widget& widget = menu.widgets.emplace_back();
      widget.data = &data;
      dress(widget);
    }
    // The ids are filled in by dress(), so this lookup has to follow the loop.
    menu.root = menu.getObject("root");
  }
}

Handle<Menu> Screen::findMenu(std::string_view path) {
  for (Menu& menu : menus_) {
    if (menu.path == path) return menu;
  }
  return {};
}

// Where several menus use the same id, the button of the first menu wins.
Handle<Widget> Screen::findButton(std::string_view id) {
  for (const Handle<Widget>& button : buttons()) {
    if (button->id == id) return button;
  }
  return {};
}

std::vector<Handle<Widget>> Screen::buttons() {
  std::vector<Handle<Widget>> buttons;
  for (Menu& menu : menus_) {
    for (Widget& widget : menu.widgets) {
      if (widget.data->button) buttons.emplace_back(widget);
    }
  }
  return buttons;
}

void Screen::dropButtonActions() {
  for (const Handle<Widget>& button : buttons()) button->action = nullptr;
}

void Screen::restoreAfterCutscene() {
  // Animators stop first, or one still under way could change what has just been reset.
  engine().animators.stopAll(overlay);
  clear(overlay);
  for (Menu& menu : menus_) {
    if (menu.path == PLAY_MENU) continue;
    for (Widget& widget : menu.widgets) {
      engine().animators.stopAll(widget);
      dress(widget);
    }
  }
}

}  // namespace headless

// The cast holds only as long as each menu the engine sees is a headless::Menu.
Handle<pavraui::GuiObject> pavraui::Menu::getObject(std::string_view id) const {
  // A menu that is read is not changed, but its objects may be.
  auto& menu = static_cast<headless::Menu&>(const_cast<Menu&>(*this));
  for (headless::Widget& widget : menu.widgets) {
    if (widget.id == id) return widget;
  }
  return {};
}

void pavraui::Menu::registerLuaButton(const Handle<GuiObject>& button, std::string_view /*sound*/,
                                      std::function<void()> action) {
  button.as<headless::Widget>()->action = std::move(action);
}

Handle<pavraui::Menu> vistal::Scene::getMenu(std::string_view path) const {
  return engine().screen->findMenu(path);
}

// Only the overlay can be found here; another id gives an empty handle, even that of a widget in a
// menu.
Handle<pavraui::GuiObject> vistal::Scene::getObject(std::string_view id) const {
  if (id != engine().screen->overlay.id) return {};
  return engine().screen->overlay;
}

std::string pavra::Color::hex() const {
  // Room for eight digits and the closing null; the masks keep each component to two digits.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", r & 255, g & 255, b & 255, a & 255);
  return text;
}

glyfa::Renderer glyfa::renderer() { return {}; }

// Every font is taken as one of fixed width.
double glyfa::Renderer::getTextHeight(std::string_view /*font*/, std::string_view text,
                                      double width) const {
  constexpr double LETTER_WIDTH = 16;
  constexpr double LINE_HEIGHT = 40;
  double rows = 0;
  // At a width of 160, 25 letters measure 400 and take 3 rows, so the height is 120. An empty line
  // still takes a row, and a width below one letter counts as 16, which also rules out a division
  // by zero.
  for (const std::string& line : string::split(text, '\n')) {
    const double length = LETTER_WIDTH * static_cast<double>(line.size());
    rows += std::max(1.0, std::ceil(length / std::max(width, LETTER_WIDTH)));
  }
  return rows * LINE_HEIGHT;
}
