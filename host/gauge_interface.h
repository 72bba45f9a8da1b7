// The simulator's published gauge interface, as the module and every host see it: the records a
// gauge module exports and the simulator reads, the simulator's function table, and the numbers
// both sides agree on. Layouts follow the 32-bit Windows simulator byte for byte: 4-byte packing
// (no member aligned beyond 4, so doubles sit on 4-byte boundaries) and the simulator's calling
// convention on every function pointer. The i686 build checks every offset and size below; the
// 64-bit Linux build keeps the same fields with its own pointer size and the platform's convention.
//
// The module exports `Linkage` (its gauge headers) and `ImportTable` (the slot the simulator fills
// with its function table); everything else reaches the module through those two.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__i386__) || defined(_M_IX86)
#define MIRL_PUBLISHED_ABI 1 // the simulator's own: every offset below is checked
#if defined(_MSC_VER)
#define SIMCALL __stdcall
#else
#define SIMCALL __attribute__((stdcall))
#endif
#else
#define MIRL_PUBLISHED_ABI 0
#define SIMCALL // the 64-bit Linux build has one calling convention
#endif

// The simulator's packing on its own build. The 64-bit build keeps every member on its natural
// boundary instead: its pointers are 8 bytes, so its offsets are its own anyway, and a pointer on a
// 4-byte boundary there would be read misaligned.
#if MIRL_PUBLISHED_ABI
#pragma pack(push, 4)
#else
#pragma pack(push, 8)
#endif

namespace host {

struct GaugeHeader;
struct ElementHeader;
struct MouseRect;

// Design pixels of a gauge: origin top left, y down.
struct PixPoint {
  int32_t x, y;
};
struct PixBox {
  int32_t x, y, size_x, size_y;
};

// ---- Variables ------------------------------------------------------------------------------

// The form a variable's value takes, as the simulator reports it in `ModuleVar::var_type`.
enum class VarType : int32_t {
  None = 0,
  Bool8 = 1,
  UInt8 = 2,
  SInt8 = 3,
  Flags8 = 4,
  Enum8 = 5,
  Bool16 = 6,
  Angle16 = 7,
  UInt16 = 8,
  SInt16 = 9,
  UFixed16 = 10, // 8.8 fixed point
  SFixed16 = 11,
  Flags16 = 12,
  Enum16 = 13,
  Bcd16 = 14, // four decimal digits, one per nibble
  Bco16 = 15, // four octal digits, one per nibble
  Var16 = 16,
  Bool32 = 17,
  Angle32 = 18,
  UInt32 = 19,
  SInt32 = 20,
  UFixed32 = 21, // 16.16 fixed point
  SFixed32 = 22,
  Flags32 = 23,
  Enum32 = 24,
  Var32 = 25,
  Angle48 = 26,
  SInt48 = 27,
  UFixed48 = 28, // 64-bit words with 32 fraction bits, the lowest 16 of them unused
  SFixed48 = 29,
  UInt64 = 30,
  SInt64 = 31,
  SFixed64 = 32,
  Float64 = 33,
  Bool = 34,
  Flags = 35,
  Enum = 36,
  Void = 37,
  Pointer = 38, // a pointer; for identifiers and names, to a zero-terminated text
  PointerUInt32 = 39,
  PointerSInt32 = 40,
  PointerFloat64 = 41,
};

// One value of any form, every member at the start.
union VarValue {
  double n;     // Float64 and the fixed-point forms the simulator widens
  int32_t b;    // the Bool forms
  int32_t e;    // the Enum forms
  uint32_t f;   // the Flags forms
  void* p;      // the Pointer forms
  uint32_t d;   // BCD
  uint32_t o;   // BCO
  int64_t wide; // the 48- and 64-bit integer forms
};

// A simulator variable as a gauge holds it. `id` is the variable's number; initialize_var fills
// `var_ptr` and `var_type` (once, before the first lookup_var), each lookup_var moves the value to
// `var_old` and writes the current one into `var_value`.
struct ModuleVar {
  int32_t id;
  void* var_ptr;
  VarType var_type;
  VarValue var_value;
  VarValue var_old;
};
inline constexpr int32_t kNoVariable = 0;

// ---- The simulator's function table ---------------------------------------------------------

using ModuleRoutine = void(SIMCALL*)();
using Float64Function = double(SIMCALL*)(double value);

// What the module and the simulator both begin their tables with.
struct ModulePrefix {
  int32_t module_id;
  ModuleRoutine module_init;
  ModuleRoutine module_deinit;
  uint32_t module_flags;
  uint32_t module_priority;
  uint32_t module_version; // in the function table: the simulator's own version
};

// The simulator's service table, reached through `ImportTable`. Slot n is the n-th 4-byte word
// from the start; slots that this module never calls keep a plain reserved word so that the rest
// land where the simulator puts them.
struct ServiceTable {
  ModulePrefix prefix;                                                                                // slots 0-5
  ModuleRoutine reserved1, reserved2, reserved3, reserved4, reserved5;                                // 6-10
  int32_t(SIMCALL* is_panel_window_visible_ident)(uint32_t panel_id);                                 // 11
  int32_t(SIMCALL* tooltip_units_getset)(int32_t action, int32_t type);                               // 12
  void* reserved7[11];                                                                                // 13-23
  void(SIMCALL* element_list_query)(ElementHeader* element);                                          // 24
  void(SIMCALL* element_list_install)(ElementHeader* element, void* resources);                       // 25
  void(SIMCALL* element_list_initialize)(ElementHeader* element);                                     // 26
  void(SIMCALL* element_list_update)(ElementHeader* element);                                         // 27
  void(SIMCALL* element_list_generate)(ElementHeader* element, uint32_t phase);                       // 28
  void(SIMCALL* element_list_plot)(ElementHeader* element);                                           // 29
  void(SIMCALL* element_list_erase)(ElementHeader* element);                                          // 30
  void(SIMCALL* element_list_kill)(ElementHeader* element);                                           // 31
  void(SIMCALL* mouse_list_install)(MouseRect* list, GaugeHeader* gauge, PixPoint* size);             // 32
  void(SIMCALL* mouse_list_register)(MouseRect* list, GaugeHeader* gauge);                            // 33
  void(SIMCALL* mouse_list_unregister)(MouseRect* list, GaugeHeader* gauge);                          // 34
  int32_t(SIMCALL* panel_window_toggle)(uint32_t panel_id);                                           // 35
  uint32_t(SIMCALL* trigger_key_event)(uint32_t event_id, uint32_t value);                            // 36
  void(SIMCALL* register_var_by_name)(void* var, VarType type, const char* name);                     // 37
  void(SIMCALL* initialize_var)(ModuleVar* var);                                                      // 38
  void(SIMCALL* initialize_var_by_name)(ModuleVar* var, const char* name);                            // 39
  void(SIMCALL* lookup_var)(ModuleVar* var);                                                          // 40
  void(SIMCALL* unregister_var_by_name)(const char* name);                                            // 41
  void(SIMCALL* unregister_all_named_vars)();                                                         // 42
  void* reserved18;                                                                                   // 43
  void* reserved19;                                                                                   // 44
  int32_t(SIMCALL* panel_window_close_ident)(uint32_t panel_id);                                      // 45
  int32_t(SIMCALL* panel_window_open_ident)(uint32_t panel_id);                                       // 46
  void(SIMCALL* panel_window_toggle_hud_color)();                                                     // 47
  void(SIMCALL* panel_window_toggle_hud_units)();                                                     // 48
  void(SIMCALL* radio_stack_popup)();                                                                 // 49
  void(SIMCALL* radio_stack_autoclose)();                                                             // 50
  int32_t(SIMCALL* check_named_variable)(const char* name);                                           // 51
  int32_t(SIMCALL* register_named_variable)(const char* name);                                        // 52
  double(SIMCALL* get_named_variable_value)(int32_t id);                                              // 53
  double(SIMCALL* get_named_variable_typed_value)(int32_t id, int32_t units);                         // 54
  void(SIMCALL* set_named_variable_value)(int32_t id, double value);                                  // 55
  void(SIMCALL* set_named_variable_typed_value)(int32_t id, double value, int32_t units);             // 56
  void* reserved57;                                                                                   // 57
  void* reserved58;                                                                                   // 58
  const char*(SIMCALL* get_name_of_named_variable)(int32_t id);                                       // 59
  void* reserved60;                                                                                   // 60
  const char*(SIMCALL* panel_resource_string_get)(uint32_t id);                                       // 61
  int32_t(SIMCALL* panel_window_toggle_menu_id)(uint32_t menu_id);                                    // 62
  void* reserved63;                                                                                   // 63
  void* reserved64;                                                                                   // 64
  void(SIMCALL* element_use_color)(ElementHeader* element, int32_t override_colour, uint32_t colour); // 65
  void(SIMCALL* set_gauge_flags)(const char* gauge, uint32_t flags);                                  // 66
  uint32_t(SIMCALL* get_gauge_flags)(const char* gauge);                                              // 67
  void* later_services[18]; // 68-85: calculator, units, key handlers and the like of later versions
};

// ---- The module's exported tables ------------------------------------------------------------

inline constexpr int32_t kLinkageModuleId = 0x13;
// The linkage version of the 2002 simulator: no published header states it; 0x0900 is the next
// simulator's, and this one follows that numbering.
inline constexpr int32_t kLinkageVersion = 0x800;
inline constexpr int32_t kServicesModuleId = 0x0F;
inline constexpr int kGaugeCount = 42;

struct ImportEntry {
  int32_t module_id; // kServicesModuleId for the service table; 0 ends the table
  ServiceTable* services;
};
struct ImportTable {
  ImportEntry panels;
  ImportEntry end;
};

struct Linkage {
  ModulePrefix prefix;
  GaugeHeader* gauges[kGaugeCount + 1]; // then a null
};

// ---- Gauge header ---------------------------------------------------------------------------

// What the simulator asks of a gauge callback; the extra word's meaning is given per number.
enum class ServiceNumber : int32_t {
  PreQuery = 0,
  PostQuery = 1,
  SetUp = 2,   // before the elements are installed; extra: the module's resource handle
  Release = 3, // right after the elements are installed; extra: the module's resource handle
  PreInitialize = 4,
  PostInitialize = 5,
  PreUpdate = 6, // every frame
  PostUpdate = 7,
  PreGenerate = 8, // extra: the phase
  PostGenerate = 9,
  PreDraw = 10, // every frame
  PostDraw = 11,
  Shutdown = 12, // the gauge is about to be destroyed
  PostKill = 13,
  WindowHandover = 14, // the gauge meets its window; extra: the simulator's main window
  WindowLeft = 15,
  PanelOpen = 16,
  PanelClose = 17,
};

// The extra word of a gauge callback: 32 bits on the simulator, a pointer's width here, so that a
// window handle fits on both.
using ExtraWord = uintptr_t;
using GaugeCallbackFn = void(SIMCALL*)(GaugeHeader* gauge, int32_t service, ExtraWord extra);

inline constexpr uint32_t kGaugeHeaderVersion = 800; // the 2002 simulator's

struct GaugeHeader {
  uint32_t gauge_header_version;
  const char* gauge_name;        // as panel configurations name it
  ElementHeader** elements_list; // where the root element's address is kept
  ModuleRoutine query_routine;
  void(SIMCALL* install_routine)(void* resources);
  ModuleRoutine initialize_routine;
  ModuleRoutine update_routine;
  void(SIMCALL* generate_routine)(uint32_t phase);
  ModuleRoutine draw_routine;
  ModuleRoutine kill_routine;
  void* reserved1;
  uint32_t size_x_mm;
  uint32_t size_y_mm; // 0: the height follows the background's proportions
  float x_adjust, y_adjust;
  void* reserved2;
  void* reserved3;
  PixPoint position; // the simulator's
  void* reserved4;
  MouseRect* mouse_rect;
  GaugeCallbackFn gauge_callback;
  uint32_t user_data;
  const char* parameters; // the simulator's: the parameter text of the panel configuration
  const char* usage;
  int32_t reserved5;
  void* reserved6;
  PixPoint size; // the simulator's
  double user_area[10];
  uint32_t flags;
  void* reserved7;
  uint8_t guid[16];
  uint32_t key_id;
  void* serialize_size_callback;
  void* serialize_callback;
  void* deserialize_callback;
  void* event_size_callback;
  void* process_event_callback;
  PixPoint original_position;
};

// ---- Elements -------------------------------------------------------------------------------

enum class ElementType : int32_t {
  StaticImage = 0,
  Needle = 1,
  String = 2,
  Slider = 3,
  Icon = 4,
  MovingImage = 5,
  Sprite = 6,
};

// Element image flags (`ElementHeader::image_flags`).
enum ImageFlags : uint32_t {
  ImageUseTransparency = 1u << 0,
  ImageUseErase = 1u << 1,
  ImageUseBright = 1u << 2, // drawn at full brightness: luminous
  ImageEraseOnFailure = 1u << 3,
  ImageNoStaticBlending = 1u << 4,
  ImageCreateDibSection = 1u << 5, // the element asks for a drawing surface (hdc and hbmp)
  ImageBilinearGray = 1u << 6,
  ImageBilinearColour = 1u << 7,
  ImagePreserveColourInHud = 1u << 8,
  ImageContainsNoMask = 1u << 9,
  ImageSpriteForceTransparency = 1u << 10,
  ImageBltMaskOnly = 1u << 11,
  ImageContainsMask = 1u << 12,
  ImageUseAlpha = 1u << 13,
  ImageUseLuminous = 1u << 14,
  ImageUseLuminousPartial = 1u << 15,
  ImageEraseAlways = 1u << 16,
  ImageDrawInGray = 1u << 23,
  ImageHiddenTree = 1u << 25,
  ImageNoStretch = 1u << 27,
  ImageHudColourMap = 1u << 28,
  ImageNoTranslation = 1u << 29,
  ImageHidden = 1u << 30,
  ImageOnScreen = 1u << 31, // cleared by the gauge: the simulator draws the element again
};

// Which failure makes an element react, and how; a list of them ends with {None, None}.
enum class FailureKey : int32_t {
  None = 0,
  Engine = 2,
  PitotStatic = 3,
  Vacuum = 4,
  Adf = 5,
  Airspeed = 6,
  Altimeter = 7,
  Attitude = 8,
  Com = 9,
  FuelIndicators = 10,
  GyroHeading = 11,
  MagneticCompass = 12,
  Vor1 = 14,
  Vor2 = 15,
  Transponder = 17,
  TurnCoordinator = 18,
  Vsi = 19,
  ElectricalPanels = 20,
  ElectricalAvionics = 21,
  Com2 = 22,
};
enum class FailureAction : int32_t { None = 0, Freeze = 1, Zero = 2, NoDraw = 3, Cover = 4 };
struct FailureRecord {
  FailureKey key;
  FailureAction action;
  void* reserved;
};

// A picture as the simulator keeps it; only its leading fields are the module's to read.
struct Image {
  uint16_t format;
  uint16_t flags;
  PixPoint dim;
};
struct ImageSet {
  Image* final;
  Image* source;
  Image* reserved1;
  Image* reserved2;
};

// A needle's point-value pair: the pixel on the dial the needle points at for `value`.
struct Nonlinearity {
  PixPoint pt;
  double value;
  double degrees; // left 0: the angle comes from the point
};

// The part every element record begins with.
struct ElementHeader {
  ElementType element_type;
  int32_t resource_id; // the bitmap's resource id; -1 for strings
  PixPoint position;   // needles and sprites: the pivot or centre on the background
  PixPoint previous_position;
  PixPoint ofs; // needles: the pivot inside the needle bitmap; sprites: the texture's centre
  GaugeHeader* gauge_header;
  ElementHeader* previous_element; // the simulator's: the parent
  ElementHeader** next_element;    // the children, then a null
  FailureRecord* failure_systems;
  uint32_t image_flags; // ImageFlags
  uint32_t aircraft_special_instrumentation;
  uint32_t reserved;
};

// Source callbacks are left null (the update callbacks below are the ones filled in).
using SourceCallback = void*;

struct StaticImageElement {
  ElementHeader header;
  ImageSet image_data;
  Image* save_buffer;
  void* hdc;  // the drawing surface's device context (ImageCreateDibSection), 0 until installed
  void* hbmp; // the surface's bitmap
  void* reserved1;
  Image* reserved2;
};

struct NeedleElement;
using NeedleUpdate = double(SIMCALL*)(NeedleElement* element);
struct NeedleElement {
  ElementHeader header;
  ModuleVar source_var;
  SourceCallback source_var_cb;
  Float64Function display_value_fn;
  Float64Function angle_fn;
  Float64Function lag_fn;
  PixPoint reference;
  Nonlinearity* nonlinearity_table;
  uint32_t nonlinearity_table_size; // entries
  int32_t max_degrees_per_tick;
  double readout_goal;
  double theta_goal;
  double theta;
  PixPoint reference_old;
  PixPoint o0, o1, o2, o3;
  ImageSet needle_data;
  Image* texture_data;
  uint32_t texture_handle;
  Image* save_buffer;
  PixPoint save_position;
  NeedleUpdate update_cb;
  PixPoint save_size;
};

struct StringElement;
using StringUpdate = double(SIMCALL*)(StringElement* element);
inline constexpr int kFontNameChars = 32;
struct StringElement {
  ElementHeader header;
  ModuleVar source_var[3];
  double save_var[3];
  SourceCallback source_var_cb[3];
  void* source_fn;
  char* string; // the text buffer the simulator provides; the update writes into it
  char* string_old;
  PixPoint img_size; // the text box
  Image* string_data;
  Image* save_buffer;
  uint32_t fg_color; // 0x00BBGGRR
  uint32_t bg_color;
  uint32_t hilite_color;
  void* hdc;
  void* hfont;
  void* reserved1;
  void* hbmp;
  void* reserved2;
  void* hbrush;
  void* reserved3;
  char font_name[kFontNameChars];
  int32_t font_weight;
  uint8_t font_charset;
  uint32_t draw_text_flags;   // the system's text drawing flags (TextLeft, TextCentre, ...)
  uint16_t max_string_length; // characters
  uint16_t char_width;
  int16_t sel_str, sel_end; // the highlighted characters, -1 for none
  void* seq;
  void* save_global_seq;
  int32_t char_height; // the font size
  StringUpdate update_cb;
  int32_t use_user_color;
  uint32_t user_color;
};
// The text drawing flags a string element uses.
enum TextFlags : uint32_t {
  TextLeft = 0x0,
  TextCentre = 0x1,
  TextRight = 0x2,
  TextVerticalCentre = 0x4,
  TextSingleLine = 0x20,
};

struct SliderElement;
using SliderUpdate = double(SIMCALL*)(SliderElement* element);
struct SliderElement {
  ElementHeader header;
  ModuleVar source_var_x;
  SourceCallback source_var_x_cb;
  double scale_x;
  Float64Function lag_fn_x;
  ModuleVar source_var_y;
  SourceCallback source_var_y_cb;
  double scale_y;
  Float64Function lag_fn_y;
  ImageSet slider_data;
  Image* save_buffer;
  SliderUpdate update_x_cb;
  SliderUpdate update_y_cb;
  double previous_x;
  double previous_y;
};

struct IconElement;
using IconUpdate = double(SIMCALL*)(IconElement* element);
enum class IconSwitch : int32_t { SetCurrent = 0, SetCurrentUsingRange = 1, StepTo = 3, StepToUsingRange = 4 };
struct IconElement {
  ElementHeader header;
  ModuleVar source_var;
  SourceCallback source_var_cb;
  IconSwitch switch_type;
  int32_t switch_count;
  double scale;
  int32_t offset;
  int32_t num_icons; // pictures at consecutive resource ids from resource_id
  int32_t cur_icon;
  int32_t dst_icon;
  ImageSet* picon_data;
  Image* save_buffer;
  IconUpdate update_cb;
  void* reserved1;
};

struct MovingImageElement;
using MovingImageUpdate = double(SIMCALL*)(MovingImageElement* element);
struct MovingImageElement {
  ElementHeader header;
  ModuleVar source_var_x;
  SourceCallback source_var_x_cb;
  double min_x, max_x;
  Float64Function lag_x;
  ModuleVar source_var_y;
  SourceCallback source_var_y_cb;
  double min_y, max_y;
  Float64Function lag_y;
  double scale_x, scale_y;
  double offset_x, offset_y;
  PixPoint save_position;
  ImageSet image_data;
  ImageSet local_mask_data;
  Image* mask_data;
  Image* save_buffer;
  MovingImageUpdate update_x_cb;
  MovingImageUpdate update_y_cb;
  double previous_x;
  double previous_y;
};

struct SpriteElement;
using SpriteUpdate = double(SIMCALL*)(SpriteElement* element);
struct SpriteElement {
  ElementHeader header;
  ModuleVar source_var_x;
  SourceCallback source_var_x_cb;
  double scale_x;
  ModuleVar source_var_y;
  SourceCallback source_var_y_cb;
  double scale_y;
  ModuleVar source_var_0; // the rotation
  SourceCallback source_var_0_cb;
  double scale_0;
  float texture_scale_x, texture_scale_y;
  PixPoint reference;
  PixPoint reference_old;
  PixPoint o0, o1, o2, o3;
  PixPoint os0, os1, os2, os3;
  ImageSet sprite_data;
  Image* texture_data;
  uint32_t texture_handle;
  ImageSet local_mask_data;
  Image* mask_data;
  Image* save_buffer;
  SpriteUpdate update_x_cb;
  SpriteUpdate update_y_cb;
  SpriteUpdate update_0_cb;
  double previous_x;
  double previous_y;
  double previous_0;
};

// ---- Mouse ----------------------------------------------------------------------------------

enum class MouseRectType : int32_t { EndOfList = 0, Parent = 1, Child = 2, EndParent = 3, User = 4 };

// What happened, in a mouse rectangle's flags and a handler's second argument.
enum MouseFlags : uint32_t {
  MouseRightClick = 1u << 31,
  MouseMiddleClick = 1u << 30,
  MouseLeftClick = 1u << 29,
  MouseRightDouble = 1u << 28,
  MouseMiddleDouble = 1u << 27,
  MouseLeftDouble = 1u << 26,
  MouseRightDrag = 1u << 25,
  MouseMiddleDrag = 1u << 24,
  MouseLeftDrag = 1u << 23,
  MouseMove = 1u << 22,
  MouseRepeat = 1u << 21, // held down: the click repeats
  MouseRightRelease = 1u << 19,
  MouseMiddleRelease = 1u << 18,
  MouseLeftRelease = 1u << 17,
  MouseWheelFlip = 1u << 16,
  MouseWheelSkip = 1u << 15,
  MouseWheelUp = 1u << 14,
  MouseWheelDown = 1u << 13,
  MouseMoveRepeat = 1u << 12,
  MouseLeave = 1u << 11,
  MouseGetAll = 1u << 10,
  MouseKnobHalf = MouseLeftClick | MouseRepeat,
  MouseLeftOrRight = MouseLeftClick | MouseRightClick,
};

enum MouseCursor : int32_t {
  CursorNone = -1,
  CursorNormal = 0,
  CursorUp = 1,   // right knob half: increase
  CursorDown = 2, // left knob half: decrease
  CursorLeft = 3,
  CursorRight = 4,
  CursorHand = 5,
  CursorCrosshair = 6,
  CursorGrab = 7,
};
inline constexpr int32_t kNoHelp = 0;

// Returns nonzero when the click was handled. `where` addresses the point of the click (later
// simulators pass a larger record that begins with it: MouseEventInfo).
using MouseFunction = int32_t(SIMCALL*)(PixPoint* where, uint32_t mouse_flags);

struct MouseRect {
  MouseRectType rect_type;
  PixBox relative_box;
  int32_t cursor; // MouseCursor
  int32_t help_id;
  uint32_t mouse_flags; // which actions the rectangle takes
  int32_t event_id;     // sent on a click when there is no mouse_function (0: none)
  MouseFunction mouse_function;
  void* api_data; // the simulator's
};

// What later simulators hand a mouse function as its first argument.
struct MouseEventInfo {
  PixPoint relative_point;
  GaugeHeader* gauge;
  MouseRect* mouse;
  PixPoint screen_point;
  void* reserved;
};

// ---- Events ---------------------------------------------------------------------------------

// Every event the module sends is this base plus its number.
inline constexpr int32_t kHostEventBase = 0x00010000;

// ---- The GPS block --------------------------------------------------------------------------

// The simulator's GPS data, reached by initialize_var_by_name with the name in gps_data.h.
// Positions are 64-bit fixed-point words (gps_data.h says how to read them).
struct GpsPosition {
  int64_t latitude, longitude, altitude;
};
struct GpsWaypoint {
  uint32_t size; // bytes of this record
  int32_t reserved1;
  GpsPosition position;
  double heading;
  double speed;
  double altitude;
  char name[8]; // zero-terminated when shorter
};
struct GpsInfo {
  uint32_t size;           // bytes of the block; 0 until the simulator has filled it
  uint32_t update_request; // 0 nothing, 1 the next waypoint, 2 the flight plan
  GpsPosition position;
  double magnetic_variation;
  double ground_speed_mps;
  double ground_heading_rad; // true
  double ground_track_rad;   // magnetic
  int32_t flight_plan_available;
  int32_t active_waypoint;
  int32_t direct_to;
  int32_t next_waypoint;
  GpsPosition next_waypoint_position;
  GpsPosition previous_waypoint_position;
  double waypoint_distance_m;
  double waypoint_bearing;
  double waypoint_cross_track;
  double waypoint_required_heading;
  double autopilot_heading;
  uint32_t waypoint_count;
  GpsWaypoint* waypoints; // may be null
};

} // namespace host

#pragma pack(pop)

// ---- Every offset and size, on the simulator's own build ------------------------------------
#if MIRL_PUBLISHED_ABI
#define MIRL_AT(record, field, offset) static_assert(offsetof(host::record, field) == (offset), #record "." #field)
#define MIRL_SIZE(record, bytes) static_assert(sizeof(host::record) == (bytes), "size of " #record)
MIRL_SIZE(PixPoint, 8);
MIRL_SIZE(PixBox, 16);
MIRL_SIZE(VarType, 4);
MIRL_SIZE(VarValue, 8);
MIRL_AT(ModuleVar, id, 0);
MIRL_AT(ModuleVar, var_ptr, 4);
MIRL_AT(ModuleVar, var_type, 8);
MIRL_AT(ModuleVar, var_value, 12);
MIRL_AT(ModuleVar, var_old, 20);
MIRL_SIZE(ModuleVar, 28);

MIRL_AT(ModulePrefix, module_id, 0);
MIRL_AT(ModulePrefix, module_init, 4);
MIRL_AT(ModulePrefix, module_deinit, 8);
MIRL_AT(ModulePrefix, module_flags, 12);
MIRL_AT(ModulePrefix, module_priority, 16);
MIRL_AT(ModulePrefix, module_version, 20);
MIRL_SIZE(ModulePrefix, 24);
MIRL_AT(Linkage, gauges, 24);
MIRL_SIZE(ImportEntry, 8);
MIRL_AT(ImportTable, panels.services, 4);
MIRL_AT(ImportTable, end, 8);
MIRL_SIZE(ImportTable, 16);

MIRL_AT(ServiceTable, reserved1, 24);
MIRL_AT(ServiceTable, reserved5, 40);
MIRL_AT(ServiceTable, is_panel_window_visible_ident, 44);
MIRL_AT(ServiceTable, tooltip_units_getset, 48);
MIRL_AT(ServiceTable, reserved7, 52);
MIRL_AT(ServiceTable, element_list_query, 96);
MIRL_AT(ServiceTable, element_list_install, 100);
MIRL_AT(ServiceTable, element_list_initialize, 104);
MIRL_AT(ServiceTable, element_list_update, 108);
MIRL_AT(ServiceTable, element_list_generate, 112);
MIRL_AT(ServiceTable, element_list_plot, 116);
MIRL_AT(ServiceTable, element_list_erase, 120);
MIRL_AT(ServiceTable, element_list_kill, 124);
MIRL_AT(ServiceTable, mouse_list_install, 128);
MIRL_AT(ServiceTable, mouse_list_register, 132);
MIRL_AT(ServiceTable, mouse_list_unregister, 136);
MIRL_AT(ServiceTable, panel_window_toggle, 140);
MIRL_AT(ServiceTable, trigger_key_event, 144);
MIRL_AT(ServiceTable, register_var_by_name, 148);
MIRL_AT(ServiceTable, initialize_var, 152);
MIRL_AT(ServiceTable, initialize_var_by_name, 156);
MIRL_AT(ServiceTable, lookup_var, 160);
MIRL_AT(ServiceTable, unregister_var_by_name, 164);
MIRL_AT(ServiceTable, unregister_all_named_vars, 168);
MIRL_AT(ServiceTable, reserved18, 172);
MIRL_AT(ServiceTable, reserved19, 176);
MIRL_AT(ServiceTable, panel_window_close_ident, 180);
MIRL_AT(ServiceTable, panel_window_open_ident, 184);
MIRL_AT(ServiceTable, panel_window_toggle_hud_color, 188);
MIRL_AT(ServiceTable, panel_window_toggle_hud_units, 192);
MIRL_AT(ServiceTable, radio_stack_popup, 196);
MIRL_AT(ServiceTable, radio_stack_autoclose, 200);
MIRL_AT(ServiceTable, check_named_variable, 204);
MIRL_AT(ServiceTable, register_named_variable, 208);
MIRL_AT(ServiceTable, get_named_variable_value, 212);
MIRL_AT(ServiceTable, get_named_variable_typed_value, 216);
MIRL_AT(ServiceTable, set_named_variable_value, 220);
MIRL_AT(ServiceTable, set_named_variable_typed_value, 224);
MIRL_AT(ServiceTable, get_name_of_named_variable, 236);
MIRL_AT(ServiceTable, panel_resource_string_get, 244);
MIRL_AT(ServiceTable, panel_window_toggle_menu_id, 248);
MIRL_AT(ServiceTable, element_use_color, 260);
MIRL_AT(ServiceTable, set_gauge_flags, 264);
MIRL_AT(ServiceTable, get_gauge_flags, 268);
MIRL_AT(ServiceTable, later_services, 272);
MIRL_SIZE(ServiceTable, 344);

MIRL_AT(GaugeHeader, gauge_header_version, 0);
MIRL_AT(GaugeHeader, gauge_name, 4);
MIRL_AT(GaugeHeader, elements_list, 8);
MIRL_AT(GaugeHeader, query_routine, 12);
MIRL_AT(GaugeHeader, install_routine, 16);
MIRL_AT(GaugeHeader, initialize_routine, 20);
MIRL_AT(GaugeHeader, update_routine, 24);
MIRL_AT(GaugeHeader, generate_routine, 28);
MIRL_AT(GaugeHeader, draw_routine, 32);
MIRL_AT(GaugeHeader, kill_routine, 36);
MIRL_AT(GaugeHeader, reserved1, 40);
MIRL_AT(GaugeHeader, size_x_mm, 44);
MIRL_AT(GaugeHeader, size_y_mm, 48);
MIRL_AT(GaugeHeader, x_adjust, 52);
MIRL_AT(GaugeHeader, y_adjust, 56);
MIRL_AT(GaugeHeader, reserved2, 60);
MIRL_AT(GaugeHeader, reserved3, 64);
MIRL_AT(GaugeHeader, position, 68);
MIRL_AT(GaugeHeader, reserved4, 76);
MIRL_AT(GaugeHeader, mouse_rect, 80);
MIRL_AT(GaugeHeader, gauge_callback, 84);
MIRL_AT(GaugeHeader, user_data, 88);
MIRL_AT(GaugeHeader, parameters, 92);
MIRL_AT(GaugeHeader, usage, 96);
MIRL_AT(GaugeHeader, reserved5, 100);
MIRL_AT(GaugeHeader, reserved6, 104);
MIRL_AT(GaugeHeader, size, 108);
MIRL_AT(GaugeHeader, user_area, 116);
MIRL_AT(GaugeHeader, flags, 196);
MIRL_AT(GaugeHeader, reserved7, 200);
MIRL_AT(GaugeHeader, guid, 204);
MIRL_AT(GaugeHeader, key_id, 220);
MIRL_AT(GaugeHeader, serialize_size_callback, 224);
MIRL_AT(GaugeHeader, serialize_callback, 228);
MIRL_AT(GaugeHeader, deserialize_callback, 232);
MIRL_AT(GaugeHeader, event_size_callback, 236);
MIRL_AT(GaugeHeader, process_event_callback, 240);
MIRL_AT(GaugeHeader, original_position, 244);
MIRL_SIZE(GaugeHeader, 252);

MIRL_SIZE(ImageSet, 16);
MIRL_AT(Image, dim, 4);
MIRL_AT(Nonlinearity, pt, 0);
MIRL_AT(Nonlinearity, value, 8);
MIRL_AT(Nonlinearity, degrees, 16);
MIRL_SIZE(Nonlinearity, 24);
MIRL_AT(FailureRecord, key, 0);
MIRL_AT(FailureRecord, action, 4);
MIRL_AT(FailureRecord, reserved, 8);
MIRL_SIZE(FailureRecord, 12);

MIRL_AT(ElementHeader, element_type, 0);
MIRL_AT(ElementHeader, resource_id, 4);
MIRL_AT(ElementHeader, position, 8);
MIRL_AT(ElementHeader, previous_position, 16);
MIRL_AT(ElementHeader, ofs, 24);
MIRL_AT(ElementHeader, gauge_header, 32);
MIRL_AT(ElementHeader, previous_element, 36);
MIRL_AT(ElementHeader, next_element, 40);
MIRL_AT(ElementHeader, failure_systems, 44);
MIRL_AT(ElementHeader, image_flags, 48);
MIRL_AT(ElementHeader, aircraft_special_instrumentation, 52);
MIRL_AT(ElementHeader, reserved, 56);
MIRL_SIZE(ElementHeader, 60);

MIRL_AT(StaticImageElement, image_data, 60);
MIRL_AT(StaticImageElement, save_buffer, 76);
MIRL_AT(StaticImageElement, hdc, 80);
MIRL_AT(StaticImageElement, hbmp, 84);
MIRL_AT(StaticImageElement, reserved1, 88);
MIRL_AT(StaticImageElement, reserved2, 92);
MIRL_SIZE(StaticImageElement, 96);

MIRL_AT(NeedleElement, source_var, 60);
MIRL_AT(NeedleElement, source_var_cb, 88);
MIRL_AT(NeedleElement, display_value_fn, 92);
MIRL_AT(NeedleElement, angle_fn, 96);
MIRL_AT(NeedleElement, lag_fn, 100);
MIRL_AT(NeedleElement, reference, 104);
MIRL_AT(NeedleElement, nonlinearity_table, 112);
MIRL_AT(NeedleElement, nonlinearity_table_size, 116);
MIRL_AT(NeedleElement, max_degrees_per_tick, 120);
MIRL_AT(NeedleElement, readout_goal, 124);
MIRL_AT(NeedleElement, theta_goal, 132);
MIRL_AT(NeedleElement, theta, 140);
MIRL_AT(NeedleElement, reference_old, 148);
MIRL_AT(NeedleElement, o0, 156);
MIRL_AT(NeedleElement, o1, 164);
MIRL_AT(NeedleElement, o2, 172);
MIRL_AT(NeedleElement, o3, 180);
MIRL_AT(NeedleElement, needle_data, 188);
MIRL_AT(NeedleElement, texture_data, 204);
MIRL_AT(NeedleElement, texture_handle, 208);
MIRL_AT(NeedleElement, save_buffer, 212);
MIRL_AT(NeedleElement, save_position, 216);
MIRL_AT(NeedleElement, update_cb, 224);
MIRL_AT(NeedleElement, save_size, 228);
MIRL_SIZE(NeedleElement, 236);

MIRL_AT(StringElement, source_var, 60);
MIRL_AT(StringElement, save_var, 144);
MIRL_AT(StringElement, source_var_cb, 168);
MIRL_AT(StringElement, source_fn, 180);
MIRL_AT(StringElement, string, 184);
MIRL_AT(StringElement, string_old, 188);
MIRL_AT(StringElement, img_size, 192);
MIRL_AT(StringElement, string_data, 200);
MIRL_AT(StringElement, save_buffer, 204);
MIRL_AT(StringElement, fg_color, 208);
MIRL_AT(StringElement, bg_color, 212);
MIRL_AT(StringElement, hilite_color, 216);
MIRL_AT(StringElement, hdc, 220);
MIRL_AT(StringElement, hfont, 224);
MIRL_AT(StringElement, reserved1, 228);
MIRL_AT(StringElement, hbmp, 232);
MIRL_AT(StringElement, reserved2, 236);
MIRL_AT(StringElement, hbrush, 240);
MIRL_AT(StringElement, reserved3, 244);
MIRL_AT(StringElement, font_name, 248);
MIRL_AT(StringElement, font_weight, 280);
MIRL_AT(StringElement, font_charset, 284);
MIRL_AT(StringElement, draw_text_flags, 288);
MIRL_AT(StringElement, max_string_length, 292);
MIRL_AT(StringElement, char_width, 294);
MIRL_AT(StringElement, sel_str, 296);
MIRL_AT(StringElement, sel_end, 298);
MIRL_AT(StringElement, seq, 300);
MIRL_AT(StringElement, save_global_seq, 304);
MIRL_AT(StringElement, char_height, 308);
MIRL_AT(StringElement, update_cb, 312);
MIRL_AT(StringElement, use_user_color, 316);
MIRL_AT(StringElement, user_color, 320);
MIRL_SIZE(StringElement, 324);

MIRL_AT(SliderElement, source_var_x, 60);
MIRL_AT(SliderElement, source_var_x_cb, 88);
MIRL_AT(SliderElement, scale_x, 92);
MIRL_AT(SliderElement, lag_fn_x, 100);
MIRL_AT(SliderElement, source_var_y, 104);
MIRL_AT(SliderElement, source_var_y_cb, 132);
MIRL_AT(SliderElement, scale_y, 136);
MIRL_AT(SliderElement, lag_fn_y, 144);
MIRL_AT(SliderElement, slider_data, 148);
MIRL_AT(SliderElement, save_buffer, 164);
MIRL_AT(SliderElement, update_x_cb, 168);
MIRL_AT(SliderElement, update_y_cb, 172);
MIRL_AT(SliderElement, previous_x, 176);
MIRL_AT(SliderElement, previous_y, 184);
MIRL_SIZE(SliderElement, 192);

MIRL_AT(IconElement, source_var, 60);
MIRL_AT(IconElement, source_var_cb, 88);
MIRL_AT(IconElement, switch_type, 92);
MIRL_AT(IconElement, switch_count, 96);
MIRL_AT(IconElement, scale, 100);
MIRL_AT(IconElement, offset, 108);
MIRL_AT(IconElement, num_icons, 112);
MIRL_AT(IconElement, cur_icon, 116);
MIRL_AT(IconElement, dst_icon, 120);
MIRL_AT(IconElement, picon_data, 124);
MIRL_AT(IconElement, save_buffer, 128);
MIRL_AT(IconElement, update_cb, 132);
MIRL_AT(IconElement, reserved1, 136);
MIRL_SIZE(IconElement, 140);

MIRL_AT(MovingImageElement, source_var_x, 60);
MIRL_AT(MovingImageElement, source_var_x_cb, 88);
MIRL_AT(MovingImageElement, min_x, 92);
MIRL_AT(MovingImageElement, max_x, 100);
MIRL_AT(MovingImageElement, lag_x, 108);
MIRL_AT(MovingImageElement, source_var_y, 112);
MIRL_AT(MovingImageElement, source_var_y_cb, 140);
MIRL_AT(MovingImageElement, min_y, 144);
MIRL_AT(MovingImageElement, max_y, 152);
MIRL_AT(MovingImageElement, lag_y, 160);
MIRL_AT(MovingImageElement, scale_x, 164);
MIRL_AT(MovingImageElement, scale_y, 172);
MIRL_AT(MovingImageElement, offset_x, 180);
MIRL_AT(MovingImageElement, offset_y, 188);
MIRL_AT(MovingImageElement, save_position, 196);
MIRL_AT(MovingImageElement, image_data, 204);
MIRL_AT(MovingImageElement, local_mask_data, 220);
MIRL_AT(MovingImageElement, mask_data, 236);
MIRL_AT(MovingImageElement, save_buffer, 240);
MIRL_AT(MovingImageElement, update_x_cb, 244);
MIRL_AT(MovingImageElement, update_y_cb, 248);
MIRL_AT(MovingImageElement, previous_x, 252);
MIRL_AT(MovingImageElement, previous_y, 260);
MIRL_SIZE(MovingImageElement, 268);

MIRL_AT(SpriteElement, source_var_x, 60);
MIRL_AT(SpriteElement, source_var_x_cb, 88);
MIRL_AT(SpriteElement, scale_x, 92);
MIRL_AT(SpriteElement, source_var_y, 100);
MIRL_AT(SpriteElement, source_var_y_cb, 128);
MIRL_AT(SpriteElement, scale_y, 132);
MIRL_AT(SpriteElement, source_var_0, 140);
MIRL_AT(SpriteElement, source_var_0_cb, 168);
MIRL_AT(SpriteElement, scale_0, 172);
MIRL_AT(SpriteElement, texture_scale_x, 180);
MIRL_AT(SpriteElement, texture_scale_y, 184);
MIRL_AT(SpriteElement, reference, 188);
MIRL_AT(SpriteElement, reference_old, 196);
MIRL_AT(SpriteElement, o0, 204);
MIRL_AT(SpriteElement, o3, 228);
MIRL_AT(SpriteElement, os0, 236);
MIRL_AT(SpriteElement, os3, 260);
MIRL_AT(SpriteElement, sprite_data, 268);
MIRL_AT(SpriteElement, texture_data, 284);
MIRL_AT(SpriteElement, texture_handle, 288);
MIRL_AT(SpriteElement, local_mask_data, 292);
MIRL_AT(SpriteElement, mask_data, 308);
MIRL_AT(SpriteElement, save_buffer, 312);
MIRL_AT(SpriteElement, update_x_cb, 316);
MIRL_AT(SpriteElement, update_y_cb, 320);
MIRL_AT(SpriteElement, update_0_cb, 324);
MIRL_AT(SpriteElement, previous_x, 328);
MIRL_AT(SpriteElement, previous_y, 336);
MIRL_AT(SpriteElement, previous_0, 344);
MIRL_SIZE(SpriteElement, 352);

MIRL_AT(MouseRect, rect_type, 0);
MIRL_AT(MouseRect, relative_box, 4);
MIRL_AT(MouseRect, cursor, 20);
MIRL_AT(MouseRect, help_id, 24);
MIRL_AT(MouseRect, mouse_flags, 28);
MIRL_AT(MouseRect, event_id, 32);
MIRL_AT(MouseRect, mouse_function, 36);
MIRL_AT(MouseRect, api_data, 40);
MIRL_SIZE(MouseRect, 44);
MIRL_AT(MouseEventInfo, gauge, 8);
MIRL_AT(MouseEventInfo, mouse, 12);
MIRL_AT(MouseEventInfo, screen_point, 16);
MIRL_AT(MouseEventInfo, reserved, 24);
MIRL_SIZE(MouseEventInfo, 28);

MIRL_SIZE(GpsPosition, 24);
MIRL_AT(GpsWaypoint, position, 8);
MIRL_AT(GpsWaypoint, position.longitude, 16);
MIRL_AT(GpsWaypoint, heading, 32);
MIRL_AT(GpsWaypoint, speed, 40);
MIRL_AT(GpsWaypoint, altitude, 48);
MIRL_AT(GpsWaypoint, name, 56);
MIRL_SIZE(GpsWaypoint, 64);
MIRL_AT(GpsInfo, update_request, 4);
MIRL_AT(GpsInfo, position, 8);
MIRL_AT(GpsInfo, magnetic_variation, 32);
MIRL_AT(GpsInfo, ground_speed_mps, 40);
MIRL_AT(GpsInfo, ground_heading_rad, 48);
MIRL_AT(GpsInfo, ground_track_rad, 56);
MIRL_AT(GpsInfo, flight_plan_available, 64);
MIRL_AT(GpsInfo, active_waypoint, 68);
MIRL_AT(GpsInfo, direct_to, 72);
MIRL_AT(GpsInfo, next_waypoint, 76);
MIRL_AT(GpsInfo, next_waypoint_position, 80);
MIRL_AT(GpsInfo, previous_waypoint_position, 104);
MIRL_AT(GpsInfo, waypoint_distance_m, 128);
MIRL_AT(GpsInfo, waypoint_bearing, 136);
MIRL_AT(GpsInfo, waypoint_cross_track, 144);
MIRL_AT(GpsInfo, waypoint_required_heading, 152);
MIRL_AT(GpsInfo, autopilot_heading, 160);
MIRL_AT(GpsInfo, waypoint_count, 168);
MIRL_AT(GpsInfo, waypoints, 172);
MIRL_SIZE(GpsInfo, 176);
#undef MIRL_AT
#undef MIRL_SIZE
#endif

// The module's exports, looked up by these names.
inline constexpr const char* kLinkageSymbol = "Linkage";
inline constexpr const char* kImportTableSymbol = "ImportTable";
