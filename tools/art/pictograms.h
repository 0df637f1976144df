// Small symbols drawn at any size (skill icons, key-cap icons, menu icons,
// region emblems): each fills a square of side s at (x, y).
#pragma once

#include "tools/art/canvas.h"

namespace art {

enum class Pict {
  kHeart,
  kSword,
  kShield,
  kFlame,
  kBolt,
  kStar,
  kEye,
  kWing,
  kArrow,
  kDrop,
  kSkull,
  kOrb,
  kAxe,
  kHammer,
  kSpear,
  kPolearm,
  kDoubleSlash,
  kCrown,
  kLeaf,
  kSnow,
  kSun,
  kMoon,
  kWave,
  kMountain,
  kTree,
  kCastle,
  kCave,
  kGem,
  kCoin,
  kGift,
  kTarget,
  kGear,
  kBag,
  kScroll,
  kGlobe,
  kMonster,
  kDoor,
  kBook,
  kMouse,
  kArrowLeft,
  kArrowRight,
  kArrowUp,
  kArrowDown,
  kHand,
  kChat,
  kEyeClosed,
  kList,
  kHome,
  kChair,
  kCart,
  kNumber,
  kPlus,
  kSpiral,
  kFist,
  kClock,
  kCount
};

// Draws a symbol filling the square (x, y, s, s) in its own colours, tinted
// by the given colour where the symbol has a main colour.
void DrawPict(View& v, Pict p, float x, float y, float s, Rgba main);

}  // namespace art
