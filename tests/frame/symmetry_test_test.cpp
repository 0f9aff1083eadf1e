// The shared symmetry-test body: its steps as a method transcript, the presence and qualifying rules,
// and the one-side-of-zero rule on single-precision values.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"
#include "frame/symmetry_test.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using Lines = std::vector<std::string>;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

const Lines kIgnore = {"SetCommErrorAction(Long 0)", "SetDeviceStatusAction(Long 255, Long 0)",
                       "SetXmtrCommErrorAction(Long 0)", "SetXmtrStatusAction(Long 255, Long 0)"};

TEST(RangeOnOneSideTest, BothEndsOnOneSideOfZeroAndZeroFitsEitherSide) {
  EXPECT_TRUE(RangeOnOneSide(5.0F, 20.0F));
  EXPECT_TRUE(RangeOnOneSide(-5.0F, -1.0F));
  EXPECT_TRUE(RangeOnOneSide(0.0F, 10.0F));
  EXPECT_TRUE(RangeOnOneSide(-10.0F, 0.0F));
  EXPECT_TRUE(RangeOnOneSide(10.0F, 0.0F));
  EXPECT_TRUE(RangeOnOneSide(0.0F, 0.0F));
  EXPECT_FALSE(RangeOnOneSide(-10.0F, 10.0F));
  EXPECT_FALSE(RangeOnOneSide(10.0F, -10.0F));
  EXPECT_FALSE(RangeOnOneSide(-0.5F, 0.5F));
}

// Item names borrowed from the relay items for a test whose rules are the test's own.
bool Slot4Holds72(const Ref<IHartMethodServices>& s) { return s->IntegerValue("HWBLOCKTABLEENTRY4") == 72; }
bool AssignmentNotOff(const Ref<IHartMethodServices>& s) { return s->IntegerValue("STATERELOUTPASSIGN1") != 0; }

constexpr SymmetryTest kWithPresence{"is_Rel1Symmetry", Slot4Holds72, AssignmentNotOff, "STATERELOUTPVALON1",
                                     "STATERELOUTPVALOFF1"};
constexpr SymmetryTest kWithoutPresence{"is_Rel1Symmetry", nullptr, AssignmentNotOff, "STATERELOUTPVALON1",
                                        "STATERELOUTPVALOFF1"};

class RunSymmetryTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("is_Rel1Symmetry", Int(7));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(72));
    host.SetValue("STATERELOUTPASSIGN1", Int(3));
    obj = host.FindItem("IsRel1Symmetry", host::kItemMethod)->AsMethod();
  }

  // Runs the body with these range values; the flag it leaves.
  int Run(const SymmetryTest& test, double low, double high) {
    host.SetValue("STATERELOUTPVALON1", Variant::Double(low));
    host.SetValue("STATERELOUTPVALOFF1", Variant::Double(high));
    host.ClearTranscript();
    std::string name = "IsRel1Symmetry";
    bool in_abort = false;
    RunSymmetryTest(test, host.Kernel(), host.ComponentModel(), name, obj, in_abort);
    return platform::ToInt32(host.GetValue("is_Rel1Symmetry"));
  }

  // BeginMethod, flag 1, the prologue, the middle, save, the prologue again.
  static Lines Expected(const Lines& middle) {
    Lines expected = {"BeginMethod(String \"IsRel1Symmetry\")", "AssignUnsigned(String \"is_Rel1Symmetry\", Long 1)"};
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    expected.insert(expected.end(), middle.begin(), middle.end());
    expected.emplace_back("SaveValues()");
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    return expected;
  }

  ReferenceHost host{MakeRef<DDDataModel>()};
  Ref<IHartMethod> obj;
};

TEST_F(RunSymmetryTestTest, PresentQualifyingOutputStraddlingZeroLeavesZero) {
  EXPECT_EQ(Run(kWithPresence, -5, 3), 0);
  EXPECT_EQ(Calls(host), Expected({"IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                   "IntegerValue(String \"STATERELOUTPASSIGN1\")",
                                   "FloatValue(String \"STATERELOUTPVALON1\")",
                                   "FloatValue(String \"STATERELOUTPVALOFF1\")",
                                   "AssignUnsigned(String \"is_Rel1Symmetry\", Long 0)"}));
}

TEST_F(RunSymmetryTestTest, PresentQualifyingOutputOnOneSideLeavesOne) {
  EXPECT_EQ(Run(kWithPresence, 0, 3), 1);
  EXPECT_EQ(Calls(host), Expected({"IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                   "IntegerValue(String \"STATERELOUTPASSIGN1\")",
                                   "FloatValue(String \"STATERELOUTPVALON1\")",
                                   "FloatValue(String \"STATERELOUTPVALOFF1\")",
                                   "AssignUnsigned(String \"is_Rel1Symmetry\", Long 1)"}));
}

TEST_F(RunSymmetryTestTest, AbsentOutputWritesOneOnceAndTestsNothingElse) {
  host.SetValue("HWBLOCKTABLEENTRY4", Int(255));
  EXPECT_EQ(Run(kWithPresence, -5, 3), 1);
  EXPECT_EQ(Calls(host), Expected({"IntegerValue(String \"HWBLOCKTABLEENTRY4\")"}));
}

TEST_F(RunSymmetryTestTest, NonQualifyingOutputWritesOneAgainWithoutReadingItsRange) {
  host.SetValue("STATERELOUTPASSIGN1", Int(0));
  EXPECT_EQ(Run(kWithPresence, -5, 3), 1);
  EXPECT_EQ(Calls(host), Expected({"IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                   "IntegerValue(String \"STATERELOUTPASSIGN1\")",
                                   "AssignUnsigned(String \"is_Rel1Symmetry\", Long 1)"}));
}

TEST_F(RunSymmetryTestTest, WithoutPresenceTestTheOutputIsTakenAsPresent) {
  host.SetValue("HWBLOCKTABLEENTRY4", Int(255));
  EXPECT_EQ(Run(kWithoutPresence, 4, -2), 0);
  EXPECT_EQ(Calls(host), Expected({"IntegerValue(String \"STATERELOUTPASSIGN1\")",
                                   "FloatValue(String \"STATERELOUTPVALON1\")",
                                   "FloatValue(String \"STATERELOUTPVALOFF1\")",
                                   "AssignUnsigned(String \"is_Rel1Symmetry\", Long 0)"}));
}

// The values are compared as the device holds them: -1e-50 is below zero as a double but is zero
// in single precision, so the range -1e-50 .. 5 lies on one side.
TEST_F(RunSymmetryTestTest, ValuesAreComparedInSinglePrecision) {
  EXPECT_EQ(Run(kWithPresence, -1e-50, 5), 1);
  EXPECT_EQ(Run(kWithPresence, 5, -1e-50), 1);
  EXPECT_EQ(Run(kWithPresence, -1e-30, 5), 0);  // still below zero in single precision
}

// A value beyond the single-precision range keeps its side of zero.
TEST_F(RunSymmetryTestTest, ValuesBeyondSinglePrecisionKeepTheirSide) {
  EXPECT_EQ(Run(kWithPresence, -1e300, 5), 0);
  EXPECT_EQ(Run(kWithPresence, 1e300, 5), 1);
  EXPECT_EQ(Run(kWithPresence, -1e300, -1e39), 1);
}

// A method local that notes its sizes and when it was made, counted in host calls so far.
struct LocalLog {
  const ReferenceHost* host = nullptr;
  std::vector<std::size_t> made_after_calls;
  std::vector<std::int32_t> sizes;
};

class NotedLocal : public host::IHartMethodLocal {
 public:
  explicit NotedLocal(LocalLog& log) : log_(log) { log_.made_after_calls.push_back(log_.host->Transcript().size()); }
  void put_Size(std::int32_t size) override {
    log_.sizes.push_back(size);
    size_ = size;
  }
  std::int32_t get_Size() override { return size_; }
  void put_Byte(std::int32_t, std::int32_t) override {}
  std::int32_t get_Byte(std::int32_t) override { return 0; }
  void put_Text(const std::string&) override {}
  std::string get_Text() override { return {}; }

 private:
  LocalLog& log_;
  std::int32_t size_ = 0;
};

// The device methods that only compute flags for other items still size the 3-byte status local of a
// device method, once, before their context opens, and hand it to no service.
TEST(FlagMethodLocalsTest, EachSizesOneStatusLocalBeforeItsContextOpens) {
  for (const char* method : {"IsCurr2Symmetry", "IsCurr3Symmetry", "IsFreq1Symmetry", "IsFreq2Symmetry",
                             "IsState1Symmetry", "IsState2Symmetry", "IsRel1Symmetry", "IsRel2Symmetry",
                             "IsPulseFreqAssign"}) {
    SCOPED_TRACE(method);
    ReferenceHost host{MakeRef<DDDataModel>()};
    host.InitAll();
    LocalLog log{&host, {}, {}};
    platform::RegisterClass(host::clsid::MethodLocal,
                            [&log] { return Ref<IUnknown>{std::make_shared<NotedLocal>(log)}; });
    host.ClearTranscript();
    host.ExecuteMethod(method);
    EXPECT_EQ(log.made_after_calls, std::vector<std::size_t>{0});
    EXPECT_EQ(log.sizes, std::vector<std::int32_t>{3});
    EXPECT_EQ(Calls(host).front(), "BeginMethod(String \"" + std::string(method) + "\")");
  }
}

}  // namespace
}  // namespace tarvelo::frame
