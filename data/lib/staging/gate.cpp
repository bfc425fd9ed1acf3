/*
 * The gate is state shared by these words: two flags in the game state, the target and the
 * selection in the temp state. `openGate` sets the flags and the target, `untilSelected` checks
 * the selection on each update, and `closeGate` clears flags, target and selection.
 */
#include "data/lib/staging/gate.h"

namespace kalira {

StepList allowInput() {
  return [] { gameState().tutorial_active = gameState().interpreter_input_allowed = true; };
}

StepList forbidInput() {
  return [] { gameState().tutorial_active = gameState().interpreter_input_allowed = false; };
}

StepList aimGateAt(Name id) {
  return [target = String(id)] { tempState().select_object_data = {target}; };
}

StepList clearGate() {
  return [] {
    tempState().select_object_data.clear();
    tempState().deselect();
  };
}

StepList openGate(Name id) { return together({allowInput(), aimGateAt(id)}); }

StepList untilSelected(Name id) {
  return holdWhile([target = String(id)] {
    // With nothing selected the wait holds; that test comes first because the id is read through
    // the selection.
    return !tempState().selected || tempState().selected->id != target;
  });
}

StepList closeGate() { return together({forbidInput(), clearGate()}); }

StepList keepSkipButton() {
  return [] { tempState().select_gui_data = {"menu/game/dynamic", "button_skip_cutscene"}; };
}

StepList dropSkipButton() {
  return [] { tempState().select_gui_data.clear(); };
}

}  // namespace kalira
