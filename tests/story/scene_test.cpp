// The dialogue scene player as recorded draws: layers that stay, fade and
// move out, cell animations, the tint, the typewriter with its continue
// arrow, the page number and the name tab; and the picture lists' merge.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "story/d2d_scenes.h"
#include "tests/engine/render_rig.h"
#include "world/login.h"

namespace {

PageCommand SceneCmd(uint8_t kind, int16_t value, std::vector<uint8_t> params) {
  PageCommand c;
  c.kind = kind;
  c.value = value;
  c.params.Allocate(0, static_cast<int32_t>(params.size()) - 1);
  for (size_t i = 0; i < params.size(); ++i) c.params[static_cast<int32_t>(i)] = params[i];
  return c;
}

// A document whose pages carry the given scene commands and the text "AB".
Document Pages(const std::vector<std::vector<PageCommand>>& pages) {
  Document d;
  d.cells.Allocate(0, 1);
  d.cells[0] = {'A' - 32, 0};
  d.cells[1] = {'B' - 32, 0};
  d.pages.Allocate(0, static_cast<int32_t>(pages.size()) - 1);
  for (size_t p = 0; p < pages.size(); ++p) {
    Page& page = d.pages[static_cast<int32_t>(p)];
    page.lastCell = 1;
    if (pages[p].empty()) continue;
    page.sceneCommands.Allocate(1, static_cast<int32_t>(pages[p].size()));
    for (size_t k = 0; k < pages[p].size(); ++k)
      page.sceneCommands[static_cast<int32_t>(k + 1)] = pages[p][k];
    page.sceneCommandCount = static_cast<uint8_t>(pages[p].size());
  }
  return d;
}

struct SceneRig {
  rig::Recording r;
  SceneRig() {
    r.LoadAtlases();
    rig::InstallFonts();
    core::step0_001 = 0.001f;
    core::step1_5 = 1.5f;
    d2d::sceneImages = {};
    d2d::SetPortrait(1, "P1", 0);
    d2d::SetEventPicture(1, "E1");
    r.Picture("SD/P1", 4000, 1800);
    r.Picture("EVENT/E1", 8000, 1200);
    d2d::ResetSceneLayers();
  }
  void Frames(const Document& d, int32_t page, int n) {
    for (int i = 0; i < n; ++i) d2d::PlayScenePage(d, page, "", "", -1);
  }
};

}  // namespace

TEST(Scene, LayersStayFadeAndSwapSlots) {
  SceneRig s;
  PageCommand sd = SceneCmd(SceneKind::Sd, 1, {1, 2, 10});
  Document d = Pages({{sd}, {sd}, {SceneCmd(SceneKind::Title, 3, {}), sd}, {}});
  s.Frames(d, 0, 10);
  EXPECT_EQ(d2d::sceneLayers[1].kind, d2d::LayerKind::Portrait);
  EXPECT_FLOAT_EQ(d2d::sceneLayers[1].opacity, 1);
  EXPECT_EQ(d2d::sceneLayers[1].a, 800);
  EXPECT_EQ(d2d::sceneLayers[1].c, 80);
  // The same portrait on the next page stays fully opaque.
  s.Frames(d, 1, 1);
  EXPECT_FLOAT_EQ(d2d::sceneLayers[1].opacity, 1);
  // Moved to slot 2: slot 1 fades out while slot 2 fades in.
  s.Frames(d, 2, 3);
  EXPECT_NEAR(d2d::sceneLayers[1].opacity, 0.7f, 1e-5);
  EXPECT_NEAR(d2d::sceneLayers[2].opacity, 0.3f, 1e-5);
  // A page without commands fades everything out within ten frames.
  s.Frames(d, 3, 10);
  EXPECT_EQ(d2d::sceneLayers[1].kind, 0);
  EXPECT_EQ(d2d::sceneLayers[2].kind, 0);
}

TEST(Scene, AMoveOutSlidesThePictureAwayAndEnds) {
  SceneRig s;
  Document d = Pages({{SceneCmd(SceneKind::Sd, 1, {0, 0, 0})}, {SceneCmd(SceneKind::Effect, 0, {1, 20})}});
  s.Frames(d, 0, 10);
  s.Frames(d, 1, 1);
  EXPECT_EQ(d2d::sceneLayers[1].kind, d2d::LayerKind::MoveLeft);
  EXPECT_EQ(d2d::sceneLayers[1].offsetX, -20);
  s.r.ClearLog();
  s.Frames(d, 1, 1);
  auto draws = s.r.Draws();
  ASSERT_FALSE(draws.empty());
  // Drawn 40 px left of the frame: the cut loses its first 40 columns.
  EXPECT_EQ(draws[0].src.x, 40);
  EXPECT_EQ(draws[0].dst.w, 760);
  s.Frames(d, 1, 78);
  EXPECT_EQ(d2d::sceneLayers[1].kind, d2d::LayerKind::MoveLeft);
  s.Frames(d, 1, 1);  // offset -1620: gone
  EXPECT_EQ(d2d::sceneLayers[1].kind, 0);
}

TEST(Scene, ACellAnimationLoopsAndTakesLaterFramesFromTheRowBelow) {
  SceneRig s;
  // row 1, end 12, speed, loop, start 2
  Document d = Pages({{SceneCmd(SceneKind::Anim, 1, {1, 12, 0, 0, 2})}});
  s.Frames(d, 0, 1);
  d2d::sceneLayers[1].speed = 1;
  std::vector<std::pair<float, float>> cuts;
  for (int i = 0; i < 11; ++i) {
    s.r.ClearLog();
    s.Frames(d, 0, 1);
    auto draws = s.r.Draws();
    ASSERT_EQ(draws.size(), 1u);
    cuts.emplace_back(draws[0].src.x, draws[0].src.y);
  }
  // Frames 3..11, then back to 2; frames 10 and 11 from the next row.
  EXPECT_EQ(cuts[0], (std::pair<float, float>{2400, 600}));
  EXPECT_EQ(cuts[7], (std::pair<float, float>{0, 1200}));
  EXPECT_EQ(cuts[8], (std::pair<float, float>{800, 1200}));
  EXPECT_EQ(cuts[9], (std::pair<float, float>{1600, 600}));
}

TEST(Scene, TintBandsAndTheirAlpha) {
  SceneRig s;
  Document d = Pages({{SceneCmd(SceneKind::Opacity, 15, {})}, {}});
  s.r.ClearLog();
  s.Frames(d, 0, 1);
  EXPECT_EQ(d2d::sceneTint, 15);
  bool filled = false;
  for (const auto& rec : s.r.gfx.log) {
    if (rec.kind == platform::DrawRecord::Kind::FillRect) {
      filled = true;
      EXPECT_EQ(rec.color.r, 1);
      EXPECT_EQ(rec.color.g, 0);
      EXPECT_FLOAT_EQ(rec.color.a, 0.5f);
    }
  }
  EXPECT_TRUE(filled);
  s.Frames(d, 1, 1);
  EXPECT_EQ(d2d::sceneTint, 0);
}

TEST(PageText, TheTypewriterRevealsAndThenShowsTheArrow) {
  SceneRig s;
  login::sharedSave.textSpeed = 999;
  Document d = Pages({{}});
  QuestState q;
  q.progress = 1;
  d2d::revealedCell = 0;
  auto arrowDrawn = [&] {
    s.r.ClearLog();
    d2d::DrawPageText(d, q, 0);
    for (const auto& rec : s.r.Draws(s.r.Atlas(2))) {
      if (rec.src.x == 775 && rec.src.y == 150) return true;
    }
    return false;
  };
  EXPECT_FALSE(arrowDrawn());
  EXPECT_EQ(d2d::revealedCell, 1);
  EXPECT_TRUE(arrowDrawn());

  login::sharedSave.textSpeed = 1;
  d2d::revealedCell = 0;
  s.r.ClearLog();
  d2d::DrawPageText(d, q, 0);
  int glyphs = 0;
  for (const auto& rec : s.r.Draws(s.r.Atlas(5))) glyphs += rec.src.y == 538;
  EXPECT_EQ(glyphs, 2);  // cell 0 was shown at once, cell 1 came with this frame
}

TEST(PageText, PageNumberDigits) {
  SceneRig s;
  s.r.ClearLog();
  d2d::DrawPageNumber(105);
  std::vector<std::pair<float, float>> fills;
  for (const auto& rec : s.r.Draws(s.r.Atlas(5))) {
    if (rec.src.y == 157) fills.emplace_back(rec.src.x, rec.dst.x);
  }
  // 1 is 3 px wide, the others 5: 13 px centred on 780.
  EXPECT_EQ(fills, (std::vector<std::pair<float, float>>{{154, 773}, {145, 776}, {190, 781}}));
}

TEST(DialogueBox, NameTabWithTheCharactersNameAndNoneOnPlayerPortraitPages) {
  SceneRig s;
  Character& ch = login::characters[1];
  login::currentCharacter = 1;
  ch.nameGlyphs.upperGlyphs.Allocate(1, 2);
  ch.nameGlyphs.upperGlyphs[1] = 'J' - 32;
  ch.nameGlyphs.upperGlyphs[2] = 'O' - 32;
  ch.nameGlyphs.length = 2;
  d2d::textStartX = 6;
  s.r.ClearLog();
  d2d::DrawDialogueBox("$$", "", 521);
  int nameCells = 0;
  for (const auto& rec : s.r.Draws(s.r.Atlas(5))) nameCells += rec.src.y == 877;
  EXPECT_EQ(nameCells, 2);

  Document d = Pages({{SceneCmd(SceneKind::Mc, 0, {0, 1, 2})}});
  d2d::SetPageTextStart(d, 0);
  EXPECT_EQ(d2d::textStartX, 200);
  s.r.ClearLog();
  d2d::DrawDialogueBox("ANN", "", 521);
  for (const auto& rec : s.r.Draws(s.r.Atlas(2))) EXPECT_NE(rec.src.y, 410);  // no tab pieces
}

TEST(SceneImages, DeveloperListsMergeAndMarkForSaving) {
  rig::Recording r;
  r.dir.Write("dev/sd/sd.txt", "3,Wren,120\n0,Bad,1\nx,Bad,1\n");
  r.dir.Write("dev/sd/event.txt", "2,Harbour\n");
  d2d::LoadSceneImageLists();
  EXPECT_EQ(d2d::sceneImages.portraitCount, 3);
  EXPECT_EQ(d2d::PortraitAt(3)->anchor, 120);
  EXPECT_EQ(d2d::PortraitAt(1)->name, "");
  EXPECT_EQ(*d2d::EventPictureAt(2), "Harbour");
  EXPECT_TRUE(d2d::sceneImagesDirty);
  d2d::SaveSceneImageLists();
  ASSERT_TRUE(r.dir.Exists("data/ui/ui_sd.dat"));
  // Read back with the same lines: nothing changes, nothing is written.
  d2d::LoadSceneImageLists();
  EXPECT_FALSE(d2d::sceneImagesDirty);
  r.dir.Write("dev/sd/sd.txt", "3,Wren,100\n");
  d2d::LoadSceneImageLists();
  EXPECT_TRUE(d2d::sceneImagesDirty);
  EXPECT_EQ(d2d::PortraitAt(3)->anchor, 100);
}
