// Allocations that system libraries keep for the life of the process (fontconfig's font caches,
// D-Bus's connection under SDL) are not leaks of ours; the leak checker of sanitizer builds is told
// so here. Linked straight into the programs, since a hook in a static library would never be pulled in.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libSDL2-2.0.so\n";
}
