#include "data/maps/barbecue/barbecue_10/credits.h"

#include "data/lib/staging/words.h"

namespace kalira::barbecue {
namespace {

constexpr double LABEL_PADDING = 32;
constexpr double CLEARANCE = 20;      // between the last line and the top of the screen, at the end
constexpr double SCROLL_SPEED = 100;  // pixels a second, for credits that begin just off the screen

Handle<pavraui::Menu> menu() { return vistal::sceneManager().scene.getMenu("menu/game/dynamic"); }

}  // namespace

StepList rollCredits() {
  return [] {
    const auto credits = menu()->getObject("credits");
    credits->animateAlpha({.amplitude = 255, .speed = 0.5});

    const auto label = menu()->getObject("credits_text");
    label->h = glyfa::renderer().getTextHeight(label->font, label->text, label->w) + LABEL_PADDING;
    const double above_screen = label->h + CLEARANCE;
    credits->animateY({.offset = credits->y,
                       .amplitude = -credits->y - above_screen,
                       .speed = SCROLL_SPEED / (above_screen + menu()->root->h)});
  };
}

StepList untilCreditsEnd() {
  return holdWhile([] { return menu()->getObject("credits")->isAnimated(); });
}

}  // namespace kalira::barbecue
