#include "module/readout.h"

#include <cstdarg>
#include <cstdio>

namespace mirl {

void ShowText(host::GaugeElement* element, const char* format, ...) {
  if (element == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(element->detail.string.text, sizeof element->detail.string.text, format, args);
  va_end(args);
}

} // namespace mirl
