// What an element's update changes of its siblings reaches their published records before the host
// draws them, in the same frame: when the update pass ends, or with the next service if the host
// leaves the pass before its last update. Here the test is the host, on a gauge of its own.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "host/gauge_interface.h"
#include "module/gauge_table.h"
#include "module/published.h"

namespace {

constexpr uint32_t kAmber = 0x0000BFFF, kWhite = 0x00FFFFFF;

// The test gauge: a readout and a picture that the warning light's update recolours and hides.
bool warning = false;
mirl::ElementRow rows[5];

double ReadoutUpdate(mirl::ElementRow* e) {
  std::strcpy(e->detail.string.text, "250");
  return 0.0;
}
double WarningUpdate(mirl::ElementRow*) {
  mirl::ElementRow& readout = rows[1];
  mirl::ElementRow& picture = rows[2];
  picture.flags = warning ? picture.flags | host::ImageHidden : picture.flags & ~host::ImageHidden;
  readout.detail.string.text_colour = warning ? kAmber : kWhite;
  return warning ? 1.0 : 0.0;
}
double LastUpdate(mirl::ElementRow*) { return 0.0; }
void Callback(mirl::GaugeRow*, host::ServiceNumber, uintptr_t) {}

class PublishedSiblings : public ::testing::Test {
 protected:
  void SetUp() override {
    warning = false;
    rows[0] = {.name = "background", .kind = mirl::ElementKind::StaticImage, .bitmap = 1, .parent = mirl::kNoParent};
    rows[1] = {.name = "readout", .kind = mirl::ElementKind::String, .parent = 0};
    rows[1].detail.string = {.height = 10, .font = "Quartz", .weight = 400, .text_colour = kWhite, .char_count = 3};
    rows[1].sources[0].update = ReadoutUpdate;
    rows[2] = {.name = "picture", .kind = mirl::ElementKind::StaticImage, .bitmap = 3, .parent = 0};
    rows[3] = {.name = "warning light", .kind = mirl::ElementKind::Icon, .bitmap = 2, .parent = 0};
    rows[3].sources[0].update = WarningUpdate;
    rows[4] = {.name = "last", .kind = mirl::ElementKind::Icon, .bitmap = 4, .parent = 0};
    rows[4].sources[0].update = LastUpdate;
    gauge = {.version = 800, .name = "Test", .elements = rows, .element_count = 5, .callback = Callback};
    mirl::GaugeRow* list[] = {&gauge};
    mirl::published::Publish(list, 1, headers.data());
    tables = mirl::published::TablesOf(headers[0]);
    ASSERT_NE(tables, nullptr);
    Readout().string = text.data();
  }

  host::IconElement& Icon(int i) { return *reinterpret_cast<host::IconElement*>(tables->elements[i]); }
  host::StringElement& Readout() { return *reinterpret_cast<host::StringElement*>(tables->elements[1]); }
  bool PictureHidden() const { return (tables->elements[2]->image_flags & host::ImageHidden) != 0; }
  void Service(host::ServiceNumber s) { headers[0]->gauge_callback(headers[0], static_cast<int32_t>(s), 0); }
  // The update pass as the simulator walks it, in row order; `through` the last element it updates.
  // The readout is updated before the warning light recolours it.
  void UpdatePass(int through = 4) {
    Readout().update_cb(&Readout());
    Icon(3).update_cb(&Icon(3));
    if (through >= 4) Icon(4).update_cb(&Icon(4));
  }

  mirl::GaugeRow gauge{};
  std::array<host::GaugeHeader*, 2> headers{};
  const mirl::PublishedTables* tables = nullptr;
  std::array<char, 4> text{};
};

TEST_F(PublishedSiblings, AreRightWhenTheUpdatePassEnds) {
  for (const bool shown : {true, false, true}) {
    warning = !shown;
    Service(host::ServiceNumber::PreUpdate);
    UpdatePass();
    EXPECT_EQ(PictureHidden(), !shown);
    EXPECT_EQ(Readout().fg_color, shown ? kWhite : kAmber);
    EXPECT_STREQ(Readout().string, "250") << "the readout's own update is given as soon as it returns";
  }
}

TEST_F(PublishedSiblings, AreRightAtTheNextServiceWhenTheHostLeavesThePassEarly) {
  warning = true;
  UpdatePass(3);
  Service(host::ServiceNumber::PostDraw);
  EXPECT_TRUE(PictureHidden());
  EXPECT_EQ(Readout().fg_color, kAmber);
  warning = false;
  UpdatePass(3);
  Service(host::ServiceNumber::PostUpdate);
  EXPECT_FALSE(PictureHidden());
  EXPECT_EQ(Readout().fg_color, kWhite);
}

} // namespace
