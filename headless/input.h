// The player's clicks. They are gathered between updates and take effect in the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/scene/screen.h"
#include "headless/scene/script.h"

namespace headless {

class Input {
 public:
  // On a map object or a button.
  void click(std::string id) { pending_.push_back({Kind::Click, std::move(id)}); }
  // Closes the open line; without one it is a click on nothing.
  void next() { pending_.push_back({Kind::Next, {}}); }
  void skip() { pending_.push_back({Kind::Skip, {}}); }

  // The map or a menu has something of that id.
  bool knows(std::string_view id) const;
  // A click on it would be taken now, if only by an object that covers it.
  bool takesClick(std::string_view id) const;
  bool takesClick(const osprel::MapObject& object) const;
  bool takesClick(const Widget& button) const;

  // Null when no line is open.
  const event::Line* openLine() const;
  // The object that a cutscene or the tutorial waits to see clicked; none when it waits for none.
  Handle<osprel::MapObject> awaitedObject() const;
  // A cutscene has looked for a click, anywhere, and there was none.
  bool isAnyClickAwaited() const { return polled_ && !triggered_; }
  bool isPlayerNeeded() const { return openLine() || awaitedObject() || isAnyClickAwaited(); }

  // For the engine.
  void deliver();
  void discard() { pending_.clear(); }
  std::shared_ptr<OpenLine> open(const event::Line& line);
  bool pollMouse();

 private:
  enum class Kind { Click, Next, Skip };

  struct Gesture {
    Kind kind;
    std::string id;
  };

  std::shared_ptr<OpenLine> firstOpenLine() const;
  void activate(const Handle<osprel::MapObject>& object);
  void press(const Widget& button);

  std::vector<Gesture> pending_;
  std::vector<std::weak_ptr<OpenLine>> lines_;
  bool triggered_ = false;
  bool polled_ = false;
};

}  // namespace headless
