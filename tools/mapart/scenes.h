// The main pictures of the demo maps, the world-map pictures and the
// pictures of their layer objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace mapart {

Canvas Brookhollow();
Canvas BrookhollowInn();
Canvas Greenfield();
Canvas Burrow(bool dusk);
Canvas Den();
Canvas Thornwild();
Canvas Shrine();
Canvas Saltport();
Canvas TideTrial();
Canvas AshenSteps();
Canvas CurioHall();
Canvas WorldPicture(int32_t worldIndex);
Canvas WorldLink(int32_t targetWorld);
// The background of the book reader ("ui\ui_book_" + format).
Canvas BookBackground(int32_t format);

// One picture to write: its asset name ("\"-separated, no extension) and
// how it is drawn.
struct PictureJob {
  std::string name;
  std::function<Canvas()> draw;
};
// The pictures of the demo story: NPC sheets, portraits, event pictures.
std::vector<PictureJob> StoryPictures();
// The gallery's play maps (the tower, the attic) and the avatar sheets.
std::vector<PictureJob> SpecialMapPictures();
// Every picture of the maps, their objects and the world maps.
std::vector<PictureJob> AllPictures();

}  // namespace mapart
