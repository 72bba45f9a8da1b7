// Bitmap ids of the art carried inside the module.
#pragma once

#include <cstdint>

namespace bitmap {

inline constexpr int32_t None = 0;
inline constexpr int32_t LandingGearBackground = 4176;
inline constexpr int32_t PfdBackground = 4256;
inline constexpr int32_t NdFakeBackground = 5120;
inline constexpr int32_t ParkingBrakeBackground = 5632;
inline constexpr int32_t RadioBackground = 5888;
inline constexpr int32_t FcuBackground = 6656;
inline constexpr int32_t ClockBackground = 7168;
inline constexpr int32_t RudderTrimBackground = 7232;
inline constexpr int32_t ChronoBackground = 7248;
inline constexpr int32_t McpBackground = 7264;
inline constexpr int32_t GearLeverBackground = 7424;
inline constexpr int32_t SpoilersBackground = 7456;
inline constexpr int32_t DdrmiBackground = 7488;
inline constexpr int32_t StandbyAttitudeBackground = 7616;
inline constexpr int32_t LightsBackground = 7712;
inline constexpr int32_t HeatBackground = 7760;
inline constexpr int32_t AcElecBackground = 7776;
inline constexpr int32_t FuelHydBackground = 7792;
inline constexpr int32_t FireBackground = 7808;
inline constexpr int32_t AdirsBackground = 7872;
inline constexpr int32_t FlapsBackground = 7888;
inline constexpr int32_t WarningsBackground = 7920;
inline constexpr int32_t XpndrBackground = 7968;
inline constexpr int32_t AudioBackground = 8000;
inline constexpr int32_t EngineStartersBackground = 8144;
inline constexpr int32_t AirspeedBackground = 8192;
inline constexpr int32_t StdbyAltimeterBackground = 8256;
inline constexpr int32_t EwdBackground = 8304;
inline constexpr int32_t PageKeysBackground = 8448;
inline constexpr int32_t SdBackground = 8704;
inline constexpr int32_t NavDataImage = 8960;
inline constexpr int32_t ThrottleBackground = 9216;
inline constexpr int32_t SdBottomBackground = 9328;
inline constexpr int32_t McduFace = 9344;
inline constexpr int32_t DebuggerBackground = 9472;

} // namespace bitmap
