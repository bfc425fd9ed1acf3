// The activation units that every area shares.
#pragma once

namespace kalira {

void cleanQueueActivate();
void entertainerActivate();
void entertainerQueueActivate();
void mouseActivate();
void progressInteractableActivate();

}  // namespace kalira
