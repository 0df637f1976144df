// Minimal uncompressed PNG files for tests.
#include "tests/support/png_file.h"

#include <array>
#include <vector>

namespace testing_support {

namespace {

// Computes the reflected CRC-32 that PNG uses, one byte at a time. The table is built on the first
// call and then reused.
uint32_t Crc(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xff));
}

// The length field counts the data alone, while the checksum covers the type and the data but not
// the length.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  Be32(out, Crc(body));
}

}  // namespace

// Stores the rows uncompressed, so the output grows with the picture: 200 by 100 pixels give 100 *
// (1 + 800) = 80100 raw bytes, split into blocks of 65535 and 14565. The colour is written high
// byte first, so red is the top byte of rgba.
std::string SolidPng(int32_t width, int32_t height, uint32_t rgba) {
  std::string raw;
  for (int32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int32_t x = 0; x < width; ++x) Be32(raw, rgba);
  }
  // zlib stream of stored blocks (at most 65535 bytes each) and its Adler-32.
  std::string z = "\x78\x01";
  size_t pos = 0;
  // The body runs at least once, so even empty input gets the final block that the stream needs.
  do {
    size_t n = raw.size() - pos > 65535 ? 65535 : raw.size() - pos;
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xff));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xff));
    z.push_back(static_cast<char>((~n >> 8) & 0xff));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Be32(ihdr, static_cast<uint32_t>(width));
  Be32(ihdr, static_cast<uint32_t>(height));
  // The explicit length is needed because the literal contains zero bytes, which would otherwise
  // end the string early.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

// Yields 33 bytes: the signature and an IHDR chunk whose checksum is left as zeros, with no image
// data. That suits code that reads only the dimensions, not a full decode.
std::string PngHeader(int32_t width, int32_t height) {
  std::string b = "\x89PNG\r\n\x1a\n";
  b += std::string("\0\0\0\x0dIHDR", 8);
  for (int32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>((v >> s) & 0xff));
  b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  return b;
}

}  // namespace testing_support
