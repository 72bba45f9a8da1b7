// The pedestal controls that the keyboard shortcuts work too: each plays its sound and acts exactly
// as a click on it does.
#pragma once

namespace mirl::panels {

void RadioTransferKey(); // the Radio panel's transfer key
void SpoilerLeverUp();
void SpoilerLeverDown();

} // namespace mirl::panels
