// Window scripts: what `mirl-sim run --script FILE` does in the window, so that a test drives the
// real window path (SDL events, the hit test, the host) without a person. One command a line; '#'
// starts a comment; words with spaces go in double quotes. Times are simulation seconds, which the
// window runs in real time.
//
//   wait 0.5                         let the window run for half a second
//   window 2 | window "Overhead"     show the panel window with that index or title
//   click 412 230 [left|right]       a mouse click at that point of the window, as SDL events
//   key down|up|press NAME           a key by its SDL name ("Keypad +", "Left Shift", "I")
//   shot FILE                        save what the window shows as PNG
//   expect click GAUGE X Y           the last click reached GAUGE at design pixel (X, Y)
//   expect area NAME|none            the last click's mouse area ("none": it hit none)
//   expect key NAME down|up          the host's keyboard state, by the host's key name ("ADD")
//   expect variable NAME VALUE [within D]
//   expect state NAME VALUE          a cockpit state value, as the module's read-out gives it
//   expect text GAUGE ELEMENT TEXT   a string element's text
//   expect sound-loaded NAME         the audio back end holds the sound file of that slot name
//   expect sound-played NAME         the audio back end has started playing it
//   exit                             close the window (the end of the script does too)
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace simhost::window {

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> words;
};

// Throws simhost::Error naming the file and line for a command that makes no sense.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& file_name);
std::vector<ScriptCommand> ReadScript(const std::string& file);

} // namespace simhost::window
