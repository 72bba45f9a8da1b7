// Every piece of the cockpit's state in one context: the rows of the state table and the records the
// MCDU and the navigation database keep, read out by name and reset by one call.
#pragma once

namespace mirl {

// Gives every piece of cockpit state the value it has when the module is loaded (closing the
// navigation data files), as if the module had been loaded afresh: the gauges' set-up (their
// parameter texts) runs again only when the host places them again.
void ResetCockpit();

} // namespace mirl
