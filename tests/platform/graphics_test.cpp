// The graphics devices' shared rule: a source running past its texture is
// cut, and the destination shrinks in proportion.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/codec.h"
#include "platform/sdl_tools.h"
#include "platform/test_window.h"
#include "platform/texture_clip.h"

using platform::FRect;

TEST(TextureClip, SourcePastTheTextureShrinksTheDestination) {
  struct Case {
    FRect src, dst;
    bool drawn;
    FRect clippedSrc, clippedDst;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {0, 0, 10, 10}, {5, 5, 10, 10}},
      {{4, 4, 800, 600}, {0, 0, 800, 600}, true, {4, 4, 796, 596}, {0, 0, 796, 596}},
      {{4, 4, 800, 600}, {0, 0, 1600, 1200}, true, {4, 4, 796, 596}, {0, 0, 1592, 1192}},
      {{-5, 0, 10, 10}, {0, 0, 20, 20}, true, {0, 0, 5, 10}, {10, 0, 10, 20}},
      {{795, 0, 10, 10}, {0, 0, 10, 10}, true, {795, 0, 5, 10}, {0, 0, 5, 10}},
      {{800, 0, 10, 10}, {0, 0, 10, 10}, false, {}, {}},
      {{0, 0, 0, 10}, {0, 0, 10, 10}, false, {}, {}},
  };
  for (const Case& c : cases) {
    FRect s = c.src, d = c.dst;
    bool drawn = platform::ClipSourceToTexture(s, d, 800, 600);
    SCOPED_TRACE(::testing::Message() << c.src.x << "," << c.src.y << " " << c.src.w << "x" << c.src.h);
    ASSERT_EQ(drawn, c.drawn);
    if (!drawn) continue;
    EXPECT_FLOAT_EQ(s.x, c.clippedSrc.x);
    EXPECT_FLOAT_EQ(s.w, c.clippedSrc.w);
    EXPECT_FLOAT_EQ(s.h, c.clippedSrc.h);
    EXPECT_FLOAT_EQ(d.x, c.clippedDst.x);
    EXPECT_FLOAT_EQ(d.y, c.clippedDst.y);
    EXPECT_FLOAT_EQ(d.w, c.clippedDst.w);
    EXPECT_FLOAT_EQ(d.h, c.clippedDst.h);
  }
}

TEST(SdlGraphics, OpenGlOnTheProcessorCountsAsNoHardware) {
  for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Softpipe", "Mesa X11 swrast",
                           "Software Rasterizer", "zink (llvmpipe)"}) {
    EXPECT_TRUE(platform::IsSoftwareRasteriser(soft)) << soft;
  }
  for (const char* hard :
       {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
        "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)"}) {
    EXPECT_FALSE(platform::IsSoftwareRasteriser(hard)) << hard;
  }
}

TEST(SdlGraphics, DecodesAndReadsBackTargets) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::Graphics* g = platform::SdlServices().graphics;
  platform::Window* w = platform::OpenTestWindow(64, 64);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(g->CreateDevice(*w, true));
  EXPECT_TRUE(g->IsSoftware());
  int32_t pw = 0, ph = 0;
  platform::TextureId pic =
      g->CreateTextureFromImage(platform::EncodePng(2, 1, {0xFFFF0000u, 0xFF00FF00u}), true, pw, ph);
  ASSERT_NE(pic, 0);
  EXPECT_EQ(pw, 2);
  EXPECT_EQ(g->CreateTextureFromImage({1, 2, 3}, false, pw, ph), 0);  // not a picture
  EXPECT_EQ(pw, 0);
  std::vector<uint8_t> cut = platform::EncodePng(16, 16, std::vector<uint32_t>(256, 0xFF123456u));
  cut.resize(cut.size() - 20);  // the pixel data ends early
  EXPECT_EQ(g->CreateTextureFromImage(cut, false, pw, ph), 0);
  EXPECT_EQ(pw, 0);
  platform::TextureId target = g->CreateTarget(8, 4);
  g->SetTarget(target);
  // The source runs one column past the picture: the destination halves.
  g->DrawTexture(pic, {1, 0, 2, 1}, {0, 0, 4, 2}, 1, platform::ScaleMode::Nearest);
  std::vector<uint32_t> px;
  int32_t tw = 0, th = 0;
  ASSERT_TRUE(g->ReadPixels(target, px, tw, th));
  ASSERT_EQ(tw, 8);
  EXPECT_EQ(px[0], 0xFFFF0000u);  // column 1 of the flipped picture
  EXPECT_EQ(px[1], 0xFFFF0000u);
  EXPECT_EQ(px[2], 0u);  // left transparent
  EXPECT_EQ(px[8], 0xFFFF0000u);
  g->DestroyDevice();
}

namespace {
struct SoftwareDevice {
  platform::Graphics* g = platform::SdlServices().graphics;
  SoftwareDevice() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::Window* w = platform::OpenTestWindow(64, 64);
    ready = w && g->CreateDevice(*w, true);
  }
  ~SoftwareDevice() { g->DestroyDevice(); }
  // The picture drawn at (0, 0) of a target cleared to `under`, read back.
  std::vector<uint32_t> Drawn(platform::TextureId pic, int32_t w, int32_t h, platform::Color under,
                              float opacity = 1) {
    platform::TextureId target = g->CreateTarget(w, h);
    g->SetTarget(target);
    g->Clear(under);
    g->DrawTexture(pic, {0, 0, float(w), float(h)}, {0, 0, float(w), float(h)}, opacity,
                   platform::ScaleMode::Nearest);
    std::vector<uint32_t> px;
    int32_t tw = 0, th = 0;
    g->ReadPixels(target, px, tw, th);
    g->SetTarget(0);
    g->DestroyTexture(target);
    return px;
  }
  bool ready = false;
};
}  // namespace

// Rows without transparency are copied, the others blended, and any draw at
// less than full opacity blended: the pixels are those of blending throughout.
TEST(SdlGraphics, OpaqueRowsAreCopiedAndTheRestBlended) {
  SoftwareDevice d;
  ASSERT_TRUE(d.ready);
  int32_t w = 0, h = 0;
  platform::TextureId pic = d.g->CreateTextureFromImage(
      platform::EncodePng(2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0x0000FF00u}), false, w, h);
  ASSERT_NE(pic, 0);
  const platform::Color blue{0, 0, 1, 1};
  std::vector<uint32_t> px = d.Drawn(pic, 2, 2, blue);
  EXPECT_EQ(px, (std::vector<uint32_t>{0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}));
  px = d.Drawn(pic, 2, 1, blue, 0.5f);  // the opaque row at half opacity
  EXPECT_NE(px[0], 0xFFFF0000u);
  EXPECT_NE(px[0], 0xFF0000FFu);
}

// Every picture of the demo data decodes to the pixels SDL_image gives it.
// A target's clear is put off until something draws into it or reads it,
// and the present clears the window only around the copied back buffer: the
// pixels must be those of clearing at once, whatever comes first.
TEST(SdlGraphics, PutOffClearsGiveThePixelsOfImmediateOnes) {
  SoftwareDevice d;
  ASSERT_TRUE(d.ready);
  platform::Graphics& g = *d.g;
  int32_t w = 0, h = 0;
  const platform::TextureId green =
      g.CreateTextureFromImage(platform::EncodePng(1, 1, {0xFF00FF00u}), false, w, h);
  const platform::TextureId clearGreen =
      g.CreateTextureFromImage(platform::EncodePng(1, 1, {0x8000FF00u}), false, w, h);
  ASSERT_NE(green, 0);
  ASSERT_NE(clearGreen, 0);
  const platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const platform::FRect whole{0, 0, 2, 1};
  const auto nearest = platform::ScaleMode::Nearest;
  struct Case {
    const char* what;
    void (*draw)(platform::Graphics&, platform::TextureId pic, platform::TextureId translucent);
    uint32_t left, right;
  };
  const Case cases[] = {
      {"nothing drawn", [](platform::Graphics&, platform::TextureId, platform::TextureId) {}, 0xFFFF0000u,
       0xFFFF0000u},
      {"a second clear wins",
       [](platform::Graphics& g, platform::TextureId, platform::TextureId) {
         g.Clear({0, 0, 1, 1});
       },
       0xFF0000FFu, 0xFF0000FFu},
      {"a copy over part",
       [](platform::Graphics& g, platform::TextureId pic, platform::TextureId) {
         g.DrawTexture(pic, {0, 0, 1, 1}, {0, 0, 1, 1}, 1, platform::ScaleMode::Nearest);
       },
       0xFF00FF00u, 0xFFFF0000u},
      {"a copy over all",
       [](platform::Graphics& g, platform::TextureId pic, platform::TextureId) {
         g.DrawTexture(pic, {0, 0, 1, 1}, {0, 0, 2, 1}, 1, platform::ScaleMode::Nearest);
       },
       0xFF00FF00u, 0xFF00FF00u},
      {"a blend over all",
       [](platform::Graphics& g, platform::TextureId, platform::TextureId translucent) {
         g.DrawTexture(translucent, {0, 0, 1, 1}, {0, 0, 2, 1}, 1, platform::ScaleMode::Nearest);
       },
       0xFF7F8000u, 0xFF7F8000u},
      {"a copy over all at half opacity",
       [](platform::Graphics& g, platform::TextureId pic, platform::TextureId) {
         g.DrawTexture(pic, {0, 0, 1, 1}, {0, 0, 2, 1}, 0.5f, platform::ScaleMode::Nearest);
       },
       0xFF7F8000u, 0xFF7F8000u},
      {"a rectangle",
       [](platform::Graphics& g, platform::TextureId, platform::TextureId) {
         g.FillRect({1, 0, 1, 1}, {0, 1, 0, 1});
       },
       0xFFFF0000u, 0xFF00FF00u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::TextureId target = g.CreateTarget(2, 1);
    g.SetTarget(target);
    g.Clear(red);
    c.draw(g, green, clearGreen);
    // Drawn into another target first, then read.
    const platform::TextureId copy = g.CreateTarget(2, 1);
    g.SetTarget(copy);
    g.DrawTexture(target, whole, whole, 1, nearest);
    std::vector<uint32_t> px;
    int32_t tw = 0, th = 0;
    ASSERT_TRUE(g.ReadPixels(copy, px, tw, th));
    ASSERT_EQ(px.size(), 2u);
    // Blends may round either way by one.
    const auto near = [](uint32_t a, uint32_t b) {
      for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1) return false;
      }
      return true;
    };
    EXPECT_PRED2(near, px[0], c.left);
    EXPECT_PRED2(near, px[1], c.right);
    g.SetTarget(0);
    g.DestroyTexture(copy);
    g.DestroyTexture(target);
  }

  // The window: a full-size white frame, then a small blue one inside it;
  // all around the blue one is black again.
  platform::TextureId big = g.CreateTarget(64, 64), small = g.CreateTarget(8, 8);
  g.SetTarget(big);
  g.Clear({1, 1, 1, 1});
  ASSERT_TRUE(g.Present(big, {0, 0, 64, 64}, {0, 0, 64, 64}, nearest));
  g.SetTarget(small);
  g.Clear(blue);
  ASSERT_TRUE(g.Present(small, {0, 0, 8, 8}, {4, 6, 8, 8}, nearest));
  std::vector<uint32_t> px;
  ASSERT_TRUE(g.ReadWindowPixels(px, w, h));
  ASSERT_EQ(w, 64);
  std::vector<uint32_t> want(64 * 64, 0xFF000000u);
  for (int y = 6; y < 14; ++y) {
    for (int x = 4; x < 12; ++x) want[static_cast<size_t>(y * 64 + x)] = 0xFF0000FFu;
  }
  int wrong = 0;
  for (size_t i = 0; i < want.size(); ++i) wrong += (px[i] | 0xFF000000u) != want[i];
  EXPECT_EQ(wrong, 0);
}

// The frame drawn into a presented back buffer is kept and drawn when it is
// needed, and not drawn again when it repeats the last one: every present
// must show what drawing at once would, whatever changed between frames.
TEST(SdlGraphics, KeptFramesShowWhatDrawingAtOnceWould) {
  SoftwareDevice d;
  ASSERT_TRUE(d.ready);
  platform::Graphics& g = *d.g;
  const auto nearest = platform::ScaleMode::Nearest;
  const platform::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  const platform::TextureId back = g.CreateTarget(2, 1), layer = g.CreateTarget(1, 1);
  const platform::FRect one{0, 0, 1, 1};
  // The frame: the back buffer cleared red, the layer shown on its right.
  const auto frame = [&] {
    g.SetTarget(back);
    g.Clear(red);
    g.DrawTexture(layer, one, {1, 0, 1, 1}, 1, nearest);
  };
  const auto paint = [&](platform::Color c) {
    g.SetTarget(layer);
    g.Clear(c);
  };
  // The window's pixels under the back buffer after a present.
  const auto shown = [&]() -> std::vector<uint32_t> {
    EXPECT_TRUE(g.Present(back, {0, 0, 2, 1}, {0, 0, 2, 1}, nearest));
    std::vector<uint32_t> px;
    int32_t w = 0, h = 0;
    EXPECT_TRUE(g.ReadWindowPixels(px, w, h));
    if (px.size() < 2) return {};
    return {px[0] | 0xFF000000u, px[1] | 0xFF000000u};
  };
  const std::vector<uint32_t> redGreen{0xFFFF0000u, 0xFF00FF00u}, redBlue{0xFFFF0000u, 0xFF0000FFu};

  paint(green);
  frame();
  EXPECT_EQ(shown(), redGreen);
  frame();  // the same calls and pictures
  EXPECT_EQ(shown(), redGreen);
  paint(blue);  // the same calls over a changed picture
  frame();
  EXPECT_EQ(shown(), redBlue);
  // The layer changes after the frame has drawn it: the frame shows it as
  // it was when drawn.
  paint(green);
  frame();
  paint(blue);
  EXPECT_EQ(shown(), redGreen);
  // The back buffer read in the middle of a frame, then drawn on.
  frame();
  std::vector<uint32_t> px;
  int32_t w = 0, h = 0;
  ASSERT_TRUE(g.ReadPixels(back, px, w, h));
  ASSERT_EQ(px.size(), 2u);
  EXPECT_EQ(px[1], 0xFF0000FFu);
  g.SetTarget(back);
  g.FillRect({0, 0, 1, 1}, green);
  EXPECT_EQ(shown(), (std::vector<uint32_t>{0xFF00FF00u, 0xFF0000FFu}));
  frame();
  EXPECT_EQ(shown(), redBlue);
  // A picture the frame draws destroyed before the present: drawn first.
  frame();
  g.DestroyTexture(layer);
  EXPECT_EQ(shown(), redBlue);
  g.SetTarget(0);
  g.DestroyTexture(back);
}

TEST(SdlGraphics, DemoPicturesDecodeAsSdlImageDecodesThem) {
  const std::filesystem::path data = std::string(VORLA_BUILD_DIR) + "/data";
  if (!std::filesystem::is_directory(data)) GTEST_SKIP() << "the demo data is not built";
  SoftwareDevice d;
  ASSERT_TRUE(d.ready);
  int checked = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
    if (e.path().extension() != ".png") continue;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(codec::ReadFile(e.path().string(), bytes));
    SDL_Surface* loaded = IMG_Load(e.path().c_str());
    ASSERT_NE(loaded, nullptr) << e.path();
    SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int32_t w = 0, h = 0;
    platform::TextureId pic = d.g->CreateTextureFromImage(bytes, false, w, h);
    ASSERT_NE(pic, 0) << e.path();
    ASSERT_EQ(w, want->w);
    ASSERT_EQ(h, want->h);
    // Drawn over transparent black, a pixel keeps its colour where it is
    // opaque and stays clear where it is clear (the demo art has no other).
    std::vector<uint32_t> got = d.Drawn(pic, w, h, {0, 0, 0, 0});
    int wrong = 0;
    for (int32_t y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(want->pixels) + y * want->pitch);
      for (int32_t x = 0; x < w; ++x) {
        uint32_t expected = row[x] >> 24 == 0 ? 0u : row[x];
        wrong += got[static_cast<size_t>(y) * w + x] != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << e.path();
    SDL_FreeSurface(want);
    d.g->DestroyTexture(pic);
    ++checked;
  }
  EXPECT_GT(checked, 50);
}
