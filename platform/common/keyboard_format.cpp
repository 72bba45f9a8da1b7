// The standard keyboard's data format, which the module hands to SetDataFormat: the same on every
// platform, since on Windows the layer maps it to the system's own.
#include "platform/keyboard.h"

namespace platform {

// What the standard keyboard format describes: 256 one-byte buttons.
const DIDATAFORMAT c_dfDIKeyboard{.size = sizeof(DIDATAFORMAT),
                                  .object_size = 16,
                                  .flags = 2, // DIDF_RELAXIS
                                  .data_size = kKeyboardStateSize,
                                  .object_count = kKeyboardStateSize,
                                  .objects = nullptr};

} // namespace platform
