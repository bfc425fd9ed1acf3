#include "data/lib/staging/screen.h"

#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

using pavra::Color;

constexpr Name MESSAGE_IMAGE_VARIABLE_NAME = "message_image_name";

// It lies above the map and below the menus.
Handle<pavraui::GuiObject> overlay() { return vistal::sceneManager().scene.getObject("overlay"); }

// The colour is only the tint: Clear shows black, and Blank white.
StepList animateOverlay(Color tint, const Animator& alpha) {
  return [tint, alpha] {
    overlay()->color = tint;
    overlay()->animateAlpha(alpha);
  };
}

StepList fade(double from, double to) {
  return {
      animateOverlay(Color::Clear, {.offset = from, .amplitude = to - from, .speed = 2}),
      holdWhile([] { return overlay()->isAnimated(); }),
  };
}

Handle<pavraui::GuiObject> messagePart(Name id) {
  return vistal::sceneManager().scene.getMenu("menu/game/message")->getObject(id);
}

void dressMessageWindow(Name image, Color letters) {
  messagePart("image_message_0")->image = image;
  messagePart("label_message_0")->text_color = letters.hex();
}

}  // namespace

StepList fadeToBlack() { return fade(0, 255); }

StepList fadeBack() { return fade(255, 0); }

StepList finalFade() { return animateOverlay(Color::Clear, {.amplitude = 255, .speed = 0.5}); }

StepList cameraFlash() {
  return together({
      animateOverlay(Color::Blank, {.amplitude = 255, .speed = 4, .function = Sine, .length = 0.5}),
      pauseFor(1),
  });
}

// The wait begins with its first run, so what the input reports then was clicked before it, while a
// fade or the staging before the wait still showed, and does not count. Its clicks come from the
// second run on. It reads no clock: a cutscene's clock may stand still.
StepList untilClick() {
  return holdWhile([begun = false]() mutable {
    const bool clicked = begun && vistal::input().isMouseTriggered();
    begun = !clicked;  // ready for the list to run again
    return !clicked;
  });
}

StepList styleAsCaption() {
  return [] {
    gameState().variable<String>(MESSAGE_IMAGE_VARIABLE_NAME) =
        messagePart("image_message_0")->image;
    dressMessageWindow("", Color::White);
  };
}

StepList restoreMessageWindow() {
  return [] {
    dressMessageWindow(gameState().valueOf<String>(MESSAGE_IMAGE_VARIABLE_NAME), Color::Black);
  };
}

String formattedMessage(Name key, int number) { return concat("{%f} ", key, " {", number, "}"); }

}  // namespace kalira
