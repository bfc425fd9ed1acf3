#include "data/maps/barbecue/story.h"

namespace kalira {

osprel::Area barbecueArea() {
  using namespace barbecue;
  return {"barbecue", {story()}};
}

}  // namespace kalira
