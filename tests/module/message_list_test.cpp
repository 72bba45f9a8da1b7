// The ECAM message list, memo slots and flap table, on the module's code without a host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/cockpit_state.h"
#include "module/flap_table.h"
#include "module/message_list.h"
#include "tests/harness/param_names.h"

namespace {

using mirl::MessageLevel;

// Holds its own copy of the text, so a result taken from the list stays valid when entries later
// move or are cleared.
struct Listed {
  std::string text;
  int32_t level;
  bool operator==(const Listed&) const = default;
};

void PrintTo(const Listed& l, std::ostream* os) { *os << "{\"" << l.text << "\", " << l.level << "}"; }

// The list lives in the global mirl::State, so it is emptied on both sides of each test; otherwise
// messages would carry over into whichever test runs next.
class MessageListTest : public testing::Test {
 protected:
  void SetUp() override { mirl::State.MessageList = {}; }
  void TearDown() override { mirl::State.MessageList = {}; }
  // Walks the entries in list order and skips free ones, so the result shows order but not gaps.
  // Tests that care about a free entry look at the entries directly.
  static std::vector<Listed> Active() {
    std::vector<Listed> out;
    for (const auto& e : mirl::State.MessageList.entries) {
      if (e.active) out.push_back({e.text, e.level});
    }
    return out;
  }
};

TEST_F(MessageListTest, KeepsLevelsHighestFirstAndOlderFirstAmongEquals) {
  mirl::addMessage("SEAT BELTS", MessageLevel::Memo);
  mirl::addMessage("NO SMOKING", MessageLevel::Memo);
  mirl::addMessage("ENGINE 1 FIRE", MessageLevel::Warning);
  mirl::addMessage("CONFIG", MessageLevel::Caution);
  // Level 3 goes ahead of CONFIG at 2 but behind ENGINE 1 FIRE, which has the same level and came
  // first.
  mirl::addMessage("STALL WARNING", MessageLevel::Warning);
  EXPECT_EQ(Active(), (std::vector<Listed>{{"ENGINE 1 FIRE", 3},
                                           {"STALL WARNING", 3},
                                           {"CONFIG", 2},
                                           {"SEAT BELTS", 0},
                                           {"NO SMOKING", 0}}));
}

TEST_F(MessageListTest, ATextAlreadyListedAtAnyLevelChangesNothing) {
  mirl::addMessage("CONFIG", MessageLevel::Caution);
  // The level first given stays: 3 does not raise the entry and 0 does not lower it.
  mirl::addMessage("CONFIG", MessageLevel::Warning);
  mirl::addMessage("CONFIG", MessageLevel::Memo);
  EXPECT_EQ(Active(), (std::vector<Listed>{{"CONFIG", 2}}));
}

TEST_F(MessageListTest, AFullListDropsWhatDoesNotOutrankAndPushesOutTheLastForWhatDoes) {
  for (int i = 0; i < mirl::kMessageCount; ++i) mirl::addMessage(("MEMO " + std::to_string(i)).c_str(), MessageLevel::Memo);
  mirl::addMessage("ANOTHER MEMO", MessageLevel::Memo);
  EXPECT_EQ(Active().size(), 10u);
  EXPECT_EQ(Active().back(), (Listed{"MEMO 9", 0})) << "an equal level finds no place";
  // Level 2 outranks all ten memos, so it takes entry 0, the others move down one and MEMO 9 falls
  // off the end, leaving MEMO 8 last.
  mirl::addMessage("CONFIG", MessageLevel::Caution);
  EXPECT_EQ(Active().front(), (Listed{"CONFIG", 2}));
  EXPECT_EQ(Active().back(), (Listed{"MEMO 8", 0})) << "the last entry is lost";
}

TEST_F(MessageListTest, RemovingFromTheTopOfAFullListMovesTheRestUpAndFreesTheLast) {
  // Only M0 gets level 3; the rest are equal memos and keep the order they were added in, so M1 to
  // M9 fill entries 1 to 9.
  for (int i = 0; i < mirl::kMessageCount; ++i) mirl::addMessage(("M" + std::to_string(i)).c_str(), i == 0 ? 3 : 0);
  mirl::removeMessage("M0");
  const auto& entries = mirl::State.MessageList.entries;
  EXPECT_STREQ(entries[0].text, "M1");
  EXPECT_STREQ(entries[8].text, "M9");
  EXPECT_EQ(entries[9].active, 0);
  EXPECT_STREQ(entries[9].text, "");
  EXPECT_EQ(entries[9].level, 0);
  mirl::removeMessage("NOT LISTED"); // nothing happens
  mirl::removeMessage("");           // a free entry is not a message
  EXPECT_EQ(Active().size(), 9u);
}

TEST_F(MessageListTest, LongTextsAreCutAndStillRecognised) {
  mirl::addMessage("A MESSAGE FAR LONGER THAN SEVENTEEN", MessageLevel::Advisory);
  // The stored text is only the first 17 characters, so the second add must match on the cut text
  // to count as a duplicate. The removal below depends on the same rule.
  mirl::addMessage("A MESSAGE FAR LONGER THAN SEVENTEEN", MessageLevel::Advisory);
  EXPECT_EQ(Active(), (std::vector<Listed>{{"A MESSAGE FAR LON", 1}}));
  mirl::removeMessage("A MESSAGE FAR LONGER THAN SEVENTEEN");
  EXPECT_TRUE(Active().empty());
}

TEST(MemoSlots, CopyAtMostTenCharactersAndAnEmptyTextClears) {
  mirl::setMemoSlot(2, "AUTOBK MED");
  EXPECT_STREQ(mirl::State.MemoSlots[2], "AUTOBK MED");
  mirl::setMemoSlot(3, "SPEED BRAKES OUT");
  EXPECT_STREQ(mirl::State.MemoSlots[3], "SPEED BRAK");
  mirl::setMemoSlot(2, "");
  EXPECT_STREQ(mirl::State.MemoSlots[2], "");
  mirl::setMemoSlot(5, "PRK BRK"); // no such slot
  mirl::setMemoSlot(-1, "PRK BRK");
  // The slots are global and this test has no fixture to reset them, so it leaves slots 2 and 3
  // empty itself.
  mirl::setMemoSlot(3, "");
}

// The count follows the number of positions in the text, but there are six thresholds whatever the
// count, one for each configuration 0 to 5.
struct FlapCase {
  const char* text;
  int32_t count;
  double thresholds[6];
};

void PrintTo(const FlapCase& c, std::ostream* os) { *os << "\"" << (c.text ? c.text : "(none)") << "\""; }

class FlapTableTest : public testing::TestWithParam<FlapCase> {};

TEST_P(FlapTableTest, GivesTheThresholdOfEachConfiguration) {
  const mirl::FlapTable t = mirl::ComputeFlapTable(GetParam().text);
  EXPECT_EQ(t.position_count, GetParam().count);
  EXPECT_EQ(t.steps, GetParam().count - 1);
  // The tolerance covers the expected values being rounded to one decimal and the thresholds being
  // floats.
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(t.threshold[j], GetParam().thresholds[j], 0.01) << "configuration " << j;
}

constexpr FlapCase kDefault = {nullptr, 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}};
// With k = (count - 1) / 5, configuration j takes the position nearest j * k. Each expected value
// above 0 equals that angle over the last angle, times 16384, less 5. For five positions,
// configuration 1 uses angle 10 of 40: 0.25 * 16384 - 5 = 4091. Configurations 2 and 3 both round
// to position 2, angle 15, and so share 6139.
INSTANTIATE_TEST_SUITE_P(
    Texts, FlapTableTest,
    testing::Values(kDefault, FlapCase{"", 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}},
                    FlapCase{"0-1-2-3-4-5", 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}},
                    // eleven positions: k = 2, configuration j uses angle 2j (angle 10j of 50)
                    FlapCase{"0-5-10-15-20-25-30-35-40-45-50", 11, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}},
                    // five positions: k = 0.8, so 0.8 -> 1, 1.6 -> 2, 2.4 -> 2, 3.2 -> 3, 4 -> 4
                    FlapCase{"0-10-15-20-40", 5, {0, 4091, 6139, 6139, 8187, 16379}},
                    // no usable table: a single value, a last angle of 0, a piece that is no number
                    FlapCase{"30", 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}},
                    FlapCase{"0-10-0", 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}},
                    FlapCase{"0-x-20", 6, {0, 3271.8, 6548.6, 9825.4, 13102.2, 16379}}),
    harness::PrintedName{});

// The first BuildFlapTable call in the process decides the table, so no test that runs earlier may
// call it with another text. The cases above use ComputeFlapTable, which hands back its result.
TEST(FlapTable, IsBuiltOnceInTheModulesLife) {
  mirl::BuildFlapTable("0-10-15-20-40");
  EXPECT_EQ(mirl::State.FlapPositionCount, 5);
  // A null text would give six positions if it were built, so a count still at 5 shows the second
  // call was ignored.
  mirl::BuildFlapTable(nullptr);
  EXPECT_EQ(mirl::State.FlapPositionCount, 5);
  EXPECT_NEAR(mirl::State.FlapThreshold[1], 4091, 0.01);
}

} // namespace
