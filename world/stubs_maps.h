// Temporary declarations of the title screen routines that the maps branch
// calls before they land on main.
#pragma once

#include <cstdint>
#include <string>

#include "engine/codec.h"
#include "world/character.h"
#include "world/login.h"

struct TitleClass {
  std::string name;
  uint8_t fixedLook = 0;
  Appearance look;
  Location start;
};

namespace login {
extern codec::GrowArray<TitleClass> classes;
void EnterTitleScreen();
void LeaveTitleScreen();
void SetDefaultClass();
void PrepareCharacter();
void AddClass(int32_t index, const std::string& name, uint8_t fixedLook, uint8_t world, uint8_t area,
              uint8_t sub, uint8_t gender, uint8_t faceVariant, uint8_t face, uint8_t hairColour,
              uint8_t hair, uint8_t body);
}  // namespace login
