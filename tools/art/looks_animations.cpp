// Painters of the animations: gates, the stun stars, the scroll effects,
// the prompt frames, the resting figure, the loading ring, the death-screen
// figure and the hit effects of combat.
#include <cmath>

#include "tools/art/looks.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

float Rad(float degrees) {
  return degrees * kPi / 180;
}

// A portal: an arch or oval of glowing rings that turn with the frame.
void PaintGate(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "sub");
  int frames = e.Int("frames", 7);
  const char* glow = kind == "sub"      ? "cyan"
                     : kind == "trans"  ? "green"
                     : kind == "trans2" ? "gold"
                                        : "violet";
  const char* deep = kind == "sub"      ? "blued"
                     : kind == "trans"  ? "greend"
                     : kind == "trans2" ? "oranged"
                                        : "violetd";
  for (int f = 0; f < frames; ++f) {
    View c = FrameView(v, e, frames, f);
    float w = float(c.w()), h = float(c.h());
    float cx = w / 2, cy = h * 0.55f, rx = w * 0.30f, ry = h * 0.36f;
    // The stone arch round the portal.
    if (kind != "sub") {
      c.Ellipse(cx, cy, rx + 9, ry + 9, Colour("stone"));
      c.Fill(int(cx - rx - 9), int(cy), int(2 * rx + 18), int(h - cy - 4), Colour("stone"));
      c.Ellipse(cx, cy, rx + 5, ry + 5, Colour("stonehi"));
      c.Fill(int(cx - rx - 5), int(cy), int(2 * rx + 10), int(h - cy - 6), Colour("stonehi"));
    }
    c.Ellipse(cx, cy, rx, ry, Colour(deep));
    for (int k = 0; k < 3; ++k) {
      float s = 1.0f - k * 0.28f;
      float phase = f * (360.0f / frames) + k * 40;
      c.Arc(cx, cy, rx * s, 3, phase, phase + 220, Colour(glow));
      (void)ry;
    }
    c.Ellipse(cx, cy, rx * 0.25f, ry * 0.25f, Colour("white"));
    for (int k = 0; k < 5; ++k) {
      float a = Rad(f * 51.0f + k * 72);
      c.Disc(cx + std::cos(a) * rx * 0.8f, cy + std::sin(a) * ry * 0.8f, 2, Colour("white"));
    }
    c.OutlineShapes(Colour("ink"));
  }
}

void Star(View& c, float cx, float cy, float r, Rgba col) {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    float a = Rad(-90 + i * 36.0f), rr = i % 2 ? r * 0.45f : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  c.Polygon(pts, col);
}

// The stun stars over the cursor (66 x 18 per frame).
void PaintStun(View& v, const Element& e, Context&) {
  for (int f = 0; f < 3; ++f) {
    View c = FrameView(v, e, 3, f);
    for (int k = 0; k < 3; ++k) {
      float a = Rad(f * 40.0f + k * 120);
      Star(c, 33 + std::cos(a) * 24, 9 + std::sin(a) * 4, 5, Colour("yellow"));
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// Scroll effects: sparks that burst and fade (success in gold, failure in
// grey smoke); the failure's last frame is kept to the top rows.
void PaintBurst(View& v, const Element& e, Context&) {
  bool success = e.Str("kind", "success") == "success";
  int frames = e.Int("frames", 10);
  for (int f = 0; f < frames; ++f) {
    View c = v.Sub(0, f * 106, 102, 106);
    float t = float(f) / (frames - 1);
    float cx = 51, cy = 60;
    if (!success && f == frames - 1) {
      c.Disc(51, 20, 4, Colour("silverd"));
      continue;
    }
    if (success) {
      c.Ring(cx, cy, 10 + t * 38, 3, Colour("yellow"));
      for (int k = 0; k < 8; ++k) {
        float a = Rad(k * 45.0f + f * 9);
        float d = 8 + t * 36;
        Star(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.9f, 6 - t * 3,
             Colour(k % 2 ? "gold" : "white"));
      }
    } else {
      for (int k = 0; k < 6; ++k) {
        float a = Rad(k * 60.0f + f * 7);
        float d = 6 + t * 24;
        c.Disc(cx + std::cos(a) * d, cy - t * 20 + std::sin(a) * d * 0.6f, 9 - t * 5,
               Colour(k % 2 ? "grey" : "silverd"));
      }
    }
    c.OutlineShapes(Colour("ink"));
  }
}

// The frames of the use prompts: a glowing border that pulses over twelve
// frames (skill book, teleport scroll, teleport artifact); the still frame
// behind the skill-book animation.
void PaintPromptFrame(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "still");
  Rgba ink = Colour("ink");
  if (kind == "still") {
    v.RoundFill(0, 0, v.w(), v.h(), 10, ink);
    v.RoundFill(1, 1, v.w() - 2, v.h() - 2, 9, Colour("goldd"));
    v.Fill(5, 5, v.w() - 10, v.h() - 10, kClear);
    return;
  }
  const char* glow = kind == "skillbook" ? "gold" : kind == "scroll" ? "cyan" : "violet";
  int frames = e.Int("frames", 12);
  int fh = v.h() / frames;
  for (int f = 0; f < frames; ++f) {
    View c = v.Sub(0, f * fh, v.w(), fh);
    int pulse = f < frames / 2 ? f : frames - f;
    c.RoundFill(0, 0, c.w(), c.h(), 10, ink);
    c.RoundFill(1, 1, c.w() - 2, c.h() - 2, 9, Mix(Colour(glow), Colour("white"), pulse * 30));
    c.RoundFill(3, 3, c.w() - 6, c.h() - 6, 7, ink);
    c.RoundFill(4, 4, c.w() - 8, c.h() - 8, 6, Colour("shade"));
    for (int k = 0; k < 4; ++k) {
      float x = 10 + ((f * 12 + k * 37) % (c.w() - 20));
      c.Disc(x, 6 + (k % 2) * (c.h() - 12.0f), 2, Colour("white"));
    }
  }
}

// The resting figure: a small seated character breathing over 13 frames.
void PaintRestFigure(View& v, const Element& e, Context&) {
  int frames = e.Int("frames", 13);
  for (int f = 0; f < frames; ++f) {
    View c = v.Sub(0, f * 83, 59, 83);
    float breath = std::sin(Rad(f * 360.0f / frames)) * 1.5f;
    Rgba skin = Colour("skin"), cloth = Colour("blue"), hair = Colour("brown");
    c.RoundFill(16, 48, 28, 20, 6, Colour("blued"));                    // legs folded
    c.RoundFill(18, int(30 - breath), 24, int(24 + breath), 8, cloth);  // body
    c.Disc(30, 22 - breath, 12, skin);                                  // head
    c.Ellipse(30, 14 - breath, 12, 7, hair);
    c.Fill(24, int(23 - breath), 3, 1, Colour("ink"));  // closed eyes
    c.Fill(33, int(23 - breath), 3, 1, Colour("ink"));
    c.OutlineShapes(Colour("ink"));
  }
}

// The loading ring: cell n shows n twentieths of the ring lit; the ring sits
// in the lower part of each cell (its top rows stay clear).
void PaintLoadRing(View& v, const Element& e, Context&) {
  int frames = e.Int("frames", 21);
  for (int n = 0; n < frames; ++n) {
    View c = v.Sub(n * 81, 0, 81, 81);
    float cx = 40.5f, cy = 48;
    c.Ring(cx, cy, 22, 8, Colour("ink"));
    c.Ring(cx, cy, 21, 6, Colour("panelhi"));
    if (n > 0) c.Arc(cx, cy, 21, 6, -90, -90 + 360.0f * n / 20 - 0.01f, Colour("gold"));
  }
}

// The death screen's figure: a little ghost that floats up and down.
void PaintDeathAnim(View& v, const Element& e, Context&) {
  int frames = e.Int("frames", 12);
  for (int f = 0; f < frames; ++f) {
    View c = FrameView(v, e, frames, f);
    float bob = std::sin(Rad(f * 30.0f)) * 3;
    float y = 16 + bob;
    c.Disc(20, y, 12, Colour("light"));
    c.Fill(8, int(y), 24, 14, Colour("light"));
    for (int k = 0; k < 3; ++k) c.Disc(12 + k * 8.0f, y + 14, 4, Colour("light"));
    c.Disc(15, y - 2, 2, Colour("ink"));
    c.Disc(25, y - 2, 2, Colour("ink"));
    c.Ellipse(20, y + 5, 3, 2, Colour("ink"));
    c.OutlineShapes(Colour("steel"));
  }
}

// Hit effects: every kind a few frames of a shape that grows and fades.
void PaintHitEffect(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "ring");
  int frames = e.Int("frames", 2);
  int variants = e.Int("variants", 1);
  int vw = v.w() / variants;
  for (int var = 0; var < variants; ++var)
    for (int f = 0; f < frames; ++f) {
      int fh = v.h() / frames;
      int w = vw;
      // The chain hop of the slash cuts 122 columns; the effect itself is 120.
      if (kind == "slash") w = 120;
      View c = v.Sub(var * vw, f * fh, w, fh);
      float t = frames > 1 ? float(f) / (frames - 1) : 0;
      float cx = c.w() / 2.0f, cy = c.h() / 2.0f;
      if (kind == "slash" || kind == "slash2") {
        c.Line(c.w() * 0.15f, c.h() * (0.8f - t * 0.2f), c.w() * 0.85f, c.h() * (0.2f + t * 0.1f), 6 - t * 2,
               Colour("white"));
        c.Line(c.w() * 0.25f, c.h() * (0.85f - t * 0.2f), c.w() * 0.9f, c.h() * (0.35f + t * 0.1f), 3,
               Colour(kind == "slash" ? "cyan" : "yellow"));
      } else if (kind == "spark" || kind == "spark2") {
        for (int k = 0; k < 6; ++k) {
          float a = Rad(k * 60.0f + f * 25);
          float d = 10 + t * 25;
          c.Line(cx, cy, cx + std::cos(a) * d, cy + std::sin(a) * d, 3,
                 Colour(kind == "spark" ? "yellow" : "cyan"));
        }
        c.Disc(cx, cy, 8 - t * 3, Colour("white"));
      } else if (kind == "shards") {
        const char* cols[] = {"cyan", "green", "orange"};
        for (int k = 0; k < 5; ++k) {
          float a = Rad(k * 72.0f + var * 20);
          float d = 6 + t * 28;
          float px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
          c.Polygon({{px, py - 5}, {px + 4, py}, {px, py + 5}, {px - 4, py}}, Colour(cols[var % 3]));
        }
      } else if (kind == "ring") {
        c.Ring(cx, cy, 8 + t * 24, 5 - t * 2, Colour("violet"));
        c.Ring(cx, cy, 5 + t * 18, 2, Colour("white"));
      } else if (kind == "star") {
        Star(c, cx, cy, 10 + t * 12, Colour("yellow"));
        Star(c, cx, cy, 5 + t * 5, Colour("white"));
      } else if (kind == "blast") {
        c.Disc(cx, cy, 20 + t * 60, Colour("orange"));
        c.Disc(cx, cy, 12 + t * 45, Colour("yellow"));
        c.Disc(cx, cy, 6 + t * 20, Colour("white"));
      } else if (kind == "wave") {
        for (int k = 0; k < 3; ++k)
          c.Arc(cx, c.h() + 10.0f, 20 + t * 30 + k * 14, 4, 200, 340, Colour("blue"));
      } else {  // splash
        for (int k = 0; k < 7; ++k) {
          float a = Rad(190 + k * 27.0f);
          float d = 8 + t * 30;
          c.Disc(cx + std::cos(a) * d, cy + std::sin(a) * d, 5 - t * 2, Colour("cyan"));
        }
      }
      c.OutlineShapes(Colour("ink"));
    }
}

// Extra animations of the rest scene: a campfire, a balloon ride and a pet
// that sleeps beside the seat.
void PaintRestAnim(View& v, const Element& e, Context&) {
  std::string kind = e.Str("kind", "flame");
  int frames = e.Int("frames", 4);
  for (int f = 0; f < frames; ++f) {
    View c = FrameView(v, e, frames, f);
    float w = float(c.w()), h = float(c.h());
    if (kind == "flame") {
      c.Fill(4, int(h) - 10, int(w) - 8, 6, Colour("brown"));
      float flick = (f % 2 ? 3.0f : -3.0f);
      c.Polygon({{5, h - 10}, {w / 2 + flick, 8.0f + f * 3}, {w - 5, h - 10}}, Colour("orange"));
      c.Polygon({{11, h - 10}, {w / 2 - flick, 26.0f + f * 2}, {w - 11, h - 10}}, Colour("yellow"));
    } else if (kind == "balloon") {
      float bob = std::sin(Rad(f * 90.0f)) * 4;
      c.Ellipse(w / 2, 50 + bob, 50, 46, Colour("red"));
      c.Ellipse(w / 2, 50 + bob, 20, 46, Colour("orange"));
      c.Line(w / 2 - 30, 88 + bob, w / 2 - 16, 130 + bob, 1.5f, Colour("brown"));
      c.Line(w / 2 + 30, 88 + bob, w / 2 + 16, 130 + bob, 1.5f, Colour("brown"));
      c.RoundFill(int(w / 2) - 20, int(128 + bob), 40, 28, 4, Colour("wood"));
    } else {  // a sleeping pet, breathing
      float breath = (f % 6 < 3 ? f % 6 : 6 - f % 6) * 1.5f;
      c.Ellipse(w / 2, h - 30, 42 + breath, 24 + breath / 2, Colour("orange"));
      c.Disc(w / 2 + 36, h - 42, 18, Colour("orange"));
      c.Polygon({{w / 2 + 26, h - 56}, {w / 2 + 30, h - 72}, {w / 2 + 38, h - 58}}, Colour("orange"));
      c.Polygon({{w / 2 + 40, h - 58}, {w / 2 + 48, h - 72}, {w / 2 + 52, h - 54}}, Colour("orange"));
      c.Fill(int(w / 2) + 30, int(h) - 44, 4, 1, Colour("ink"));
      c.Fill(int(w / 2) + 40, int(h) - 44, 4, 1, Colour("ink"));
      if (f >= 6) c.Disc(w / 2 + 58, h - 70 - (f - 6) * 4.0f, 2.0f + (f - 6) * 0.5f, Colour("white"));
    }
    c.OutlineShapes(Colour("ink"));
  }
}

}  // namespace

void AddAnimationLooks(std::map<std::string, Painter>& out) {
  out["gate"] = PaintGate;
  out["stun"] = PaintStun;
  out["burst"] = PaintBurst;
  out["promptframe"] = PaintPromptFrame;
  out["restfigure"] = PaintRestFigure;
  out["loadring"] = PaintLoadRing;
  out["deathanim"] = PaintDeathAnim;
  out["hiteffect"] = PaintHitEffect;
  out["restanim"] = PaintRestAnim;
}

}  // namespace art
