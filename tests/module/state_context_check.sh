#!/usr/bin/env bash
# Every piece of cockpit state lives in one context: the state table (module/cockpit_state.def), the
# MCDU's unit and the navigation database. This lists every writable variable the module's objects
# define (namespace scope and function-local statics alike) and fails on one that is neither part of
# that context nor of the kinds below, which are not cockpit state.
#   tests/module/state_context_check.sh LIBRARY   (the module's static library)
set -euo pipefail
library=${1:?usage: state_context_check.sh LIBRARY}
[ -r "$library" ] || { echo "state context check: cannot read $library" >&2; exit 2; }

# object file (or *) and a regular expression for the demangled name; the comment says why it is
# not cockpit state.
allowed=(
  "cockpit_state.cpp.o ^mirl::State$"                    # the state table
  "mcdu_pages.cpp.o ^mirl::fms::Mcdu$"                   # the MCDU's unit
  "navdb.cpp.o ^mirl::fms::Database$"                    # the navigation database
  "* ::[A-Za-z0-9]+(Elements|Areas)$"                    # gauge tables: the host draws from their rows
  "* ::[A-Za-z0-9]+Gauge$"                               # gauge definitions
  "linkage.cpp.o ^Linkage$"                              # the published gauge table
  "host_access.cpp.o ^(ImportTable|mirl::host_access_detail::)" # the host's services and variable records
  "published.cpp.o ^mirl::published::"                   # the published interface's storage
  "readout.cpp.o ^mirl::readout_detail::memories$"       # what each element's text was formatted from
  "* show_site_$"                                        # the same, per SHOW
  "* ^guard variable for "                               # the guard of a function-local constant
  "sound_bank.cpp.o ^mirl::(SoundBank|\(anonymous namespace\)::library)$" # loaded sounds and their library
  "fsuipc.cpp.o ::(link|shortLinkBuffer)$"               # the interface module's window and buffer
  "warning_logic.cpp.o ::linkBuffer$"                    # the E/WD's exchange buffer
  "settings.cpp.o ::(SettingsPath|settingsAvailable|previous)$" # the settings file and what it was last given
  "nd.cpp.o ::(Objects|ObjectsMade|GpsDataBlock|Lines|Shown)$" # drawing objects, the map picture's key, the GPS block
  "nd_labels.cpp.o ::(TheCache|Composite)$"              # drawn labels; the compositing routine chosen at load
  "nd_map.cpp.o ::NavaidTrig$"                           # the navaids' sines and cosines, kept while they stay
  "navdb.cpp.o ::(Reader|Counted)$"                      # one search's working memory
  "keyboard.cpp.o ::(Input|Keyboard|KeyboardReady|MainWindow|Keys)$" # the keyboard device and its last read
  "startup.cpp.o ::soundVolume$"                         # a setting on its way to the sound bank
  "cockpit_state.cpp.o ::stateReset$"                    # constant flags of the work done at load (written
  "linkage.cpp.o ^published_at_load$"                    # where the build leaves their initialiser to run time)
  "* ^(__odr_asan|__asan|__sancov|DW\.ref\.)"          # the sanitizers' and the unwinder's own
)

# "object name" for every object symbol in a writable data section (not .data.rel.ro, which is
# constant once relocated).
symbols=$(objdump -t "$library" | awk '
  /file format/ { object = $1; sub(/:$/, "", object); next }
  NF >= 5 {
    kind = 0; section = ""
    for (i = 2; i < NF; ++i) {
      if ($i == "O") kind = 1
      if (section == "" && ($i ~ /^\./ || $i == "*COM*")) section = $i
    }
    if (!kind) next
    if (section ~ /^\.data\.rel\.ro/) next
    if (section ~ /^\.(bss|data|tbss|tdata)/ || section == "*COM*") print object, $NF
  }' | sort -u)
[ -n "$symbols" ] || { echo "state context check: no writable variable found in $library; the check reads nothing" >&2; exit 2; }

failed=0
while read -r object mangled; do
  name=$(c++filt "$mangled")
  ok=0
  for rule in "${allowed[@]}"; do
    where=${rule%% *}
    pattern=${rule#* }
    if { [ "$where" = "*" ] || [ "$where" = "$object" ]; } && [[ $name =~ $pattern ]]; then
      ok=1
      break
    fi
  done
  if [ $ok = 0 ]; then
    echo "state context check: $object holds '$name' outside the cockpit state (module/cockpit_state.def)" >&2
    failed=1
  fi
done <<<"$symbols"
exit $failed
