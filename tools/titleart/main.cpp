// The picture generator of the title screen: writes the panel sheet, the
// glow, the title map's backdrop, the three chibi sheets and the hair tables
// into a data folder. With --preview FILE it also paints sample figures put
// together from the sheets the way the game does, for a look by eye.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/codec.h"
#include "canvas.h"
#include "chibi_art.h"
#include "panel_art.h"
#include "world/title_art.h"

namespace {

// Paints the title screen's pictures onto canvases, saves them under the data folder named on the
// command line, and encodes the hair tables beside them. main opens the fonts before the first
// painter runs and closes them after the last save. The body, face and hair sheets are kept
// together because they are saved first and can then be read again, with the tables, to draw
// sample figures. A failed save does not stop the run; it is remembered and makes the exit code 1.
struct Sheets {
  art::Canvas body{art::kBodySheetW, art::kBodySheetH};
  art::Canvas face{art::kFaceSheetW, art::kFaceSheetH};
  art::Canvas hair{art::kHairSheetW, art::kHairSheetH};
};

// One figure as the title screen puts it together (eye frame and breath given).
void Compose(art::Canvas& out, const Sheets& s, const HairTables& t, const Appearance& a, int32_t eye,
             int32_t breath, int32_t x, int32_t y, int32_t scale) {
  // Any gender other than 1 takes the female tables and the right half of the body and face
  // sheets.
  const bool female = a.gender != 1;
  const HairPart* h = a.hair != 0 ? (female ? t.femaleHair : t.maleHair).Get(a.hair) : nullptr;
  const FacePart* f = (female ? t.femaleFaces : t.maleFaces).Get(a.face);
  const int32_t block = chibiManager::kHairBlocks[female ? 1 : 0][a.hair >= 128 ? 1 : 0];
  // The layers overlap, so the order counts: back hair, body, face, front hair. A backX of 255
  // marks a style with no back layer, and hair 0 draws neither layer.
  if (h != nullptr && h->backX != 255) {
    // Back cells lie eight columns after the front cells of the same colour: colour 2 uses columns
    // 2 and 10. A stored backX of 26 becomes -5 sheet pixels from the figure, then is scaled.
    out.Blit(s.hair, block + (a.hairColour + 8) * h->width, h->srcY, h->width, h->height,
             x + (h->backX - 31) * scale, y + (h->backY - 37) * scale, scale);
  }
  out.Blit(s.body, (female ? 117 : 0) + breath * 39, a.body * 64, 39, 64, x, y, scale);
  if (f != nullptr) {
    // Each variant takes three eye frames. With 39-pixel cells, variant 8 and eye 2 give 936 + 78
    // = 1014, the last cell before the female half at 1053.
    out.Blit(s.face, (female ? 1053 : 0) + a.faceVariant * 3 * f->width + ((f->width * eye) & 0xFF), f->srcY,
             f->width, f->height, x + f->x[static_cast<size_t>(eye)] * scale,
             y + f->y[static_cast<size_t>(eye)] * scale, scale);
  }
  if (h != nullptr) {
    out.Blit(s.hair, block + a.hairColour * h->width, h->srcY, h->width, h->height,
             x + (h->frontX - 31) * scale, y + (h->frontY - 37) * scale, scale);
  }
}

bool Preview(const std::string& path, const Sheets& s, const HairTables& t) {
  constexpr int32_t kScale = 3, kStepX = 60 * kScale, kStepY = 80 * kScale;
  art::Canvas out(8 * kStepX, 6 * kStepY);
  out.Rect(0, 0, out.width(), out.height(), art::Rgb{200, 210, 230});
  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t col = 0; col < 8; ++col) {
      const int32_t n = row * 8 + col;
      Appearance a;
      a.gender = static_cast<uint8_t>(row % 2 == 0 ? 1 : 2);
      a.body = static_cast<uint8_t>(n % 12);
      a.face = static_cast<uint8_t>(1 + n % 6);
      a.faceVariant = static_cast<uint8_t>(n % 9);
      // Rows 0-1 show styles 1 to 8, rows 2-3 show 128 to 135, and the rest step by 31 from 31 to
      // 248, so both hair blocks are sampled.
      a.hair = static_cast<uint8_t>(row < 2 ? 1 + col : (row < 4 ? 128 + col : (col + 1) * 31 % 256));
      a.hairColour = static_cast<uint8_t>(col);
      Compose(out, s, t, a, (n / 3) % 3, n % 3, col * kStepX + 30, row * kStepY + 30, kScale);
    }
  }
  return out.Save(path);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the test so that the file is closed even after a short write; buffered
  // data may also fail only here.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: titleart DATA_FOLDER [--preview FILE]\n");
    return 2;
  }
  const std::string data = argv[1];
  std::string preview;
  // The option counts only directly after the folder and with a file name behind it.
  if (argc >= 4 && std::string(argv[2]) == "--preview") preview = argv[3];

  if (!art::OpenFonts()) return 1;
  std::error_code ec;
  std::filesystem::create_directories(data + "/map/Login", ec);
  std::filesystem::create_directories(data + "/ui", ec);

  bool ok = true;
  {
    art::Canvas panel(titleArt::kSheetWidth, titleArt::kSheetHeight);
    art::PaintPanelSheet(panel);
    // Save stands left of && so that it still runs after an earlier failure.
    ok = panel.Save(data + "/map/Login/Login (ui).png") && ok;
    art::Canvas glow(titleArt::kGlowWidth, titleArt::kGlowFrames * titleArt::kGlowFrameHeight);
    art::PaintGlowSheet(glow);
    ok = glow.Save(data + "/map/Login/Login (effect).png") && ok;
    art::Canvas back(titleArt::kBackdropWidth, titleArt::kBackdropHeight);
    art::PaintBackdrop(back);
    ok = back.Save(data + "/map/Login/Login (back).png") && ok;
  }
  Sheets sheets;
  art::PaintBodySheet(sheets.body);
  art::PaintFaceSheet(sheets.face);
  art::PaintHairSheet(sheets.hair);
  ok = sheets.body.Save(data + "/map/Login/ui_body.png") && ok;
  ok = sheets.face.Save(data + "/map/Login/ui_face.png") && ok;
  ok = sheets.hair.Save(data + "/map/Login/ui_hair.png") && ok;
  const HairTables tables = art::BuildHairTables();
  std::vector<uint8_t> hairBytes;
  if (!codec::Encode(tables, hairBytes) || !WriteBytes(data + "/ui/ui_hair.dat", hairBytes)) {
    std::fprintf(stderr, "titleart: cannot write %s/ui/ui_hair.dat\n", data.c_str());
    ok = false;
  }
  if (!preview.empty()) ok = Preview(preview, sheets, tables) && ok;
  art::CloseFonts();
  return ok ? 0 : 1;
}
