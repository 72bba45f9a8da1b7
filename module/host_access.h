// How cockpit code talks to the host: variables through one static record each, events by name.
#pragma once

#include <cstdint>

#include "host/catalogue.h"
#include "host/gauge_interface.h"

namespace mirl {

// The host's service table, or null before the host has filled the import table.
host::HostServices* Services();

// The variable's record after a fresh look-up. Every catalogue variable has exactly one record.
host::HostVariable& Lookup(host::Var var);

double Real(host::Var var);     // integer variables are widened
int32_t Integer(host::Var var); // real variables are truncated toward zero
const char* Text(host::Var var); // never null

void Send(host::Event event, int32_t value = 0);

// Simulation clock and ground flag, read before each use.
double SimulationTime();
bool OnGround();

} // namespace mirl
