// Any settings file: reading a key never overruns its buffer, and a write keeps the file readable.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // This run's file, removed when the program ends.
  static const struct File {
    std::string name = "/tmp/mirl-profile-fuzz-" + std::to_string(getpid()) + ".cfg";
    ~File() { std::remove(name.c_str()); }
  } run_file;
  const std::string& file = run_file.name;
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f); // an empty input may come as a null pointer
    std::fclose(f);
  }
  char small[8];
  char value[99];
  platform::GetPrivateProfileStringA("Mirl", "NDmode", "<UNDEFINED>", small, sizeof small, file.c_str());
  platform::GetPrivateProfileStringA("mirl", "A", "", value, sizeof value, file.c_str());
  platform::WritePrivateProfileStringA("Mirl", "NDmode", "3", file.c_str());
  platform::GetPrivateProfileStringA("Mirl", "NDmode", "", value, sizeof value, file.c_str());
  if (std::strcmp(value, "3") != 0) __builtin_trap(); // the key just written reads back
  return 0;
}
