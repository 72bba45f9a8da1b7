// Profile files as Windows reads and writes them, and what a crash in the middle of a write leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("profile-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Written the Windows way, with backslashes.
    file_ = folder_.string() + "\\settings.cfg";
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Put(const std::string& text) { std::ofstream(platform::NativePath(file_.c_str()), std::ios::binary) << text; }
  std::string Get(const char* section, const char* key, const char* fallback = "<UNDEFINED>", uint32_t size = 99) {
    char out[128];
    platform::GetPrivateProfileStringA(section, key, fallback, out, size, file_.c_str());
    return out;
  }
  std::string Whole() {
    std::ifstream in(platform::NativePath(file_.c_str()), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
  std::string file_;
};

TEST_F(ProfileTest, ReadsKeysOfTheirSectionWithoutRegardToCaseOrLineEnds) {
  Put("[Other]\r\nNDmode=9\r\n[mirl]\r\n  NDmode = 3  \r\nndrange=\"4\"\nEmpty=\n[Last]\nNDmode=7\n");
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"Mirl", "NDmode"}, "3"},          {{"MIRL", "NDRANGE"}, "4"},   {{"Mirl", "Empty"}, ""},
      {{"Mirl", "Missing"}, "<UNDEFINED>"}, {{"Nowhere", "NDmode"}, "<UNDEFINED>"}, {{"Last", "NDmode"}, "7"},
  };
  for (const auto& [where, value] : cases) EXPECT_EQ(Get(where.first, where.second), value) << where.second;
}

TEST_F(ProfileTest, AMissingFileGivesTheDefaultAndLongTextsAreCutToTheBuffer) {
  EXPECT_EQ(Get("Mirl", "NDmode", "<UNDEFINED>"), "<UNDEFINED>");
  Put("[Mirl]\nName=ABCDEFGHIJ\n");
  EXPECT_EQ(Get("Mirl", "Name", "", 5), "ABCD");
  char one[1];
  EXPECT_EQ(platform::GetPrivateProfileStringA("Mirl", "Name", "", one, 1, file_.c_str()), 0u);
  EXPECT_EQ(one[0], '\0');
}

TEST_F(ProfileTest, WritesCreateTheFileAndSectionThenReplaceInPlaceKeepingEverythingElse) {
  ASSERT_TRUE(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()));
  EXPECT_EQ(Whole(), "[Mirl]\r\nNDmode=3\r\n");
  Put("; kept\n[Other]\nA=1\n\n[Mirl]\nNDmode=3\n\n[Tail]\nB=2\n");
  ASSERT_TRUE(platform::WritePrivateProfileStringA("Mirl", "ndmode", "4", file_.c_str()));
  ASSERT_TRUE(platform::WritePrivateProfileStringA("Mirl", "FD", "1", file_.c_str()));
  ASSERT_TRUE(platform::WritePrivateProfileStringA("New", "C", "3", file_.c_str()));
  EXPECT_EQ(Whole(), "; kept\n[Other]\nA=1\n\n[Mirl]\nndmode=4\nFD=1\n\n[Tail]\nB=2\n\n[New]\nC=3\n");
}

TEST_F(ProfileTest, AWriteIntoAMissingFolderOrWithALineBreakFails) {
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "A", "1", (folder_.string() + "\\nowhere\\x.cfg").c_str()), 0);
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "A", "1\r\nB=2", file_.c_str()), 0);
  EXPECT_FALSE(fs::exists(platform::NativePath(file_.c_str())));
}

// A writer killed at a random moment, 200 times over, during a storm of writes: every time the
// file reads back whole, each key holding the last value written to it or the one before.
TEST_F(ProfileTest, ABatchOfWritesLeavesTheFileOneWritePerKeyWouldAndTellsEachKey) {
  const std::pair<const char*, const char*> writes[] = {
      {"LeftDoor", "1"}, {"FuelUsed1", "120"}, {"LeftDoor", "0"}, {"ChronoValue", "300"}};
  Put("[Other]\r\nA=1\r\n[Mirl]\r\nFuelUsed1=7\r\n");
  for (const auto& [key, value] : writes) platform::WritePrivateProfileStringA("Mirl", key, value, file_.c_str());
  const std::string one_by_one = Whole();

  static std::vector<std::string> told;
  told.clear();
  platform::SetProfileWriteObserver(
      [](void*, const char*, const char*, const char* key, const char* value) { told.push_back(std::string(key) + "=" + value); },
      nullptr);
  Put("[Other]\r\nA=1\r\n[Mirl]\r\nFuelUsed1=7\r\n");
  platform::BeginProfileBatch(file_.c_str());
  for (const auto& [key, value] : writes) platform::WritePrivateProfileStringA("Mirl", key, value, file_.c_str());
  EXPECT_EQ(Get("Mirl", "ChronoValue"), "<UNDEFINED>") << "nothing reaches the disk before the end";
  EXPECT_NE(platform::EndProfileBatch(), 0);
  platform::SetProfileWriteObserver(nullptr, nullptr);
  EXPECT_EQ(Whole(), one_by_one);
  EXPECT_EQ(told, (std::vector<std::string>{"LeftDoor=1", "FuelUsed1=120", "LeftDoor=0", "ChronoValue=300"}));
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNeverReplaced) {
  // A folder where the file should be: there, but not readable as a file.
  fs::create_directories(platform::NativePath(file_.c_str()));
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  platform::BeginProfileBatch(file_.c_str());
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  EXPECT_EQ(platform::EndProfileBatch(), 0);
  EXPECT_TRUE(fs::is_directory(platform::NativePath(file_.c_str())));
}

TEST_F(ProfileTest, AWriterKilledAtAnyMomentNeverLeavesAPartOfAFile) {
  // MIRL_KILL_ROUNDS=1000 for a longer run than CI's.
  constexpr int kKeys = 8;
  const char* rounds_text = std::getenv("MIRL_KILL_ROUNDS");
  const int kRounds = rounds_text ? std::max(1, std::atoi(rounds_text)) : 200;
  std::mt19937 random(20261218);
  long written = 0; // values 0 .. written-1 are known to have been written by earlier writers
  // Kills land anywhere from before the first write to a few writes in, however fast this machine's
  // disk is today: the window is a few times what one write takes here.
  const auto start = std::chrono::steady_clock::now();
  platform::WritePrivateProfileStringA("Mirl", "K0", "0", file_.c_str());
  const auto one_write_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  const auto window_us = static_cast<useconds_t>(std::clamp<long long>(4 * one_write_us, 3000, 20000));
  written = 1;
  for (int round = 0; round < kRounds; ++round) {
    const long first = written;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (long n = first;; ++n) {
        const std::string key = "K" + std::to_string(n % kKeys);
        platform::WritePrivateProfileStringA("Mirl", key.c_str(), std::to_string(n).c_str(), file_.c_str());
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, window_us)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // The file holds the state after some write n: key k has the largest m <= n with m % kKeys == k.
    const std::string text = Whole();
    const std::regex line(R"(\[Mirl\]|K([0-9]+)=([0-9]+))");
    std::istringstream in(text);
    std::string l;
    long newest = -1;
    std::map<long, long> values;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::smatch m;
      ASSERT_TRUE(std::regex_match(l, m, line)) << "round " << round << ": a broken line \"" << l << "\"";
      if (m[1].matched) {
        values[std::stol(m[1])] = std::stol(m[2]);
        newest = std::max(newest, std::stol(m[2]));
      }
    }
    ASSERT_EQ(static_cast<long>(values.size()), std::min<long>(kKeys, newest + 1)) << "round " << round << ": a key was lost";
    for (const auto& [k, v] : values) {
      ASSERT_EQ(v % kKeys, k) << "round " << round;
      ASSERT_GT(v, newest - kKeys) << "round " << round << ": key K" << k << " holds a value older than its last";
    }
    written = newest + 1;
  }
  EXPECT_GT(written, 1) << "no writer finished a write before its kill";
  // The next write clears what the killed writers left behind.
  platform::WritePrivateProfileStringA("Mirl", "K0", "0", file_.c_str());
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// What a write must never do to files beside the settings: follow a link planted at a temporary
// name, replace a link with a file, widen or ignore the file's permissions.
TEST_F(ProfileTest, AWriteFollowsNoPlantedLinkAndKeepsTheFilesLinksAndPermissions) {
  const std::string path = platform::NativePath(file_.c_str());
  const fs::path victim = folder_ / "victim.txt";
  std::ofstream(victim) << "not yours\n";
  // Links at every name a writer of this process would have taken for its first writes.
  for (int n = 0; n < 64; ++n)
    fs::create_symlink(victim, path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n));
  ASSERT_NE(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  EXPECT_EQ(Get("Mirl", "NDmode"), "3");
  std::ifstream in(victim);
  std::string victim_text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(victim_text, "not yours\n");

  // A private file stays private.
  chmod(path.c_str(), 0600);
  ASSERT_NE(platform::WritePrivateProfileStringA("Mirl", "NDrange", "4", file_.c_str()), 0);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // A read-only file is refused, even to a writer allowed to replace it, and stays as it was.
  chmod(path.c_str(), 0444);
  const std::string before = Whole();
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "NDrange", "5", file_.c_str()), 0);
  EXPECT_EQ(Whole(), before);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(ProfileTest, ASettingsFileThatIsALinkHasItsTargetWrittenAndALinkToNothingIsRefused) {
  const std::string path = platform::NativePath(file_.c_str());
  const fs::path real = folder_ / "shared" / "real.cfg";
  fs::create_directories(real.parent_path());
  std::ofstream(real) << "[Mirl]\nSeatBelt=1\n";
  fs::create_symlink(fs::path("shared") / "real.cfg", path);
  ASSERT_NE(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(Get("Mirl", "NDmode"), "3");
  EXPECT_EQ(Get("Mirl", "SeatBelt"), "1");
  std::ifstream in(real);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("NDmode=3"), std::string::npos) << text;

  fs::remove(path);
  fs::create_symlink(folder_ / "nothing" / "here.cfg", path);
  EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_FALSE(fs::exists(folder_ / "nothing"));
}

// A file size limit below what the new file needs: the write fails, the process lives on, the old
// file stays and no temporary file is left.
TEST_F(ProfileTest, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  ASSERT_NE(platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file_.c_str()), 0);
  const std::string before = Whole();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(8000, 'x');
    _exit(platform::WritePrivateProfileStringA("Mirl", "Big", big.c_str(), file_.c_str()) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write that crossed the limit reported success";
  EXPECT_EQ(Whole(), before);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Beyond the limits a file is not the cockpit's: its keys give their defaults and it is not rewritten.
TEST_F(ProfileTest, AFileBeyondTheLimitsIsNeitherReadNorRewritten) {
  const std::string many_lines = [] {
    std::string s = "[Mirl]\nNDmode=3\n";
    for (long i = 0; i < platform::kMostProfileLines; ++i) s += "\n";
    return s;
  }();
  const std::string large = "[Mirl]\nNDmode=3\nPadding=" + std::string(platform::kLargestProfileBytes, 'p') + "\n";
  for (const std::string& text : {many_lines, large}) {
    Put(text);
    EXPECT_EQ(Get("Mirl", "NDmode"), "<UNDEFINED>");
    EXPECT_EQ(platform::WritePrivateProfileStringA("Mirl", "NDrange", "4", file_.c_str()), 0);
    EXPECT_EQ(Whole().size(), text.size());
  }
}

// Two processes saving keys into one file at the same time: every key of both is there at the end.
// MIRL_WRITER_RUNS=100 for a longer run than CI's.
TEST_F(ProfileTest, TwoWritersAtOnceLoseNoKey) {
  constexpr int kKeysEach = 300;
  const char* runs_text = std::getenv("MIRL_WRITER_RUNS");
  const int kRuns = runs_text ? std::max(1, std::atoi(runs_text)) : 10;
  for (int run = 0; run < kRuns; ++run) {
    fs::remove(platform::NativePath(file_.c_str()));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = fork();
      ASSERT_GE(writers[w], 0);
      if (writers[w] == 0) {
        int failed = 0;
        for (int k = 0; k < kKeysEach; ++k) {
          const std::string key = std::string(1, static_cast<char>('A' + w)) + std::to_string(k);
          failed +=
              platform::WritePrivateProfileStringA("Mirl", key.c_str(), std::to_string(k).c_str(), file_.c_str()) == 0;
        }
        _exit(failed == 0 ? 0 : 1);
      }
    }
    for (const pid_t writer : writers) {
      int status = 0;
      waitpid(writer, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << ": a write reported failure";
    }
    int present = 0;
    for (int w = 0; w < 2; ++w) {
      for (int k = 0; k < kKeysEach; ++k) {
        const std::string key = std::string(1, static_cast<char>('A' + w)) + std::to_string(k);
        present += Get("Mirl", key.c_str()) == std::to_string(k);
      }
    }
    ASSERT_EQ(present, 2 * kKeysEach) << "run " << run;
  }
}

// Reads that do not reread the file must still see every change to it: our own writes, and a file
// rewritten in place by someone else within the same clock tick.
TEST_F(ProfileTest, AReadSeesEveryChangeOfTheFile) {
  // A file left alone long enough to be kept after its first read, then rewritten in place with a
  // text of the same length.
  for (int i = 0; i < 3; ++i) {
    Put("[Mirl]\nNDmode=" + std::to_string(i) + "\n");
    usleep(100000);
    EXPECT_EQ(Get("Mirl", "NDmode"), std::to_string(i));
    EXPECT_EQ(Get("Mirl", "NDmode"), std::to_string(i));
  }
  for (int i = 0; i < 20; ++i) {
    Put("[Mirl]\nNDmode=" + std::to_string(i % 10) + "\n");
    EXPECT_EQ(Get("Mirl", "NDmode"), std::to_string(i % 10));
    ASSERT_NE(
        platform::WritePrivateProfileStringA("Mirl", "NDmode", std::to_string((i + 5) % 10).c_str(), file_.c_str()), 0);
    EXPECT_EQ(Get("Mirl", "NDmode"), std::to_string((i + 5) % 10));
  }
}

} // namespace
