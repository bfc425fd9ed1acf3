/*
 * Changes properties of visuals over time. The animate methods of Visual and Pane at the end
 * register an entry with the engine's Animators, and advance() ages the entries and lets drive()
 * work out and write each value. An entry goes from Waiting through Running to Over, and it is
 * erased only at the start of a later update. Stopping one leaves the property at the value last
 * written.
 */
#include "headless/scene/animators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "headless/engine.h"

namespace headless {
namespace {

using pavraui::Animator;
using Value = Animators::Value;

double valueAt(const Animator& animator, double periods) {
  // Positions are counted in periods. A linear animator with start 0, offset 100 and amplitude
  // -100 stands at 50 after half a period.
  const double x = animator.start + periods;
  if (animator.function == Animator::AnimationFunction::Linear) {
    return animator.offset + animator.amplitude * x;
  }
  // Exact at the quarters, where slides and fades end.
  const double sine = std::sin(2 * std::numbers::pi * x);
  // At half a period std::sin gives a tiny number instead of 0; rounding it lets a fade end on its
  // exact value.
  const bool on_quarter = 4 * x == std::floor(4 * x);
  return animator.offset + animator.amplitude * (on_quarter ? std::round(sine) : sine);
}

void write(pavraui::Visual& target, Value value, double number) {
  // Only alpha and the colours are held between 0 and 255; angles, scales and positions use the
  // number as it is.
  const double channel = std::clamp(number, 0.0, 255.0);
  switch (value) {
    case Value::Alpha: target.alpha = channel; break;
    case Value::Angle: target.angle = number; break;
    case Value::ScaleX: target.scale_x = number; break;
    case Value::ScaleY: target.scale_y = number; break;
    case Value::Green: target.color.g = static_cast<int>(channel); break;
    case Value::Blue: target.color.b = static_cast<int>(channel); break;
    case Value::X: static_cast<pavraui::Pane&>(target).x = number; break;
    case Value::Y: static_cast<pavraui::Pane&>(target).y = number; break;
  }
}

}  // namespace

void Animators::start(pavraui::Visual& target, Value value, const Animator& animator) {
  entries_.push_back({target, value, animator});
  // Without a delay the first value is written right here, so the target doesn't show its old
  // state until the next update.
  drive(entries_.back());
}

void Animators::stop(const pavraui::Visual& target, Value value) {
  std::erase_if(entries_, [&](const Entry& entry) {
    return entry.target.get() == &target && entry.value == value;
  });
}

void Animators::stopAll(const pavraui::Visual& target) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.target.get() == &target; });
}

void Animators::advance(double seconds) {
  // Has to come first, because drive() writes through the target and needs it to exist.
  std::erase_if(entries_,
                [](const Entry& entry) { return entry.state == State::Over || !entry.target; });
  for (Entry& entry : entries_) {
    entry.age += seconds;
    drive(entry);
  }
}

void Animators::drive(Entry& entry) {
  const Animator& animator = entry.animator;
  // The tolerance keeps rounding errors in the summed steps from putting off a start or an end by
  // one more update.
  const double seconds = entry.age - animator.delay + TIME_TOLERANCE;
  if (entry.state == State::Over || seconds < 0) return;
  if (entry.state == State::Waiting) {
    // The newcomer takes over only once its delay has passed; until then the older animator goes
    // on. The entry itself is still Waiting here, so it doesn't end itself, and others that wait
    // keep their turn.
    for (Entry& other : entries_) {
      const bool rival = other.target == entry.target && other.value == entry.value;
      if (rival && other.state == State::Running) other.state = State::Over;
    }
    entry.state = State::Running;
  }
  // The tolerance may start an entry slightly early, so the time is kept from going below zero.
  double periods = animator.speed * std::max(0.0, entry.age - animator.delay);
  // The length is in periods, and a negative one sets no end. With speed -2 and length 0.5 it is
  // over after 0.25 seconds, at exactly -0.5 periods.
  if (animator.length >= 0 && std::abs(animator.speed) * seconds >= animator.length) {
    periods = std::copysign(animator.length, animator.speed);
    entry.state = State::Over;
  }
  write(*entry.target, entry.value, valueAt(animator, periods));
}

bool Animators::has(const pavraui::Visual& target, State state) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.state == state && entry.target.get() == &target;
  });
}

}  // namespace headless

namespace pavraui {
namespace {

using Value = headless::Animators::Value;

headless::Animators& animators() { return headless::engine().animators; }

}  // namespace

void Visual::animateAlpha(const Animator& how) { animators().start(*this, Value::Alpha, how); }
void Visual::animateAngle(const Animator& how) { animators().start(*this, Value::Angle, how); }
void Visual::animateScaleX(const Animator& how) { animators().start(*this, Value::ScaleX, how); }
void Visual::animateScaleY(const Animator& how) { animators().start(*this, Value::ScaleY, how); }
void Visual::animateGreen(const Animator& how) { animators().start(*this, Value::Green, how); }
void Visual::animateBlue(const Animator& how) { animators().start(*this, Value::Blue, how); }
void Visual::animateStopAlpha() { animators().stop(*this, Value::Alpha); }
void Visual::animateStopAngle() { animators().stop(*this, Value::Angle); }
bool Visual::isAnimated() const { return animators().isRunning(*this); }
bool Visual::isWaitingForAnimation() const { return animators().isWaiting(*this); }

void Pane::animateX(const Animator& how) { animators().start(*this, Value::X, how); }
void Pane::animateY(const Animator& how) { animators().start(*this, Value::Y, how); }
void Pane::animateStopX() { animators().stop(*this, Value::X); }

}  // namespace pavraui
