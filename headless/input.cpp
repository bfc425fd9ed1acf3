/*
 * Turns queued gestures into clicks on map objects and buttons, and tells what could be clicked
 * now. deliver() handles the gestures at the start of an advance; each one skips the cutscene,
 * closes the oldest open line, or counts as a mouse click that scripts can see through
 * pollMouse(). The takesClick tests decide both what a click may do and what awaitedObject()
 * offers, so the two agree.
 */
#include "headless/input.h"

#include <charconv>

#include "headless/engine.h"

namespace headless {
namespace {

using osprel::gameState;
using osprel::MapObject;
using osprel::tempState;

constexpr std::string_view SKIP_BUTTON = "button_skip_cutscene";
constexpr std::string_view TRAY_BUTTON = "bottom_button_item_";
// The screen ends at 1024. Of what stands below this line, nothing shows that could be clicked.
constexpr int LOWEST_CLICKABLE_Y = 1200;

bool passesGate(std::string_view id, const StringArray& selection) {
  // Outside cutscenes the selection lists do not matter: play lets everything through, and a
  // course that is over lets nothing through.
  if (!engine().course.isInCutscene()) return engine().course.phase() == Phase::Play;
  return gameState().interpreter_input_allowed &&
         (!gameState().tutorial_active || table::has(selection, id));
}

Handle<MapObject> coverOf(const MapObject& object) {
  const ObjectData* data = object.native->data;
  if (!data || data->covered_by.empty()) return {};
  // Equal depth counts as covering. A hidden cover, or one that lies lower, leaves the object
  // free.
  const auto cover = gameState().map->getMapObject(data->covered_by);
  return cover && cover->visible && cover->offset_z >= object.offset_z ? cover
                                                                       : Handle<MapObject>();
}

// What a click on the id lands on.
Handle<MapObject> objectAt(std::string_view id) {
  const auto object = gameState().map->getMapObject(id);
  const auto cover = object ? coverOf(*object) : Handle<MapObject>();
  // Only one cover is followed. If that cover is itself covered, takesClick refuses it.
  return cover ? cover : object;
}

// For a click beside every map object. In a cutscene the selection is the input gate's to clear.
void dropSelection() {
  if (!engine().course.isInCutscene()) tempState().deselect();
}

// -1 for a button that is not one of the tray's.
int traySlotOf(std::string_view id) {
  int slot = -1;
  if (id.starts_with(TRAY_BUTTON)) {
    // "bottom_button_item_2" gives 2; without digits the slot stays -1.
    std::from_chars(id.data() + TRAY_BUTTON.size(), id.data() + id.size(), slot);
  }
  return slot;
}

}  // namespace

bool Input::knows(std::string_view id) const {
  return objectAt(id) || engine().screen->findButton(id);
}

bool Input::takesClick(std::string_view id) const {
  if (const auto object = objectAt(id)) return takesClick(*object);
  const auto button = engine().screen->findButton(id);
  return button && takesClick(*button);
}

bool Input::takesClick(const MapObject& object) const {
  if (!object.visible || object.native->locked || coverOf(object)) return false;
  if (object.map_position.y > LOWEST_CLICKABLE_Y) return false;
  if (!passesGate(object.id, tempState().select_object_data)) return false;
  if (!object.activation_script.empty()) return true;
  if (const auto* guest = dynamic_cast<const Guest*>(&object)) return guest->isServedInPerson();
  return dynamic_cast<const osprel::Interactable*>(&object) != nullptr;
}

bool Input::takesClick(const Widget& button) const {
  if (!button.visible) return false;
  if (button.id == SKIP_BUTTON) {
    return engine().course.isInCutscene() &&
           (!gameState().tutorial_active || table::has(tempState().select_gui_data, button.id));
  }
  // Slots beyond the limit stay clickable while items fill them: a limit of 3 with 4 items allows
  // slots 0 to 3. Other buttons have -1, which passes this test, so the gate alone decides.
  const int slots =
      std::max(gameState().inventory_limit, static_cast<int>(gameState().items.size()));
  return traySlotOf(button.id) < slots && passesGate(button.id, tempState().select_gui_data);
}

std::shared_ptr<OpenLine> Input::firstOpenLine() const {
  for (const auto& shown : lines_) {
    // Only weak references are kept here, so a line whose holder has let it go counts as closed.
    auto line = shown.lock();
    if (line && !line->closed) return line;
  }
  return nullptr;
}

const event::Line* Input::openLine() const {
  const auto line = firstOpenLine();
  // The pointer holds no share in the line, so use it at once and do not store it.
  return line ? &line->line : nullptr;
}

Handle<MapObject> Input::awaitedObject() const {
  if (!engine().course.isInCutscene()) return {};
  for (const std::string& id : tempState().select_object_data) {
    const auto object = gameState().map->getMapObject(id);
    // The object already selected is passed over, since its click has been made.
    if (object && object != tempState().selected && takesClick(*object)) return object;
  }
  return {};
}

void Input::deliver() {
  triggered_ = polled_ = false;
  if (!lines_.empty() && !firstOpenLine()) lines_.clear();
  if (pending_.empty()) return;
  // Gestures that arrive during this loop wait for the next delivery.
  for (const Gesture& gesture : std::exchange(pending_, {})) {
    // Looked up anew for each gesture: with one line open, two Next gestures close it and then
    // click on nothing.
    const auto line = firstOpenLine();
    if (gesture.kind == Kind::Skip) {
      engine().course.skipCutscene();
    } else if (gesture.kind == Kind::Next && line) {
      line->closed = true;
    } else {
      // Set before the target is checked, so even a refused click answers a script that waits for
      // a click anywhere.
      triggered_ = true;
      if (gesture.kind == Kind::Next) {
        dropSelection();
      } else if (!takesClick(gesture.id)) {
        continue;
      } else if (const auto object = objectAt(gesture.id)) {
        activate(object);
      } else {
        dropSelection();
        press(*engine().screen->findButton(gesture.id));
      }
    }
    // Done after each gesture, so that the next one does not find an object that this one has
    // queued for removal.
    engine().stage().removeQueued();
  }
}

std::shared_ptr<OpenLine> Input::open(const event::Line& line) {
  auto shown = std::make_shared<OpenLine>(OpenLine{line});
  lines_.emplace_back(shown);
  return shown;
}

bool Input::pollMouse() {
  // Stays set until the next delivery, so one poll in a cutscene is enough for
  // isAnyClickAwaited().
  polled_ = polled_ || engine().course.isInCutscene();
  return triggered_;
}

void Input::activate(const Handle<MapObject>& object) {
  engine().emit(event::Click{object->id});
  tempState().selected = object;
  if (object->activation_script.empty()) return engine().stage().restaurant.sendHeroineTo(object);

  const auto* unit = engine().dispatcher.find(gameState().map->name, object->activation_script);
  if (!unit) return engine().warnMissing("activation unit", object->activation_script);
  // Locked only once the unit is found, so a missing unit does not leave the object dead to
  // clicks. While the lock holds, takesClick refuses a second click.
  object->native->locked = true;
  engine().noteErrandAct(Engine::ErrandAct::Clicked, *object);
  engine().dispatcher.run(*unit, object);
}

void Input::press(const Widget& button) {
  engine().emit(event::Click{button.id});
  if (button.id == SKIP_BUTTON) return engine().course.skipCutscene();
  const int slot = traySlotOf(button.id);
  // An empty slot within the limit has nothing to delete, but the button's action still runs.
  if (slot >= 0 && slot < std::ssize(gameState().items)) {
    gameState().deleteInventoryItem(gameState().items[slot]);
  }
  // A copy, for the action may register another.
  if (const auto action = button.action) {
    engine().dispatcher.guard({button.data->id, {}}, nullptr, action);
  }
}

}  // namespace headless

vistal::Input vistal::input() { return {}; }

bool vistal::Input::isMouseTriggered() const { return headless::engine().input.pollMouse(); }
