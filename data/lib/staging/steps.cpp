#include "data/lib/staging/steps.h"

#include "data/lib/staging/who.h"

namespace kalira {
namespace {

using osprel::Step;

// A wait holds while its condition does. The commonest, until someone stands still, has a type of
// its own, so that each update of it costs no more than a step written by hand.
struct Moving {
  Who who;
  bool operator()() const { return who->isMoving(); }
};
using Condition = std::function<bool()>;

template <class Holds>
struct Wait {
  Holds holds;
  void operator()() const { waitWhile(holds()); }
};

bool isWait(const Step& step) {
  return step.target<Wait<Moving>>() || step.target<Wait<Condition>>();
}

struct Ending {
  std::function<void()> act;
  void operator()() const { act(); }
};

struct Starting {
  std::function<void()> act;
  void operator()() const { act(); }
};

struct Switch {
  std::function<void()> act;
  void operator()() const { act(); }
};

struct WithTheSwitch {
  StepList words;
  void operator()() const {
    for (std::size_t i = 0; i < words.size(); ++i) words[i]();
  }
};

struct Apart {
  Step act;
  void operator()() const { act(); }
};

struct Together {
  StepList steps;
  void operator()() const {
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i]();
  }
};

// The words of a step that the rule has grouped to run once.
struct Group {
  StepList words;
  void operator()() const {
    for (std::size_t i = 0; i < words.size(); ++i) words[i]();
  }
};

// A wait, and what follows it once it has passed, which runs once.
template <class Holds>
struct WaitThen {
  Holds holds;
  Group then;
  mutable bool passed = false;  // when it last ran; `runsOnce` reads it as the step returns

  void operator()() const {
    passed = !holds();
    if (!passed) return waitWhile(true);
    then();
  }
};

bool isWaitThen(const Step& step) {
  return step.target<WaitThen<Moving>>() || step.target<WaitThen<Condition>>();
}

StepList waitThen(const Step& wait, const StepList& then) {
  if (const auto* moving = wait.target<Wait<Moving>>()) {
    return WaitThen<Moving>{moving->holds, {then}};
  }
  return WaitThen<Condition>{wait.target<Wait<Condition>>()->holds, {then}};
}

enum class Kind { Plain, Starts, Ends, Switches, Waits, Alone };

Kind kindOf(const Step& step) {
  if (isWait(step)) return Kind::Waits;
  if (step.target<Ending>()) return Kind::Ends;
  if (step.target<Switch>()) return Kind::Switches;
  if (step.target<Starting>()) return Kind::Starts;
  const StepList* steps = step.target<Together>() ? &step.target<Together>()->steps
                          : step.target<Group>()  ? &step.target<Group>()->words
                                                  : nullptr;
  if (!steps) return step.target<Apart>() || isWaitThen(step) ? Kind::Alone : Kind::Plain;
  Kind kind = Kind::Plain;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    switch (kindOf((*steps)[i])) {
      case Kind::Waits:
      case Kind::Alone:
        return Kind::Alone;  // it waits as it stands, doing all of it again on each update
      case Kind::Ends:
      case Kind::Switches: kind = Kind::Ends; break;
      case Kind::Starts:
        if (kind == Kind::Plain) kind = Kind::Starts;
        break;
      case Kind::Plain: break;
    }
  }
  return kind;
}

// Whether another track starts before the next hold.
bool startsAnotherTrack(const StepList& words, std::size_t after) {
  for (std::size_t i = after + 1; i < words.size(); ++i) {
    const Kind kind = kindOf(words[i]);
    if (kind != Kind::Plain) return kind == Kind::Starts;
  }
  return false;
}

}  // namespace

StepList scene(const StepList& words) {
  StepList steps;
  const Step* wait = nullptr;
  StepList then;
  const auto endStep = [&] {
    if (wait) {
      steps += waitThen(*wait, then);
    } else if (then.size() > 0) {
      steps += Group{then};
    }
    wait = nullptr;
    then = {};
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Step& word = words[i];
    if (word.target<WithTheSwitch>()) osprel::raiseFault("withTheSwitch follows no map switch");
    switch (kindOf(word)) {
      case Kind::Plain: then += word; break;
      case Kind::Starts:
        then += word;
        if (!startsAnotherTrack(words, i)) endStep();
        break;
      case Kind::Ends:
        then += word;
        endStep();
        break;
      case Kind::Switches:
        then += word;
        if (i + 1 < words.size()) {
          if (const auto* after = words[i + 1].target<WithTheSwitch>()) {
            then += after->words;
            ++i;
          }
        }
        endStep();
        break;
      case Kind::Waits:
        endStep();
        wait = &word;
        break;
      case Kind::Alone:
        endStep();
        steps += word;
        break;
    }
  }
  endStep();
  return steps;
}

bool runsOnce(const Step& step) {
  if (step.target<Group>() || step.target<Ending>() || step.target<Switch>() ||
      step.target<Starting>()) {
    return true;
  }
  if (const auto* apart = step.target<Apart>()) {
    return runsOnce(apart->act) || kindOf(apart->act) == Kind::Plain;
  }
  if (const auto* wait = step.target<WaitThen<Moving>>()) return wait->passed;
  if (const auto* wait = step.target<WaitThen<Condition>>()) return wait->passed;
  return false;  // a wait, or a step written by hand in a list that the rule has not grouped
}

StepList apart(const StepList& words) {
  StepList steps;
  for (std::size_t i = 0; i < words.size(); ++i) steps += Apart{words[i]};
  return steps;
}

StepList together(const StepList& steps) { return Together{steps}; }

StepList withTheSwitch(const StepList& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (kindOf(words[i]) != Kind::Plain) {
      osprel::raiseFault("withTheSwitch takes no word that holds or starts a track");
    }
  }
  return WithTheSwitch{words};
}

StepList holdWhile(std::function<bool()> condition) {
  return Wait<Condition>{std::move(condition)};
}

StepList holdWhileMoving(const Who& who) { return Wait<Moving>{{who}}; }

StepList endingItsStep(std::function<void()> act) { return Ending{std::move(act)}; }

StepList switchingMaps(std::function<void()> act) { return Switch{std::move(act)}; }

StepList startingATrack(const Who& on, std::function<void()> act) {
  if (on.isSelf()) return Ending{std::move(act)};  // it drops the rest of the track it is in
  return Starting{std::move(act)};
}

}  // namespace kalira
