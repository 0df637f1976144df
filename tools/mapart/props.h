// The pieces map pictures are built from: skies, hills, ground, houses,
// trees, water, rocks and the like, each a flat shape with an outline.
#pragma once

#include "canvas.h"

namespace mapart {

void Cloud(Canvas& c, int32_t x, int32_t y, int32_t size, Rng& rng);
// Hills filling the box below a wavy line at `base` (relative to the box).
void Hills(Canvas& c, const Box& box, float base, float amplitude, float wavelength, float phase,
           Colour colour);
// Grass from y down to the bottom, with a wavy top edge and tufts.
void Ground(Canvas& c, int32_t x0, int32_t x1, int32_t y, Colour grass, Colour soil, Rng& rng);
void House(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h, Colour roof, Rng& rng);
void Tree(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour leaf);
void Pine(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour leaf);
void Fence(Canvas& c, int32_t x0, int32_t x1, int32_t groundY);
void Lamp(Canvas& c, int32_t x, int32_t groundY);
void Rock(Canvas& c, int32_t x, int32_t groundY, int32_t size, Colour colour);
void Flowers(Canvas& c, int32_t x0, int32_t x1, int32_t groundY, Rng& rng);
void Water(Canvas& c, const Box& box, Rng& rng);
void Well(Canvas& c, int32_t x, int32_t groundY);
void Pillar(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h);
void Boat(Canvas& c, int32_t x, int32_t waterY, int32_t w, Colour sail);
void Crate(Canvas& c, int32_t x, int32_t groundY, int32_t size);
void Sign(Canvas& c, int32_t x, int32_t groundY);
// A stone arch, the frame a gate stands in.
void Arch(Canvas& c, int32_t x, int32_t groundY, int32_t w, int32_t h, Colour stone);
void Stars(Canvas& c, const Box& box, int32_t count, Rng& rng);

}  // namespace mapart
