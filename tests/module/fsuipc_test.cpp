// The interface-module link against its double: every error code, the queue's bounds, and answers
// that cannot be trusted.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/fsuipc_offsets.h"
#include "module/fsuipc.h"
#include "simhost/fsuipc_double.h"

namespace {

using mirl::FsuipcError;
using host::Number;
using host::Offset;

// Drives the module's link calls against a double that records each transaction and can be told to
// answer wrongly. Reads and writes are only queued; Process sends the batch and, on an answer of
// 1, copies the results to the callers' destinations. The calls take no handle, so the open link
// outlives the fixture's members and has to be closed after every test. Each failure leaves its
// code in error_, which the next call may overwrite, so a test checks it at once.
class FsuipcTest : public testing::Test {
 protected:
  void SetUp() override { double_.SetPresent(true); }
  // Without this, a link left open by one test would make the next test's open fail with
  // AlreadyOpen.
  void TearDown() override { mirl::FsuipcClose(); }
  // The size is passed apart from the buffer so that a test can claim fewer bytes than buffer_
  // holds. Version 0 accepts whichever simulator answers.
  bool Open(int32_t version = 0, int32_t size = mirl::kFsuipcBufferSize) {
    return mirl::FsuipcOpen(version, &error_, buffer_.data(), size) == 1;
  }
  simhost::FsuipcDouble double_;
  // Must stay at least as large as the biggest size a test claims, which is 40000.
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(40000);
  FsuipcError error_ = FsuipcError::Okay;
};

TEST_F(FsuipcTest, EveryCodeHasItsText) {
  EXPECT_STREQ(mirl::FsuipcErrorText(FsuipcError::Okay), "Okay");
  EXPECT_STREQ(mirl::FsuipcErrorText(FsuipcError::NoLink), "Cannot link to FSUIPC or WideClient");
  EXPECT_STREQ(mirl::FsuipcErrorText(FsuipcError::QueueFull),
               "Read or Write request cannot be added, memory for Process is full");
  // A number with no enumerator gives an empty string and not null, which callers may print as it
  // is.
  EXPECT_STREQ(mirl::FsuipcErrorText(static_cast<FsuipcError>(99)), "");
}

TEST_F(FsuipcTest, OpenReadsBothVersionsAndWritesTheHandshake) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(error_, FsuipcError::Okay);
  // Both version reads and the handshake travel in one batch, so a successful open costs a single
  // transaction.
  ASSERT_EQ(double_.Transactions().size(), 1u);
  const auto& t = double_.Transactions()[0];
  EXPECT_EQ(
      std::vector(t.reads.begin(), t.reads.end()),
      (std::vector<simhost::FsuipcRecord>{{Number(Offset::FsuipcVersion), 4}, {Number(Offset::SimulatorVersion), 4}}));
  EXPECT_EQ(std::vector(t.writes.begin(), t.writes.end()),
            (std::vector<simhost::FsuipcRecord>{{Number(Offset::OpenHandshake), 2}}));
  EXPECT_EQ(double_.Handshake(), host::kOpenHandshakeValue);
  // The close has to come first, because opening a link that is already open is an error.
  mirl::FsuipcClose();
  EXPECT_TRUE(Open()) << "a second open finds the same simulator";
}

struct OpenCase {
  const char* what;
  bool present;
  // 0x19980005 is the lowest value accepted; one less gives WrongVersion.
  uint32_t fsuipc_version;
  // The upper 16 bits must be 0xFADE and the lower ones hold the simulator's number: 0xFADE0008
  // passes a request for 8 and fails one for 7.
  uint32_t simulator_version;
  int32_t requested;
  // What the double returns for the batch. Only 1 means success, so 2 is refused just as 0 is.
  intptr_t answer;
  FsuipcError expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.what; }

class FsuipcOpenCases : public FsuipcTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(FsuipcOpenCases, FailsWithItsCodeAndLeavesTheLinkClosed) {
  const OpenCase& c = GetParam();
  // Replaces the presence set by SetUp, and like the versions and the answer it must be in place
  // before Open, which reads them.
  double_.SetPresent(c.present);
  double_.SetUnsigned(Number(Offset::FsuipcVersion), c.fsuipc_version, 4);
  double_.SetUnsigned(Number(Offset::SimulatorVersion), c.simulator_version, 4);
  double_.SetAnswer(c.answer);
  EXPECT_EQ(Open(c.requested), c.expected == FsuipcError::Okay) << c.what;
  EXPECT_EQ(error_, c.expected) << c.what;
  // The code of the failed open is checked before this block because the read below replaces it. A
  // link left half open would queue that read and return 1.
  if (c.expected != FsuipcError::Okay) {
    uint32_t v = 0;
    EXPECT_EQ(mirl::FsuipcRead(0, 4, &v, &error_), 0) << c.what;
    EXPECT_EQ(error_, FsuipcError::NotOpen) << c.what;
  }
}

constexpr uint32_t kGood = 0x36300000, kSim8 = 0xFADE0008;
INSTANTIATE_TEST_SUITE_P(
    Codes, FsuipcOpenCases,
    testing::Values(OpenCase{"genuine", true, kGood, kSim8, 0, 1, FsuipcError::Okay},
                    OpenCase{"oldest accepted version", true, 0x19980005, kSim8, 0, 1, FsuipcError::Okay},
                    OpenCase{"the version asked for", true, kGood, kSim8, 8, 1, FsuipcError::Okay},
                    OpenCase{"no window", false, kGood, kSim8, 0, 1, FsuipcError::NoLink},
                    OpenCase{"too old", true, 0x19980004, kSim8, 0, 1, FsuipcError::WrongVersion},
                    OpenCase{"not the simulator's mark", true, kGood, 0xFADF0008, 0, 1, FsuipcError::WrongVersion},
                    OpenCase{"another simulator version", true, kGood, kSim8, 7, 1, FsuipcError::WrongSimulator},
                    OpenCase{"refuses", true, kGood, kSim8, 0, 0, FsuipcError::BadData},
                    OpenCase{"answers 2", true, kGood, kSim8, 0, 2, FsuipcError::BadData}),
    [](const testing::TestParamInfo<OpenCase>& i) {
      // Test names may hold only letters, digits and underscores, so "answers 2" becomes
      // "answers_2".
      std::string n = i.param.what;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // have.
      for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(FsuipcTest, CallsOnAClosedOrAlreadyOpenLinkFail) {
  uint32_t v = 0;
  EXPECT_EQ(mirl::FsuipcRead(0, 4, &v, &error_), 0);
  EXPECT_EQ(error_, FsuipcError::NotOpen);
  EXPECT_EQ(mirl::FsuipcWrite(0, 4, &v, &error_), 0);
  EXPECT_EQ(error_, FsuipcError::NotOpen);
  EXPECT_EQ(mirl::FsuipcProcess(&error_), 0);
  EXPECT_EQ(error_, FsuipcError::NotOpen);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Open());
  EXPECT_EQ(error_, FsuipcError::AlreadyOpen);
  // NothingQueued instead of NotOpen shows that the refused second open left the first link
  // working.
  EXPECT_EQ(mirl::FsuipcProcess(&error_), 0);
  EXPECT_EQ(error_, FsuipcError::NothingQueued);
}

TEST_F(FsuipcTest, ABufferUnder32BytesIsRefused) {
  EXPECT_EQ(mirl::FsuipcOpen(0, &error_, nullptr, 15000), 0);
  EXPECT_EQ(error_, FsuipcError::OpenView);
  EXPECT_FALSE(Open(0, 31));
  EXPECT_EQ(error_, FsuipcError::OpenView);
  // 32 bytes pass the first check but cannot hold the open's own version reads and handshake.
  EXPECT_FALSE(Open(0, 32));
  EXPECT_EQ(error_, FsuipcError::QueueFull);
  // The open's own batch needs 58 bytes: two reads of 16 + 4, one write of 12 + 2, and the 4-byte
  // end record. So 57 is one too few.
  EXPECT_FALSE(Open(0, 57));
  EXPECT_TRUE(Open(0, 58));
}

TEST_F(FsuipcTest, TheQueueTakesRequestsUpToTheUsableSizeExactly) {
  ASSERT_TRUE(Open());
  std::vector<uint8_t> big(15000);
  // A read takes its size, a 16-byte header and leaves room for the 4-byte end record.
  EXPECT_EQ(mirl::FsuipcRead(0, 15000 - 19, big.data(), &error_), 0);
  EXPECT_EQ(error_, FsuipcError::QueueFull);
  // 14980 + 16 + 4 fills the 15000 bytes exactly; the read above, one byte longer, would need
  // 15001.
  EXPECT_EQ(mirl::FsuipcRead(0, 15000 - 20, big.data(), &error_), 1);
  // Even a read of no bytes needs its 16-byte header, and the queue has no room left.
  EXPECT_EQ(mirl::FsuipcRead(0, 0, nullptr, &error_), 0);
  EXPECT_EQ(error_, FsuipcError::QueueFull);
  EXPECT_EQ(mirl::FsuipcRead(0, -1, big.data(), &error_), 0);
  EXPECT_EQ(mirl::FsuipcProcess(&error_), 1);
  // A write's header is 12 bytes; the queue is empty again after processing.
  EXPECT_EQ(mirl::FsuipcWrite(0, 15000 - 15, big.data(), &error_), 0);
  EXPECT_EQ(error_, FsuipcError::QueueFull);
  // 14984 + 12 + 4 is again exactly 15000.
  EXPECT_EQ(mirl::FsuipcWrite(0, 15000 - 16, big.data(), &error_), 1);
  // Adding the header to this size passes the 32-bit signed maximum, so a bounds check that
  // wrapped round would let it in.
  EXPECT_EQ(mirl::FsuipcWrite(0, 0x7FFFFFFF, big.data(), &error_), 0);
}

TEST_F(FsuipcTest, NoBufferIsUsedBeyond32512Bytes) {
  ASSERT_TRUE(Open(0, 40000));
  std::vector<uint8_t> big(40000);
  EXPECT_EQ(mirl::FsuipcRead(0, 32512 - 19, big.data(), &error_), 0);
  // 32492 + 16 + 4 is 32512, the cap, although the caller really supplied 40000 bytes.
  EXPECT_EQ(mirl::FsuipcRead(0, 32512 - 20, big.data(), &error_), 1);
}

TEST_F(FsuipcTest, ReadsComeBackWhereTheCallerAskedAndWritesReachTheSimulator) {
  double_.SetText(Number(Offset::SimulatorFolder), "C:\\FS2002\\", 256);
  double_.SetUnsigned(Number(Offset::ZeroFuelWeight), 0x12345678, 4);
  ASSERT_TRUE(Open());
  char folder[256] = {};
  uint32_t zfw = 0;
  const int16_t throttle = -1234;
  ASSERT_TRUE(mirl::FsuipcRead(Number(Offset::SimulatorFolder), 256, folder, &error_));
  // The write sits between the two reads on purpose: its header is shorter than theirs, so the
  // second read is found only if the walk steps by each record's own length.
  ASSERT_TRUE(mirl::FsuipcWrite(Number(Offset::ThrottleAxisInput), 2, &throttle, &error_));
  ASSERT_TRUE(mirl::FsuipcRead(Number(Offset::ZeroFuelWeight), 4, &zfw, &error_));
  ASSERT_TRUE(mirl::FsuipcProcess(&error_));
  EXPECT_STREQ(folder, "C:\\FS2002\\");
  EXPECT_EQ(zfw, 0x12345678u);
  // The double hands back the 16 bits unsigned, 0xFB2E for -1234, so they are cast to signed
  // before comparing.
  EXPECT_EQ(static_cast<int16_t>(double_.Unsigned(Number(Offset::ThrottleAxisInput), 2)), throttle);
}

TEST_F(FsuipcTest, AnAnswerOtherThanOneCopiesNothingAndEmptiesTheQueue) {
  ASSERT_TRUE(Open());
  // Set after Open, since the open sends a batch of its own and would fail on this answer.
  double_.SetAnswer(0);
  uint32_t v = 0xAAAAAAAA;
  ASSERT_TRUE(mirl::FsuipcRead(Number(Offset::PushbackState), 4, &v, &error_));
  EXPECT_EQ(mirl::FsuipcProcess(&error_), 0);
  EXPECT_EQ(error_, FsuipcError::BadData);
  EXPECT_EQ(v, 0xAAAAAAAAu);
  // The failed batch is dropped, not kept for another try.
  EXPECT_EQ(mirl::FsuipcProcess(&error_), 0);
  EXPECT_EQ(error_, FsuipcError::NothingQueued);
}

// An answer that rewrites the records' sizes, indices and types can neither overrun a caller's
// destination nor make the walk leave the batch.
TEST_F(FsuipcTest, AnAnswerThatCannotBeTrustedStaysInsideTheBufferAndTheDestinations) {
  ASSERT_TRUE(Open());
  // The guards touch data on both sides with no padding, so a copy even one byte too long changes
  // one of them.
  struct Guarded {
    uint32_t before = 0xDEADBEEF;
    uint8_t data[8] = {};
    uint32_t after = 0xDEADBEEF;
  } first, second;
  // Offsets follow from the queue order: the first record is a 16-byte header plus 8 bytes of
  // data, so the second starts at byte 24.
  const std::vector<std::function<void(uint8_t*, std::size_t)>> tampers = {
      [](uint8_t* b, std::size_t) { std::memset(b + 8, 0xFF, 4); },   // first read's size: huge
      [](uint8_t* b, std::size_t) { std::memset(b + 12, 0x01, 4); },  // first read's index: another's
      [](uint8_t* b, std::size_t) { std::memset(b + 24, 0x07, 4); },  // second record's type: unknown
      [](uint8_t* b, std::size_t n) { std::memset(b, 0xFF, n); },     // everything
      [](uint8_t* b, std::size_t) { b[0] = 2; std::memset(b + 8, 0xF0, 4); },  // a write whose size runs out
  };
  for (const auto& tamper : tampers) {
    double_.SetTamper(tamper);
    ASSERT_TRUE(mirl::FsuipcRead(Number(Offset::FsuipcVersion), 8, first.data, &error_));
    ASSERT_TRUE(mirl::FsuipcRead(Number(Offset::FsuipcVersion), 8, second.data, &error_));
    // The double still answers 1, so Process reports success; each pass also relies on the one
    // before having emptied the queue.
    EXPECT_EQ(mirl::FsuipcProcess(&error_), 1);
    EXPECT_EQ(first.before, 0xDEADBEEFu);
    EXPECT_EQ(first.after, 0xDEADBEEFu);
    EXPECT_EQ(second.before, 0xDEADBEEFu);
    EXPECT_EQ(second.after, 0xDEADBEEFu);
  }
}

} // namespace
