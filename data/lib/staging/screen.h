// The words that act on the whole screen: fades, a flash, the wait for a click, and the two unusual
// looks of the message window.
#pragma once

#include "data/lib/staging/words.h"

namespace kalira {

// Each holds for its half second. Between the two the screen stays black.
StepList fadeToBlack();
StepList fadeBack();
// Takes 2 s, and does not hold.
StepList finalFade();
// White for an eighth of a second; it holds for a whole one.
StepList cameraFlash();

// Until the player clicks anywhere. It needs no input gate.
StepList untilClick();

// For a caption on the black screen: white letters, and no window around them.
StepList styleAsCaption();
StepList restoreMessageWindow();

// Stands in for a key: its text, with the number in the text's placeholder.
String formattedMessage(Name key, int number);

}  // namespace kalira
