#include "platform/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

ProfileWriteObserver observer = nullptr;
void* observerContext = nullptr;

std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// What tells one version of a file from another without reading it: a rewrite makes a new file
// (a new inode), an edit in place moves its size or its change time.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool operator==(const Identity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

Identity IdentityOf(const struct stat& st) {
  return {.device = st.st_dev, .inode = st.st_ino, .size = st.st_size, .modified = st.st_mtim, .changed = st.st_ctim};
}

struct Lines {
  std::vector<std::string> lines;
  bool crlf = true; // files written on Windows use CRLF; a new file does too
  struct stat st {}; // of the file read, when there was one
};

// Unreadable covers a file beyond the limits: it is not ours to read a piece of, nor to rewrite.
enum class ReadResult { Read, Missing, Unreadable };

ReadResult ReadLines(const std::string& path, Lines& out) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  if (fstat(fd, &out.st) != 0 || !S_ISREG(out.st.st_mode) || out.st.st_size > kLargestProfileBytes)
    return ReadResult::Unreadable;
  std::string text;
  text.resize(static_cast<std::size_t>(out.st.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == text.size()) text.resize(std::min<std::size_t>(text.size() + 4096, kLargestProfileBytes + 1));
    if (got == text.size()) break; // grew past the limit while it was read
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadResult::Unreadable;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > static_cast<std::size_t>(kLargestProfileBytes)) return ReadResult::Unreadable;
  text.resize(got);
  bool all_crlf = true;
  std::size_t start = 0;
  while (start < text.size()) {
    if (out.lines.size() >= static_cast<std::size_t>(kMostProfileLines)) return ReadResult::Unreadable;
    std::size_t end = text.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    else if (ended)
      all_crlf = false;
    out.lines.emplace_back(line);
    start = end + 1;
  }
  out.crlf = out.lines.empty() || all_crlf;
  return ReadResult::Read;
}

// "[name]" for a section header line, else nothing.
bool SectionName(const std::string& line, std::string& name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(std::string_view(t).substr(1, close - 1));
  return true;
}

// The key of a "key=value" line and its value, trimmed.
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(std::string_view(line).substr(0, eq));
  value = Trim(std::string_view(line).substr(eq + 1));
  return !key.empty();
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::string_view kTempMark = ".tmp-";

// Temporary files of writers that were killed before their rename: "<name>.tmp-<pid>-<n>" whose
// process is gone. A live writer's file is left alone.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1) +
                             std::string(kTempMark);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = name.substr(prefix.size());
    long pid = 0;
    std::size_t i = 0;
    for (; i < rest.size() && i < 10 && std::isdigit(static_cast<unsigned char>(rest[i])); ++i) pid = pid * 10 + (rest[i] - '0');
    if (i == 0 || i >= rest.size() || rest[i] != '-' || pid <= 0) continue;
    if (pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      unlink((folder + "/" + std::string(name)).c_str());
  }
  closedir(dir);
}

// After a rename, the folder's entry is on disk only once the folder itself is synced: without it a
// power loss can bring back the old file, or no file at all on the first write.
void SyncFolder(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writers of one settings file, in this process or another, take turns from their read of the file
// to their rename: without it two writers read the same old file and the second rename drops the
// first one's key. The lock is on the folder, which outlives every rename of the file; the system
// lets it go when its holder dies.
class FolderLock {
 public:
  explicit FolderLock(const std::string& file) : fd_(open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return; // a folder that cannot be opened has no file to write either
    while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// A file size limit (ulimit -f) makes a write that crosses it raise SIGXFSZ, which ends the
// process. While one of these lives, the write fails with EFBIG instead, and a signal it raised is
// taken back before it can arrive.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &before_);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGXFSZ) == 1;
  }
  ~FileSizeSignalHeld() {
    sigset_t pending;
    sigpending(&pending);
    if (!was_pending_ && sigismember(&pending, SIGXFSZ) == 1) {
      const timespec now{};
      sigtimedwait(&signal_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  sigset_t signal_{}, before_{};
  bool was_pending_ = false;
};

// The temporary file beside `path`, made new: a name already taken (a writer's file, or a link
// someone planted to have us write through it) is never opened, another name is tried.
// The name's last part is drawn at random, so a name cannot be guessed in advance and taken.
int CreateTemporary(const std::string& path, mode_t mode, std::string& temp) {
  static std::random_device entropy;
  constexpr int kNamesTried = 16;
  for (int i = 0; i < kNamesTried; ++i) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", entropy(), entropy());
    temp = path + std::string(kTempMark) + std::to_string(getpid()) + "-" + suffix;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// `old` is the file being replaced, if there is one: the new file keeps its permissions and owner.
bool WriteWhole(const std::string& path, const std::string& text, const struct stat* old) {
  RemoveStaleTemporaries(path);
  std::string temp;
  const int fd = CreateTemporary(path, old ? (old->st_mode & 0777) : 0644, temp);
  if (fd < 0) return false;
  if (old != nullptr) {
    // Ours to keep as it was: a file of 0600 stays private. The owner only changes back when we may.
    fchmod(fd, old->st_mode & 07777);
    if (old->st_uid != geteuid() || old->st_gid != getegid()) {
      if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      }
    }
  }
  bool ok = true;
  {
    FileSizeSignalHeld held;
    std::size_t done = 0;
    while (ok && done < text.size()) {
      const ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        done += static_cast<std::size_t>(n);
    }
  }
  // On disk before the rename, so that the name never points at a file still being written.
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

// The file a write goes to: the named file, or, when that is a link, the file the link names, so
// that the link stays and its target is updated. A link to nothing is not followed.
bool WriteTarget(const std::string& path, std::string& target) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    target = path;
    return errno == ENOENT;
  }
  if (!S_ISLNK(st.st_mode)) {
    target = path;
    return true;
  }
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return false;
  target = resolved;
  return true;
}

// A file we may rewrite: a regular one, writable by us, not marked read-only. Windows refuses to
// write a read-only profile file, and so do we, even with the rights to replace it.
bool MayReplace(const struct stat& st, const std::string& path) {
  return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The keys of the file last read, so that reading the settings key by key reads the file once
// while it does not change. Each key's first occurrence, under its lower-case section and name.
// Far longer than a tick of the clock file times are taken from (10 ms at most).
constexpr long long kSettledNanoseconds = 50'000'000;

struct ReadCache {
  bool valid = false;
  std::string path;
  Identity identity;
  std::unordered_map<std::string, std::string> values;
} cache;

std::string CacheKey(std::string_view section, std::string_view key) { return Lower(section) + '\n' + Lower(key); }

const std::unordered_map<std::string, std::string>* CachedValues(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    cache.valid = false;
    return nullptr;
  }
  if (cache.valid && cache.path == path && cache.identity == IdentityOf(st)) return &cache.values;
  cache.valid = false;
  Lines file_lines;
  if (ReadLines(path, file_lines) != ReadResult::Read) return nullptr;
  cache.values.clear();
  std::string section, name, k, v;
  bool in_section = false;
  for (const std::string& line : file_lines.lines) {
    if (SectionName(line, name)) {
      section = name;
      in_section = true;
    } else if (in_section && KeyValue(line, k, v)) {
      if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
      cache.values.emplace(CacheKey(section, k), v);
    }
  }
  cache.path = path;
  cache.identity = IdentityOf(file_lines.st);
  // File times move in steps of a clock tick: a file changed within the tick of our read could
  // change again and keep every field of its identity. Only a file left alone for a while is
  // trusted to be the one read.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const auto settled = [&](const timespec& t) {
    const long long ago_ns =
        (static_cast<long long>(now.tv_sec) - t.tv_sec) * 1'000'000'000LL + (now.tv_nsec - t.tv_nsec);
    return ago_ns > kSettledNanoseconds;
  };
  cache.valid = settled(file_lines.st.st_mtim) && settled(file_lines.st.st_ctim);
  return &cache.values;
}

} // namespace

std::string NativePath(const char* windows_path) {
  std::string p = windows_path ? windows_path : "";
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* fallback, char* out,
                                  uint32_t size, const char* file) {
  if (out == nullptr || size == 0) return 0;
  std::string_view result = fallback ? fallback : "";
  if (section && key && file) {
    if (const auto* values = CachedValues(NativePath(file))) {
      if (const auto it = values->find(CacheKey(section, key)); it != values->end()) result = it->second;
    }
  }
  const std::size_t n = std::min<std::size_t>(result.size(), size - 1);
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return static_cast<uint32_t>(n);
}

namespace {

// Sets one key in the lines of a file, creating the section on its first key; every other line is kept.
void SetKey(Lines& f, const std::string& section, const std::string& entry, const std::string& key) {
  int section_at = -1, last_in_section = -1;
  std::string name, k, v;
  for (int i = 0; i < static_cast<int>(f.lines.size()); ++i) {
    if (SectionName(f.lines[i], name)) {
      if (section_at >= 0) break; // past the end of our section
      if (SameName(name, section)) section_at = last_in_section = i;
    } else if (section_at >= 0) {
      if (KeyValue(f.lines[i], k, v) && SameName(k, key)) {
        f.lines[i] = entry;
        return;
      }
      if (!Trim(f.lines[i]).empty()) last_in_section = i;
    }
  }
  if (section_at < 0) {
    if (!f.lines.empty() && !Trim(f.lines.back()).empty()) f.lines.emplace_back();
    f.lines.push_back("[" + section + "]");
    f.lines.push_back(entry);
  } else {
    f.lines.insert(f.lines.begin() + last_in_section + 1, entry);
  }
}

struct Written {
  std::string file, section, key, value;
};

// Reads the file, sets the keys and writes it back, all while holding the file's lock. A file that
// is there but cannot be read, or may not be written, is never replaced: it would lose every other
// key, or overrule its owner.
bool Rewrite(const std::string& path, const std::vector<Written>& keys) {
  std::string target;
  if (!WriteTarget(path, target)) return false;
  FolderLock lock(target);
  Lines f;
  const ReadResult read = ReadLines(target, f);
  if (read == ReadResult::Unreadable) return false;
  const bool exists = read == ReadResult::Read;
  if (exists && !MayReplace(f.st, target)) return false;
  for (const Written& w : keys) SetKey(f, w.section, w.key + "=" + w.value, w.key);
  if (f.lines.size() > static_cast<std::size_t>(kMostProfileLines)) return false;
  std::string out;
  for (const std::string& line : f.lines) out += line + (f.crlf ? "\r\n" : "\n");
  if (out.size() > static_cast<std::size_t>(kLargestProfileBytes)) return false;
  cache.valid = false;
  return WriteWhole(target, out, exists ? &f.st : nullptr);
}

// The file a batch of writes goes to and the keys to write at its end.
struct Batch {
  bool open = false;
  bool usable = false;
  std::string path;
  std::vector<Written> written;
} batch;

} // namespace

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (section == nullptr || key == nullptr || file == nullptr || *section == '\0' || *key == '\0') return 0;
  const std::string path = NativePath(file);
  const std::string text = value ? value : "";
  // A line break in a value would write a second key.
  if (text.find_first_of("\r\n") != std::string::npos || std::strpbrk(key, "\r\n=[]") != nullptr) return 0;
  Written w{file, section, key, text};
  if (batch.open && batch.path == path) {
    if (!batch.usable) return 0;
    batch.written.push_back(std::move(w));
    return 1;
  }
  if (!Rewrite(path, {w})) return 0;
  if (observer) observer(observerContext, file, section, key, text.c_str());
  return 1;
}

void BeginProfileBatch(const char* file) {
  batch = Batch{};
  if (file == nullptr) return;
  batch.open = true;
  batch.path = NativePath(file);
  Lines lines;
  batch.usable = ReadLines(batch.path, lines) != ReadResult::Unreadable;
}

int32_t EndProfileBatch() {
  if (!batch.open) return 0;
  Batch done = std::move(batch);
  batch = Batch{};
  if (!done.usable) return 0;
  if (done.written.empty()) return 1;
  if (!Rewrite(done.path, done.written)) return 0;
  if (observer) {
    for (const Written& w : done.written)
      observer(observerContext, w.file.c_str(), w.section.c_str(), w.key.c_str(), w.value.c_str());
  }
  return 1;
}

void SetProfileWriteObserver(ProfileWriteObserver o, void* context) {
  observer = o;
  observerContext = context;
}

} // namespace platform
