// Bounded reading and atomic writing of record files.
#include "base/codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace codec {

void Reader::Fail(const std::string& what) {
  if (!ok_) return;
  ok_ = false;
  error_ = what + " at byte " + std::to_string(pos_);
}

void Reader::RawShort(void* out, size_t n) {
  if (!ok_) {
    std::memset(out, 0, n);
    return;
  }
  if (n > remaining()) {
    std::memset(out, 0, n);
    Fail("unexpected end of file");
    return;
  }
  std::memcpy(out, data_ + pos_, n);
  pos_ += n;
}

void Reader::Field(std::string& s) {
  uint16_t n = 0;
  Field(n);
  if (!ok_) return;
  if (n > remaining()) return Fail("text longer than the file");
  s.assign(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
}

void Reader::Field(Decimal& d) {
  uint16_t tag = 0;
  Field(tag);
  if (!ok_) return;
  d = Decimal{};
  if (tag == Decimal::kEmpty) return;
  if (tag != Decimal::kDecimal) return Fail("unknown decimal tag " + std::to_string(tag));
  d.tag = tag;
  Field(d.scale);
  Field(d.sign);
  Field(d.hi);
  Field(d.lo);
  Field(d.mid);
  if (ok_ && d.scale > 28) Fail("decimal scale above 28");
}

void Writer::Field(const std::string& s) {
  uint16_t n = static_cast<uint16_t>(s.size() > 65535 ? 65535 : s.size());
  Field(n);
  Raw(s.data(), n);
}

void Writer::Field(const Decimal& d) {
  Field(d.tag);
  if (d.tag != Decimal::kDecimal) return;
  Field(d.scale);
  Field(d.sign);
  Field(d.hi);
  Field(d.lo);
  Field(d.mid);
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  std::streamoff size = f.tellg();
  if (size < 0) return false;
  f.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !f.read(reinterpret_cast<char*>(out.data()), size)) return false;
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace codec
