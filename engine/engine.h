// All that the game may ask of an engine. Another engine implements these headers and links in.
#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/lists.h"
#include "engine/map.h"
#include "engine/map_object.h"
#include "engine/restaurant.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/steps.h"
#include "engine/units.h"
#include "engine/variables.h"
#include "engine/visuals.h"
