// Bounded copies of texts into fixed buffers, for code that runs on every frame or every row and
// so should not format.
#pragma once

#include <cstddef>

namespace mirl {

// `from` cut to `size` - 1 characters and terminated; a null `from` copies as the empty text.
// Nothing is written when `size` is 0.
inline void CopyText(char* to, std::size_t size, const char* from) {
  if (size == 0) return;
  std::size_t n = 0;
  if (from != nullptr)
    for (; n + 1 < size && from[n] != '\0'; ++n) to[n] = from[n];
  to[n] = '\0';
}

template <std::size_t N>
void CopyText(char (&to)[N], const char* from) {
  CopyText(to, N, from);
}

} // namespace mirl
