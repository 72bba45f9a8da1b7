// Bounded copies of texts into fixed buffers, for code that runs on every frame or every row and
// so should not format.
#pragma once

#include <cstddef>
#include <cstring>

namespace mirl {

// `from` cut to `size` - 1 characters and terminated; a null `from` copies as the empty text.
// Nothing is written when `size` is 0.
inline void CopyText(char* to, std::size_t size, const char* from) {
  if (size == 0) return;
  const std::size_t n = from == nullptr ? 0 : strnlen(from, size - 1);
  if (n > 0) std::memmove(to, from, n); // `to` may be `from` itself
  to[n] = '\0';
}

template <std::size_t N>
void CopyText(char (&to)[N], const char* from) {
  CopyText(to, N, from);
}

} // namespace mirl
