// AC Elec: the electrical and air-conditioning panel. The two battery pushbuttons both work the host's
// one battery switch, the generator pushbuttons their generators; two voltmeters read the batteries.
// Everything else on the synoptic (bus tie, external power, air conditioning) is drawn and does nothing.
//
// Host variables read: BatterySwitch_bool, Generator1Switch_bool, Generator2Switch_bool,
// Battery1Voltage_volt, Battery2Voltage_volt.
// Events sent: BatteryToggle, Generator1Toggle, Generator2Toggle.
// Sounds: Button_Press. State written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/readout.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace overhead;
using namespace overhead::ac_elec;

double ElecButton(mirl::ElementRow* e, Var sw) { return Pushbutton(e, On(sw) ? 1 : 0, DarkPicture::Bright); }

double Battery(mirl::ElementRow* e) { return ElecButton(e, Var::BatterySwitch_bool); }
double Generator1(mirl::ElementRow* e) { return ElecButton(e, Var::Generator1Switch_bool); }
double Generator2(mirl::ElementRow* e) { return ElecButton(e, Var::Generator2Switch_bool); }

double Battery1Volts(mirl::ElementRow* e) {
  SHOW(e, "%4.1f", Real(Var::Battery1Voltage_volt));
  return 0.0;
}

double Battery2Volts(mirl::ElementRow* e) {
  SHOW(e, "%4.1f", Real(Var::Battery2Voltage_volt));
  return 0.0;
}

mirl::ElementRow AcElecElements[] = {
    Background(bitmap::AcElecBackground),
    Picture("BAT 1 pushbutton", bitmap::OnPushbutton, kBattery1.picture, WithLighting<Battery>),
    Picture("BAT 2 pushbutton", bitmap::OnPushbutton, kBattery2.picture, WithLighting<Battery>),
    Picture("GEN 1 pushbutton", bitmap::OnPushbutton, kGenerator1.picture, WithLighting<Generator1>),
    Picture("GEN 2 pushbutton", bitmap::OnPushbutton, kGenerator2.picture, WithLighting<Generator2>),
    Readout("BAT 1 voltmeter", kBattery1Volts, kVoltsWidth, kVoltsCharacters, WithLighting<Battery1Volts>),
    Readout("BAT 2 voltmeter", kBattery2Volts, kVoltsWidth, kVoltsCharacters, WithLighting<Battery2Volts>),
};

mirl::MouseAreaRow AcElecAreas[] = {
    WholeGauge(bitmap::AcElecBackground),
    ChildArea("BAT 1", kBattery1.area, SendEvent<Event::BatteryToggle, Sound::Button_Press>),
    ChildArea("BAT 2", kBattery2.area, SendEvent<Event::BatteryToggle, Sound::Button_Press>),
    ChildArea("GEN 1", kGenerator1.area, SendEvent<Event::Generator1Toggle, Sound::Button_Press>),
    ChildArea("GEN 2", kGenerator2.area, SendEvent<Event::Generator2Toggle, Sound::Button_Press>),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow AcElecGauge = MakeGauge("AC Elec", 409, AcElecElements, AcElecAreas, LightingCallback);

} // namespace mirl::panels
