// The save file "ui\ui_char.dat": six character records and the shared
// record, read once at start-up and written whole at every map change and at
// exit. A damaged file is moved aside, never overwritten.
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "world/login.h"
#include "world/map.h"

namespace login {

std::array<Character, 8> characters{};
int32_t currentCharacter = 1;
SharedSave sharedSave;
std::string saveNotice;

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 6;

// Set when a damaged save could not be moved aside: saving then stays off
// for the run, so the player's old file is never replaced.
bool saveBlocked = false;

// What the title screen says about the file read at start-up ("" when it
// was whole); a failed save shows its own line until a save succeeds.
std::string loadNotice;

// Tells the player, on the map and on the title screen, that the progress
// was not saved; standard error gets the same reason.
void ReportSaveFailure(const std::string& reason) {
  core::Warn("ui\\ui_char.dat: the save could not be written: " + reason);
  // On screen only the system's word for it (after the step and the path).
  const size_t colon = reason.rfind(": ");
  saveNotice =
      "The game could not be saved: " + (colon == std::string::npos ? reason : reason.substr(colon + 2));
  map::ShowNotice(saveNotice, map::kSaveNoticeKey);
}

}  // namespace

Character& Current() {
  if (currentCharacter < 0 || currentCharacter > 7) return characters[0];
  return characters[static_cast<size_t>(currentCharacter)];
}

bool CannotPay(int64_t price) {
  // Characters 0..7: the blank record, the six slots and the scratch copy.
  int32_t c = currentCharacter;
  if (c < 0 || c > 7) return false;
  return characters[static_cast<size_t>(c)].money < codec::Decimal::FromInt(price);
}

std::string SavePath() {
  // An existing "ui" folder and save are found without regard to case, as
  // every other data file is; otherwise the save goes to "ui/ui_char.dat".
  std::string found = EngineLoader::PathForWriting(core::dataFolder + "ui\\ui_char.dat");
  return found.empty() ? core::dataFolder + "ui/ui_char.dat" : found;
}

std::vector<uint8_t> EncodeSave(const std::array<Character, 8>& slots, const SharedSave& shared,
                                std::string* error) {
  codec::Writer w;
  w.bytes.reserve(1 << 18);
  for (int i = kFirstSlot; i <= kLastSlot; ++i) w(slots[static_cast<size_t>(i)]);
  w(shared);
  if (!w.ok()) {
    if (error) *error = w.error();
    return {};
  }
  return std::move(w.bytes);
}

bool DecodeSave(const std::vector<uint8_t>& bytes, std::array<Character, 8>& slots, SharedSave& shared,
                std::string* error) {
  codec::Reader r(bytes);
  for (int i = kFirstSlot; i <= kLastSlot && r.ok(); ++i) {
    Character& c = slots[static_cast<size_t>(i)];
    r(c);
    // Experience is kept as a whole number; a value never set becomes 0.
    c.exp = c.exp.Whole();
  }
  r(shared);
  if (!r.ok()) {
    if (error) *error = r.error();
    return false;
  }
  // Bytes after the shared record (the tail of an older, longer file) are
  // never read.
  return true;
}

void LoadCharacters() {
  for (int i = kFirstSlot; i <= kLastSlot; ++i) characters[static_cast<size_t>(i)] = Character{};
  sharedSave = SharedSave{};
  saveBlocked = false;
  loadNotice.clear();
  saveNotice.clear();

  std::string path = SavePath();
  if (!EngineLoader::FileExists(path)) return;

  std::vector<uint8_t> bytes;
  std::string error;
  bool read = codec::ReadFile(path, bytes);
  if (!read) error = "the file cannot be read";
  auto slots = std::make_unique<std::array<Character, 8>>();
  SharedSave shared;
  if (read && DecodeSave(bytes, *slots, shared, &error)) {
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
      characters[static_cast<size_t>(i)] = std::move((*slots)[static_cast<size_t>(i)]);
    }
    sharedSave = std::move(shared);
    return;
  }

  std::string kept = codec::MoveAside(path);
  if (kept.empty()) {
    saveBlocked = true;
    core::Warn("ui\\ui_char.dat: " + error +
               "; the file could not be moved aside, so the game will not save over it");
    loadNotice = "The save file is damaged and could not be moved aside: the game will not save";
  } else {
    core::Warn("ui\\ui_char.dat: " + error + "; the file is kept as " + kept +
               " and the game starts with new slots");
    loadNotice = "The save file was damaged: it is kept as " + kept + " and the slots start empty";
  }
  saveNotice = loadNotice;
}

bool SaveCharacters() {
  if (saveBlocked) {
    core::Warn("ui\\ui_char.dat: not saved, the damaged file in its place is kept");
    map::ShowNotice("The game was not saved: the damaged save file is kept", map::kSaveNoticeKey);
    return false;
  }
  std::string path = SavePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string why;
  std::vector<uint8_t> bytes = EncodeSave(characters, sharedSave, &why);
  if (bytes.empty() || !codec::WriteFileAtomic(path, bytes, &why)) {
    ReportSaveFailure(why);
    return false;
  }
  saveNotice = loadNotice;
  return true;
}

}  // namespace login
