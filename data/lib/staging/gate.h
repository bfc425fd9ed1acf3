// The input gate: a cutscene lets one click through, waits for it, and shuts the input again.
#pragma once

#include "data/lib/staging/words.h"

namespace kalira {

// Sets both of the gate's flags.
StepList allowInput();
StepList forbidInput();
// Names the one object that may be clicked while both are set.
StepList aimGateAt(Name id);
// Names none, and forgets the click so that the next gate does not see it.
StepList clearGate();

StepList openGate(Name id);
StepList untilSelected(Name id);
StepList closeGate();

// Before a list's first gate and after its last: the skip button stays usable in between.
StepList keepSkipButton();
StepList dropSkipButton();

}  // namespace kalira
