#include "platform/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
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

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

struct Lines {
  std::vector<std::string> lines;
  bool crlf = true; // files written on Windows use CRLF; a new file does too
};

enum class ReadResult { Read, Missing, Unreadable };

ReadResult ReadLines(const std::string& path, Lines& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    struct stat st {};
    return stat(path.c_str(), &st) != 0 && errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  }
  std::string line;
  bool any = false, all_crlf = true;
  while (std::getline(in, line)) {
    any = true;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    else if (!in.eof()) all_crlf = false;
    out.lines.push_back(line);
  }
  if (in.bad()) return ReadResult::Unreadable;
  out.crlf = !any || all_crlf;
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

bool WriteWhole(const std::string& path, const std::string& text) {
  static std::atomic<unsigned> counter{0};
  RemoveStaleTemporaries(path);
  const std::string temp = path + std::string(kTempMark) + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      close(fd);
      unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // On disk before the rename, so that the name never points at a file still being written.
  const bool synced = fsync(fd) == 0;
  close(fd);
  if (!synced || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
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
  std::string result = fallback ? fallback : "";
  Lines file_lines;
  if (section && key && file && ReadLines(NativePath(file), file_lines) == ReadResult::Read) {
    bool in_section = false;
    std::string name, k, v;
    for (const std::string& line : file_lines.lines) {
      if (SectionName(line, name)) {
        in_section = SameName(name, section);
      } else if (in_section && KeyValue(line, k, v) && SameName(k, key)) {
        if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
          v = v.substr(1, v.size() - 2);
        result = v;
        break;
      }
    }
  }
  const std::size_t n = std::min<std::size_t>(result.size(), size - 1);
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return static_cast<uint32_t>(n);
}

namespace {

// Sets one key in the lines of a file, creating the section on its first key; every other line is kept.
void SetKey(Lines& f, const char* section, const std::string& entry, const char* key) {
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
    f.lines.push_back("[" + std::string(section) + "]");
    f.lines.push_back(entry);
  } else {
    f.lines.insert(f.lines.begin() + last_in_section + 1, entry);
  }
}

bool WriteLines(const std::string& path, const Lines& f) {
  std::string out;
  for (const std::string& line : f.lines) out += line + (f.crlf ? "\r\n" : "\n");
  return WriteWhole(path, out);
}

struct Written {
  std::string file, section, key, value;
};

// The file a batch of writes goes to, its lines as they will be written, and what was written.
struct Batch {
  bool open = false;
  bool usable = false;
  std::string path;
  Lines lines;
  std::vector<Written> written;
} batch;

} // namespace

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (section == nullptr || key == nullptr || file == nullptr || *section == '\0' || *key == '\0') return 0;
  const std::string path = NativePath(file);
  const std::string text = value ? value : "";
  // A line break in a value would write a second key.
  if (text.find_first_of("\r\n") != std::string::npos || std::strpbrk(key, "\r\n=[]") != nullptr) return 0;
  const std::string entry = std::string(key) + "=" + text;
  if (batch.open && batch.path == path) {
    if (!batch.usable) return 0;
    SetKey(batch.lines, section, entry, key);
    batch.written.push_back({file, section, key, text});
    return 1;
  }
  Lines f;
  // A file that is there but cannot be read is never replaced: it would lose every other key.
  if (ReadLines(path, f) == ReadResult::Unreadable) return 0;
  SetKey(f, section, entry, key);
  if (!WriteLines(path, f)) return 0;
  if (observer) observer(observerContext, file, section, key, text.c_str());
  return 1;
}

void BeginProfileBatch(const char* file) {
  batch = Batch{};
  if (file == nullptr) return;
  batch.open = true;
  batch.path = NativePath(file);
  batch.usable = ReadLines(batch.path, batch.lines) != ReadResult::Unreadable;
}

int32_t EndProfileBatch() {
  if (!batch.open) return 0;
  Batch done = std::move(batch);
  batch = Batch{};
  if (!done.usable) return 0;
  if (done.written.empty()) return 1;
  if (!WriteLines(done.path, done.lines)) return 0;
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
