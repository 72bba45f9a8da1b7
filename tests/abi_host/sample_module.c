/* A small gauge module laid out as the simulator's published interface gives it, written in C from
 * its offsets alone: one gauge "Sample" with an element of every kind and a mouse list. It is the
 * C host's own check (tests/abi_host/abi_host.c): the host must find no problem in it, and built
 * with -DSAMPLE_FAULTS it must find the two faults that makes: the needle's callback in the C calling
 * convention instead of the simulator's, and the sprite's picture, black where it is see-through,
 * shown without the transparency flag. */
#include <windows.h>

#include <stdint.h>
#include <string.h>

/* Exports one gauge as a web of static records that a host reads through Linkage. The host must
   first put its service table into ImportTable.table, because the gauge routines and the click
   handler call straight through it. The routines do no drawing themselves: they pass the root
   element, found through Linkage.gauges[0], back to a host service. The element callbacks turn the
   variable held in their own element into a number, or into text for the string. Records, names
   and callbacks have static storage, so the pointers between them stay valid while the module is
   loaded. */
#define FSAPI __stdcall

enum { SAMPLE_BITMAP = 100, SAMPLE_ICON = 101, SAMPLE_ICONS = 2, SAMPLE_SEE_THROUGH = 103, NO_BITMAP = -1 };
enum { IMAGE_USE_TRANSPARENCY = 1 << 0 };
enum { KIND_STATIC = 0, KIND_NEEDLE = 1, KIND_STRING = 2, KIND_SLIDER = 3, KIND_ICON = 4, KIND_MOVING = 5, KIND_SPRITE = 6 };
enum { MOUSE_PARENT = 1, MOUSE_CHILD = 2, MOUSE_END_PARENT = 3, MOUSE_EOL = 0, CURSOR_NONE = -1, CURSOR_HAND = 5 };
static const uint32_t MOUSE_LEFTSINGLE = 0x20000000, KEY_ID_MIN = 0x00010000;
enum { KEY_AP_MASTER = 44, KEY_GEAR_TOGGLE = 34 };
enum { TOKEN_INDICATED_AIRSPEED = 61, TOKEN_COM_FREQUENCY = 23, VAR_TYPE_BCD16 = 14, VAR_TYPE_FLOAT64 = 33 };

#pragma pack(push, 4)
/* The 4-byte packing in force from here to the pop is part of the layout: doubles may sit on
   offsets that are not multiples of 8. The offsets in the comments also assume 4-byte pointers, so
   they hold only in a 32-bit build. */
typedef struct {
  int32_t x, y;
} PIXPOINT;
/* Takes 28 bytes: three 4-byte fields and two 8-byte unions. With 8-byte alignment the first union
   would move from 12 to 16 and every record that embeds this one would shift. */
typedef struct {
  int32_t id;
  void* var_ptr;
  int32_t var_type;
  /* Both members share the same storage, so var_type has to say which one is meaningful. Reading n
     after d was written, or the reverse, gives a meaningless number. */
  union {
    double n;
    uint32_t d;
  } value, old;
} MODULE_VAR;
/* Common start of every element record, 60 bytes long. It must stay the first member of each,
   since the child list stores only header pointers and element_type is what tells which larger
   record surrounds one. */
typedef struct ELEMENT_HEADER {
  int32_t element_type;
  int32_t resource_id;
  PIXPOINT position, previous_position, ofs;
  void* gauge_header;
  struct ELEMENT_HEADER* previous_element;
  struct ELEMENT_HEADER** next_element;
  void* failure_systems;
  uint32_t image_flags, aircraft_special_instrumentation, reserved;
} ELEMENT_HEADER;
typedef struct {
  ELEMENT_HEADER header;
  /* Filler is written as end offset minus start offset, here 96 - 60 = 36 bytes, so it can be
     checked against the offsets beside it. A field carved out of such a gap must shrink the gap by
     the same amount. */
  uint8_t rest[96 - 60];
} ELEMENT_STATIC;
typedef struct {
  ELEMENT_HEADER header;
  MODULE_VAR source_var;                /* 60 */
  void* source_var_cb;                  /* 88 */
  void *display_value_fn, *angle_fn, *lag_fn;
  PIXPOINT reference;                   /* 104 */
  void* nonlinearity_table;             /* 112 */
  uint32_t nonlinearity_table_size;     /* 116 */
  uint8_t middle[224 - 120];
  void* update_cb;                      /* 224 */
  uint8_t tail[236 - 228];
} ELEMENT_NEEDLE;
typedef struct {
  ELEMENT_HEADER header;
  /* Three 28-byte variables fill 60 to 143, which puts save_var at 144. */
  MODULE_VAR source_var[3];             /* 60 */
  double save_var[3];                   /* 144 */
  void* source_var_cb[3];               /* 168 */
  void* source_fn;                      /* 180 */
  char* string;                         /* 184 */
  uint8_t middle[248 - 188];
  char font_name[32];                   /* 248 */
  int32_t font_weight;                  /* 280 */
  uint8_t font_charset, pad[3];         /* 284 */
  uint32_t draw_text_flags;             /* 288 */
  uint16_t max_string_length, char_width;
  int16_t sel_str, sel_end;             /* 296 */
  uint8_t seq[308 - 300];
  int32_t char_height;                  /* 308 */
  void* update_cb;                      /* 312 */
  uint8_t tail[324 - 316];
} ELEMENT_STRING;
typedef struct {
  ELEMENT_HEADER header;
  MODULE_VAR source_var_x;              /* 60 */
  void* source_var_x_cb;                /* 88 */
  /* Offset 92 is not a multiple of 8, so without the 4-byte packing this double would slide to 96
     and carry everything after it along. */
  double scale_x;                       /* 92 */
  void* lag_fn_x;                       /* 100 */
  MODULE_VAR source_var_y;              /* 104 */
  void* source_var_y_cb;                /* 132 */
  double scale_y;                       /* 136 */
  uint8_t middle[168 - 144];
  void *update_x_cb, *update_y_cb;      /* 168, 172 */
  uint8_t tail[192 - 176];
} ELEMENT_SLIDER;
typedef struct {
  ELEMENT_HEADER header;
  MODULE_VAR source_var;                /* 60 */
  void* source_var_cb;                  /* 88 */
  int32_t switch_type, switch_count;    /* 92, 96 */
  double scale;                         /* 100 */
  int32_t offset, num_icons;            /* 108, 112 */
  uint8_t middle[132 - 116];
  void* update_cb;                      /* 132 */
  uint8_t tail[140 - 136];
} ELEMENT_ICON;
typedef struct {
  ELEMENT_HEADER header;
  MODULE_VAR source_var_x;              /* 60 */
  void* source_var_x_cb;                /* 88 */
  double min_x, max_x;                  /* 92, 100 */
  void* lag_x;                          /* 108 */
  MODULE_VAR source_var_y;              /* 112 */
  void* source_var_y_cb;                /* 140 */
  double min_y, max_y;                  /* 144, 152 */
  uint8_t middle[244 - 160];
  void *update_x_cb, *update_y_cb;      /* 244, 248 */
  uint8_t tail[268 - 252];
} ELEMENT_MOVING;
typedef struct {
  ELEMENT_HEADER header;
  MODULE_VAR source_var_x;              /* 60 */
  void* source_var_x_cb;                /* 88 */
  double scale_x;                       /* 92 */
  MODULE_VAR source_var_y;              /* 100 */
  void* source_var_y_cb;                /* 128 */
  double scale_y;                       /* 132 */
  MODULE_VAR source_var_0;              /* 140 */
  void* source_var_0_cb;                /* 168 */
  uint8_t middle[316 - 172];
  void *update_x_cb, *update_y_cb, *update_0_cb; /* 316, 320, 324 */
  uint8_t tail[352 - 328];
} ELEMENT_SPRITE;
typedef struct {
  int32_t rect_type;
  int32_t box[4];
  int32_t cursor, help_id;
  uint32_t mouse_flags, event_id;
  void* mouse_function;
  void* api_data;
} MOUSERECT;
typedef struct {
  uint32_t version;
  const char* name;
  ELEMENT_HEADER** elements_list;
  void* routines[7];
  void* reserved1;
  uint32_t size_x_mm, size_y_mm;
  uint8_t middle[80 - 52];
  MOUSERECT* mouse_rect;                /* 80 */
  void* gauge_callback;                 /* 84 */
  uint32_t user_data;
  char* parameters;                     /* 92 */
  uint8_t tail[252 - 96];
} GAUGEHDR;
typedef struct {
  int32_t id;
  void* init;
  void* deinit;
  uint32_t flags, priority, version;
  GAUGEHDR* gauges[2];
} GAUGESLINKAGE;
typedef struct {
  int32_t id;
  void** table;
  int32_t null_id;
  void* null_ptr;
} GAUGESIMPORT;
#pragma pack(pop)

/* The published record sizes. */
typedef char CheckSizes[(sizeof(ELEMENT_STATIC) == 96 && sizeof(ELEMENT_NEEDLE) == 236 && sizeof(ELEMENT_STRING) == 324 &&
                         sizeof(ELEMENT_SLIDER) == 192 && sizeof(ELEMENT_ICON) == 140 && sizeof(ELEMENT_MOVING) == 268 &&
                         sizeof(ELEMENT_SPRITE) == 352 && sizeof(MOUSERECT) == 44 && sizeof(GAUGEHDR) == 252 &&
                         sizeof(MODULE_VAR) == 28)
                            ? 1
                            : -1];

/* The table pointer starts as NULL and nothing in the module sets it; the host has to fill it in
   before it calls a gauge routine, Callback with service 2 or 6, or Clicked. */
__declspec(dllexport) GAUGESIMPORT ImportTable = {0x0F, NULL, 0, NULL};
/* Declared ahead of its definition at the end because the routines below reach the gauge through
   it, while its initializer in turn needs the gauge that points at those routines. */
extern __declspec(dllexport) GAUGESLINKAGE Linkage;

/* The services the module calls, by their slot in the simulator's table. */
enum { SLOT_ELEMENT_LIST_QUERY = 24, SLOT_TRIGGER_KEY_EVENT = 36, SLOT_INITIALIZE_VAR = 38, SLOT_LOOKUP_VAR = 40 };
typedef void(FSAPI* ElementListFn)(ELEMENT_HEADER*);
typedef void(FSAPI* ElementListArgFn)(ELEMENT_HEADER*, uintptr_t);
typedef void(FSAPI* VarFn)(MODULE_VAR*);
typedef uint32_t(FSAPI* TriggerFn)(uint32_t, uint32_t);

static MODULE_VAR g_airspeed = {.id = TOKEN_INDICATED_AIRSPEED};

#ifdef SAMPLE_FAULTS
#define SPRITE_FLAGS 0
/* With one pointer argument, a __cdecl callee leaves 4 bytes on the stack that a __stdcall caller
   expects to be gone already. The cast to void* in g_needle hides the difference from the
   compiler, so both variants build. */
static double __cdecl NeedleValue(ELEMENT_NEEDLE* e) { return e->source_var.value.n; }
#else
#define SPRITE_FLAGS IMAGE_USE_TRANSPARENCY
static double FSAPI NeedleValue(ELEMENT_NEEDLE* e) { return e->source_var.value.n; }
#endif
/* Writes its result into the element's string buffer as text and returns 0 in every case. The
   buffer may be NULL, as it is in the static record, and then nothing is written. */
static double FSAPI StringValue(ELEMENT_STRING* e) {
  /* A variable that is not typed as BCD16 is shown as zero, "00.00", rather than having the bits
     of a double read as digits. */
  const uint32_t bcd = e->source_var[0].var_type == VAR_TYPE_BCD16 ? e->source_var[0].value.d : 0;
  if (e->string != NULL) {
    char text[16];
    /* Each hex digit of the value is one decimal digit, highest first: 0x2345 becomes "23.45". The
       % 10 keeps an invalid digit printable, so 0xA shows as 0. */
    text[0] = (char)('0' + ((bcd >> 12) & 0xF) % 10), text[1] = (char)('0' + ((bcd >> 8) & 0xF) % 10);
    text[2] = '.', text[3] = (char)('0' + ((bcd >> 4) & 0xF) % 10), text[4] = (char)('0' + (bcd & 0xF) % 10), text[5] = 0;
    /* Copies at most the six bytes of text, terminator included. With a max_string_length of 5
       only "23.45" is copied and the next line adds the terminator at index 5, so the buffer must
       hold max_string_length + 1 bytes. */
    memcpy(e->string, text, e->max_string_length < 6 ? e->max_string_length : 6);
    e->string[e->max_string_length] = 0;
  }
  return 0;
}
static double FSAPI SliderValue(ELEMENT_SLIDER* e) { return e->source_var_x.value.n; }
/* Picks one of the two icons by index: 120 gives 0 and 121 gives 1. The result must stay below
   SAMPLE_ICONS. */
static double FSAPI IconValue(ELEMENT_ICON* e) { return e->source_var.value.n > 120 ? 1 : 0; }
static double FSAPI MovingValue(ELEMENT_MOVING* e) { return e->source_var_x.value.n; }
static double FSAPI SpriteValue(ELEMENT_SPRITE* e) { return e->source_var_0.value.n; }

/* Reads the pointer afresh on each call, since it is still NULL when the module's static data is
   set up. */
static void** Services(void) { return ImportTable.table; }

/* This and the six routines after it take their service by its distance from the query slot, and
   all work on the first gauge. A second gauge sharing them would still process the elements of the
   first. */
static void FSAPI Query(void) { ((ElementListFn)Services()[SLOT_ELEMENT_LIST_QUERY])(*Linkage.gauges[0]->elements_list); }
/* The handle travels as a pointer-sized integer so that this call can share one function type with
   Generate, which passes a phase number. */
static void FSAPI Install(void* resources) { ((ElementListArgFn)Services()[SLOT_ELEMENT_LIST_QUERY + 1])(*Linkage.gauges[0]->elements_list, (uintptr_t)resources); }
static void FSAPI Initialize(void) { ((ElementListFn)Services()[SLOT_ELEMENT_LIST_QUERY + 2])(*Linkage.gauges[0]->elements_list); }
static void FSAPI Update(void) { ((ElementListFn)Services()[SLOT_ELEMENT_LIST_QUERY + 3])(*Linkage.gauges[0]->elements_list); }
static void FSAPI Generate(uint32_t phase) { ((ElementListArgFn)Services()[SLOT_ELEMENT_LIST_QUERY + 4])(*Linkage.gauges[0]->elements_list, phase); }
static void FSAPI Draw(void) { ((ElementListFn)Services()[SLOT_ELEMENT_LIST_QUERY + 5])(*Linkage.gauges[0]->elements_list); }
/* Uses distance 7, not 6: the slots run 24 to 29 and then 31, so this one does not follow on from
   Draw. */
static void FSAPI Kill(void) { ((ElementListFn)Services()[SLOT_ELEMENT_LIST_QUERY + 7])(*Linkage.gauges[0]->elements_list); }

/* Service 2 initializes the module's own airspeed variable and service 6 looks it up; other
   service numbers are ignored. Both calls get the same static record. */
static void FSAPI Callback(GAUGEHDR* gauge, int32_t service, uint32_t extra) {
  (void)gauge, (void)extra;
  if (service == 2) ((VarFn)Services()[SLOT_INITIALIZE_VAR])(&g_airspeed);
  if (service == 6) ((VarFn)Services()[SLOT_LOOKUP_VAR])(&g_airspeed);
}

/* Fires event 0x10000 + 44 = 65580 through the host with a value of 0, whatever the click position
   or flags. */
static BOOL FSAPI Clicked(PIXPOINT* point, uint32_t flags) {
  (void)point, (void)flags;
  ((TriggerFn)Services()[SLOT_TRIGGER_KEY_EVENT])(KEY_ID_MIN + KEY_AP_MASTER, 0);
  return TRUE;
}

static void FSAPI Nothing(void) {}

/* Ties needle values to points: 0 to (10, 30) and 400 to (30, 10). The entry count is repeated by
   hand as nonlinearity_table_size in g_needle, so the two must change together. */
static struct {
  PIXPOINT pt;
  double value, degrees;
} g_needle_points[2] = {{{10, 30}, 0, 0}, {{30, 10}, 400, 0}};

extern GAUGEHDR g_sample;
/* Takes the address of g_sample, which is why the gauge is declared just above although it is
   defined last. Fields not named here start as zero. */
#define HEADER(kind, bitmap) {.element_type = kind, .resource_id = bitmap, .gauge_header = &g_sample}
static ELEMENT_NEEDLE g_needle = {.header = HEADER(KIND_NEEDLE, SAMPLE_BITMAP), .source_var = {.id = TOKEN_INDICATED_AIRSPEED},
                                  .nonlinearity_table = g_needle_points, .nonlinearity_table_size = 2, .update_cb = (void*)NeedleValue};
/* max_string_length is 5 to fit the "23.45" form exactly, not counting the terminator. */
static ELEMENT_STRING g_string = {.header = HEADER(KIND_STRING, NO_BITMAP), .source_var = {{.id = TOKEN_COM_FREQUENCY}},
                                  .font_name = "Quartz", .max_string_length = 5, .sel_str = -1, .sel_end = -1,
                                  .char_height = 12, .update_cb = (void*)StringValue};
static ELEMENT_SLIDER g_slider = {.header = HEADER(KIND_SLIDER, SAMPLE_BITMAP), .source_var_x = {.id = TOKEN_INDICATED_AIRSPEED},
                                  .scale_x = 0.1, .update_x_cb = (void*)SliderValue};
static ELEMENT_ICON g_icon = {.header = HEADER(KIND_ICON, SAMPLE_ICON), .source_var = {.id = TOKEN_INDICATED_AIRSPEED},
                              .num_icons = SAMPLE_ICONS, .update_cb = (void*)IconValue};
static ELEMENT_MOVING g_moving = {.header = HEADER(KIND_MOVING, SAMPLE_BITMAP), .source_var_x = {.id = TOKEN_INDICATED_AIRSPEED},
                                  .min_x = 0, .max_x = 400, .update_x_cb = (void*)MovingValue};
/* Spells its header out because HEADER has no place for image_flags. Only the third variable and
   its callback are set; the x and y ones stay zero. */
static ELEMENT_SPRITE g_sprite = {.header = {.element_type = KIND_SPRITE, .resource_id = SAMPLE_SEE_THROUGH,
                                             .gauge_header = &g_sample, .image_flags = SPRITE_FLAGS}, .source_var_0 = {.id = TOKEN_INDICATED_AIRSPEED},
                                  .update_0_cb = (void*)SpriteValue};
/* The closing NULL marks the end of the children, as the list carries no count; a new element goes
   before it. */
static ELEMENT_HEADER* g_children[] = {&g_needle.header, &g_string.header, &g_slider.header, &g_icon.header,
                                       &g_moving.header, &g_sprite.header, NULL};
static ELEMENT_STATIC g_background = {.header = {.element_type = KIND_STATIC, .resource_id = SAMPLE_BITMAP,
                                                 .gauge_header = &g_sample, .next_element = g_children}};
/* An extra level of pointer: elements_list holds the address of this variable, so the routines
   dereference once to reach the background, whose next_element leads to the children. */
static ELEMENT_HEADER* g_root = &g_background.header;
/* Nesting is expressed by order: the two child areas lie between the parent and its end marker,
   and the last entry ends the whole list. The left half, x from 0 to 20, calls Clicked, while the
   right half names an event, 0x10000 + 34 = 65570, and needs no function. */
static MOUSERECT g_mouse[] = {
    {.rect_type = MOUSE_PARENT, .box = {0, 0, 40, 40}, .cursor = CURSOR_NONE},
    {.rect_type = MOUSE_CHILD, .box = {0, 0, 20, 20}, .cursor = CURSOR_HAND, .mouse_flags = MOUSE_LEFTSINGLE,
     .mouse_function = (void*)Clicked},
    {.rect_type = MOUSE_CHILD, .box = {20, 0, 20, 20}, .cursor = CURSOR_HAND, .mouse_flags = MOUSE_LEFTSINGLE,
     .event_id = KEY_ID_MIN + KEY_GEAR_TOGGLE},
    {.rect_type = MOUSE_END_PARENT},
    {.rect_type = MOUSE_EOL},
};
/* The order of routines matters, since they are stored as bare void pointers and told apart only
   by position. Install and Generate take one argument and the others none, and under __stdcall a
   swapped entry would unbalance the stack. */
GAUGEHDR g_sample = {.version = 800, .name = "Sample", .elements_list = &g_root,
                     .routines = {(void*)Query, (void*)Install, (void*)Initialize, (void*)Update, (void*)Generate, (void*)Draw, (void*)Kill},
                     .size_x_mm = 40, .mouse_rect = g_mouse, .gauge_callback = (void*)Callback};

/* The gauge array ends with NULL, so another gauge also needs a larger gauges array in
   GAUGESLINKAGE. */
GAUGESLINKAGE Linkage = {.id = 0x13, .init = (void*)Nothing, .deinit = (void*)Nothing, .version = 0x0800, .gauges = {&g_sample, NULL}};
