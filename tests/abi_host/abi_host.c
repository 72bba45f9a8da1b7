/* abi_host: loads a gauge module as the simulator would and says what it does wrong.
 *
 *   abi_host.exe FOLDER [FRAMES [GAUGES]]
 *
 * FOLDER is a simulator folder holding what a simmer installs: Gauges\Mirl.gau, Sound\..., and an
 * aircraft's panel.cfg anywhere below it naming the module's gauges (its path given by
 * ABI_HOST_PANEL, else FOLDER\panel.cfg). The host reads only the records of the simulator's
 * published gauge interface, at their published byte offsets; it includes no header of the module's.
 * It walks the linkage, every gauge header, element tree and mouse list, finds every bitmap resource
 * the elements name, fills the module's variable records, sends the services in the published order and calls
 * every callback through the published calling convention for FRAMES frames (300 by default); the
 * linkage must hold GAUGES gauges (42 by default, Mirl.gau's count). Each
 * problem is one line "problem: ...", repeated problems once; the last line is "N problems". Exit
 * status 0 with no problem, 1 with some, 2 when the module cannot be loaded at all. */
#include <windows.h>

#include <math.h>
#include <setjmp.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ---- Facts of the interface: record offsets and sizes in bytes, slots, constants. ---- */

enum {
  /* Linkage (exported "Linkage") */
  LINK_MODULE_ID = 0, LINK_INIT = 4, LINK_DEINIT = 8, LINK_FLAGS = 12, LINK_PRIORITY = 16, LINK_VERSION = 20,
  /* The gauge list lies inside the linkage itself: an array of header pointers begins at byte 24
     and ends at a null. main therefore takes the address of this offset instead of reading a
     pointer from it. */
  LINK_GAUGES = 24,
  LINKAGE_MODULE_ID = 0x13,
  /* Import table (exported "ImportTable") */
  IMPORT_PANELS_ID = 0, IMPORT_PANELS_PTR = 4, IMPORT_NULL_ID = 8, IMPORT_NULL_PTR = 12,
  IMPORT_PANELS_FN_ID = 0x0F,
  /* Service table */
  PANELS_SLOTS = 86, PANELS_PREFIX_SLOTS = 6,
  /* Gauge header */
  GAUGE_VERSION = 0, GAUGE_NAME = 4, GAUGE_ELEMENTS_LIST = 8, GAUGE_ROUTINES = 12, GAUGE_ROUTINE_COUNT = 7,
  /* The seven routine pointers start at 12 and take 4 bytes each, so they end at byte 40, before
     this field. All pointers in these records are 4 bytes wide, which is why the host must be a
     32-bit program. */
  GAUGE_SIZE_X_MM = 44, GAUGE_SIZE_Y_MM = 48, GAUGE_POSITION = 68, GAUGE_MOUSE_RECT = 80, GAUGE_CALLBACK = 84,
  GAUGE_PARAMETERS = 92, GAUGE_SIZE = 108, GAUGE_HEADER_SIZE = 252,
  GAUGE_HEADER_VERSION_FS2002 = 800,
  /* Element header */
  EL_TYPE = 0, EL_RESOURCE_ID = 4, EL_POSITION = 8, EL_PREVIOUS_POSITION = 16, EL_OFS = 24, EL_GAUGE_HEADER = 32,
  EL_PREVIOUS_ELEMENT = 36, EL_NEXT_ELEMENT = 40, EL_FAILURE_SYSTEMS = 44, EL_IMAGE_FLAGS = 48,
  /* Element kinds */
  KIND_STATIC = 0, KIND_NEEDLE = 1, KIND_STRING = 2, KIND_SLIDER = 3, KIND_ICON = 4, KIND_MOVING = 5,
  KIND_SPRITE = 6, KIND_COUNT = 7,
  /* Static image */
  STATIC_IMAGE_FINAL = 60, STATIC_HDC = 80, STATIC_HBMP = 84,
  /* Needle */
  NEEDLE_SOURCE = 60, NEEDLE_SOURCE_CB = 88, NEEDLE_DISPLAY_VALUE_FN = 92, NEEDLE_ANGLE_FN = 96, NEEDLE_LAG_FN = 100,
  /* A pointer and a point count. Each point takes 24 bytes with its double value at byte 8, so the
     value of point i is at 24 * i + 8: 8, 32, 56 and so on. */
  NEEDLE_TABLE = 112, NEEDLE_TABLE_SIZE = 116, NEEDLE_UPDATE_CB = 224,
  NONLINEARITY_SIZE = 24, NONLINEARITY_VALUE = 8,
  /* String */
  STRING_SOURCES = 60, STRING_SOURCE_CBS = 168, STRING_SOURCE_FN = 180, STRING_BUFFER = 184, STRING_IMG_SIZE = 192,
  STRING_FONT_NAME = 248, STRING_FONT_NAME_SIZE = 32, STRING_MAX_LENGTH = 292, STRING_SEL_STR = 296,
  STRING_SEL_END = 298, STRING_CHAR_HEIGHT = 308, STRING_UPDATE_CB = 312,
  /* Slider */
  SLIDER_SOURCE_X = 60, SLIDER_SOURCE_X_CB = 88, SLIDER_SCALE_X = 92, SLIDER_SOURCE_Y = 104, SLIDER_SOURCE_Y_CB = 132,
  SLIDER_SCALE_Y = 136, SLIDER_UPDATE_X_CB = 168, SLIDER_UPDATE_Y_CB = 172,
  /* Icon */
  ICON_SOURCE = 60, ICON_SOURCE_CB = 88, ICON_SWITCH_TYPE = 92, ICON_NUM_ICONS = 112, ICON_UPDATE_CB = 132,
  /* Moving image */
  MOVING_SOURCE_X = 60, MOVING_SOURCE_X_CB = 88, MOVING_MIN_X = 92, MOVING_MAX_X = 100, MOVING_SOURCE_Y = 112,
  MOVING_SOURCE_Y_CB = 140, MOVING_MIN_Y = 144, MOVING_MAX_Y = 152, MOVING_UPDATE_X_CB = 244,
  MOVING_UPDATE_Y_CB = 248,
  /* Sprite */
  SPRITE_SOURCE_X = 60, SPRITE_SOURCE_X_CB = 88, SPRITE_SOURCE_Y = 100, SPRITE_SOURCE_Y_CB = 128,
  SPRITE_SOURCE_0 = 140, SPRITE_SOURCE_0_CB = 168, SPRITE_UPDATE_X_CB = 316, SPRITE_UPDATE_Y_CB = 320,
  SPRITE_UPDATE_0_CB = 324,
  /* Variable record (MODULE_VAR) */
  VAR_ID = 0, VAR_PTR = 4, VAR_TYPE = 8, VAR_VALUE = 12, VAR_OLD = 20, VAR_SIZE = 28,
  VAR_TYPE_BCD16 = 14, VAR_TYPE_FLOAT64 = 33, VAR_TYPE_PVOID = 38,
  /* This is also the last valid index of g_values, so every token must be checked against it
     before it is used as an index. */
  TOKEN_LAST = 1030, /* the token enumeration known from the published header */
  /* Mouse rectangle */
  MOUSE_TYPE = 0, MOUSE_BOX = 4, MOUSE_CURSOR = 20, MOUSE_HELP = 24, MOUSE_FLAGS = 28, MOUSE_EVENT_ID = 32,
  MOUSE_FUNCTION = 36, MOUSE_RECT_SIZE = 44,
  MOUSE_EOL = 0, MOUSE_PARENT = 1, MOUSE_CHILD = 2, MOUSE_END_PARENT = 3, MOUSE_USER = 4,
  CURSOR_NONE = -1, CURSOR_GRAB = 7,
  /* Failure record */
  FAILURE_RECORD_SIZE = 12,
  /* Image */
  IMAGE_DIM = 4, IMAGE_SIZE = 28,
  /* GPS block and its waypoints */
  GPS_INFO_SIZE = 176, GPS_WP_COUNT = 168, GPS_WP_DATA = 172, GPS_WP_SIZE = 64, GPS_WP_NAME = 56,
  /* Services */
  SERVICE_PRE_QUERY = 0, SERVICE_POST_QUERY = 1, SERVICE_PRE_INSTALL = 2, SERVICE_POST_INSTALL = 3,
  SERVICE_PRE_INITIALIZE = 4, SERVICE_POST_INITIALIZE = 5, SERVICE_PRE_UPDATE = 6, SERVICE_POST_UPDATE = 7,
  SERVICE_PRE_GENERATE = 8, SERVICE_POST_GENERATE = 9, SERVICE_PRE_DRAW = 10, SERVICE_POST_DRAW = 11,
  SERVICE_PRE_KILL = 12, SERVICE_POST_KILL = 13, SERVICE_CONNECT_TO_WINDOW = 14, SERVICE_DISCONNECT = 15,
};

/* Both ends are allowed. 1200 is 0x4B0, so the accepted event numbers run from 0x10000 to 0x104B0. */
static const uint32_t KEY_ID_MIN = 0x00010000;
static const uint32_t KEY_ID_LAST = 0x00010000 + 1200; /* beyond every event number published */
static const uint32_t IMAGE_USE_TRANSPARENCY = 1u << 0;
static const uint32_t IMAGE_CREATE_DIBSECTION = 1u << 5;
static const uint32_t IMAGE_PRESERVE_COLOR_IN_HUD = 1u << 8;
/* Each value has two uses in Click: as the mask that selects the rectangles taking that button,
   and as the second argument passed to the mouse function. */
static const uint32_t MOUSE_LEFTSINGLE = 0x20000000, MOUSE_RIGHTSINGLE = 0x80000000;
static const char* const kGpsName = "FS2002 GPS DATA";

/* Record fields by offset. */
#define AT(type, base, offset) (*(type*)((uint8_t*)(base) + (offset)))

/* ---- Problems ---- */

static int g_problems;
/* Each entry is as long as the line buffer in Problem, so copying a formatted line into it cannot
   overrun. */
static char g_seen[4096][256];
static int g_seen_count;

/* Every check reports through here. The formatted text is the key for spotting repeats, so a fault
   that returns in each frame counts once as long as its message stays the same. Putting a changing
   number, such as the frame, into a message would make each occurrence a new problem. Text beyond
   255 characters is cut before the comparison. */
static void Problem(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  for (int i = 0; i < g_seen_count; ++i) {
    if (strcmp(g_seen[i], line) == 0) return;
  }
  /* Once 4096 different lines are stored, further ones are still counted and printed, but their
     repeats are no longer recognised. */
  if (g_seen_count < (int)(sizeof g_seen / sizeof g_seen[0])) strcpy(g_seen[g_seen_count++], line);
  ++g_problems;
  printf("problem: %s\n", line);
  /* Flushed line by line so that what was found so far is already out if the process ends
     abruptly. */
  fflush(stdout);
}

/* ---- Calling through the published convention ---- */

/* Calls fn with n 32-bit arguments as stdcall, from a 4-byte aligned stack as the simulator's is.
 * *stack_left is what the callee left on the stack (0 for stdcall; 4n for a function that does not
 * pop its arguments). With want_double the x87 result is stored in *result. */
int abi_call(void* fn, int n, const uint32_t* args, int* stack_left, double* result, int want_double);
/* Pushes the arguments from last to first, so args[0] ends up at the lowest address. After the
   call the stack pointer is compared with %ebp - 12, where it stood once the three registers were
   saved. With three arguments a stdcall function leaves 0 and one that pops nothing leaves 12. The
   stack pointer is then reset from %ebp, so the host survives either kind. Only %ecx and %edx are
   touched after the call, which keeps the callee's %eax as the return value. fstpl also pops the
   x87 stack, so want_double must be set for functions returning a double, or their results would
   pile up there. */
__asm__(".text\n"
        ".globl _abi_call\n"
        "_abi_call:\n"
        "  pushl %ebp\n"
        "  movl %esp, %ebp\n"
        "  pushl %ebx\n"
        "  pushl %esi\n"
        "  pushl %edi\n"
        "  movl 12(%ebp), %ecx\n"
        "  movl 16(%ebp), %esi\n"
        "1:\n"
        "  testl %ecx, %ecx\n"
        "  jz 2f\n"
        "  decl %ecx\n"
        "  pushl (%esi,%ecx,4)\n"
        "  jmp 1b\n"
        "2:\n"
        "  call *8(%ebp)\n"
        "  leal -12(%ebp), %edx\n"
        "  subl %esp, %edx\n"
        "  movl 20(%ebp), %ecx\n"
        "  movl %edx, (%ecx)\n"
        "  cmpl $0, 28(%ebp)\n"
        "  je 3f\n"
        "  movl 24(%ebp), %ecx\n"
        "  fstpl (%ecx)\n"
        "3:\n"
        "  leal -12(%ebp), %esp\n"
        "  popl %edi\n"
        "  popl %esi\n"
        "  popl %ebx\n"
        "  popl %ebp\n"
        "  ret\n");

static HMODULE g_module;
/* Counts calls really started, including those that fault. Calls refused by the checks in Guarded
   are left out. */
static long g_calls;

/* Whether n bytes at p can be read: a module that lays its records out otherwise hands the host
 * numbers where pointers should be, and the host says so instead of faulting. */
static int Readable(const void* p, size_t n) { return p != NULL && !IsBadReadPtr(p, n); }
/* The simulator writes into the module's records (positions, sizes, parent links, its own fields). */
static int Writable(void* p, size_t n) { return p != NULL && !IsBadWritePtr(p, n); }

/* Whether fn is code of the module's own image. */
static int ModuleCode(const void* fn) {
  MEMORY_BASIC_INFORMATION m;
  if (fn == NULL || VirtualQuery(fn, &m, sizeof m) != sizeof m) return 0;
  const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  /* A module handle is the base address of its loaded image, and every page of that image reports
     the same allocation base. Comparing the two rejects heap, stack and other modules' code, and
     the protection test rejects the module's own data. */
  return m.AllocationBase == (void*)g_module && (m.Protect & executable) != 0;
}

/* A fault inside a call into the module ends that call, not the run: the handler jumps back to
 * the call's start, which reports it. After enough faults the run stops. */
enum { MAX_FAULTS = 50 };
/* There is one jump buffer and one flag, so calls through Guarded must not nest. The service
   functions that the module calls back must not start another guarded call, since that would
   overwrite the buffer of the call still running. */
static jmp_buf g_fault_jump;
static volatile int g_in_call;
static volatile DWORD g_fault_code;
static volatile void* g_fault_address;
static int g_faults;

/* Runs as a vectored handler, before any frame-based handler. A listed fault raised during a call
   therefore ends that call even if the module has a handler of its own for it. A fault in a host
   service called by the module is caught the same way and reported against the outer call. */
static LONG WINAPI Fault(EXCEPTION_POINTERS* e) {
  const DWORD code = e->ExceptionRecord->ExceptionCode;
  const int fatal = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                    code == EXCEPTION_PRIV_INSTRUCTION || code == EXCEPTION_INT_DIVIDE_BY_ZERO ||
                    code == EXCEPTION_DATATYPE_MISALIGNMENT;
  /* The flag test matters for Readable and Writable too: their probes may fault on purpose and
     rely on their own handler, which is reached only when the search continues. So they must not
     be used while a guarded call is running. */
  if (!g_in_call || !fatal) return EXCEPTION_CONTINUE_SEARCH;
  /* Cleared here because the jump skips the line in Guarded that normally clears it after the
     call. */
  g_in_call = 0;
  g_fault_code = code;
  g_fault_address = e->ExceptionRecord->ExceptionAddress;
  longjmp(g_fault_jump, 1);
}

/* Runs one call into the module and returns 1 only if it came back. It returns 0 when the target
   is not module code, when the fault limit is reached or when the call faulted; *r and *result
   then hold nothing the caller may use. Call and CallDouble turn that into plain zeros. */
static int Guarded(const char* what, void* fn, int n, const uint32_t* args, double* result, int want_double, uint32_t* r) {
  int left = 0;
  double ignored;
  /* A null function also ends up here, because ModuleCode rejects it. Callers for which null is
     allowed test for it first. */
  if (!ModuleCode(fn)) {
    Problem("%s points outside the module's code", what);
    return 0;
  }
  /* Silent on purpose of keeping the output short: the problem line for the limit was already
     printed when fault number 50 was counted. */
  if (g_faults >= MAX_FAULTS) return 0;
  ++g_calls;
  /* Returns 0 on the direct pass and 1 when Fault jumps back. Nothing inside the interrupted
     module function is cleaned up, so the module may be left in a half-changed state for the calls
     that follow. */
  if (setjmp(g_fault_jump) != 0) {
    ++g_faults;
    Problem("%s faulted: exception 0x%08lx at %p", what, (unsigned long)g_fault_code, g_fault_address);
    if (g_faults == MAX_FAULTS) Problem("the module faulted %d times; no more calls into it", MAX_FAULTS);
    return 0;
  }
  g_in_call = 1;
  *r = (uint32_t)abi_call(fn, n, args, &left, want_double ? result : &ignored, want_double);
  g_in_call = 0;
  /* The number can be negative as well: a function that pops one argument more than it was given
     yields -4. */
  if (left != 0) Problem("%s is not stdcall: it left %d bytes of its arguments on the stack", what, left);
  return 1;
}

/* The returned 0 can mean either a real result of 0 or a call that failed. With n = 0, args may be
   null, since abi_call then reads nothing from it. */
static uint32_t Call(const char* what, void* fn, int n, const uint32_t* args) {
  uint32_t r = 0;
  return Guarded(what, fn, n, args, NULL, 0, &r) ? r : 0;
}

static double CallDouble(const char* what, void* fn, int n, const uint32_t* args) {
  double result = 0;
  uint32_t r = 0;
  /* A failed call yields 0, which is finite, so the callers' test for finite results adds no
     second problem to the one already reported. */
  return Guarded(what, fn, n, args, &result, 1, &r) ? result : 0;
}

/* ---- The simulator's side: variables, services ---- */

static uint8_t* g_linkage;
static uint8_t* g_first_root; /* the root element of the first gauge */
static uint8_t g_gps_block[GPS_INFO_SIZE];
static uint8_t g_gps_waypoints[2][GPS_WP_SIZE];
/* The current frame. UpdateElement reads it to tell the first pass, which sets up the variable
   records, from later ones, which only refresh them. */
static long g_frame;
static long g_events, g_lookups, g_element_list_calls;
/* The addresses of the records that went through InitVar, each stored once. SvcLookupVar consults
   the list to catch lookups on records that were not initialised. Addresses are compared, not
   contents, so a copied record counts as a different one. */
static void* g_initialised[8192];
static int g_initialised_count;

static void Remember(void* var) {
  for (int i = 0; i < g_initialised_count; ++i) {
    if (g_initialised[i] == var) return;
  }
  /* At most 8192 records are kept; later ones are dropped without a message. */
  if (g_initialised_count < (int)(sizeof g_initialised / sizeof g_initialised[0])) g_initialised[g_initialised_count++] = var;
}

static int Initialised(void* var) {
  for (int i = 0; i < g_initialised_count; ++i) {
    if (g_initialised[i] == var) return 1;
  }
  return 0;
}

/* What each token reads: BCD for the published frequency and code tokens below, a number
 * otherwise. The module must decode by the type the host reports, whatever it is. */
enum { TOKEN_ADF_FREQUENCY = 16, TOKEN_COM_FREQUENCY = 23, TOKEN_NAV1_FREQUENCY = 24, TOKEN_TRANSPONDER_CODE = 38 };
static int TypeOfToken(int32_t token) {
  switch (token) {
    case TOKEN_ADF_FREQUENCY:
    case TOKEN_COM_FREQUENCY:
    case TOKEN_NAV1_FREQUENCY:
    case TOKEN_TRANSPONDER_CODE: return VAR_TYPE_BCD16;
    /* Tokens outside the published range also land here; FillVar reports those. */
    default: return VAR_TYPE_FLOAT64;
  }
}

/* The simulated variables, indexed by token and rewritten by main at the start of each frame.
   InitVar hands out addresses into this array, so it has to stay in place for the whole run. */
static double g_values[TOKEN_LAST + 1];

/* Refreshes one record as the simulator would, moving the current value to the old one and writing
   a new value in the form its token calls for. The type field is left alone, since InitVar sets
   it. A token out of range is reported and the record stays unchanged. */
static void FillVar(uint8_t* var) {
  const int32_t token = AT(int32_t, var, VAR_ID);
  if (token < 0 || token > TOKEN_LAST) {
    Problem("a variable record names token %ld, outside the published tokens 0 ... %d", (long)token, TOKEN_LAST);
    return;
  }
  /* Must come before the value is cleared, or the old value would be lost. */
  memcpy(var + VAR_OLD, var + VAR_VALUE, 8);
  const int type = TypeOfToken(token);
  /* The BCD branch writes only 4 of the 8 bytes. Without clearing, the upper half would keep bytes
     of whatever stood there before. */
  memset(var + VAR_VALUE, 0, 8);
  if (type == VAR_TYPE_BCD16) AT(uint32_t, var, VAR_VALUE) = 0x1210; /* BCD: 112.10, 121.10, code 1210 */
  else AT(double, var, VAR_VALUE) = g_values[token];
}

/* Used for both the module's own initialize_var calls and the records inside elements. It sets
   type and pointer, notes the address, then fills in a first value, so a record can be read
   straight after initialisation. An out-of-range token gets a null pointer, and FillVar reports
   it. */
static void InitVar(uint8_t* var) {
  const int32_t token = AT(int32_t, var, VAR_ID);
  /* Token 0 is given type 0, although FillVar still writes its value as a double. */
  AT(int32_t, var, VAR_TYPE) = token == 0 ? 0 : TypeOfToken(token);
  AT(void*, var, VAR_PTR) = token >= 0 && token <= TOKEN_LAST ? (void*)&g_values[token] : NULL;
  Remember(var);
  FillVar(var);
}

static void __stdcall SvcInitializeVar(uint8_t* var) {
  if (var == NULL) {
    Problem("initialize_var called with no record");
    return;
  }
  InitVar(var);
}

static void __stdcall SvcLookupVar(uint8_t* var) {
  ++g_lookups;
  if (var == NULL) {
    Problem("lookup_var called with no record");
    return;
  }
  /* The record is filled even after this report, so the module carries on with a usable value and
     later checks still mean something. */
  if (!Initialised(var)) Problem("lookup_var on a record (token %ld) that initialize_var never saw", (long)AT(int32_t, var, VAR_ID));
  FillVar(var);
}

static void __stdcall SvcInitializeVarByName(uint8_t* var, const char* name) {
  if (var == NULL || name == NULL) {
    Problem("initialize_var_by_name called with no record or no name");
    return;
  }
  /* Clears all 28 bytes, including the identifier. For a name the host does not know, the module
     thus sees a null pointer and type 0 instead of leftovers. */
  memset(var, 0, VAR_SIZE);
  if (strcmp(name, kGpsName) == 0) {
    /* The module receives the address of the live block, not a copy. When main adds the flight
       plan halfway through the run, the module can see it without asking again. */
    AT(void*, var, VAR_PTR) = g_gps_block;
    AT(int32_t, var, VAR_TYPE) = VAR_TYPE_PVOID;
  }
}

static uint32_t __stdcall SvcTriggerKeyEvent(uint32_t event, uint32_t value) {
  (void)value;
  ++g_events;
  if (event < KEY_ID_MIN || event > KEY_ID_LAST) Problem("trigger_key_event with event %lu, not a KEY_ event", (unsigned long)event);
  return 0;
}

/* Shared check of the element-list services. main runs the standard routines of the first gauge
   only, so the element handed over should be that gauge's root. While g_first_root is null,
   because that gauge had no usable element list, only a null element is reported. */
static void CheckRoot(const char* routine, void* element) {
  ++g_element_list_calls;
  if (element == NULL) Problem("%s called with no element", routine);
  else if (g_first_root != NULL && element != g_first_root) Problem("%s called with an element that is not the first gauge's root", routine);
}
static void __stdcall SvcListQuery(void* e) { CheckRoot("element_list_query", e); }
static void __stdcall SvcListInstall(void* e, void* resources) {
  CheckRoot("element_list_install", e);
  (void)resources;
}
static void __stdcall SvcListInitialize(void* e) { CheckRoot("element_list_initialize", e); }
static void __stdcall SvcListUpdate(void* e) { CheckRoot("element_list_update", e); }
static void __stdcall SvcListGenerate(void* e, uint32_t phase) {
  CheckRoot("element_list_generate", e);
  (void)phase;
}
static void __stdcall SvcListPlot(void* e) { CheckRoot("element_list_plot", e); }
static void __stdcall SvcListErase(void* e) { CheckRoot("element_list_erase", e); }
static void __stdcall SvcListKill(void* e) { CheckRoot("element_list_kill", e); }
static void __stdcall SvcMouseList(void* rects, void* gauge, void* size) { (void)rects, (void)gauge, (void)size; }
static void __stdcall SvcMouseRegister(void* rects, void* gauge) { (void)rects, (void)gauge; }
static BOOL __stdcall SvcPanelWindow(uint32_t id) {
  (void)id;
  return TRUE;
}
static void __stdcall SvcRegisterVarByName(void* var, int type, const char* name) { (void)var, (void)type, (void)name; }
static void __stdcall SvcUnregisterVarByName(const char* name) { (void)name; }
static void __stdcall SvcNothing(void) {}
static int __stdcall SvcTooltipUnits(int action, int type) {
  (void)action;
  return type;
}
static int32_t __stdcall SvcNamedVariableId(const char* name) {
  (void)name;
  /* The host keeps no named variables, so every name gets -1 and the matching value functions
     return 0. */
  return -1;
}
static double __stdcall SvcNamedVariableValue(int32_t id) {
  (void)id;
  return 0;
}
static double __stdcall SvcNamedVariableTypedValue(int32_t id, int units) {
  (void)id, (void)units;
  return 0;
}
static void __stdcall SvcSetNamedVariable(int32_t id, double value) { (void)id, (void)value; }
static void __stdcall SvcSetNamedVariableTyped(int32_t id, double value, int units) { (void)id, (void)value, (void)units; }
static const char* __stdcall SvcNameOf(int32_t id) {
  (void)id;
  return "";
}
static void __stdcall SvcElementUseColour(void* e, BOOL use, uint32_t colour) { (void)e, (void)use, (void)colour; }
static void __stdcall SvcSetGaugeFlags(const char* name, uint32_t flags) { (void)name, (void)flags; }
static uint32_t __stdcall SvcGetGaugeFlags(const char* name) {
  (void)name;
  return 0;
}

/* The service table: the linkage's 24-byte prefix, then the functions by slot; the slots the module
 * has no business with stay null. */
static void* g_panels[PANELS_SLOTS];

/* Builds the table whose address main writes into the module's import table. It has to be filled
   before the first call into the module, because from then on the module may use any service. */
static void FillPanels(void) {
  g_panels[0] = (void*)(uintptr_t)LINKAGE_MODULE_ID;
  g_panels[5] = (void*)(uintptr_t)0x0800; /* the simulator's version */
  void* slots[PANELS_SLOTS] = {
      [11] = (void*)SvcPanelWindow, [12] = (void*)SvcTooltipUnits,
      [24] = (void*)SvcListQuery, [25] = (void*)SvcListInstall, [26] = (void*)SvcListInitialize,
      [27] = (void*)SvcListUpdate, [28] = (void*)SvcListGenerate, [29] = (void*)SvcListPlot,
      [30] = (void*)SvcListErase, [31] = (void*)SvcListKill,
      [32] = (void*)SvcMouseList, [33] = (void*)SvcMouseRegister, [34] = (void*)SvcMouseRegister,
      [35] = (void*)SvcPanelWindow, [36] = (void*)SvcTriggerKeyEvent, [37] = (void*)SvcRegisterVarByName,
      [38] = (void*)SvcInitializeVar, [39] = (void*)SvcInitializeVarByName, [40] = (void*)SvcLookupVar,
      [41] = (void*)SvcUnregisterVarByName, [42] = (void*)SvcNothing,
      [45] = (void*)SvcPanelWindow, [46] = (void*)SvcPanelWindow,
      [47] = (void*)SvcNothing, [48] = (void*)SvcNothing, [49] = (void*)SvcNothing, [50] = (void*)SvcNothing,
      [51] = (void*)SvcNamedVariableId, [52] = (void*)SvcNamedVariableId, [53] = (void*)SvcNamedVariableValue,
      [54] = (void*)SvcNamedVariableTypedValue, [55] = (void*)SvcSetNamedVariable,
      [56] = (void*)SvcSetNamedVariableTyped, [59] = (void*)SvcNameOf, [61] = (void*)SvcNameOf,
      [62] = (void*)SvcPanelWindow, [65] = (void*)SvcElementUseColour, [66] = (void*)SvcSetGaugeFlags,
      [67] = (void*)SvcGetGaugeFlags,
  };
  /* Starts at slot 6 so that the identifier and version stored above are not overwritten by the
     empty first entries of the local array. Slots without an initialiser are null there and so
     become null in the table. */
  for (int i = PANELS_PREFIX_SLOTS; i < PANELS_SLOTS; ++i) g_panels[i] = slots[i];
}

/* ---- Resources ---- */

static long g_resources_found;

/* The bitmap resource with this id: its width and height, or 0 when there is none. */
static int FindBitmap(int32_t id, LONG* width, LONG* height) {
  /* Resource identifiers are 16-bit numbers. Without this test a larger value would be cut to its
     low half by the macro and could match some other bitmap. */
  if (id <= 0 || id > 0xFFFF) return 0;
  HRSRC found = FindResourceA(g_module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  if (found == NULL) return 0;
  HGLOBAL loaded = LoadResource(g_module, found);
  const BITMAPINFOHEADER* header = loaded ? (const BITMAPINFOHEADER*)LockResource(loaded) : NULL;
  /* The resource must hold at least a full BITMAPINFOHEADER before any of its fields are used; the
     older, shorter header form is refused by the biSize test. */
  if (header == NULL || SizeofResource(g_module, found) < sizeof *header || header->biSize < sizeof *header) return 0;
  if (width) *width = header->biWidth;
  /* A negative height marks a bitmap stored top row first, so its size is the absolute value. */
  if (height) *height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  /* Counts successful lookups, not distinct bitmaps. A static image with its own drawing surface,
     for example, looks up its bitmap twice. */
  ++g_resources_found;
  return 1;
}

/* Whether the bitmap resource holds the colour the simulator leaves out of an element drawn with
 * transparency, black (24-bit pictures; others are not looked into). */
static int HasTransparentColour(int32_t id) {
  static signed char known[0x10000]; /* 0 not looked at, 1 no, 2 yes */
  if (id <= 0 || id > 0xFFFF) return 0;
  if (known[id] != 0) return known[id] == 2;
  /* Stored as \"no\" before looking, so each early return below also leaves a remembered answer
     and the picture is not examined again. */
  known[id] = 1;
  HRSRC found = FindResourceA(g_module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));
  HGLOBAL loaded = found ? LoadResource(g_module, found) : NULL;
  const BITMAPINFOHEADER* h = loaded ? (const BITMAPINFOHEADER*)LockResource(loaded) : NULL;
  const DWORD size = found ? SizeofResource(g_module, found) : 0;
  if (h == NULL || size < sizeof *h || h->biBitCount != 24 || h->biCompression != BI_RGB || h->biWidth <= 0 || h->biClrUsed != 0) return 0;
  const LONG rows = h->biHeight < 0 ? -h->biHeight : h->biHeight;
  /* Bitmap rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes: 15 + 3 = 18, 18
     / 4 = 4, times 4 gives 16. */
  const DWORD stride = ((DWORD)h->biWidth * 3 + 3) / 4 * 4;
  /* Makes sure the resource really contains all the rows, so the loops below stay inside it.
     Dividing the size avoids a product of rows and stride that could overflow. */
  if (rows <= 0 || (size - h->biSize) / stride < (DWORD)rows) return 0;
  const uint8_t* pixels = (const uint8_t*)h + h->biSize;
  for (LONG y = 0; y < rows; ++y) {
    for (LONG x = 0; x < h->biWidth; ++x) {
      /* Rows are taken in stored order. Whether the first is the top or the bottom one makes no
         difference when looking for a single black pixel. */
      const uint8_t* p = pixels + (DWORD)y * stride + (DWORD)x * 3;
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
        known[id] = 2;
        return 1;
      }
    }
  }
  return 0;
}

/* ---- Gauges and their elements ---- */

enum { MAX_GAUGES = 64, MAX_ELEMENTS = 4096, MAX_DEPTH = 32 };

/* One gauge of the module, with the header in the module's memory and the panel's parameter text
   in the host's. The header is later given a pointer to the parameters array, so an entry must not
   move once main has installed the gauge. */
typedef struct {
  uint8_t* header;
  const char* name;
  int on_panel;
  char parameters[256];
} Gauge;

/* One visited element record together with the memory the host lends it. The record receives
   pointers to string_buffer and image, so entries must stay where they are for the rest of the
   run, which the fixed array g_elements ensures. */
typedef struct {
  uint8_t* element;
  Gauge* gauge;
  char* string_buffer; /* string elements: the buffer the host provides */
  uint32_t string_capacity;
  uint8_t image[IMAGE_SIZE];
} Element;

static Gauge g_gauges[MAX_GAUGES];
static int g_gauge_count;
static Element g_elements[MAX_ELEMENTS];
/* Only the first g_element_count entries are valid. WalkElement adds to them in tree order, a
   parent before its children. */
static int g_element_count;
static long g_mouse_rects;
static HWND g_window;

static const char* KindName(int kind) {
  static const char* const names[KIND_COUNT] = {"a static image", "a needle", "a string", "a slider", "an icon",
                                                 "a moving image", "a sprite"};
  return kind >= 0 && kind < KIND_COUNT ? names[kind] : "an element of no published kind";
}

static int Finite(double v) { return isfinite(v); }

static void CheckVar(const Gauge* g, const char* what, uint8_t* var) {
  const int32_t token = AT(int32_t, var, VAR_ID);
  if (token < 0 || token > TOKEN_LAST) Problem("%s: %s names token %ld, outside 0 ... %d", g->name, what, (long)token, TOKEN_LAST);
}

/* A wrongly laid-out record often shows up here too: a value that belongs to a neighbouring field
   then appears where null is expected. */
static void CheckNull(const Gauge* g, const char* what, void* field) {
  if (field != NULL) Problem("%s: %s is set; the published macros leave it null and put the callback in the update field", g->name, what);
}

/* Checks one element record, prepares it for the run and then walks its children. Records that
   cannot be used are reported and left out with everything below them; other findings are reported
   and the walk goes on. It writes into the module's records, so main must finish all walks before
   it sends any service or updates any element. */
static void WalkElement(Gauge* g, uint8_t* e, uint8_t* parent, int depth) {
  if (depth > MAX_DEPTH) {
    Problem("%s: the element tree is deeper than %d (a cycle?)", g->name, MAX_DEPTH);
    return;
  }
  if (g_element_count >= MAX_ELEMENTS) {
    Problem("more than %d elements", MAX_ELEMENTS);
    return;
  }
  /* Covers the 60 bytes that all kinds share. The fields particular to a kind begin at offset 60
     and are covered once the kind is known. */
  if (!Readable(e, EL_IMAGE_FLAGS + 12)) {
    Problem("%s: an element pointer that points to nothing readable", g->name);
    return;
  }
  /* Needed because the host itself stores the parent link below, and later buffers, surfaces and
     variable values. */
  if (!Writable(e, EL_IMAGE_FLAGS + 12)) {
    Problem("%s: an element record in memory the simulator cannot write", g->name);
    return;
  }
  Element* el = &g_elements[g_element_count++];
  memset(el, 0, sizeof *el);
  el->element = e;
  el->gauge = g;
  AT(void*, e, EL_PREVIOUS_ELEMENT) = parent;
  const int kind = AT(int32_t, e, EL_TYPE);
  const int32_t resource = AT(int32_t, e, EL_RESOURCE_ID);
  const uint32_t flags = AT(uint32_t, e, EL_IMAGE_FLAGS);
  /* Indexed by kind, so the range test that follows must come before any use of it. */
  static const size_t kRecordSize[KIND_COUNT] = {96, 236, 324, 192, 140, 268, 352};
  if (kind < 0 || kind >= KIND_COUNT) {
    Problem("%s: an element of kind %d, not a published kind", g->name, kind);
    /* Gives the entry back. It was taken before the kind was known, and UpdateElement must not
       meet a record that failed these checks. */
    --g_element_count;
    return;
  }
  if (!Readable(e, kRecordSize[kind])) {
    Problem("%s: %s record shorter than its published %u bytes", g->name, KindName(kind), (unsigned)kRecordSize[kind]);
    --g_element_count;
    return;
  }
  if (AT(uint8_t*, e, EL_GAUGE_HEADER) != g->header) Problem("%s: %s's gauge_header does not point to its gauge", g->name, KindName(kind));
  if (flags & IMAGE_PRESERVE_COLOR_IN_HUD) Problem("%s: %s sets image flag bit 8 (PRESERVE_COLOR_IN_HUD)", g->name, KindName(kind));
  if (kind != KIND_STRING && !(flags & IMAGE_USE_TRANSPARENCY) && HasTransparentColour(resource))
    Problem("%s: %s shows bitmap %ld, which is black where it is see-through, without USE_TRANSPARENCY: the simulator draws those pixels black",
            g->name, KindName(kind), (long)resource);
  if (kind != KIND_STRING && !FindBitmap(resource, NULL, NULL))
    Problem("%s: %s names bitmap %ld, which is no bitmap resource of the module", g->name, KindName(kind), (long)resource);
  const uint8_t* failures = AT(uint8_t*, e, EL_FAILURE_SYSTEMS);
  if (failures != NULL && !Readable(failures, FAILURE_RECORD_SIZE)) Problem("%s: a failure list that points to nothing readable", g->name);
  else if (failures != NULL) {
    /* Each record is 12 bytes, and the list ends where the first two numbers are both zero. The
       search stops at 64 records, so a list without an end cannot run on for ever. */
    int n = 0;
    while (n < 64 && (AT(int32_t, failures, n * FAILURE_RECORD_SIZE) != 0 || AT(int32_t, failures, n * FAILURE_RECORD_SIZE + 4) != 0)) ++n;
    if (n == 64) Problem("%s: a failure list without its end record", g->name);
  }
  switch (kind) {
    case KIND_STATIC:
      if (flags & IMAGE_CREATE_DIBSECTION) {
        LONG w = 0, h = 0;
        FindBitmap(resource, &w, &h);
        /* The host plays the panel system here and gives the image its size. If the bitmap was not
           found, both numbers stay 0 and ConnectSurfaces reports it instead of creating a surface. */
        AT(int32_t, el->image, IMAGE_DIM) = w;
        AT(int32_t, el->image, IMAGE_DIM + 4) = h;
        AT(void*, e, STATIC_IMAGE_FINAL) = el->image;
      }
      break;
    case KIND_NEEDLE: {
      CheckVar(g, "a needle's source", e + NEEDLE_SOURCE);
      CheckNull(g, "a needle's source_var_cb", AT(void*, e, NEEDLE_SOURCE_CB));
      const uint8_t* table = AT(uint8_t*, e, NEEDLE_TABLE);
      const uint32_t size = AT(uint32_t, e, NEEDLE_TABLE_SIZE);
      /* No table at all is the published macros' way of a needle without one; a table must be whole. */
      if (table == NULL && size == 0) break;
      /* Needs 2 to 256 points, all readable. A table of 10 points, for instance, must have 240
         readable bytes. A null pointer with a nonzero count fails the first test. */
      if (!Readable(table, (size_t)size * NONLINEARITY_SIZE) || size < 2 || size > 256) Problem("%s: a needle with a nonlinearity table of %lu points", g->name, (unsigned long)size);
      else {
        for (uint32_t i = 0; i < size; ++i) {
          if (!Finite(AT(double, table, i * NONLINEARITY_SIZE + NONLINEARITY_VALUE))) Problem("%s: a needle's table holds a value that is not finite", g->name);
        }
      }
      break;
    }
    case KIND_STRING: {
      for (int i = 0; i < 3; ++i) {
        CheckVar(g, "a string's source", e + STRING_SOURCES + i * VAR_SIZE);
        CheckNull(g, "a string's source_var_cb", AT(void*, e, STRING_SOURCE_CBS + 4 * i));
      }
      const char* font = (const char*)e + STRING_FONT_NAME;
      /* The name is stored in the record itself, not behind a pointer, so its terminating zero has
         to lie within the 32 bytes. */
      if (memchr(font, 0, STRING_FONT_NAME_SIZE) == NULL || font[0] == 0) Problem("%s: a string without a font name ended inside its 32 characters", g->name);
      const uint16_t max = AT(uint16_t, e, STRING_MAX_LENGTH);
      if (max == 0) Problem("%s: a string with no character count", g->name);
      if (AT(int32_t, e, STRING_CHAR_HEIGHT) <= 0) Problem("%s: a string with no font size", g->name);
      const int16_t sel_str = AT(int16_t, e, STRING_SEL_STR), sel_end = AT(int16_t, e, STRING_SEL_END);
      /* -1 is accepted for either end, and so is the position just after the last character. With
         8 characters the allowed values are -1 to 8. */
      if (sel_str < -1 || sel_end < -1 || sel_str > (int)max || sel_end > (int)max) Problem("%s: a string's highlight %d ... %d lies outside its %u characters", g->name, sel_str, sel_end, max);
      if (resource != -1) Problem("%s: a string's resource_id is %ld, not -1", g->name, (long)resource);
      /* The buffer the panel system provides, with guard bytes after it that must stay untouched. */
      el->string_capacity = (uint32_t)max + 1;
      /* For a string of 8 characters the capacity is 9 with the final zero, and 25 bytes are
         allocated, bytes 9 to 24 being the guard. The memory starts out as zeros, so the text is
         empty before the first update. It is kept until the process ends. */
      el->string_buffer = calloc(1, el->string_capacity + 16);
      memset(el->string_buffer + el->string_capacity, 0x5A, 16);
      AT(char*, e, STRING_BUFFER) = el->string_buffer;
      break;
    }
    case KIND_SLIDER:
      CheckVar(g, "a slider's x source", e + SLIDER_SOURCE_X);
      CheckVar(g, "a slider's y source", e + SLIDER_SOURCE_Y);
      CheckNull(g, "a slider's source_var_x_cb", AT(void*, e, SLIDER_SOURCE_X_CB));
      CheckNull(g, "a slider's source_var_y_cb", AT(void*, e, SLIDER_SOURCE_Y_CB));
      if (!Finite(AT(double, e, SLIDER_SCALE_X)) || !Finite(AT(double, e, SLIDER_SCALE_Y))) Problem("%s: a slider's scale is not finite", g->name);
      break;
    case KIND_ICON: {
      CheckVar(g, "an icon's source", e + ICON_SOURCE);
      CheckNull(g, "an icon's source_var_cb", AT(void*, e, ICON_SOURCE_CB));
      const int32_t type = AT(int32_t, e, ICON_SWITCH_TYPE), count = AT(int32_t, e, ICON_NUM_ICONS);
      if (type != 0 && type != 1 && type != 3 && type != 4) Problem("%s: an icon with switch type %ld", g->name, (long)type);
      if (count < 1 || count > 256) Problem("%s: an icon of %ld pictures", g->name, (long)count);
      else {
        /* An icon's pictures have consecutive identifiers. With resource 100 and 3 pictures, 101
           and 102 are looked up here; 100 was already checked above with the other kinds. */
        for (int32_t i = 1; i < count; ++i) {
          if (!FindBitmap(resource + i, NULL, NULL)) Problem("%s: icon %ld's picture %ld (bitmap %ld) is no bitmap resource", g->name, (long)resource, (long)i, (long)(resource + i));
        }
      }
      break;
    }
    case KIND_MOVING:
      CheckVar(g, "a moving image's x source", e + MOVING_SOURCE_X);
      CheckVar(g, "a moving image's y source", e + MOVING_SOURCE_Y);
      CheckNull(g, "a moving image's source_var_x_cb", AT(void*, e, MOVING_SOURCE_X_CB));
      CheckNull(g, "a moving image's source_var_y_cb", AT(void*, e, MOVING_SOURCE_Y_CB));
      if (!Finite(AT(double, e, MOVING_MIN_X)) || !Finite(AT(double, e, MOVING_MAX_X)) || !Finite(AT(double, e, MOVING_MIN_Y)) ||
          !Finite(AT(double, e, MOVING_MAX_Y)))
        Problem("%s: a moving image's range is not finite", g->name);
      break;
    case KIND_SPRITE:
      CheckVar(g, "a sprite's x source", e + SPRITE_SOURCE_X);
      CheckVar(g, "a sprite's y source", e + SPRITE_SOURCE_Y);
      CheckVar(g, "a sprite's rotation source", e + SPRITE_SOURCE_0);
      CheckNull(g, "a sprite's source_var_x_cb", AT(void*, e, SPRITE_SOURCE_X_CB));
      CheckNull(g, "a sprite's source_var_y_cb", AT(void*, e, SPRITE_SOURCE_Y_CB));
      CheckNull(g, "a sprite's source_var_0_cb", AT(void*, e, SPRITE_SOURCE_0_CB));
      break;
  }
  uint8_t** children = AT(uint8_t**, e, EL_NEXT_ELEMENT);
  if (children != NULL && !Readable(children, sizeof *children)) Problem("%s: a child list that points to nothing readable", g->name);
  else if (children != NULL) {
    /* The list is an array of element pointers ended by a null. Each slot is tested before it is
       read, because a list missing its null may run into unreadable memory. */
    for (int i = 0; Readable(children + i, sizeof *children) && children[i] != NULL; ++i) {
      if (i >= 512) {
        Problem("%s: a child list without its null", g->name);
        break;
      }
      WalkElement(g, children[i], e, depth + 1);
    }
  }
}

/* The variable records of an element, which the panel system initialises and refreshes itself. */
static int SourcesOf(uint8_t* e, uint8_t* sources[3]) {
  /* Writes as many entries of sources as it returns, and the caller may read only those. A static
     image has no variable and returns 0. */
  switch (AT(int32_t, e, EL_TYPE)) {
    case KIND_NEEDLE: sources[0] = e + NEEDLE_SOURCE; return 1;
    case KIND_STRING: for (int i = 0; i < 3; ++i) sources[i] = e + STRING_SOURCES + i * VAR_SIZE; return 3;
    case KIND_SLIDER: sources[0] = e + SLIDER_SOURCE_X, sources[1] = e + SLIDER_SOURCE_Y; return 2;
    case KIND_ICON: sources[0] = e + ICON_SOURCE; return 1;
    case KIND_MOVING: sources[0] = e + MOVING_SOURCE_X, sources[1] = e + MOVING_SOURCE_Y; return 2;
    case KIND_SPRITE: sources[0] = e + SPRITE_SOURCE_X, sources[1] = e + SPRITE_SOURCE_Y, sources[2] = e + SPRITE_SOURCE_0; return 3;
    default: return 0;
  }
}

/* Calls one update callback of an element, found by its offset in the record. Null means the
   element has none. The element's address is the only argument, and the result is expected as a
   double on the x87 stack. */
static void CallUpdate(const Element* el, const char* what, int offset) {
  void* fn = AT(void*, el->element, offset);
  if (fn == NULL) return;
  char label[128];
  snprintf(label, sizeof label, "%s: %s's %s", el->gauge->name, KindName(AT(int32_t, el->element, EL_TYPE)), what);
  const uint32_t arg = (uint32_t)(uintptr_t)el->element;
  const double v = CallDouble(label, fn, 1, &arg);
  if (!Finite(v)) Problem("%s returned a value that is not finite", label);
}

/* One frame's work for one element. The sources are refreshed first, so that the callbacks below
   already see this frame's values. Each element is visited once per frame, between the gauge's
   services before and after the update. */
static void UpdateElement(Element* el) {
  uint8_t* e = el->element;
  uint8_t* sources[3];
  const int n = SourcesOf(e, sources);
  for (int i = 0; i < n; ++i) {
    /* The first frame goes through InitVar, which also registers the record; without that, a
       callback's lookup_var on its own source would be reported as uninitialised. */
    if (g_frame == 0) InitVar(sources[i]);
    else FillVar(sources[i]);
  }
  switch (AT(int32_t, e, EL_TYPE)) {
    case KIND_NEEDLE: {
      CallUpdate(el, "update_cb", NEEDLE_UPDATE_CB);
      const char* names[] = {"display_value_fn", "angle_fn", "lag_fn"};
      const int offsets[] = {NEEDLE_DISPLAY_VALUE_FN, NEEDLE_ANGLE_FN, NEEDLE_LAG_FN};
      for (int i = 0; i < 3; ++i) {
        void* fn = AT(void*, e, offsets[i]);
        if (fn == NULL) continue;
        double x = 12.5;
        uint32_t args[2];
        /* A double argument takes two 32-bit stack slots with the low half at the lower address.
           12.5 is 0x4029000000000000, so args[0] becomes 0 and args[1] 0x40290000. Copying the
           bytes gives exactly that order. */
        memcpy(args, &x, sizeof x);
        char label[128];
        snprintf(label, sizeof label, "%s: a needle's %s", el->gauge->name, names[i]);
        if (!Finite(CallDouble(label, fn, 2, args))) Problem("%s returned a value that is not finite", label);
      }
      break;
    }
    case KIND_STRING:
      CallUpdate(el, "update_cb", STRING_UPDATE_CB);
      /* Checked right after the callback, over the capacity only. The terminating zero must lie
         inside it, not in the guard bytes behind it. */
      if (memchr(el->string_buffer, 0, el->string_capacity) == NULL) Problem("%s: a string's text does not end inside its %lu characters", el->gauge->name, (unsigned long)el->string_capacity - 1);
      /* Any change to the 16 guard bytes shows a write past the end. A write that lands further
         away, or that happens to store the same value 0x5A, goes unnoticed. */
      for (int i = 0; i < 16; ++i) {
        if ((uint8_t)el->string_buffer[el->string_capacity + i] != 0x5A) {
          Problem("%s: a string wrote past the buffer the host gave it", el->gauge->name);
          break;
        }
      }
      if (AT(char*, e, STRING_BUFFER) != el->string_buffer) Problem("%s: a string replaced the buffer the host gave it", el->gauge->name);
      break;
    case KIND_SLIDER:
      CallUpdate(el, "update_x_cb", SLIDER_UPDATE_X_CB);
      CallUpdate(el, "update_y_cb", SLIDER_UPDATE_Y_CB);
      break;
    case KIND_ICON: CallUpdate(el, "update_cb", ICON_UPDATE_CB); break;
    case KIND_MOVING:
      CallUpdate(el, "update_x_cb", MOVING_UPDATE_X_CB);
      CallUpdate(el, "update_y_cb", MOVING_UPDATE_Y_CB);
      break;
    case KIND_SPRITE:
      CallUpdate(el, "update_x_cb", SPRITE_UPDATE_X_CB);
      CallUpdate(el, "update_y_cb", SPRITE_UPDATE_Y_CB);
      CallUpdate(el, "update_0_cb", SPRITE_UPDATE_0_CB);
      break;
    default: break;
  }
}

/* Drawing surfaces for the static images that ask for one, as the panel system gives them at install. */
static void ConnectSurfaces(Gauge* g) {
  /* Runs between the two install services of a gauge, so the callback finds the device context and
     bitmap when the second one arrives. The sizes come from the image record that WalkElement
     filled in. */
  for (int i = 0; i < g_element_count; ++i) {
    Element* el = &g_elements[i];
    uint8_t* e = el->element;
    if (el->gauge != g || AT(int32_t, e, EL_TYPE) != KIND_STATIC || !(AT(uint32_t, e, EL_IMAGE_FLAGS) & IMAGE_CREATE_DIBSECTION)) continue;
    LONG w = AT(int32_t, el->image, IMAGE_DIM), h = AT(int32_t, el->image, IMAGE_DIM + 4);
    if (w <= 0 || h <= 0) {
      Problem("%s: a drawing surface whose bitmap has no size", g->name);
      continue;
    }
    /* The negative height asks for a surface whose first row in memory is the top one. It has 32
       bits per pixel, whatever the depth of the bitmap resource. */
    BITMAPINFO info = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = w, .biHeight = -h, .biPlanes = 1, .biBitCount = 32}};
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    SelectObject(dc, bitmap);
    AT(HDC, e, STATIC_HDC) = dc;
    AT(HBITMAP, e, STATIC_HBMP) = bitmap;
  }
}

/* Sends one service to a gauge's callback, which may be null. The meaning of extra depends on the
   service: main passes the module handle for the install pair, the window for connecting and
   disconnecting, and 0 otherwise. */
static void Service(Gauge* g, int service, uint32_t extra) {
  void* callback = AT(void*, g->header, GAUGE_CALLBACK);
  if (callback == NULL) return;
  char label[96];
  snprintf(label, sizeof label, "%s: the gauge callback (service %d)", g->name, service);
  const uint32_t args[3] = {(uint32_t)(uintptr_t)g->header, (uint32_t)service, extra};
  Call(label, callback, 3, args);
}

static void Click(Gauge* g, uint32_t button) {
  uint8_t* rect = AT(uint8_t*, g->header, GAUGE_MOUSE_RECT);
  /* Goes through the list without reporting a bad one, since WalkMouse has already done so. The
     limit of 1024 only keeps a list without an end from looping on. */
  for (int i = 0; Readable(rect, MOUSE_RECT_SIZE) && AT(int32_t, rect, MOUSE_TYPE) != MOUSE_EOL && i < 1024; ++i, rect += MOUSE_RECT_SIZE) {
    void* fn = AT(void*, rect, MOUSE_FUNCTION);
    const uint32_t flags = AT(uint32_t, rect, MOUSE_FLAGS);
    /* Only functions that asked for this button are called, as the simulator would do. */
    if (fn == NULL || !(flags & button)) continue;
    /* What the later simulators pass for "PIXPOINT*": a point first, then the gauge and the rectangle. */
    uint32_t callback[7] = {(uint32_t)AT(int32_t, rect, MOUSE_BOX + 8) / 2, (uint32_t)AT(int32_t, rect, MOUSE_BOX + 12) / 2,
                            (uint32_t)(uintptr_t)g->header, (uint32_t)(uintptr_t)rect, 0, 0, 0};
    /* The point is the middle of the rectangle: for a box 40 wide and 20 high it is 20, 10. The
       block lies on the host's stack, so its address is good only during the call. */
    const uint32_t args[2] = {(uint32_t)(uintptr_t)callback, button};
    char label[96];
    snprintf(label, sizeof label, "%s: mouse function of rectangle %d", g->name, i);
    Call(label, fn, 2, args);
  }
}

/* Checks a gauge's mouse rectangles without calling anything. Parent and end-of-parent entries
   work like brackets, and depth is the number still open. A gauge without a mouse list is
   accepted. */
static void WalkMouse(Gauge* g) {
  uint8_t* rect = AT(uint8_t*, g->header, GAUGE_MOUSE_RECT);
  if (rect == NULL) return;
  int depth = 0, i = 0;
  for (; Readable(rect, MOUSE_RECT_SIZE) && AT(int32_t, rect, MOUSE_TYPE) != MOUSE_EOL; ++i, rect += MOUSE_RECT_SIZE) {
    if (i >= 1024) {
      Problem("%s: a mouse list without its end", g->name);
      return;
    }
    ++g_mouse_rects;
    const int32_t type = AT(int32_t, rect, MOUSE_TYPE), cursor = AT(int32_t, rect, MOUSE_CURSOR);
    if (type == MOUSE_PARENT) ++depth;
    else if (type == MOUSE_END_PARENT) --depth;
    else if (type != MOUSE_CHILD && type != MOUSE_USER) Problem("%s: mouse rectangle %d of type %ld", g->name, i, (long)type);
    if (depth < 0) Problem("%s: mouse rectangle %d ends a parent that was not begun", g->name, i);
    if (AT(int32_t, rect, MOUSE_BOX + 8) < 0 || AT(int32_t, rect, MOUSE_BOX + 12) < 0) Problem("%s: mouse rectangle %d has a negative size", g->name, i);
    if (cursor < CURSOR_NONE || cursor > CURSOR_GRAB) Problem("%s: mouse rectangle %d has cursor %ld", g->name, i, (long)cursor);
    const uint32_t event = AT(uint32_t, rect, MOUSE_EVENT_ID);
    /* The event number matters only for a child rectangle without a function. 0 stands for no
       event and is accepted. */
    if (type == MOUSE_CHILD && AT(void*, rect, MOUSE_FUNCTION) == NULL && event != 0 && (event < KEY_ID_MIN || event > KEY_ID_LAST))
      Problem("%s: mouse rectangle %d sends %lu, not a KEY_ event", g->name, i, (unsigned long)event);
  }
  if (depth != 0) Problem("%s: its mouse list leaves %d parents open", g->name, depth);
}

/* ---- The panel file: which gauges, with which parameter text ---- */

static void ReadPanel(const char* path) {
  FILE* f = fopen(path, "r");
  if (f == NULL) {
    Problem("no panel file at %s", path);
    return;
  }
  char line[512];
  int placed = 0;
  while (fgets(line, sizeof line, f)) {
    const char* at = strstr(line, "=Mirl!");
    /* Lines that are no gauge entry, or that name another module's gauge, are skipped without a
       message. */
    if (strncmp(line, "gauge", 5) != 0 || at == NULL) continue;
    char name[64];
    const char* p = at + 6;
    /* Takes the name up to the first comma or the line end. From
       \"gauge01=Mirl!Clock,10,20,90,90,Dark\" the 6 characters \"=Mirl!\" are passed over and
       \"Clock\" remains. Names longer than 63 characters are cut. */
    size_t n = strcspn(p, ",\r\n");
    if (n >= sizeof name) n = sizeof name - 1;
    memcpy(name, p, n);
    name[n] = 0;
    int commas = 0;
    const char* parameters = "";
    for (const char* q = p; *q; ++q) {
      /* Counting from the name, the first comma ends the name and the next four follow one number
         each. In the example above the text after the fifth is \"Dark\". With fewer commas the
         parameter text stays empty. */
      if (*q == ',' && ++commas == 5) {
        parameters = q + 1;
        break;
      }
    }
    while (*parameters == ' ') ++parameters;
    Gauge* found = NULL;
    for (int i = 0; i < g_gauge_count; ++i) {
      if (strcmp(g_gauges[i].name, name) == 0) found = &g_gauges[i];
    }
    if (found == NULL) {
      Problem("the panel names \"%s\", which the module does not have", name);
      continue;
    }
    found->on_panel = 1;
    /* The line end is left off, and text beyond 255 characters is cut. If the panel places the
       same gauge twice, the later text replaces the earlier one, while placed counts both. */
    snprintf(found->parameters, sizeof found->parameters, "%.*s", (int)strcspn(parameters, "\r\n"), parameters);
    ++placed;
  }
  fclose(f);
  for (int i = 0; i < g_gauge_count; ++i) {
    if (!g_gauges[i].on_panel) Problem("the panel does not place gauge \"%s\"", g_gauges[i].name);
  }
  printf("panel: %d gauges placed from %s\n", placed, path);
}

/* ---- The run ---- */

static LONG WINAPI Crashed(EXCEPTION_POINTERS* e) {
  /* Last resort for faults that Fault passes on, such as one in the host's own code. It prints the
     closing count and exits with 1, so the output ends in the same form as that of a normal run. */
  Problem("the process faulted: exception 0x%08lx at %p", (unsigned long)e->ExceptionRecord->ExceptionCode, e->ExceptionRecord->ExceptionAddress);
  printf("%d problems\n", g_problems);
  fflush(stdout);
  ExitProcess(1);
  return EXCEPTION_EXECUTE_HANDLER;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: abi_host FOLDER [FRAMES [GAUGES]]\n");
    return 2;
  }
  const char* folder = argv[1];
  const long frames = argc > 2 ? atol(argv[2]) : 300;
  const int expected_gauges = argc > 3 ? atoi(argv[3]) : 42;
  SetUnhandledExceptionFilter(Crashed);
  /* The 1 puts this handler first in line. It handles faults only during guarded calls and lets
     all others through, in the end to Crashed. */
  AddVectoredExceptionHandler(1, Fault);
  /* Keeps Windows from opening message boxes for such errors, which would hold up a run with
     nobody at the screen. */
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  /* The simulator runs from its folder and loads modules from its Gauges folder. */
  SetCurrentDirectoryA(folder);
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%s\\Gauges\\Mirl.gau", folder);
  g_module = LoadLibraryA(path);
  if (g_module == NULL) {
    printf("problem: cannot load %s (error %lu)\n1 problems\n", path, (unsigned long)GetLastError());
    return 2;
  }
  g_linkage = (uint8_t*)GetProcAddress(g_module, "Linkage");
  uint8_t* imports = (uint8_t*)GetProcAddress(g_module, "ImportTable");
  if (g_linkage == NULL || imports == NULL) {
    printf("problem: the module exports no Linkage or no ImportTable\n1 problems\n");
    return 2;
  }

  /* Linkage and import table. */
  if (AT(uint32_t, g_linkage, LINK_MODULE_ID) != LINKAGE_MODULE_ID) Problem("Linkage module id is 0x%lx, not 0x13", (unsigned long)AT(uint32_t, g_linkage, LINK_MODULE_ID));
  if (AT(uint32_t, g_linkage, LINK_FLAGS) != 0) Problem("Linkage flags are 0x%lx, not 0", (unsigned long)AT(uint32_t, g_linkage, LINK_FLAGS));
  if (AT(uint32_t, g_linkage, LINK_PRIORITY) != 0) Problem("Linkage priority is %lu, not 0", (unsigned long)AT(uint32_t, g_linkage, LINK_PRIORITY));
  const uint32_t version = AT(uint32_t, g_linkage, LINK_VERSION);
  if (version != 0x0800 && version != 0x0900) Problem("Linkage version is 0x%lx, not 0x800 (or 0x900)", (unsigned long)version);
  if (AT(uint32_t, imports, IMPORT_PANELS_ID) != IMPORT_PANELS_FN_ID) Problem("ImportTable's first entry has id 0x%lx, not 0x0F", (unsigned long)AT(uint32_t, imports, IMPORT_PANELS_ID));
  /* Has to be tested before the host stores its own pointer there further down. */
  if (AT(void*, imports, IMPORT_PANELS_PTR) != NULL) Problem("ImportTable's pointer is set before the simulator fills it");
  if (AT(uint32_t, imports, IMPORT_NULL_ID) != 0 || AT(void*, imports, IMPORT_NULL_PTR) != NULL) Problem("ImportTable does not end in a null entry");
  FillPanels();
  if (!Writable(imports, IMPORT_NULL_PTR + 4)) {
    /* Written directly rather than through Problem, so the closing line adds 1 for this problem
       itself. */
    printf("problem: the ImportTable is in memory the simulator cannot write\n%d problems\n", g_problems + 1);
    return 1;
  }
  /* This is the moment the module gains access to the services. It comes before ModuleInit and
     every callback, since any of them may call through the table. */
  AT(void*, imports, IMPORT_PANELS_PTR) = g_panels;

  uint8_t** headers = (uint8_t**)(g_linkage + LINK_GAUGES);
  for (int i = 0; Readable(headers + i, sizeof *headers) && headers[i] != NULL; ++i) {
    /* Also keeps g_gauges from overflowing, as each pass adds at most one entry. */
    if (i >= MAX_GAUGES) {
      Problem("the linkage's gauge list has no null within %d entries", MAX_GAUGES);
      break;
    }
    if (!Readable(headers[i], GAUGE_HEADER_SIZE)) {
      Problem("gauge %d's header pointer points to nothing readable", i + 1);
      continue;
    }
    if (!Writable(headers[i], GAUGE_HEADER_SIZE)) {
      Problem("gauge %d's header is in memory the simulator cannot write", i + 1);
      continue;
    }
    /* Skipped headers take no entry, so the index in g_gauges can differ from the position in the
       linkage. The messages above use the linkage position, counted from 1. */
    Gauge* g = &g_gauges[g_gauge_count++];
    g->header = headers[i];
    g->name = AT(const char*, g->header, GAUGE_NAME);
    if (g->name == NULL || IsBadStringPtrA(g->name, 64) || memchr(g->name, 0, 64) == NULL) {
      Problem("gauge %d has no name", i + 1);
      g->name = "?";
    }
    if (AT(uint32_t, g->header, GAUGE_VERSION) != GAUGE_HEADER_VERSION_FS2002) Problem("%s: header version %lu, not 800", g->name, (unsigned long)AT(uint32_t, g->header, GAUGE_VERSION));
    for (int r = 0; r < GAUGE_ROUTINE_COUNT; ++r) {
      if (AT(void*, g->header, GAUGE_ROUTINES + 4 * r) == NULL) Problem("%s: standard routine %d is null", g->name, r);
    }
    if (AT(uint32_t, g->header, GAUGE_SIZE_X_MM) == 0) Problem("%s: no width in millimetres", g->name);
    /* The header points to a variable that in turn holds the root element's address, so there are
       two pointers to follow and both are checked. */
    uint8_t** root_var = AT(uint8_t**, g->header, GAUGE_ELEMENTS_LIST);
    if (!Readable(root_var, sizeof *root_var) || *root_var == NULL) {
      Problem("%s: no element list", g->name);
      /* The gauge stays in g_gauges without elements. Its callback still receives every service
         later on. */
      continue;
    }
    if (i == 0) g_first_root = *root_var;
    WalkElement(g, *root_var, NULL, 0);
    WalkMouse(g);
  }
  printf("module: %d gauges, %d elements, %ld mouse rectangles, %ld bitmap resources found\n", g_gauge_count, g_element_count, g_mouse_rects, g_resources_found);
  if (g_gauge_count != expected_gauges) Problem("the linkage holds %d gauges, not %d", g_gauge_count, expected_gauges);

  const char* panel = getenv("ABI_HOST_PANEL");
  char panel_path[MAX_PATH];
  snprintf(panel_path, sizeof panel_path, "%s", panel ? panel : "panel.cfg");
  /* Comes after the walk, because gauges are matched by the names collected there, and before the
     installation, which hands the parameter texts over. The default path is relative and so refers
     to FOLDER, the current directory by now. */
  ReadPanel(panel_path);

  /* The simulator's main window, which service 14 hands over. */
  WNDCLASSA window_class = {.lpfnWndProc = DefWindowProcA, .hInstance = GetModuleHandleA(NULL), .lpszClassName = "AbiHostMain"};
  RegisterClassA(&window_class);
  g_window = CreateWindowA("AbiHostMain", "abi_host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, NULL, NULL, window_class.hInstance, NULL);

  void* init = AT(void*, g_linkage, LINK_INIT);
  if (init) Call("Linkage ModuleInit", init, 0, NULL);

  /* Install and initialise every gauge: its services 0-5, its sizes and parameter text, its mouse list. */
  const uint32_t resources = (uint32_t)(uintptr_t)g_module;
  for (int i = 0; i < g_gauge_count; ++i) {
    Gauge* g = &g_gauges[i];
    AT(int32_t, g->header, GAUGE_POSITION) = 0;
    AT(int32_t, g->header, GAUGE_POSITION + 4) = 0;
    AT(int32_t, g->header, GAUGE_SIZE) = (int32_t)AT(uint32_t, g->header, GAUGE_SIZE_X_MM);
    AT(int32_t, g->header, GAUGE_SIZE + 4) = (int32_t)AT(uint32_t, g->header, GAUGE_SIZE_X_MM);
    /* Points into the host's own entry. For a gauge without parameters in the panel this is an
       empty string, not null. */
    AT(char*, g->header, GAUGE_PARAMETERS) = g->parameters;
    Service(g, SERVICE_PRE_QUERY, 0);
    Service(g, SERVICE_POST_QUERY, 0);
    Service(g, SERVICE_PRE_INSTALL, resources);
    ConnectSurfaces(g);
    Service(g, SERVICE_POST_INSTALL, resources);
    Service(g, SERVICE_PRE_INITIALIZE, 0);
    Service(g, SERVICE_POST_INITIALIZE, 0);
  }
  /* A separate loop, so that every gauge has finished its installation before the first one is
     connected to the window. */
  for (int i = 0; i < g_gauge_count; ++i) Service(&g_gauges[i], SERVICE_CONNECT_TO_WINDOW, (uint32_t)(uintptr_t)g_window);

  /* The first gauge's seven standard routines, which forward to the element-list services. */
  if (g_gauge_count > 0) {
    const uint32_t arg = 0;
    /* The number of arguments for each routine: the second and the fifth take one, the others
       none. A routine that pops a different amount is reported by the stack check in Guarded. */
    const int args_of[GAUGE_ROUTINE_COUNT] = {0, 1, 0, 0, 1, 0, 0};
    for (int r = 0; r < GAUGE_ROUTINE_COUNT; ++r) {
      void* routine = AT(void*, g_gauges[0].header, GAUGE_ROUTINES + 4 * r);
      char label[64];
      snprintf(label, sizeof label, "%s: standard routine %d", g_gauges[0].name, r);
      if (routine) Call(label, routine, args_of[r], &arg);
    }
  }

  /* The GPS block: available, and from the middle of the run with a flight plan of two waypoints. */
  AT(uint32_t, g_gps_block, 0) = GPS_INFO_SIZE;
  for (int w = 0; w < 2; ++w) {
    AT(uint32_t, g_gps_waypoints[w], 0) = GPS_WP_SIZE;
    /* Copies four letters and the terminating zero. The name field starts at byte 56 of the 64, so
       it has room for 8. */
    memcpy(g_gps_waypoints[w] + GPS_WP_NAME, w == 0 ? "LFMN" : "LFML", 5);
  }

  /* Frames: every gauge's update, generate and draw services, its elements updated between, the
   * host variables moving, and every mouse function clicked at a third and two thirds of the run. */
  for (g_frame = 0; g_frame < frames; ++g_frame) {
    /* Each variable swings between 50 and 150 at its own phase, so neighbouring tokens differ.
       Token 0 starts at 100. This runs before any gauge is updated, so all of them see the same
       values within a frame. */
    for (int t = 0; t <= TOKEN_LAST; ++t) g_values[t] = 100.0 + 50.0 * sin(0.01 * (double)g_frame + t);
    /* The block starts out as zeros, so until here it shows a count of 0 and no waypoints. With
       300 frames the plan appears at frame 150. */
    if (g_frame == frames / 2) {
      AT(int32_t, g_gps_block, GPS_WP_COUNT) = 2;
      AT(void*, g_gps_block, GPS_WP_DATA) = g_gps_waypoints;
    }
    for (int i = 0; i < g_gauge_count; ++i) {
      Gauge* g = &g_gauges[i];
      Service(g, SERVICE_PRE_UPDATE, 0);
      /* Elements of all gauges share one array, so it is scanned in full and filtered by gauge.
         Parents come before their children, as WalkElement stored them. */
      for (int k = 0; k < g_element_count; ++k) {
        if (g_elements[k].gauge == g) UpdateElement(&g_elements[k]);
      }
      Service(g, SERVICE_POST_UPDATE, 0);
      Service(g, SERVICE_PRE_GENERATE, 0);
      Service(g, SERVICE_POST_GENERATE, 0);
      Service(g, SERVICE_PRE_DRAW, 0);
      Service(g, SERVICE_POST_DRAW, 0);
      /* Integer division picks the frame: with 300 frames the left button comes at frame 100 and
         the right one at 200. With a single frame both fall on frame 0. */
      if (g_frame == frames / 3) Click(g, MOUSE_LEFTSINGLE);
      if (g_frame == 2 * frames / 3) Click(g, MOUSE_RIGHTSINGLE);
    }
    /* The module has been given a window of this thread, so pending messages are handled once per
       frame without waiting for new ones. */
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }

  /* All gauges are disconnected before any is killed, and ModuleDeinit follows only after the last
     kill service. The order mirrors the start, where ModuleInit came first. */
  for (int i = 0; i < g_gauge_count; ++i) Service(&g_gauges[i], SERVICE_DISCONNECT, (uint32_t)(uintptr_t)g_window);
  for (int i = 0; i < g_gauge_count; ++i) {
    Service(&g_gauges[i], SERVICE_PRE_KILL, 0);
    Service(&g_gauges[i], SERVICE_POST_KILL, 0);
  }
  void* deinit = AT(void*, g_linkage, LINK_DEINIT);
  if (deinit) Call("Linkage ModuleDeinit", deinit, 0, NULL);
  printf("run: %ld frames, %ld calls into the module, %ld variable lookups, %ld events, %ld element-list calls\n", frames, g_calls, g_lookups, g_events, g_element_list_calls);
  printf("%d problems\n", g_problems);
  /* Any problem at all, including one found before the first frame, makes the exit status 1. */
  return g_problems == 0 ? 0 : 1;
}
