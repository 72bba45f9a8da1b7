// The pages `mirl-sim serve` gives a browser, carried inside the program: nothing is read from disk.
//   kIndexPage   the panel's windows, each a link that opens it in a tab of its own
//   kViewerPage  one window, live, scaled to the browser's window; the pointer and the keys go to
//                the cockpit over the window's WebSocket (simhost/serve/server.h)
#pragma once

#include <string_view>

namespace simhost::serve {

extern const std::string_view kIndexPage;
extern const std::string_view kViewerPage;

} // namespace simhost::serve
