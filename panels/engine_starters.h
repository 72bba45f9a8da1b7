// The engine master levers of the Engine Starters panel, whose actions the keyboard shortcuts also run.
#pragma once

namespace mirl::panels {

// Each lever goes to the other position: off when the host's master switch is on, else on; with a click.
void Engine1MasterLever();
void Engine2MasterLever();

} // namespace mirl::panels
