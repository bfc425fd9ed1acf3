// Step lists, and the interpreters that run them.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace osprel {

class MapObject;

// A step acts, and may ask for a hold (see `actions`) that takes effect when it returns.
using Step = std::function<void()>;

// A sequence of steps. A callable is a list of one step; a list written in another is spliced in.
class [[nodiscard]] StepList {
 public:
  StepList();
  StepList(std::initializer_list<StepList> parts);
  template <class Action, class = std::enable_if_t<std::is_void_v<std::invoke_result_t<Action&>>>>
  StepList(Action action) : StepList() {
    append(std::move(action));
  }
  StepList(const StepList&);
  StepList(StepList&&) noexcept;
  StepList& operator=(const StepList&);
  StepList& operator=(StepList&&) noexcept;
  ~StepList();

  StepList& operator+=(const StepList& more);

  std::size_t size() const { return steps_.size(); }
  const Step& operator[](std::size_t index) const { return *steps_[index]; }

 private:
  void append(Step step);

  std::vector<std::shared_ptr<const Step>> steps_;
};

// A queue of step lists, run in turn. Steps without a hold run on in the same update.
class Interpreter {
 public:
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Appends a list. A looping one starts again when it ends, until `reset`.
  void registerScript(StepList steps, bool loop = false);
  // Appends a step-list unit, named by its path from the area's folder.
  void loadScript(std::string_view unit, bool loop = false);
  // Drops every list and the hold. Walks and animations go on.
  void reset();
  // True from the moment a list is queued until the hold of the last step is over.
  bool running() const;

  // Seconds until the next step. Counts down even when no list is queued.
  double waiting_time = 0;

 protected:
  Interpreter() = default;
  ~Interpreter() = default;
};

// What a step can ask of the interpreter that runs it. Outside a step, each is a fault.
namespace actions {

// The object whose interpreter runs the step; none in a cutscene's own steps.
const Handle<MapObject>& self();
// Delays the next step. Of several pauses in a step the last counts; 0 or less is no hold.
void startWaiting(double seconds);
// While the condition holds, the same step runs again on the next update.
void waitWhile(bool condition);

}  // namespace actions
}  // namespace osprel

namespace tabora::actions {

// Shows a line and holds the list until the player closes it. Without a speaker it is narration.
// `dy` lowers the bubble.
void showMessage(const osprel::Handle<osprel::MapObject>& speaker, std::string_view key,
                 std::optional<int> dy = std::nullopt);

}  // namespace tabora::actions
