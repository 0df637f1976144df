// PNG files through the shared kit, failures as exceptions.
#include "tools/art/png_io.h"

#include <stdexcept>

#include "tools/artkit/png.h"

namespace art {

void SavePng(const Canvas& canvas, const std::string& path) {
  std::string error;
  if (!artkit::SavePng(canvas, path, error)) throw std::runtime_error(error);
}

bool LoadPng(const std::string& path, Canvas& out) {
  return artkit::LoadPng(path, out);
}

}  // namespace art
