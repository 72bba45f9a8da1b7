#!/usr/bin/env bash
# Makes the cockpit's sound files, one per sound slot of the module, under Sound/ beside this script
# (this folder stands for the simulator's folder when mirl-sim plays sounds): synthesised clicks,
# chimes, beeps and the cavalry charge with sox, the spoken callouts with espeak-ng. All are 22050 Hz
# mono 16-bit wave files. The generated files are kept in the repository; run this again to remake them.
set -euo pipefail
cd "$(dirname "$0")"
out=Sound
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r 22050 -c 1 -b 16)

# One note of a brass-like tone: seconds, frequency.
note() { sox -n "${fmt[@]}" "$work/note$3.wav" synth "$1" sawtooth "$2" sine "$2" remix - lowpass 3000 fade 0.005 "$1" 0.03 gain -10; }
# Joins the numbered notes made so far into one file.
join_notes() { sox $(ls "$work"/note*.wav | sort -V) "$1" norm -4; rm -f "$work"/note*.wav; }

# CLICK: a switch or knob detent.
sox -n "${fmt[@]}" "$out/Quon_Tesk_CLICK.wav" synth 0.012 square 2200 fade 0 0.012 0.01 gain -8
# Button_Press: a pushbutton going in.
sox -n "${fmt[@]}" "$out/Button_Press.wav" synth 0.03 sine 1100 sine 2300 remix - fade 0 0.03 0.025 gain -6
# Button_Pull: a knob pulled out, two quick clicks.
sox -n "${fmt[@]}" "$work/pull1.wav" synth 0.015 square 1500 fade 0 0.015 0.012 gain -8
sox -n "${fmt[@]}" "$work/gap.wav" trim 0 0.04
sox "$work/pull1.wav" "$work/gap.wav" "$work/pull1.wav" "$out/Button_Pull.wav"
# set_flap: the flap lever moved into a gate.
sox -n "${fmt[@]}" "$out/Quon_Tesk_set_flap.wav" synth 0.25 brownnoise fade 0.01 0.25 0.15 lowpass 900 gain -4
# Cavalry_Charge: the autopilot disconnect warning, a bugle call.
note 0.12 392 1; note 0.12 523 2; note 0.12 659 3; note 0.30 784 4; note 0.12 659 5; note 0.55 784 6
join_notes "$out/Quon_Tesk_Cavalry_Charge.wav"
# Clicker: the autothrust disconnect, three dry clicks.
sox -n "${fmt[@]}" "$work/tick.wav" synth 0.01 square 3000 fade 0 0.01 0.008 gain -6
sox -n "${fmt[@]}" "$work/tickgap.wav" trim 0 0.07
sox "$work/tick.wav" "$work/tickgap.wav" "$work/tick.wav" "$work/tickgap.wav" "$work/tick.wav" "$out/Quon_Tesk_Clicker.wav"
# SIGN: the cabin sign chime, a low bong.
sox -n "${fmt[@]}" "$out/Quon_Tesk_SIGN.wav" synth 0.9 sine 660 sine 1320 remix - fade 0.005 0.9 0.85 gain -8
# CHIME: the single chime of a memo or a new phase, high and ringing.
sox -n "${fmt[@]}" "$out/Quon_Tesk_CHIME.wav" synth 1.0 sine 1175 sine 2350 remix - fade 0.005 1.0 0.95 gain -8
# notch: a thrust lever passing a detent.
sox -n "${fmt[@]}" "$out/notch.wav" synth 0.05 sine 180 fade 0 0.05 0.045 gain -4
# beep and beep3: one short beep, and three.
sox -n "${fmt[@]}" "$out/beep.wav" synth 0.15 sine 1000 fade 0.005 0.15 0.01 gain -8
sox -n "${fmt[@]}" "$work/beepgap.wav" trim 0 0.1
sox "$out/beep.wav" "$work/beepgap.wav" "$out/beep.wav" "$work/beepgap.wav" "$out/beep.wav" "$out/beep3.wav"
# traffic and Retard: the spoken callouts.
espeak-ng -v en-us -s 165 -p 35 -w "$work/traffic.wav" "Traffic. Traffic."
sox "$work/traffic.wav" "${fmt[@]}" "$out/traffic.wav" norm -3
espeak-ng -v en-us -s 140 -p 30 -w "$work/retard.wav" "Retard."
sox "$work/retard.wav" "${fmt[@]}" "$out/Quon_Tesk_Retard.wav" norm -3

ls -l "$out"
