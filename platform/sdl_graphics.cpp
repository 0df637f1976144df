// The SDL graphics device: an SDL_Renderer on the game window (accelerated
// with vsync, or software), render-target and picture textures (PNG through
// libpng), shapes
// through SDL_RenderGeometry, presenting with the title strip. A frame drawn
// into the presented back buffer is kept as its list of calls and drawn when
// the back buffer is needed; a frame whose calls and pictures are those of
// the frame the back buffer already holds is not drawn again.
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/sdl_internal.h"
#include "platform/sdl_tools.h"
#include "platform/test_window.h"
#include "platform/texture_clip.h"

namespace platform::sdl {

SDL_Window* TestNativeWindow();

namespace {

// Vertices land on whole pixels, a half going up, so that a band of width 1
// centred on a whole coordinate covers exactly one pixel row or column.
float Snap(float v) {
  return std::floor(v + 0.5f);
}

uint8_t Channel(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The GL_RENDERER string of an OpenGL renderer's context; empty for others.
std::string GlRendererName(const SDL_RendererInfo& info) {
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

class SdlGraphicsImpl : public Graphics {
 public:
  bool CreateDevice(Window&, bool wantSoftware) override {
    DestroyDevice();
    SDL_Window* win = NativeWindow();
    if (!win) win = TestNativeWindow();
    if (!win) {
      std::fprintf(stderr, "graphics: no window to draw into\n");
      return false;
    }
    if (!watching_) {
      SDL_AddEventWatch(&WatchDevice, this);
      watching_ = true;
    }
    Uint32 flags = wantSoftware
                       ? SDL_RENDERER_SOFTWARE
                       : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    renderer_ = SDL_CreateRenderer(win, -1, flags);
    if (!renderer_) {
      std::fprintf(stderr, "graphics: no %s renderer: %s\n", wantSoftware ? "software" : "hardware",
                   SDL_GetError());
      return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    // An OpenGL renderer on a processor rasteriser costs more than SDL's own
    // software renderer: it counts as no hardware renderer at all.
    if (!wantSoftware) {
      std::string gl = GlRendererName(info);
      if (IsSoftwareRasteriser(gl)) {
        std::fprintf(stderr, "graphics: no hardware renderer: OpenGL draws on the processor (%s)\n",
                     gl.c_str());
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        return false;
      }
    }
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int32_t m = std::min(info.max_texture_width, info.max_texture_height);
    maxTexture_ = m > 0 ? m : std::numeric_limits<int32_t>::max();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    lost_ = false;
    target_ = 0;
    return true;
  }

  void DestroyDevice() override {
    if (!renderer_) return;
    for (auto& t : textures_) {
      if (t.tex) SDL_DestroyTexture(t.tex);
    }
    textures_.clear();
    freeIds_.clear();
    ForgetKeptFrame();
    if (title_) SDL_DestroyTexture(title_);
    title_ = nullptr;
    titleWidth_ = 0;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }

  bool IsSoftware() override { return software_; }
  int32_t MaxTextureSize() override { return renderer_ ? maxTexture_ : 0; }

  TextureId CreateTarget(int32_t w, int32_t h) override {
    if (!renderer_) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
      std::fprintf(stderr, "graphics: target %dx%d: %s\n", w, h, SDL_GetError());
      return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureId id = Add(t, w, h);
    TextureId before = target_;
    SetTarget(id);
    Clear({0, 0, 0, 0});
    SetTarget(before);
    return id;
  }

  // A picture is decoded once, straight into the texture's pixel format: into
  // the texture's own memory on the software renderer, into one buffer that
  // is uploaded once otherwise.
  TextureId CreateTextureFromImage(const std::vector<uint8_t>& bytes, bool flip, int32_t& w,
                                   int32_t& h) override {
    w = h = 0;
    if (!renderer_ || bytes.empty()) return 0;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "graphics: picture does not decode: %s\n", image.message);
      return 0;
    }
    // The picture's size is checked from the header, before decoding.
    if (image.width == 0 || image.height == 0 ||
        image.width > static_cast<png_uint_32>(std::numeric_limits<int32_t>::max() / 4)) {
      std::fprintf(stderr, "graphics: picture of %ux%u pixels refused\n", image.width, image.height);
      png_image_free(&image);
      return 0;
    }
    const int32_t pw = static_cast<int32_t>(image.width), ph = static_cast<int32_t>(image.height);
    // ARGB8888 is B, G, R, A in memory on a little-endian machine.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!t) {
      std::fprintf(stderr, "graphics: texture %dx%d: %s\n", pw, ph, SDL_GetError());
      png_image_free(&image);
      return 0;
    }
    bool decoded = false;
    std::vector<int32_t> opaqueRows;
    if (software_) {
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        decoded = DecodeInto(image, pixels, pitch, flip, opaqueRows);
        SDL_UnlockTexture(t);
      }
    } else {
      std::vector<uint32_t> buffer(static_cast<size_t>(pw) * static_cast<size_t>(ph));
      decoded = DecodeInto(image, buffer.data(), pw * 4, flip, opaqueRows) &&
                SDL_UpdateTexture(t, nullptr, buffer.data(), pw * 4) == 0;
    }
    if (!decoded) {
      std::fprintf(stderr, "graphics: picture does not decode: %s\n",
                   image.message[0] ? image.message : SDL_GetError());
      png_image_free(&image);
      SDL_DestroyTexture(t);
      return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    w = pw;
    h = ph;
    TextureId id = Add(t, pw, ph);
    textures_[static_cast<size_t>(id - 1)].opaqueRows = std::move(opaqueRows);
    return id;
  }

  void DestroyTexture(TextureId id) override {
    Tex* t = Find(id);
    if (!t) return;
    if (id == kept_) {
      ForgetKeptFrame();
    } else if (t->readByKept) {
      DrawKeptFrame(false);
    }
    if (target_ == id) SetTarget(0);
    SDL_DestroyTexture(t->tex);
    *t = Tex{};
    freeIds_.push_back(id);
  }

  void TextureSize(TextureId id, int32_t& w, int32_t& h) override {
    Tex* t = Find(id);
    w = t ? t->w : 0;
    h = t ? t->h : 0;
  }

  void SetTarget(TextureId id) override {
    if (!renderer_ || id == target_) return;
    Tex* t = Find(id);
    if (SDL_SetRenderTarget(renderer_, t ? t->tex : nullptr) == 0) target_ = t ? id : 0;
  }

  // A target's clear waits for the first thing that draws into it or reads
  // it: a first draw that covers the whole target with copied pixels makes
  // the clear unneeded (the title's backdrop over the back buffer).
  void Clear(const Color& c) override {
    if (!renderer_ || Kept({.kind = Call::kClear, .colour = c})) return;
    SDL_Color k = ToSdl(c);
    Tex* t = Find(target_);
    if (!t) {
      SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
      SDL_RenderClear(renderer_);
      return;
    }
    t->clearPending = true;
    t->clearColour = k;
    // A target cleared to an opaque colour stays opaque whatever is blended
    // onto it, so it is copied rather than blended (the back buffer of a map).
    t->opaque = k.a == 255;
  }

  void DrawTexture(TextureId id, const FRect& src, const FRect& dst, float opacity, ScaleMode mode) override {
    Tex* t = Find(id);
    if (!t) return;
    if (id == kept_) DrawKeptFrame(false);
    if (Kept({.kind = Call::kTexture,
              .texture = id,
              .version = t->version,
              .a = src,
              .b = dst,
              .value = opacity,
              .mode = mode})) {
      t->readByKept = true;
      return;
    }
    FRect s = src, d = dst;
    if (!ClipSourceToTexture(s, d, t->w, t->h)) return;
    FinishClear(*t);
    // A copy over the whole of a target waiting for its clear makes the clear
    // unneeded.
    const uint8_t alpha = Channel(opacity);
    if (Tex* into = Find(target_); into && into->clearPending) {
      const SDL_Rect a = CopiedArea(*t, s, d, alpha, mode);
      if (a.x <= 0 && a.y <= 0 && a.x + a.w >= into->w && a.y + a.h >= into->h) {
        into->clearPending = false;
      } else {
        FinishClear(*into);
      }
    }
    Copy(*t, s, d, alpha, mode);
  }

  void FillRect(const FRect& r, const Color& c) override {
    if (!renderer_ || Kept({.kind = Call::kFill, .a = r, .colour = c})) return;
    SDL_FRect f{Snap(r.x), Snap(r.y), Snap(r.x + r.w) - Snap(r.x), Snap(r.y + r.h) - Snap(r.y)};
    if (f.w <= 0 || f.h <= 0) return;
    FinishTargetClear();  // (it sets its own draw colour)
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &f);
  }

  void FillRoundedRect(const FRect& r, float radius, const Color& c) override {
    if (!renderer_ || r.w <= 0 || r.h <= 0) return;
    if (Kept({.kind = Call::kRounded, .a = r, .value = radius, .colour = c})) return;
    float rad = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    SDL_Color k = ToSdl(c);
    constexpr int kSteps = 8;  // segments per quarter circle
    vertices_.clear();
    indices_.clear();
    SDL_Vertex centre{{Snap(r.x + r.w / 2), Snap(r.y + r.h / 2)}, k, {0, 0}};
    vertices_.push_back(centre);
    // The outline, clockwise from the top-right corner's start.
    const float cx[4] = {r.x + r.w - rad, r.x + r.w - rad, r.x + rad, r.x + rad};
    const float cy[4] = {r.y + rad, r.y + r.h - rad, r.y + r.h - rad, r.y + rad};
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i <= kSteps; ++i) {
        double a = (-90.0 + 90.0 * corner + 90.0 * i / kSteps) * M_PI / 180.0;
        float x = cx[corner] + rad * static_cast<float>(std::cos(a));
        float y = cy[corner] + rad * static_cast<float>(std::sin(a));
        vertices_.push_back({{Snap(x), Snap(y)}, k, {0, 0}});
      }
    }
    int n = static_cast<int>(vertices_.size()) - 1;
    for (int i = 0; i < n; ++i) {
      indices_.push_back(0);
      indices_.push_back(1 + i);
      indices_.push_back(1 + (i + 1) % n);
    }
    FinishTargetClear();
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }

  void StrokeRect(const FRect& r, float width, const Color& c) override {
    if (width <= 0) return;
    float h = width / 2;
    float l = r.x, t = r.y, rr = r.x + r.w, b = r.y + r.h;
    // Top and bottom bands span the corners; the sides fit between them.
    FillBand(l - h, t - h, rr + h, t + h, c);
    FillBand(l - h, b - h, rr + h, b + h, c);
    FillBand(l - h, Snap(t + h), l + h, Snap(b - h), c);
    FillBand(rr - h, Snap(t + h), rr + h, Snap(b - h), c);
  }

  void DrawLine(float x1, float y1, float x2, float y2, float width, const Color& c) override {
    if (!renderer_ || width <= 0) return;
    if (Kept({.kind = Call::kLine, .a = {x1, y1, x2, y2}, .value = width, .colour = c})) return;
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    SDL_Color k = ToSdl(c);
    SDL_Vertex v[4] = {{{Snap(x1 + nx), Snap(y1 + ny)}, k, {0, 0}},
                       {{Snap(x2 + nx), Snap(y2 + ny)}, k, {0, 0}},
                       {{Snap(x2 - nx), Snap(y2 - ny)}, k, {0, 0}},
                       {{Snap(x1 - nx), Snap(y1 - ny)}, k, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    FinishTargetClear();
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
  }

  bool Present(TextureId backBuffer, const FRect& src, const Rect& dst, ScaleMode mode) override {
    if (!renderer_) return false;
    // The kept frame of another back buffer is drawn before this one is
    // kept in its place.
    if (backBuffer != kept_) {
      DrawKeptFrame(false);
      ForgetKeptFrame();
    }
    DrawKeptFrame(true);
    bool ok = !lost_;
    Tex* back = Find(backBuffer);
    kept_ = back ? backBuffer : 0;
    if (back) FinishClear(*back);
    SetTarget(0);
    // The back buffer's rectangle is cleared only where the back buffer
    // itself does not cover it with copied pixels.
    FRect s = src, d{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                     static_cast<float>(dst.h)};
    const bool shown = back && ClipSourceToTexture(s, d, back->w, back->h);
    if (!ClearWindowAround(shown ? CopiedArea(*back, s, d, 255, mode) : SDL_Rect{})) ok = false;
    TitleStrip strip = GetTitleStrip();
    if (strip.shown && strip.pixels && strip.width > 0 && strip.height > 0) {
      if (!title_ || titleWidth_ != strip.width || titleHeight_ != strip.height ||
          titleVersion_ != strip.version) {
        if (title_ && (titleWidth_ != strip.width || titleHeight_ != strip.height)) {
          SDL_DestroyTexture(title_);
          title_ = nullptr;
        }
        if (!title_) {
          title_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     strip.width, strip.height);
        }
        if (title_) SDL_UpdateTexture(title_, nullptr, strip.pixels, strip.width * 4);
        titleWidth_ = strip.width;
        titleHeight_ = strip.height;
        titleVersion_ = strip.version;
      }
      SDL_Rect r{0, 0, strip.width, strip.height};
      if (title_ && SDL_RenderCopy(renderer_, title_, nullptr, &r) != 0) ok = false;
    }
    if (shown && !Copy(*back, s, d, 255, mode)) ok = false;
    SDL_RenderPresent(renderer_);
    return ok && !lost_;
  }

  bool ReadPixels(TextureId id, std::vector<uint32_t>& pixels, int32_t& w, int32_t& h) override {
    w = h = 0;
    if (!renderer_) return false;
    TextureId before = target_;
    Tex* t = Find(id);
    if (id != 0 && !t) return false;
    if (id == kept_) DrawKeptFrame(false);
    if (t) FinishClear(*t);
    SetTarget(id);
    // The software renderer answers the size of the current target.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
      SetTarget(before);
      return false;
    }
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SetTarget(before);
    return ok;
  }

  bool ReadWindowPixels(std::vector<uint32_t>& pixels, int32_t& w, int32_t& h) override {
    return ReadPixels(0, pixels, w, h);
  }

  void DrawStraight(TextureId target, const std::vector<StraightDraw>& draws) {
    if (!renderer_) return;
    DrawKeptFrame(false);
    for (const StraightDraw& d : draws) {
      if (Tex* t = Find(d.texture)) FinishClear(*t);
    }
    SetTarget(target);
    FinishTargetClear();
    for (const StraightDraw& d : draws) {
      SDL_Rect s{static_cast<int>(d.src.x), static_cast<int>(d.src.y), static_cast<int>(d.src.w),
                 static_cast<int>(d.src.h)};
      SDL_FRect r{d.dst.x, d.dst.y, d.dst.w, d.dst.h};
      SDL_RenderCopyF(renderer_, textures_[static_cast<size_t>(d.texture - 1)].tex, &s, &r);
    }
  }
  void Flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
  }

 private:
  // Finishes the decode begun on `image` into rows of `pitch` bytes at
  // `pixels`, each row reversed when asked. `opaqueRows[y]` counts the rows
  // above y whose pixels all have full alpha.
  static bool DecodeInto(png_image& image, void* pixels, int pitch, bool flip,
                         std::vector<int32_t>& opaqueRows) {
    if (!png_image_finish_read(&image, nullptr, pixels, pitch, nullptr)) return false;
    opaqueRows.assign(image.height + 1, 0);
    for (png_uint_32 y = 0; y < image.height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * static_cast<size_t>(pitch));
      if (flip) std::reverse(row, row + image.width);
      uint32_t alphaAll = 0xFF000000u;
      for (png_uint_32 x = 0; x < image.width; ++x) alphaAll &= row[x];
      opaqueRows[y + 1] = opaqueRows[y] + ((alphaAll & 0xFF000000u) == 0xFF000000u ? 1 : 0);
    }
    return true;
  }

  struct Tex {
    SDL_Texture* tex = nullptr;
    int32_t w = 0, h = 0;
    uint8_t alpha = 255;
    ScaleMode mode = ScaleMode::Nearest;
    // A part of a picture or a target without transparent pixels, drawn at
    // full opacity, is copied rather than blended: the same pixels at a
    // fraction of the cost. Targets know it from their clear colour,
    // pictures row by row (see DecodeInto).
    bool opaque = false;
    std::vector<int32_t> opaqueRows;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // A clear asked for and not yet done (see Clear).
    bool clearPending = false;
    SDL_Color clearColour{};
    // Changes whenever the pixels may have: a kept call that draws this
    // texture names the version it saw.
    uint64_t version = 0;
    // A call of the kept frame draws this texture: changing or destroying it
    // draws the kept frame first.
    bool readByKept = false;
  };

  // One drawing call into the back buffer, as it was made.
  struct Call {
    enum Kind : uint8_t { kClear, kTexture, kFill, kRounded, kLine } kind = kClear;
    TextureId texture = 0;
    uint64_t version = 0;
    FRect a{}, b{};   // source and destination; the rectangle; the line's two ends
    float value = 0;  // opacity, corner radius or line width
    ScaleMode mode = ScaleMode::Nearest;
    Color colour{};
    static bool Same(const FRect& x, const FRect& y) {
      return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
    }
    bool operator==(const Call& o) const {
      return kind == o.kind && texture == o.texture && version == o.version && Same(a, o.a) && Same(b, o.b) &&
             value == o.value && mode == o.mode && colour.r == o.colour.r && colour.g == o.colour.g &&
             colour.b == o.colour.b && colour.a == o.colour.a;
    }
  };

  // Called first by every drawing call: true when the call is kept for
  // later. Calls into the back buffer are kept from its first clear after a
  // present on; a call into any other target first draws the kept calls
  // that read that target.
  bool Kept(const Call& call) {
    if (replaying_) return false;
    if (target_ != 0 && target_ == kept_) {
      if (!keeping_ && call.kind == Call::kClear) {
        keeping_ = true;
        calls_.clear();
      }
      // (A back buffer drawn on and on without a present is drawn as it goes.)
      if (keeping_ && calls_.size() >= kMostKeptCalls) DrawKeptFrame(false);
      if (keeping_) {
        calls_.push_back(call);
        return true;
      }
      // Drawn outside a kept frame: the back buffer no longer holds what
      // `held_` says.
      heldValid_ = false;
      return false;
    }
    if (Tex* t = Find(target_)) {
      if (t->readByKept) DrawKeptFrame(false);
      t->version = ++versions_;
    }
    return false;
  }

  // Draws the kept calls into the back buffer, unless `mayReuse` and they
  // are those of the frame it already holds. A frame drawn early (something
  // needed the back buffer before the present) is not reused, since calls
  // made after it go straight to the back buffer.
  void DrawKeptFrame(bool mayReuse) {
    if (!keeping_) return;
    keeping_ = false;
    for (const Call& c : calls_) {
      if (Tex* t = c.kind == Call::kTexture ? Find(c.texture) : nullptr) t->readByKept = false;
    }
    const bool same = mayReuse && heldValid_ && !lost_ && calls_ == held_;
    if (!same) {
      const TextureId before = target_;
      SetTarget(kept_);
      replaying_ = true;
      for (const Call& c : calls_) Replay(c);
      replaying_ = false;
      SetTarget(before);
    }
    // The list starts with a clear, so what it draws does not depend on the
    // pixels before it.
    heldValid_ = mayReuse;
    held_.swap(calls_);
    calls_.clear();
  }

  void Replay(const Call& c) {
    switch (c.kind) {
      case Call::kClear:
        Clear(c.colour);
        break;
      case Call::kTexture:
        DrawTexture(c.texture, c.a, c.b, c.value, c.mode);
        break;
      case Call::kFill:
        FillRect(c.a, c.colour);
        break;
      case Call::kRounded:
        FillRoundedRect(c.a, c.value, c.colour);
        break;
      case Call::kLine:
        DrawLine(c.a.x, c.a.y, c.a.w, c.a.h, c.value, c.colour);
        break;
    }
  }

  void ForgetKeptFrame() {
    for (const Call& c : calls_) {
      if (Tex* t = c.kind == Call::kTexture ? Find(c.texture) : nullptr) t->readByKept = false;
    }
    keeping_ = false;
    heldValid_ = false;
    calls_.clear();
    held_.clear();
    kept_ = 0;
  }

  static int SDLCALL WatchDevice(void* self, SDL_Event* e) {
    if (e->type == SDL_RENDER_DEVICE_RESET || e->type == SDL_RENDER_TARGETS_RESET) {
      static_cast<SdlGraphicsImpl*>(self)->lost_ = true;
    }
    return 0;
  }

  TextureId Add(SDL_Texture* t, int32_t w, int32_t h) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    Tex rec{t, w, h, 255, ScaleMode::Nearest, false, {}, SDL_BLENDMODE_BLEND, false, {}, ++versions_, false};
    if (!freeIds_.empty()) {
      TextureId id = freeIds_.back();
      freeIds_.pop_back();
      textures_[static_cast<size_t>(id - 1)] = rec;
      return id;
    }
    textures_.push_back(rec);
    return static_cast<TextureId>(textures_.size());
  }

  Tex* Find(TextureId id) {
    if (id < 1 || static_cast<size_t>(id) > textures_.size()) return nullptr;
    Tex* t = &textures_[static_cast<size_t>(id - 1)];
    return t->tex ? t : nullptr;
  }

  // Whether every row of the rectangle is opaque across the whole picture.
  static bool Opaque(const Tex& t, const SDL_Rect& r) {
    if (t.opaqueRows.empty()) return false;
    const int y0 = std::clamp(r.y, 0, t.h), y1 = std::clamp(r.y + r.h, 0, t.h);
    return y1 > y0 &&
           t.opaqueRows[static_cast<size_t>(y1)] - t.opaqueRows[static_cast<size_t>(y0)] == y1 - y0;
  }

  static SDL_Rect SourceRect(const FRect& s) {
    return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
            static_cast<int>(std::lround(s.w)), static_cast<int>(std::lround(s.h))};
  }

  // Whether `sr` of t at `alpha` is copied rather than blended.
  static bool Copied(const Tex& t, const SDL_Rect& sr, uint8_t alpha, ScaleMode mode) {
    // (Smoothing may sample just outside the rectangle: it blends.)
    return alpha == 255 && (t.opaque || (mode == ScaleMode::Nearest && Opaque(t, sr)));
  }

  // The rectangle of whole pixels that drawing `s` of t into d overwrites
  // with copied pixels; empty when it blends or d is not in whole pixels.
  static SDL_Rect CopiedArea(const Tex& t, const FRect& s, const FRect& d, uint8_t alpha, ScaleMode mode) {
    const bool whole = d.x == std::floor(d.x) && d.y == std::floor(d.y) && d.w == std::floor(d.w) &&
                       d.h == std::floor(d.h) && std::fabs(d.x) < 1e6f && std::fabs(d.y) < 1e6f &&
                       d.w < 1e6f && d.h < 1e6f;
    if (!whole || !Copied(t, SourceRect(s), alpha, mode)) return {};
    return {static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
  }

  // Clears the window to black except over `keep`.
  bool ClearWindowAround(const SDL_Rect& keep) {
    int w = 0, h = 0;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_Rect all{};
    SDL_Rect inside{};
    if (keep.w <= 0 || keep.h <= 0 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 ||
        !SDL_IntersectRect(&keep, &(all = SDL_Rect{0, 0, w, h}), &inside)) {
      return SDL_RenderClear(renderer_) == 0;
    }
    // Up to four bands around the kept rectangle: above, below, left, right.
    const SDL_Rect bands[4] = {{0, 0, w, inside.y},
                               {0, inside.y + inside.h, w, h - inside.y - inside.h},
                               {0, inside.y, inside.x, inside.h},
                               {inside.x + inside.w, inside.y, w - inside.x - inside.w, inside.h}};
    SDL_Rect fill[4];
    int n = 0;
    for (const SDL_Rect& b : bands) {
      if (b.w > 0 && b.h > 0) fill[n++] = b;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool ok = n == 0 || SDL_RenderFillRects(renderer_, fill, n) == 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return ok;
  }

  // Does the clear a target is waiting for.
  void FinishClear(Tex& t) {
    if (!t.clearPending) return;
    t.clearPending = false;
    const TextureId id = static_cast<TextureId>(&t - textures_.data()) + 1;
    const TextureId before = target_;
    SetTarget(id);
    SDL_SetRenderDrawColor(renderer_, t.clearColour.r, t.clearColour.g, t.clearColour.b, t.clearColour.a);
    SDL_RenderClear(renderer_);
    SetTarget(before);
  }
  void FinishTargetClear() {
    if (Tex* t = Find(target_)) FinishClear(*t);
  }

  bool Copy(Tex& t, const FRect& s, const FRect& d, uint8_t alpha, ScaleMode mode) {
    SDL_Rect sr = SourceRect(s);
    const bool copied = Copied(t, sr, alpha, mode);
    const SDL_BlendMode blend = copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (t.blend != blend) {
      SDL_SetTextureBlendMode(t.tex, blend);
      t.blend = blend;
    }
    if (t.alpha != alpha) {
      SDL_SetTextureAlphaMod(t.tex, alpha);
      t.alpha = alpha;
    }
    if (t.mode != mode) {
      SDL_SetTextureScaleMode(t.tex, mode == ScaleMode::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      t.mode = mode;
    }
    SDL_FRect dr{d.x, d.y, d.w, d.h};
    return SDL_RenderCopyF(renderer_, t.tex, &sr, &dr) == 0;
  }

  void FillBand(float l, float t, float r, float b, const Color& c) { FillRect({l, t, r - l, b - t}, c); }

  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  int32_t maxTexture_ = 0;
  std::vector<Tex> textures_;
  std::vector<TextureId> freeIds_;
  TextureId target_ = 0;
  SDL_Texture* title_ = nullptr;
  int32_t titleWidth_ = 0, titleHeight_ = 0;
  uint64_t titleVersion_ = 0;
  std::atomic<bool> lost_{false};
  bool watching_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // The kept frame (see Kept): the back buffer last presented, the calls
  // kept for it, and those whose pixels it holds.
  static constexpr size_t kMostKeptCalls = 1 << 16;
  TextureId kept_ = 0;
  bool keeping_ = false;
  bool replaying_ = false;
  bool heldValid_ = false;
  std::vector<Call> calls_, held_;
  uint64_t versions_ = 0;
};

SdlGraphicsImpl& Impl() {
  static SdlGraphicsImpl graphics;
  return graphics;
}

}  // namespace

Graphics* SdlGraphics() {
  return &Impl();
}

}  // namespace platform::sdl

namespace platform {
bool IsSoftwareRasteriser(const std::string& glRenderer) {
  std::string r;
  for (char c : glRenderer) r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr ("}) {
    if (r.find(soft) != std::string::npos) return true;
  }
  return false;
}

void DrawStraight(TextureId target, const std::vector<StraightDraw>& draws) {
  sdl::Impl().DrawStraight(target, draws);
}
void FlushGraphics() {
  sdl::Impl().Flush();
}
}  // namespace platform
