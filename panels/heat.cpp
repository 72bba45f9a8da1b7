// Heat: the anti-ice and probe heat pushbuttons, and the cabin pressure buttons drawn beside them. Each
// anti-ice button toggles its host system and shows it ON; the pushbuttons are drawn bright, lit or dark.
//
// Host variables read: WingAntiIce_bool, Engine1AntiIce_bool, Engine2AntiIce_bool, ProbeHeat_bool.
// Events sent: WingAntiIceToggle, Engine1AntiIceToggle, Engine2AntiIceToggle, ProbeHeatToggle.
// Sounds: Button_Press. State written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace overhead;
using namespace overhead::heat;

double HeatButton(mirl::ElementRow* e, bool on) { return Pushbutton(e, on ? 1 : 0, DarkPicture::Bright); }

double WingAntiIce(mirl::ElementRow* e) { return HeatButton(e, On(Var::WingAntiIce_bool)); }
double Engine1AntiIce(mirl::ElementRow* e) { return HeatButton(e, On(Var::Engine1AntiIce_bool)); }
double Engine2AntiIce(mirl::ElementRow* e) { return HeatButton(e, On(Var::Engine2AntiIce_bool)); }
double ProbeHeat(mirl::ElementRow* e) { return HeatButton(e, On(Var::ProbeHeat_bool)); }
double CabinPressureButton(mirl::ElementRow* e) { return HeatButton(e, false); }

mirl::ElementRow HeatElements[] = {
    Background(bitmap::HeatBackground),
    Picture("WING anti-ice pushbutton", bitmap::OnPushbutton, kWingAntiIce.picture, WithLighting<WingAntiIce>),
    Picture("ENG 1 anti-ice pushbutton", bitmap::OnPushbutton, kEngine1AntiIce.picture, WithLighting<Engine1AntiIce>),
    Picture("ENG 2 anti-ice pushbutton", bitmap::OnPushbutton, kEngine2AntiIce.picture, WithLighting<Engine2AntiIce>),
    Picture("PROBE heat pushbutton", bitmap::OnPushbutton, kProbeHeat.picture, WithLighting<ProbeHeat>),
    Picture("MAN V/S pushbutton", bitmap::OnPushbutton, kManVs, WithLighting<CabinPressureButton>),
    Picture("MODE SEL pushbutton", bitmap::OnPushbutton, kModeSel, WithLighting<CabinPressureButton>),
    Picture("DITCHING pushbutton", bitmap::OnPushbutton, kDitching, WithLighting<CabinPressureButton>),
};

mirl::MouseAreaRow HeatAreas[] = {
    WholeGauge(bitmap::HeatBackground),
    ChildArea("WING anti-ice", kWingAntiIce.area, SendEvent<Event::WingAntiIceToggle, Sound::Button_Press>),
    ChildArea("ENG 1 anti-ice", kEngine1AntiIce.area, SendEvent<Event::Engine1AntiIceToggle, Sound::Button_Press>),
    ChildArea("ENG 2 anti-ice", kEngine2AntiIce.area, SendEvent<Event::Engine2AntiIceToggle, Sound::Button_Press>),
    ChildArea("PROBE heat", kProbeHeat.area, SendEvent<Event::ProbeHeatToggle, Sound::Button_Press>),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow HeatGauge = MakeGauge("Heat", 365, HeatElements, HeatAreas, LightingCallback);

} // namespace mirl::panels
