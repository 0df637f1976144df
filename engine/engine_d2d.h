// The game's renderer: an 800 x 600 back buffer presented scaled into the
// window's drawing area, numbered image slots and layer pictures, brushes,
// the text layer and the cursor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class EngineD2D {
 public:
  EngineD2D();
  ~EngineD2D();
  EngineD2D(const EngineD2D&) = delete;
  EngineD2D& operator=(const EngineD2D&) = delete;

  // Device, targets, image slots and presenting.
  void LoadAssets();
  void Init(uint8_t& rendertype);
  void Restart(uint8_t& rendertype);
  void CleanUp();
  void Quality(int32_t mode);
  void Resize();
  void Cls();
  void Rendering();
  void Terminate();
  void Shake(int32_t offset);

  // Drawing operations.
  void RGB(int32_t Red, int32_t Green, int32_t Blue);
  void Brush(int32_t Index, float Red, float Green, float Blue, float alpha);
  void brushalpha(int32_t Index, float alpha);
  void FillRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Brush, int32_t border);
  void RoundedRectangle(int32_t x, int32_t y, int32_t width, int32_t Height, float radius, int32_t Brush);
  void Rectangle(int32_t x, int32_t y, int32_t width, int32_t Height, int32_t Brush, float stroke);
  void Stripe(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Brush, float stroke);
  void RenderSize(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                  float Opacity, float size, int32_t Interpolation);
  void TextStart();
  void TextRender(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh);
  void TextEnd();
  void TextShow();
  void Render(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
              float Opacity);
  void RenderLayer(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                   float Opacity);
  void RenderItem(int32_t itm, int32_t x, int32_t y, float Opacity, int32_t size);
  bool RenderSkill(int32_t Id, int32_t x, int32_t y, int32_t size);

  // Loading pictures.
  int32_t LoadImage(const std::string& Filename, int16_t Flip, int32_t Index, int32_t& width,
                    int32_t& Height);
  void LoadAndPause(const std::string& Filename);
  void LoadAndRender(const std::string& Filename, int32_t x, int32_t y, int32_t Left, int32_t Top,
                     int32_t width, int32_t Height, float size);
  void LoadLayer(int32_t LayerPos, const std::string& Filename);
  void Remove(int32_t Index);

  // The cursor with its decorations; stunned adds the circling stars.
  void mouse(bool stunned);

  // The renderer's state is private to its implementation files.
  struct State;

 private:
  State* state_;
};
