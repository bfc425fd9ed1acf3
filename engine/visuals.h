// What everything on the screen has in common, and the menus.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace pavra {

struct Color {
  static const Color Clear, Blank, White, Black;

  // As "RRGGBBAA".
  std::string hex() const;
  bool operator==(const Color&) const = default;

  int r = 255;
  int g = 255;
  int b = 255;
  int a = 255;
};

inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Blank{255, 255, 255, 0};
inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};

}  // namespace pavra

namespace pavraui {

// After `delay` seconds, drives a value along offset + amplitude * f(start + speed * t) for
// `length` periods, and leaves it at the last value. Once it starts, it replaces the animator that
// drove the same value.
struct Animator {
  enum class AnimationFunction {
    Linear,  // f(x) = x
    Sine,    // f(x) = sin(2 pi x)
  };
  static constexpr double ENDLESS = -1;

  double offset = 0;
  double amplitude = 0;
  double speed = 1;
  AnimationFunction function = AnimationFunction::Linear;
  double start = 0;
  double length = 1;
  double delay = 0;
};

class Visual : public osprel::Referent {
 public:
  void animateAlpha(const Animator& animator);
  void animateAngle(const Animator& animator);
  void animateScaleX(const Animator& animator);
  void animateScaleY(const Animator& animator);
  void animateGreen(const Animator& animator);
  void animateBlue(const Animator& animator);
  // These also drop the animators that still wait out their delay.
  void animateStopAlpha();
  void animateStopAngle();

  bool isAnimated() const;
  bool isWaitingForAnimation() const;

  bool visible = true;
  double alpha = 255;
  double angle = 0;    // degrees
  double scale_x = 1;  // -1 mirrors
  double scale_y = 1;
  double w = 0;
  double h = 0;
  mesora::mvec2f pivot;
  pavra::Color color;
};

// Something placed on the screen and not on the map: a layer, or a part of a menu.
class Pane : public Visual {
 public:
  void animateX(const Animator& animator);
  void animateY(const Animator& animator);
  void animateStopX();

  double x = 0;
  double y = 0;
};

struct GuiObject : Pane {
  std::string id;
  std::string image;
  std::string text_key;
  std::string text;
  std::string text_color;
  std::string font;
  double progress = 0;   // of a ring
  bool enabled = false;  // of a particle effect or a menu's own animator
};

class Menu : public osprel::Referent {
 public:
  osprel::Handle<GuiObject> getObject(std::string_view id) const;
  // Runs the action at each click on the button, for as long as the map lives.
  void registerLuaButton(const osprel::Handle<GuiObject>& button, std::string_view sound,
                         std::function<void()> action);

  osprel::Handle<GuiObject> root;
  bool visible = true;

 protected:
  Menu() = default;
};

}  // namespace pavraui

namespace glyfa {

struct Renderer {
  double getTextHeight(std::string_view font, std::string_view text, double width) const;
};

Renderer renderer();

}  // namespace glyfa
