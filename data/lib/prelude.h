// The engine's names that the game uses on every page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace kalira {

using mesora::Direction;
using mesora::Path;
using mesora::Position2;
using osprel::Bool;
using osprel::Float;
using osprel::gameState;
using osprel::Handle;
using osprel::hooks;
using osprel::Int;
using osprel::StepList;
using osprel::String;
using osprel::StringArray;
using osprel::tempState;
using osprel::Units;
using osprel::actions::self;
using osprel::actions::startWaiting;
using osprel::actions::waitWhile;
using pavraui::Animator;
using enum pavraui::Animator::AnimationFunction;

// An id, a key, or the name of an image, a sound or an animation.
using Name = std::string_view;

using Object = Handle<osprel::MapObject>;
using Layer = Handle<osprel::MapLayer>;
using Station = Handle<tabora::Station>;
using Customer = Handle<tabora::Customer>;
using Table = Handle<tabora::CustomerMultiQueue>;
using State = tabora::Customer::State;

}  // namespace kalira
