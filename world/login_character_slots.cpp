// The character slots of the title screen: finding a free slot, stepping the
// class of the character being made, creating a character with its starting
// values, key map and equipment, and deleting one.
#include <cctype>

#include "base/random.h"
#include "items/item_manager.h"
#include "world/login.h"

namespace login {

namespace {

// Free slots are taken in this order.
constexpr int32_t kFreeSlotOrder[] = {3, 4, 2, 5, 1, 6};

// The key map of a new character: action and its default key.
struct DefaultKey {
  uint8_t action, key;
};
constexpr DefaultKey kDefaultKeys[] = {
    {0, 90},  {1, 88},  {2, 67},  {3, 73},  {4, 77},  {5, 75},  {6, 49},  {7, 50},  {8, 51},  {9, 52},
    {10, 53}, {31, 37}, {32, 39}, {33, 38}, {34, 40}, {35, 72}, {36, 81}, {38, 27}, {39, 16}, {40, 66},
    {41, 17}, {42, 86}, {43, 84}, {44, 87}, {45, 83}, {46, 65}, {47, 68}, {48, 76},
};

// Starting equipment: an equipment slot and the items one of which it gets.
struct StartingChoice {
  int32_t slot;
  int16_t items[4];
  int32_t count;
};
constexpr StartingChoice kWeapon = {13, {1, 201, 401}, 3};
constexpr StartingChoice kSlot21 = {21, {3201, 3204, 3205, 3206}, 4};
constexpr StartingChoice kTopMale = {11, {3004, 3003, 3018}, 3};
constexpr StartingChoice kTopFemale = {11, {3007, 3010, 3008, 3017}, 4};
constexpr StartingChoice kBottomMale = {16, {3014, 3015}, 2};
constexpr StartingChoice kBottomFemale = {16, {3002, 3016}, 2};

void GiveStartingItem(const StartingChoice& choice) {
  int32_t r = core::RandomInt(choice.count);
  itemManager::CreateItem(choice.items[r], choice.slot, 1, 0, 1);
}

bool ClassNamed(int32_t c) {
  const TitleClass* tc = classes.Get(c);
  return tc != nullptr && !tc->name.empty();
}

// The first named class from `start` (clamped into the table) onwards in
// direction dir; false when none lies that way.
bool FindNamedClass(int32_t start, int32_t dir, int32_t& found) {
  if (classes.empty()) return false;
  int32_t c = start < classMin ? classMin : (start > classMax ? classMax : start);
  while (!ClassNamed(c)) {
    c += dir;
    if (c < classMin || c > classMax) return false;
  }
  found = c;
  return true;
}

// Gives a character class c and the class's look (or the default look).
void ApplyClass(Character& ch, int32_t c) {
  ch.classIndex = static_cast<uint8_t>(c);
  const TitleClass& tc = classes[c];
  ch.look = tc.fixedLook == 1 ? tc.look : DefaultLook();
}

std::string UpperCase(const std::string& s) {
  std::string u = s;
  for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return u;
}

void FillGlyphs(codec::GrowArray<uint8_t>& glyphs, const std::string& text) {
  glyphs.Allocate(1, static_cast<int32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    glyphs[static_cast<int32_t>(i + 1)] = static_cast<uint8_t>(static_cast<uint8_t>(text[i]) - 32);
  }
}

}  // namespace

Appearance DefaultLook() {
  Appearance a;
  a.gender = 1;
  a.body = 8;
  a.face = 1;
  a.hair = 1;
  a.hairColour = 0;
  a.faceVariant = 0;
  return a;
}

void FindFreeSlot() {
  currentCharacter = 0;
  creationSlot = 0;
  for (int32_t slot : kFreeSlotOrder) {
    if (characters[static_cast<size_t>(slot)].level == 0) {
      characters[static_cast<size_t>(slot)] = characters[0];
      creationSlot = slot;
      return;
    }
  }
}

void StepClass(int32_t step) {
  if (creationSlot < 1 || creationSlot > 6) return;
  Character& ch = characters[static_cast<size_t>(creationSlot)];
  int32_t found = 0;
  // Without a named class in that direction the class stays as it is.
  if (FindNamedClass(ch.classIndex + step, step < 0 ? -1 : 1, found)) ApplyClass(ch, found);
}

bool CanStepClass(int32_t step) {
  if (creationSlot < 1 || creationSlot > 6) return false;
  const Character& ch = characters[static_cast<size_t>(creationSlot)];
  int32_t found = 0;
  return FindNamedClass(ch.classIndex + step, step < 0 ? -1 : 1, found) && found != ch.classIndex;
}

void SetDefaultClass() {
  Character& blank = characters[0];
  int32_t found = 0;
  if (FindNamedClass(classMin, 1, found)) {
    ApplyClass(blank, found);
  } else {
    blank.look = DefaultLook();
  }
}

void CreateCharacter() {
  if (creationSlot < 1 || creationSlot > 6) return;
  currentCharacter = creationSlot;
  Character& ch = characters[static_cast<size_t>(creationSlot)];

  ch.upperName = UpperCase(ch.name);
  ch.nameGlyphs.length = static_cast<uint8_t>(ch.name.size());
  FillGlyphs(ch.nameGlyphs.upperGlyphs, ch.upperName);
  FillGlyphs(ch.nameGlyphs.glyphs, ch.name);

  ch.strength = ch.dexterity = ch.intelligence = ch.luck = 4;
  ch.level = 1;
  ch.baseMaxHp = 50;
  ch.baseMaxMp = 5;
  ch.abilityPoints = 9;
  ch.skillPoints[0] = 2;
  ch.money = codec::Decimal::FromInt(0);
  ch.exp = codec::Decimal::FromInt(0);

  const TitleClass* tc = classes.Get(ch.classIndex);
  if (tc != nullptr) ch.location = tc->start;

  ch.visited.Allocate(1, 2);
  ch.visited[1].areas.Allocate(1, 9);
  ch.visited[2].areas.Allocate(1, 73);
  ch.questStates.Allocate(0, 0);
  ch.killCounts.Allocate(0, 0);

  ch.keyMap = KeyMap{};
  for (const DefaultKey& k : kDefaultKeys) ch.keyMap.keys[k.action] = k.key;

  if (tc == nullptr || tc->fixedLook != 1) {
    GiveStartingItem(kWeapon);
    GiveStartingItem(kSlot21);
    if (ch.look.gender == 1) {
      GiveStartingItem(kTopMale);
      GiveStartingItem(kBottomMale);
    } else if (ch.look.gender == 2) {
      GiveStartingItem(kTopFemale);
      GiveStartingItem(kBottomFemale);
    }
  }
  creationSlot = -1;
}

void DeleteCharacter() {
  if (currentCharacter >= 1 && currentCharacter <= 6) {
    Current() = characters[0];
  }
  FindFreeSlot();
}

}  // namespace login
