// The map file: its keyword lines and option flags read into the map state,
// and the map's display name.
#include <span>
#include <utility>

#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"
#include "world/world.h"

namespace map {

MapEventRecord InitialMapEvent() {
  MapEventRecord e;
  e.switches[0] = 1;
  e.expLossOnDeath = true;
  e.combatLock = true;
  return e;
}

namespace {

// The flags of one "Option" line, read left to right from value 0. A flag
// without parameters is followed directly by the next flag; values that are
// no flag are passed over.
void ProcessOptions(const textlines::Line& line) {
  int32_t i = 0;
  while (i < line.valueCount) {
    const std::string& flag = line.Text(i);
    if (flag == "Login") {
      // The title set-up runs once the whole file is read. Leaving a game
      // for the title keeps the story's progress.
      core::screen = Screen::Title;
      if (characterInPlay) npc::SaveStory();
    } else if (flag == "Hidden") {
      core::mapBaseScreen = Screen::RestrictedMap;
      world::ShowOverview();
    } else if (flag == "ClearZTQ") {
      Character& c = login::Current();
      for (auto& tab : c.inventory) {
        for (Item& item : tab) {
          if (item.id == 9704 || item.id == 9705) item = inventory::emptyItem;
        }
      }
    } else if (flag == "Puzzle" || flag == "JumpQuest" || flag == "Passive") {
      int32_t s = flag == "Puzzle"      ? Screen::PuzzleMap
                  : flag == "JumpQuest" ? Screen::JumpQuestMap
                                        : Screen::PassiveMap;
      core::mapBaseScreen = s;
      core::screen = s;
      world::ShowOverview();
    } else if (flag == "Kill") {
      // A map holds one kill event: a second "Kill" replaces the first, whose
      // tracker is given back (otherwise every such line would keep one, and
      // a long file could fill the character's tracker table).
      if (MapEvent.killEventActive) npc::FreeTracker(MapEvent.killEventTracker);
      MapEvent.killEventActive = true;
      int16_t t = npc::AllocTracker();
      MapEvent.killEventTracker = t;
      // Tracker 0 names no tracker.
      if (Tracker* tr = t > 0 ? login::Current().trackers.Get(t) : nullptr) {
        tr->goals[0] = {0, line.Integer(i + 1), line.Integer(i + 2), 0};
      }
      MapEvent.killEventQuest = line.Integer(i + 3);
      MapEvent.killEventDeathQuest = line.Integer(i + 4);
      if (line.Integer(i + 5) == 0) MapEvent.expLossOnDeath = false;
      i += 6;
      continue;
    } else if (flag == "Dead") {
      world::SetMapDeathReturn(true, line.Byte(i + 1), line.Byte(i + 2), line.Byte(i + 3));
      // The value after sub is always the flag; none, or a word, reads 0.
      if (line.Integer(i + 4) == 0) MapEvent.expLossOnDeath = false;
      i += 5;
      continue;
    } else if (flag == "Text") {
      MapEvent.bannerIcon = line.Integer(i + 1);
      MapEvent.bannerTitleX = line.Long(i + 2);
      MapEvent.bannerTitle = line.Text(i + 3);
      MapEvent.bannerText = line.JoinFrom(i + 4);
      MapEvent.bannerShown = true;
      return;
    } else if (flag == "Timer") {
      // Read from the fixed values 1..8 of the line; they are numbers, so
      // the scan passes over them.
      core::mapBaseScreen = Screen::RestrictedMap;
      skills::InitCountdown(MapEvent.timer, 2);
      skills::AddCountdownSeconds(MapEvent.timer, line.Integer(2));
      MapEvent.challengeKillsNeeded = line.Long(1);
      MapEvent.challengeKills = 0;
      MapEvent.challengeFailLocation = {line.Byte(3), line.Byte(4), line.Byte(5)};
      MapEvent.challengeSuccessLocation = {line.Byte(6), line.Byte(7), line.Byte(8)};
      world::ShowOverview();
    } else if (flag == "Quest") {
      core::mapBaseScreen = Screen::QuestMap;
      core::screen = Screen::QuestMap;
      MapEvent.bannerIcon = line.Integer(i + 1);
      MapEvent.bannerText = line.JoinFrom(i + 2);
      MapEvent.bannerTitle = "Character Quest";
      MapEvent.bannerTitleX = 366;
      MapEvent.bannerShown = true;
      world::ShowOverview();
      return;
    }
    ++i;
  }
}

void ProcessMapLine(const textlines::Line& line) {
  const std::string& k = line.keyword;
  if (k == "Start") {
    if (pendingCameraX == 0 && pendingCameraY == 0) {
      core::cameraX = line.Long(0);
      core::cameraY = line.Long(1);
    }
  } else if (k == "BackColor") {
    core::engine->RGB(line.Byte(0), line.Byte(1), line.Byte(2));
  } else if (k == "Music") {
    core::audio->music(line.Text(0));
  } else if (k == "Option") {
    ProcessOptions(line);
  } else if (k == "Back" || k == "Middle" || k == "Front") {
    auto add = k == "Back" ? AddBackObject : k == "Middle" ? AddMiddleObject : AddFrontObject;
    add(line.Text(0), line.Long(1), line.Single(2), line.Single(3), line.Long(4), line.Long(5),
        line.Single(6), line.Single(7), line.Long(8), line.Long(9));
  } else if (k == "Map") {
    LoadMainPicture(line.Text(0));
  } else if (k == "Sub") {
    AddSubGate(line.Byte(0), line.Integer(1), line.Integer(2), line.Integer(3), line.Integer(4),
               line.Integer(5));
  } else if (k == "Trans") {
    AddTransGate(line.Byte(0), line.Byte(1), line.Byte(2), line.Integer(3), line.Integer(4), line.Integer(5),
                 line.Integer(6), line.Integer(7));
  } else if (k == "Gate") {
    AddGate(line.Byte(0), line.Byte(1), line.Byte(2), line.Integer(3), line.Integer(4), line.Integer(5),
            line.Integer(6), line.Integer(7), line.Integer(8));
  } else if (k == "Login") {
    login::AddClass(line.Long(0), line.Text(1), line.Byte(2), line.Byte(3), line.Byte(4), line.Byte(5),
                    line.Byte(6), line.Byte(7), line.Byte(8), line.Byte(9), line.Byte(10), line.Byte(11));
  } else if (k == "Killed") {
    world::AddRevivePoint(line.Byte(0), line.Byte(1), line.Byte(2), line.Byte(3));
  }
}

}  // namespace

MapEventRecord MapEvent = InitialMapEvent();

void ProcessMapFile(const std::vector<uint8_t>& bytes) {
  textlines::ForEachLine(std::span<const uint8_t>(bytes), textlines::kMapRules, ProcessMapLine);
}

std::string MapDisplayName(const std::string& path) {
  size_t slash = path.rfind('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t bang = name.find('!');
  if (bang != std::string::npos) name.resize(bang);
  return UpperCaseLatin1(std::move(name));
}

}  // namespace map
