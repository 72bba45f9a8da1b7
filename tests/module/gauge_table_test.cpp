// The gauge table as the host sees it: names, order, widths and the shape of the service gauges.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/cockpit.h"

namespace {

// Checks the gauge table as a simulated host receives it from the module. The linkage test
// compares the published list by index with the expected names and widths, so the order of the
// rows below is part of the test. The next test compares each published element and mouse
// rectangle with the module row it was made from. The rest look gauges up by name to check special
// shapes and callbacks, then cover separate module state per host and refused placements.
struct Row {
  const char* name;
  int32_t mm;
};

// In the order the host must find them.
constexpr Row kGauges[] = {
    {"Baro", 92},         {"FCU", 379},         {"MCP", 142},          {"FD", 53},
    {"Airspeed", 69},     {"Stdby Altimeter", 69}, {"Lights", 356},    {"Landing Gear", 71},
    {"Gear Lever", 55},   {"Parking Brake", 63}, {"Spoilers", 89},      {"Radio", 222},
    {"XPNDR", 222},       {"Audio", 222},       {"Clock", 69},         {"DDRMI", 99},
    {"E/WD", 225},        {"E/WD for VC", 225}, {"Flaps", 89},         {"Warnings", 31},
    {"Rudder Trim", 63},  {"Page Keys", 222},   {"Engine Starters", 158}, {"Standby Attitude", 73},
    {"SD", 198},          {"Throttle", 196},    {"SD Bottom", 198},    {"Alpha-Floor", 10},
    {"Heat", 365},        {"AC Elec", 409},     {"Fuel Hyd", 443},     {"Fire", 516},
    {"ADIRS", 264},       {"PFD", 215},         {"ND", 212},           {"ND Fake", 212},
    {"ND for VC", 212},   {"Chrono", 65},       {"NavData", 10},       {"MCDU", 249},
    {"KB", 10},           {"Debugger", 200},
};

TEST(GaugeTable, LinkageListsTheFortyTwoGaugesInOrderWithTheirWidths) {
  simhost::Host h;
  const host::Linkage& l = h.Linkage();
  EXPECT_EQ(l.prefix.module_id, host::kLinkageModuleId);
  EXPECT_EQ(l.prefix.module_flags, 0u);
  EXPECT_EQ(l.prefix.module_priority, 0u);
  EXPECT_EQ(l.prefix.module_version, static_cast<uint32_t>(host::kLinkageVersion));
  ASSERT_NE(l.prefix.module_init, nullptr);
  l.prefix.module_init(); // does nothing, and must not crash
  // Declared outside the loop because its final value is the number of gauges found: a list that
  // ends early passes every check inside the loop and fails only at the count after it.
  int i = 0;
  for (; l.gauges[i] != nullptr; ++i) {
    // Has to come before kGauges[i] is read. The table has 42 rows, so a list without its closing
    // null would otherwise run past the end.
    ASSERT_LT(i, host::kGaugeCount);
    const host::GaugeHeader& g = *l.gauges[i];
    SCOPED_TRACE(g.gauge_name);
    EXPECT_STREQ(g.gauge_name, kGauges[i].name);
    EXPECT_EQ(g.size_x_mm, static_cast<uint32_t>(kGauges[i].mm));
    EXPECT_EQ(g.size_y_mm, 0u);
    EXPECT_EQ(g.gauge_header_version, host::kGaugeHeaderVersion);
    // Both levels are asserted, not just expected, because the lines below dereference them.
    ASSERT_NE(g.elements_list, nullptr);
    ASSERT_NE(*g.elements_list, nullptr) << "every gauge has a root element";
    // Compares addresses: the root has to point back to this very header, not to one with equal
    // contents.
    EXPECT_EQ((*g.elements_list)->gauge_header, &g);
    for (auto routine : {g.query_routine, g.initialize_routine, g.update_routine, g.draw_routine, g.kill_routine})
      EXPECT_NE(routine, nullptr);
    EXPECT_NE(g.install_routine, nullptr);
    EXPECT_NE(g.generate_routine, nullptr);
    // Element 0 of the module's row is the root, so it is the one that must have no parent.
    EXPECT_EQ(h.FindGauge(g.gauge_name)->elements[0].parent, mirl::kNoParent);
  }
  EXPECT_EQ(i, host::kGaugeCount);
}

// The published records say what the rows say, for every element and mouse area of every gauge:
// kind by its published number, picture, place, flags, the tree, the
// variables and the callbacks in the fields the simulator reads them from.
TEST(GaugeTable, EveryPublishedRecordIsDerivedFromItsRow) {
  simhost::Host h;
  const auto type_of = [](mirl::ElementKind k) {
    // There is no default case, so a compiler can warn when a new kind is added; the return after
    // the switch serves only values outside the enumerators.
    switch (k) {
      case mirl::ElementKind::StaticImage: return host::ElementType::StaticImage;
      case mirl::ElementKind::Icon: return host::ElementType::Icon;
      case mirl::ElementKind::Needle: return host::ElementType::Needle;
      case mirl::ElementKind::Slider: return host::ElementType::Slider;
      case mirl::ElementKind::MovingImage: return host::ElementType::MovingImage;
      case mirl::ElementKind::Sprite: return host::ElementType::Sprite;
      case mirl::ElementKind::String: return host::ElementType::String;
    }
    return host::ElementType::StaticImage;
  };
  // Counts updates held by rows that are published as static images. It is checked once after all
  // gauges, so one run covers the whole table.
  int unreachable_updates = 0;
  for (host::GaugeHeader* const* g = h.Linkage().gauges; *g != nullptr; ++g) {
    const mirl::PublishedTables* t = h.TablesOf(*g);
    ASSERT_NE(t, nullptr);
    const mirl::GaugeRow& row = *t->row;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(*(*g)->elements_list, t->elements[0]);
    for (int32_t i = 0; i < row.element_count; ++i) {
      const mirl::ElementRow& e = row.elements[i];
      const host::ElementHeader& p = *t->elements[i];
      SCOPED_TRACE(e.name ? e.name : "?");
      // A static image row whose first source has an update is published as an icon, which can run
      // it. Only source 0 decides this: an update in a later source leaves the type unchanged and
      // is counted as unreachable below.
      const bool shown_by_update = e.kind == mirl::ElementKind::StaticImage && e.sources[0].update != nullptr;
      EXPECT_EQ(p.element_type, shown_by_update ? host::ElementType::Icon : type_of(e.kind));
      if (e.kind != mirl::ElementKind::String) {
        EXPECT_EQ(p.resource_id, e.bitmap);
      }
      EXPECT_EQ(p.position.x, e.x);
      EXPECT_EQ(p.position.y, e.y);
      // Strings and pictures created as DIB sections do not get the transparency flag added; other
      // elements must carry it even if their row leaves it out.
      const bool picture = e.kind != mirl::ElementKind::String && !(e.flags & host::ImageCreateDibSection);
      // ImageOnScreen is the host's; a row only clears it to ask for its picture to be taken.
      EXPECT_EQ(p.image_flags & ~host::ImageOnScreen,
                (e.flags | (picture ? host::ImageUseTransparency : 0u)) & ~host::ImageOnScreen)
          << "pictures see-through where black";
      EXPECT_EQ(p.gauge_header, *g);
      // Each child is in its parent's list exactly once.
      if (e.parent != mirl::kNoParent) {
        int found = 0;
        // A parent's list may be null or end at a null entry, so both are tested. Matching is by
        // address, and each match adds one.
        for (host::ElementHeader** c = t->elements[e.parent]->next_element; c && *c; ++c) found += *c == &p;
        EXPECT_EQ(found, 1);
      }
      for (int k = 0; k < mirl::kMaxSources; ++k)
        if (e.sources[k].update != nullptr && p.element_type == host::ElementType::StaticImage) ++unreachable_updates;
      if (e.kind == mirl::ElementKind::Needle) {
        // The cast holds only because the row's kind was checked first: the common header is the
        // start of the larger needle record. The string branch below relies on the same.
        const auto& n = reinterpret_cast<const host::NeedleElement&>(p);
        EXPECT_EQ(n.source_var.id, e.sources[0].variable);
        // The variable is published by its id, so the callback form of the source stays null.
        EXPECT_EQ(n.source_var_cb, nullptr);
        EXPECT_EQ(n.update_cb != nullptr, e.sources[0].update != nullptr);
        EXPECT_EQ(n.nonlinearity_table_size, static_cast<uint32_t>(e.detail.needle.point_count));
      }
      if (e.kind == mirl::ElementKind::String) {
        const auto& s = reinterpret_cast<const host::StringElement&>(p);
        // A string has no picture, hence -1 where other kinds carry their bitmap.
        EXPECT_EQ(p.resource_id, -1);
        // A row may leave the font null or the character count at zero; what is published then is
        // not compared with the row.
        if (e.detail.string.font != nullptr) {
          EXPECT_STREQ(s.font_name, e.detail.string.font);
        }
        EXPECT_EQ(s.font_weight, e.detail.string.weight);
        EXPECT_EQ(s.fg_color, e.detail.string.text_colour);
        if (e.detail.string.char_count > 0) {
          EXPECT_EQ(s.max_string_length, e.detail.string.char_count);
        }
      }
    }
    // Mouse rectangles: one per row in its layout, kinds renumbered, handlers behind functions.
    for (int32_t i = 0; i < row.mouse_area_count; ++i) {
      const mirl::MouseAreaRow& a = row.mouse_areas[i];
      const host::MouseRect& r = t->mouse_rects[i];
      SCOPED_TRACE(a.name ? a.name : "?");
      // Indexed by the row's own kind number, so 0 must be the parent, 1 the child, 2 the end of a
      // parent and 3 the end of the list. Reordering that enum breaks this lookup.
      const host::MouseRectType kinds[] = {host::MouseRectType::Parent, host::MouseRectType::Child,
                                           host::MouseRectType::EndParent, host::MouseRectType::EndOfList};
      EXPECT_EQ(r.rect_type, kinds[static_cast<int>(a.kind)]);
      EXPECT_EQ(r.relative_box.x, a.x);
      EXPECT_EQ(r.relative_box.size_y, a.h);
      EXPECT_EQ(r.cursor, a.cursor);
      EXPECT_EQ(r.help_id, a.help_id);
      EXPECT_EQ(r.mouse_flags, a.mouse_flags);
      EXPECT_EQ(r.event_id, a.event);
      // The published function is not the row's handler itself, so only their presence can be
      // compared.
      EXPECT_EQ(r.mouse_function != nullptr, a.handler != nullptr);
    }
    if (row.mouse_area_count > 0) {
      EXPECT_EQ((*g)->mouse_rect, t->mouse_rects);
    }
  }
  EXPECT_EQ(unreachable_updates, 0) << "a static image has no update field: its row's update would never run";
}

TEST(GaugeTable, ServiceGaugesAreOneStaticImageWithoutMouseAreas) {
  simhost::Host h;
  for (const char* name : {"KB", "NavData", "Alpha-Floor"}) {
    SCOPED_TRACE(name);
    const mirl::GaugeRow* g = h.FindGauge(name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width_mm, 10);
    // Asserted because the next line reads element 0.
    ASSERT_EQ(g->element_count, 1);
    EXPECT_EQ(g->elements[0].kind, mirl::ElementKind::StaticImage);
    EXPECT_EQ(g->mouse_area_count, 0);
    EXPECT_NE(g->callback, nullptr);
  }
}

TEST(GaugeTable, OnlySdBottomAndNdFakeHaveNoCallback) {
  simhost::Host h;
  for (const Row& row : kGauges) {
    const bool none = std::string(row.name) == "SD Bottom" || std::string(row.name) == "ND Fake";
    // Equality tests both directions: the two named gauges must lack a callback and all the others
    // must have one.
    EXPECT_EQ(h.FindGauge(row.name)->callback == nullptr, none) << row.name;
  }
}

TEST(GaugeTable, EachHostGetsItsOwnCopyOfTheModule) {
  harness::Cockpit first{harness::Panel{"KB"}};
  first.Host().SetState("IntegLight", 1);
  // Created while the first host is alive and after its state was changed, so shared module state
  // would show here as "1".
  harness::Cockpit second{harness::Panel{"KB"}};
  EXPECT_EQ(first.State("IntegLight"), "1");
  EXPECT_EQ(second.State("IntegLight"), "0");
}

TEST(GaugeTable, PlacingAnUnknownOrDuplicateGaugeIsRefused) {
  simhost::Host h;
  EXPECT_THROW(h.Place({{.name = "Autobrake"}}), simhost::Error);
  h.Place({{.name = "FCU"}});
  // The name counts as a duplicate even though the first FCU came from an earlier Place call.
  EXPECT_THROW(h.Place({{.name = "FCU"}}), simhost::Error);
}

} // namespace
