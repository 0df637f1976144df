// Bounded reading and atomic writing of record files.
#include "base/codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace codec {

bool failWritesForTesting = false;

void Reader::Fail(const std::string& what) {
  FailAt(what, pos_);
}

void Reader::FailAt(const std::string& what, size_t offset) {
  if (!ok_) return;
  ok_ = false;
  error_ = what + " at byte " + std::to_string(offset);
}

void Writer::Fail(const std::string& what) {
  if (!ok_) return;
  ok_ = false;
  error_ = what;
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
  // A text that fits the string's own room is copied into it (a name almost
  // always does), without the general assignment's work.
  if (n <= s.capacity()) {
    s.resize(n);
    std::memcpy(s.data(), data_ + pos_, n);
  } else {
    s.assign(reinterpret_cast<const char*>(data_ + pos_), n);
  }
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
  if (s.size() > 65535) {
    return Fail("a text of " + std::to_string(s.size()) +
                " bytes is longer than the 65,535 its length field holds");
  }
  uint16_t n = static_cast<uint16_t>(s.size());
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

namespace {

// Sets the reason of a failed step (with the system's word for it) and
// returns false.
bool Failed(std::string* error, const std::string& step, int err) {
  if (error) *error = step + ": " + std::strerror(err);
  return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return WriteFileAtomic(path, bytes, {}, error);
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     const std::function<void()>& beforeRename, std::string* error) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  // mkstemp creates the file with O_EXCL under a name no one else has: a
  // link planted there makes it pick another name, never write through it.
  std::string tmp = path + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return Failed(error, "cannot create a file in " + folder, errno);
  auto abandon = [&](const std::string& step, int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return Failed(error, step, err);
  };
  // The file gets the usual permissions rather than mkstemp's owner-only ones.
  ::fchmod(fd, 0644);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        failWritesForTesting ? (errno = ENOSPC, -1) : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon("cannot write " + path, errno);
    }
    done += static_cast<size_t>(n);
  }
  if (failWritesForTesting && bytes.empty()) return abandon("cannot write " + path, ENOSPC);
  if (::fsync(fd) != 0) return abandon("cannot flush " + path, errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Failed(error, "cannot write " + path, err);
  }
  if (beforeRename) beforeRename();
  // rename replaces the name itself: a link at `path` is replaced, not followed.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Failed(error, "cannot replace " + path, err);
  }
  // The rename is on the disk only once the folder is flushed too.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string target = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    if (ec) return "";
    return fs::path(target).filename().string();
  }
  return "";
}

}  // namespace codec
