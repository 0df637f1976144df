// The colours of the map art: a small palette of flat colours.
#pragma once

#include "canvas.h"

namespace mapart::pal {

// Names the flat colours that props.cpp and scenes.cpp draw with, each a compile-time constant
// built from red, green and blue. Those files pull the names in with a using directive and pass
// them to Canvas as fills and outlines. They also derive lighter and darker tones with Shade, so
// changing a value here moves its derived tones too.
constexpr Colour kInk = Rgb(34, 28, 40);  // outlines
constexpr Colour kWhite = Rgb(246, 244, 236);

// Skies.
constexpr Colour kSkyTop = Rgb(96, 156, 222);
constexpr Colour kSkyLow = Rgb(188, 222, 246);
constexpr Colour kDuskTop = Rgb(62, 52, 110);
constexpr Colour kDuskLow = Rgb(236, 146, 112);
constexpr Colour kNightTop = Rgb(16, 18, 44);
// Besides skies, this fills the two windows of the inn, so it has to stand out against kWall.
constexpr Colour kNightLow = Rgb(58, 62, 116);
constexpr Colour kAshTop = Rgb(58, 30, 34);
constexpr Colour kAshLow = Rgb(168, 78, 52);
constexpr Colour kCloud = Rgb(250, 250, 252);
// Outlines the clouds in place of kInk, and tints the side pixels of the larger stars.
constexpr Colour kCloudShade = Rgb(208, 220, 236);

// Land.
constexpr Colour kGrass = Rgb(104, 176, 80);
// Flower stems use it as it is; the pines and thorn bushes use it darkened by 0.8 and 0.7.
constexpr Colour kGrassDark = Rgb(66, 128, 62);
constexpr Colour kGrassLight = Rgb(150, 206, 98);
constexpr Colour kHillFar = Rgb(128, 170, 176);
constexpr Colour kHillMid = Rgb(96, 150, 112);
constexpr Colour kSoil = Rgb(150, 104, 66);
constexpr Colour kSoilDark = Rgb(104, 70, 48);
constexpr Colour kPath = Rgb(214, 184, 128);
constexpr Colour kStone = Rgb(150, 150, 160);
constexpr Colour kStoneDark = Rgb(100, 100, 116);
constexpr Colour kRock = Rgb(92, 80, 90);
constexpr Colour kRockDark = Rgb(58, 50, 62);
constexpr Colour kSand = Rgb(232, 210, 150);
constexpr Colour kWater = Rgb(64, 140, 200);
constexpr Colour kWaterLight = Rgb(120, 190, 230);
constexpr Colour kWaterDeep = Rgb(38, 92, 156);
constexpr Colour kAsh = Rgb(76, 64, 66);
constexpr Colour kLava = Rgb(246, 120, 40);
constexpr Colour kLavaLight = Rgb(255, 206, 90);

// Things.
constexpr Colour kWood = Rgb(156, 100, 60);
// Doors, masts and floor seams use it, and so do book covers of odd formats; even formats take
// kClothBlue.
constexpr Colour kWoodDark = Rgb(108, 66, 42);
constexpr Colour kWall = Rgb(236, 220, 186);
constexpr Colour kWallShade = Rgb(204, 184, 150);
constexpr Colour kRoofRed = Rgb(196, 80, 64);
constexpr Colour kRoofBlue = Rgb(72, 104, 170);
constexpr Colour kRoofGreen = Rgb(70, 140, 100);
constexpr Colour kWindow = Rgb(255, 226, 130);
constexpr Colour kLeaf = Rgb(74, 150, 70);
constexpr Colour kLeafLight = Rgb(120, 190, 90);
constexpr Colour kLeafAutumn = Rgb(226, 132, 52);
constexpr Colour kFlowerRed = Rgb(230, 80, 90);
constexpr Colour kFlowerYellow = Rgb(250, 210, 70);
constexpr Colour kFlowerBlue = Rgb(110, 130, 230);
constexpr Colour kGold = Rgb(236, 190, 70);
constexpr Colour kBrass = Rgb(196, 150, 60);
constexpr Colour kCloth = Rgb(200, 60, 70);
constexpr Colour kClothBlue = Rgb(70, 110, 200);
constexpr Colour kGlow = Rgb(170, 250, 210);
constexpr Colour kMushroom = Rgb(230, 110, 150);
constexpr Colour kFog = Rgb(196, 200, 210);
constexpr Colour kHallWall = Rgb(172, 150, 126);
constexpr Colour kHallPanel = Rgb(150, 126, 104);
// Floor boards alternate between this and a tone 1.1 times as bright, so it needs some headroom
// below 255.
constexpr Colour kFloor = Rgb(132, 94, 66);

}  // namespace mapart::pal
