// The story: loading a story file of 1,000 generated NPCs the way the game
// does (a first chunk, then chunks of six until the table is in) against
// reading and decoding the same bytes with the bare codec; and one frame of
// a dialogue scene with eight picture layers and a page of text on the
// software renderer against the same draws issued straight to SDL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/codec.h"
#include "bench/bench_support.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "platform/test_window.h"
#include "shell/shell.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two benchmarks each time a game path and a bare baseline in turn inside every iteration and
// report the quotient of the summed times as the "ratio" counter. The story pair reads one
// generated file, built once through the npc globals and then kept on disk. The dialogue pair
// needs a warm-up first: PrepareDialogue records the draws of one finished frame, and the baseline
// replays that list. Fixtures are built on first use and called before the timing loop, so their
// cost stays out of the figures.
double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// ------------------------------------------------------------ story load

constexpr int32_t kNpcs = 1000;

// An NPC with two entries of three pages, a few commands and links, as an
// NPC of a real story has.
Npc GeneratedNpc(int32_t n) {
  // Only n varies the record: map values cycle through 1 to 4 and x through 0 to 799, so n = 805
  // gives a second location byte of 2 and x = 5. Text, page and command sizes are the same for
  // each NPC, apart from the digits in names.
  Npc rec;
  rec.key = "NPC" + std::to_string(n);
  rec.location = {1, static_cast<uint8_t>(1 + n % 4), 0};
  rec.look.spriteName = rec.look.displayName = rec.key;
  rec.look.hasSprite = -1;
  rec.look.x = static_cast<float>(n % 800);
  rec.look.y = 480;
  rec.entryCount = 2;
  rec.entries.Allocate(1, 2);
  for (Entry& e : rec.entries) {
    e.title = "ENTRY OF " + rec.key;
    e.questId = static_cast<int16_t>(n);
    Document& d = e.document;
    d.cells.Allocate(0, 299);
    // The 300 cells are shared out as 100 to a page below, so page 1 covers cells 100 to 199. Both
    // page bounds are inclusive.
    for (int32_t i = 0; i < 300; ++i) d.cells[i] = {static_cast<uint8_t>(33 + i % 60), 0};
    d.pages.Allocate(0, 2);
    for (int32_t p = 0; p < 3; ++p) {
      d.pages[p].firstCell = static_cast<int16_t>(100 * p);
      d.pages[p].lastCell = static_cast<int16_t>(100 * p + 99);
      d.pages[p].sceneCommands.Allocate(1, 2);
      d.pages[p].sceneCommandCount = 2;
      for (PageCommand& c : d.pages[p].sceneCommands) {
        c.kind = SceneKind::Sd;
        c.value = 1;
        c.params.Allocate(0, 2);
      }
    }
    d.links.Allocate(1, 2);
    d.linkCount = 2;
    d.commands.Allocate(1, 3);
    d.commandCount = 3;
    for (Command& c : d.commands) c.caption = "A BUTTON";
  }
  return rec;
}

struct StoryFiles {
  std::string folder;
  std::string path;
  std::vector<uint8_t> bytes;
};

// Builds the file once and hands out the same object afterwards. The object is never deleted, so
// the references the benchmark holds stay valid until the process ends.
StoryFiles& TheStory() {
  static StoryFiles* files = [] {
    auto* f = new StoryFiles;
    // mkdtemp writes the unique suffix into its argument, so this must be a writable array and not
    // a pointer to a literal.
    char templ[] = "/tmp/vorla-story-XXXXXX";
    f->folder = std::string(mkdtemp(templ)) + "/";
    std::filesystem::create_directories(f->folder + "ui");
    // Slot 0 exists but stays unfilled; NPCs are numbered from 1, which is also how the bare
    // decoder counts them.
    npc::npcs.Allocate(0, kNpcs);
    npc::npcCount = kNpcs;
    for (int32_t n = 1; n <= kNpcs; ++n) npc::npcs[n] = GeneratedNpc(n);
    // EncodeStory takes no argument and works from the npc globals, so the table has to be filled
    // before this call and may be reset only after it.
    f->bytes = npc::EncodeStory();
    f->path = f->folder + "ui/ui_story1.dat";
    codec::WriteFileAtomic(f->path, f->bytes);
    npc::Reset();
    return f;
  }();
  return *files;
}

// Counts calls of the enterGame hook. LoadThroughTheGame compares it with an earlier value to
// learn that a load has finished.
int entered = 0;

// The globals set here are set again on each call, so a later load starts from the same values as
// the first. The count is taken before LoadStory, so an entry during that call would also end the
// loop.
void LoadThroughTheGame(StoryFiles& f) {
  core::dataFolder = f.folder;
  login::currentCharacter = 1;
  login::characters[1].classIndex = 1;
  npc::enterGame = [] { ++entered; };
  map::fadeState = 2;
  int before = entered;
  npc::LoadStory();
  // Two steps a frame (the fade's and the loading screen's) until the game
  // is entered.
  while (entered == before) npc::LoadStoryChunk();
}

// Follows the file layout by hand: a 16-bit count, that many records from index 1, then a second
// 16-bit count. The file read is part of the measured work, as it is on the game's side.
void DecodeWithTheBareCodec(StoryFiles& f) {
  std::vector<uint8_t> bytes;
  codec::ReadFile(f.path, bytes);
  codec::Reader r(bytes);
  int16_t count = 0;
  r(count);
  GrowArray<Npc> table;
  table.Allocate(0, count);
  for (int32_t n = 1; n <= count; ++n) r(table[n]);
  int16_t count2 = 0;
  r(count2);
  // Keeps the optimiser from dropping the decoding, whose result is otherwise unused.
  benchmark::DoNotOptimize(table);
}

void StoryLoadOverBareDecode(benchmark::State& state) {
  StoryFiles& f = TheStory();
  Clock::duration game{}, bare{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    DecodeWithTheBareCodec(f);
    auto t1 = Clock::now();
    LoadThroughTheGame(f);
    auto t2 = Clock::now();
    bare += t1 - t0;
    game += t2 - t1;
    // The iteration time covers both halves, so the reported time is the pair's; the game's share
    // shows only in the ratio. With 30 ms against 20 ms the ratio is 1.5.
    state.SetIterationTime(Seconds(t2 - t0));
  }
  state.counters["npcs"] = double(npc::npcCount);
  state.counters["bytes"] = double(f.bytes.size());
  state.counters["ratio"] = Seconds(game) / Seconds(bare);
}

// ------------------------------------------------------------ dialogue frame

struct Dialogue {
  std::unique_ptr<EngineD2D> engine;
  std::unique_ptr<bench::NotingGraphics> gfx;
  platform::TextureId straightTarget = 0;
  Document doc;
  QuestState quest;
  bool ready = false;
};

// Parameters are stored from index 0 with an inclusive upper bound, so three values give the range
// 0 to 2.
PageCommand Scene(uint8_t kind, int16_t value, std::vector<uint8_t> params) {
  PageCommand c;
  c.kind = kind;
  c.value = value;
  c.params.Allocate(0, static_cast<int32_t>(params.size()) - 1);
  for (size_t i = 0; i < params.size(); ++i) c.params[static_cast<int32_t>(i)] = params[i];
  return c;
}

Dialogue& TheDialogue() {
  static Dialogue* scene = [] {
    auto* s = new Dialogue;
    bench::InstallHeadlessOnDemoData(s->gfx);
    itemManager::LoadTables();
    d2d::LoadSceneImageLists();
    s->engine = bench::SoftwareRendererWithAssets();
    core::SetStepConstants(60);
    login::sharedSave.textSpeed = 999;
    // The scene below names pictures by number, up to 3, so the lists must hold enough of them.
    // The benchmark tests this flag and skips itself when they don't.
    s->ready = d2d::sceneImages.portraitCount >= 2 && d2d::sceneImages.eventCount >= 3;
    // Eight layers, every kind of picture: portraits, event cells, both
    // kinds of animation.
    Document& d = s->doc;
    d.pages.Allocate(0, 0);
    Page& p = d.pages[0];
    p.sceneCommands.Allocate(1, 8);
    p.sceneCommandCount = 8;
    p.sceneCommands[1] = Scene(SceneKind::Evt, 1, {0, 0});
    p.sceneCommands[2] = Scene(SceneKind::Evt2, 1, {0, 1, 1});
    p.sceneCommands[3] = Scene(SceneKind::Anim, 2, {0, 19, 100, 0, 0});
    p.sceneCommands[4] = Scene(SceneKind::Sd, 1, {0, 0, 20});
    p.sceneCommands[5] = Scene(SceneKind::Sd3, 2, {0, 1, 2, 80});
    p.sceneCommands[6] = Scene(SceneKind::Anm2, 3, {0, 8, 50, 0, 40, 100, 60});
    p.sceneCommands[7] = Scene(SceneKind::Sd, 2, {1, 1, 50});
    p.sceneCommands[8] = Scene(SceneKind::Evt, 1, {1, 1});
    std::string text =
        "A page of dialogue text that fills most of the dialogue box, line after line, as talks do.";
    // Four lines of 90 characters, each with one line break, make 364 cells, so the inclusive
    // upper index is 4 * 90 + 3 = 363.
    d.cells.Allocate(0, 4 * static_cast<int32_t>(text.size()) + 3);
    int32_t at = 0;
    for (int line = 0; line < 4; ++line) {
      // Glyphs count from the space character, so 'A' (65) becomes 33. The line number serves as
      // the attribute, which gives each line its own style.
      for (char c : text) d.cells[at++] = {static_cast<uint8_t>(c - 32), static_cast<uint8_t>(line)};
      d.cells[at++] = {0, CellAttr::LineBreak};
    }
    p.lastCell = static_cast<int16_t>(at - 1);
    s->quest.progress = 1;
    s->straightTarget = s->gfx->CreateTarget(800, 600);
    return s;
  }();
  return *scene;
}

// The flush belongs to the timed frame; without it, queued draws could be charged to whichever
// half runs next.
void DialogueFrame(Dialogue& s) {
  static const std::string kName = "WREN", kTitle = "WELCOME";
  s.engine->Cls();
  d2d::PlayScenePage(s.doc, 0, kName, kTitle, 0);
  d2d::DrawPageText(s.doc, s.quest, 0);
  platform::FlushGraphics();
}

// Replays the draws noted by PrepareDialogue into a target of its own, so that function must have
// run first or the list is empty.
void StraightFrame(Dialogue& s) {
  platform::Graphics* g = platform::Get().graphics;
  g->SetTarget(s.straightTarget);
  g->Clear({0, 0, 0, 1});
  platform::DrawStraight(s.straightTarget, s.gfx->draws);
  platform::FlushGraphics();
}

// Layers faded in and the page shown whole; the draws of one frame noted.
void PrepareDialogue(Dialogue& s) {
  d2d::ResetSceneLayers();
  d2d::revealedCell = 0;
  for (int i = 0; i < 12; ++i) DialogueFrame(s);
  // Clearing just before noting leaves the draws of exactly one settled frame. Noting is switched
  // off again so that the timed frames don't lengthen the list being replayed.
  s.gfx->draws.clear();
  s.gfx->noting = true;
  DialogueFrame(s);
  s.gfx->noting = false;
}

void DialogueFrameOverStraight(benchmark::State& state) {
  Dialogue& s = TheDialogue();
  if (!s.ready) {
    // SkipWithError doesn't leave the function by itself, so the return is needed to keep the
    // unready scene from being drawn.
    state.SkipWithError("the demo data is not built");
    return;
  }
  PrepareDialogue(s);
  Clock::duration game{}, straight{};
  int64_t allocated = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    StraightFrame(s);
    auto t1 = Clock::now();
    // Counted around the dialogue frame alone, so allocations made by the straight frame don't
    // enter the per-frame figure.
    int64_t before = bench::Allocations();
    DialogueFrame(s);
    allocated += bench::Allocations() - before;
    auto t2 = Clock::now();
    straight += t1 - t0;
    game += t2 - t1;
    state.SetIterationTime(Seconds(t2 - t0));
  }
  state.counters["draws"] = double(s.gfx->draws.size());
  state.counters["allocations/frame"] = double(allocated) / double(state.iterations());
  state.counters["ratio"] = Seconds(game) / Seconds(straight);
}

}  // namespace

// UseManualTime makes the library report the value passed to SetIterationTime instead of its own
// clock.
BENCHMARK(StoryLoadOverBareDecode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DialogueFrameOverStraight)->UseManualTime()->Unit(benchmark::kMicrosecond);
