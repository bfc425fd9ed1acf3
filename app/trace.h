// The record of a run, as JSON Lines.
#pragma once

#include <ostream>

#include "headless/engine.h"

namespace app {

// Writes the event's line, if it has one.
void trace(std::ostream& out, const headless::Event& event);
void traceState(std::ostream& out);

std::string_view nameOf(headless::Phase phase);
std::string_view nameOf(headless::TaskOutcome outcome);

}  // namespace app
