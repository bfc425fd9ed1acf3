/*
 * Advances the unpacking by one update at a time. The task itself stays unchanged, so what has
 * been done so far lives in the boxes, and the scenery is swapped in the update in which fill()
 * reports a box full.
 */
#include "data/lib/rules/decoration_boxes.h"

#include "data/lib/rules/progress.h"
#include "data/lib/util/shorthand.h"
#include "data/lib/util/tasks.h"

namespace kalira {
namespace {

void putAway(const Object& box) {
  box->visible = false;
  endWorkAt(box);
}

}  // namespace

void DecorationTask::update() const {
  std::vector<Name> ids;
  for (const DecorationBox& entry : boxes) {
    ids.push_back(entry.id);
    const Object box = object(entry.id);
    // The order matters: fill() is called only for a box that is being worked at.
    if (!is_worked_at(box) || !fill(box, fill_time)) continue;
    putAway(box);
    if (!entry.shadow.empty()) setVisible(entry.shadow, false);
    for (const Name id : entry.puts_up) setVisible(id, true);
    for (const Name id : entry.takes_down) setVisible(id, false);
  }
  if (areAllFull(ids)) {
    tasks::complete();
    for (const Name id : ids) putAway(object(id));
  }
  tasks::setProgress(meanProgress(ids));
}

}  // namespace kalira
