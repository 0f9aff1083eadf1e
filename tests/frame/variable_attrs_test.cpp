// The steps of variable-attribute procedures: class flags, handling, action lists and type descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "frame/variable_attrs.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartReference;
using host::IHartReferenceList;
using host::IHartVarType;
using platform::CreateInstance;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Describe;
using testing_support::Elements;
using testing_support::EventLog;
using testing_support::ModelDouble;
using testing_support::NewLog;
using testing_support::RecordingFlags;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;
using testing_support::Reference;
namespace clsid = host::clsid;

// A reference list that writes every addition to the event log and inserts as the host list does.
class RecordingReferenceList : public IHartReferenceList {
 public:
  // The list writes to the fixture's shared event log, so its additions appear in order among the
  // recorded kernel and variable events.
  explicit RecordingReferenceList(EventLog log) : log_(std::move(log)) {}
  // Logs each addition with the reference's name, kind, position and last argument. It then
  // inserts at the front when the position is host::kInsertFront and appends otherwise, so the
  // final order reveals how the caller used positions.
  void Add(Ref<IHartReference> ref, std::int32_t position, std::int32_t reserved) override {
    log_->push_back("Add " + ref->get_Name() + " kind " + std::to_string(ref->get_Kind()) + " at " +
                    std::to_string(position) + ", " + std::to_string(reserved));
    if (position == host::kInsertFront) {
      refs_.insert(refs_.begin(), ref);
    } else {
      refs_.push_back(ref);
    }
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(refs_.size()); }
  // at() throws std::out_of_range on a bad index instead of reading past the vector.
  Ref<IHartReference> get_Item(std::int32_t index) override { return refs_.at(static_cast<std::size_t>(index)); }

 private:
  EventLog log_;
  std::vector<Ref<IHartReference>> refs_;
};

// Renders each reference as "name/kind" in list order, so one comparison checks the names, the
// kinds and the order.
std::vector<std::string> Names(const Ref<IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < list->get_Count(); ++i) {
    auto ref = list->get_Item(i);
    names.push_back(ref->get_Name() + "/" + std::to_string(ref->get_Kind()));
  }
  return names;
}

// Renders each value of the list with its kind, in list order. This keeps Integer 3 distinct from
// Long 3.
std::vector<std::string> Described(const Ref<host::IHartValueList>& list) {
  std::vector<std::string> values;
  for (std::int32_t i = 0; i < list->get_Count(); ++i) values.push_back(Describe(list->get_Item(i)));
  return values;
}

// Collects, in ascending order, the indices among 0 to 12 whose class flag reads true. These are
// the 13 flags that ResetVarClass clears.
std::vector<int> SetClassFlags(const Ref<IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// Each test gets a fresh host over its own ModelDouble. The kernel wraps the host's kernel in a
// RecordingKernel, so item reads made through it appear in the log, for example "Variable
// HMISTATELOCKING".
class VariableAttrsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // A variable object of the host, not registered, with a name to read its value by.
  Ref<IHartVariable> NewVariable(const std::string& name = "TEST_VARIABLE") {
    // Goes through the class registry. A test that registers a recording class for a clsid
    // therefore changes what later CreateInstance calls for that clsid return.
    auto obj = CreateInstance<IHartVariable>(clsid::Variable);
    obj->put_Reference(Reference(name, host::kItemVariable));
    return obj;
  }
  // Returns the events since the last call and clears them, so each expectation sees only the
  // events of the step under test.
  std::vector<std::string> Events() {
    auto events = *log;
    log->clear();
    return events;
  }

  // Members are initialised in declaration order. The model therefore exists before host is built
  // from it, and log and host exist before kernel wraps them.
  std::shared_ptr<ModelDouble> model = std::make_shared<ModelDouble>();
  ReferenceHost host{model};
  EventLog log = NewLog();
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  Ref<IHartComponentModel> component_model = host.ComponentModel();
};

// ---- Class flags ----

TEST_F(VariableAttrsTest, ResetVarClassClearsTheThirteenFlagsInAscendingOrder) {
  Ref<host::IHartClassSet> flags{std::make_shared<RecordingFlags<host::IHartClassSet>>(log)};
  // Every write appears as "Flag i false", in order 0 to 12. A kernel call would also land in the
  // same log and break the expected list.
  ResetVarClass(kernel, component_model, flags);
  std::vector<std::string> expected;
  for (int i = 0; i <= 12; ++i) expected.push_back("Flag " + std::to_string(i) + " false");
  EXPECT_EQ(Events(), expected);  // and no kernel call
}

TEST_F(VariableAttrsTest, ClassFlagsOfAnEarlierRequestAreClearedBeforeTheOwnFlagsAreSet) {
  auto obj = NewVariable();
  // Flags left by an earlier request. After SetClasses with {2, 9}, flags 0, 3 and 12 must read
  // false, and flag 9, set before and asked for again, stays true.
  for (int i : {0, 3, 9, 12}) obj->get_Classes()->put_Flag(i, true);
  SetClasses(kernel, component_model, obj, {2, 9});
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{2, 9}));
  SetClasses(kernel, component_model, obj, {12});
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{12}));
  SetClasses(kernel, component_model, obj, {8, 9, 10});
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{8, 9, 10}));
}

// ---- Handling ----

TEST_F(VariableAttrsTest, LockDependentHandlingResetsThenReadsTheLockingStateThenSetsReadAndWrite) {
  struct Case {
    int locking;
    std::vector<std::string> steps;
  };
  // "Handling 0" is the write flag and "Handling 1" the read flag. The reset clears both, the
  // locking state is read through the kernel, and then read is set.
  const std::vector<std::string> reset_and_read = {"Handling 0 false", "Handling 1 false",
                                                   "Variable HMISTATELOCKING", "Handling 1 true"};
  auto with_write = reset_and_read;
  with_write.push_back("Handling 0 true");
  // Only a locking value of 0 leaves write off. Values 1, 2 and 3 all add the write step.
  const Case cases[] = {{0, reset_and_read}, {1, with_write}, {2, with_write}, {3, with_write}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locking);
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(c.locking)));
    auto inner = NewVariable();
    // Calls made on the wrapper are logged, and the flags are then checked on the wrapped inner
    // variable.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(inner, log)};
    LockDependentHandling(kernel, component_model, obj);
    EXPECT_EQ(Events(), c.steps);
    EXPECT_TRUE(inner->get_Handling(host::kHandlingRead));
    EXPECT_EQ(inner->get_Handling(host::kHandlingWrite), c.locking > 0);
  }
}

TEST_F(VariableAttrsTest, HandlingOfARecomputeDependsOnlyOnTheSecondSetOfValues) {
  auto obj = NewVariable();
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  LockDependentHandling(kernel, component_model, obj);
  EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  // With locking now 0, the write flag set by the first call must be gone. This shows the reset
  // runs before the state is read, not only when the state is set.
  LockDependentHandling(kernel, component_model, obj);
  EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
  EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));

  // A condition of its own, evaluated after the reset.
  host.SetValue("OFFVALUE", Variant::Integer(1));
  // The condition runs after both flags are reset. With OFFVALUE 1, Eq through the kernel yields
  // true and write is set; with 0, write stays cleared.
  HandlingWhen(kernel, component_model, obj, [&] { return Eq(kernel, "OFFVALUE", 1); });
  EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
  host.SetValue("OFFVALUE", Variant::Integer(0));
  HandlingWhen(kernel, component_model, obj, [&] { return Eq(kernel, "OFFVALUE", 1); });
  EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
  EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
}

// The signature shared by the three fixed-handling routines, so one loop can drive them all.
TEST_F(VariableAttrsTest, FixedHandlingShapesResetBothFlagsFirst) {
  using Step = void (*)(KernelArg, ModelArg, const Ref<IHartVariable>&);
  struct Case {
    const char* what;
    Step step;
    std::vector<std::string> calls;
    bool write, read;
  };
  // In each call list, the reset of flags 0 and 1 comes first and only the flags that are wanted
  // are set after it.
  const Case cases[] = {
      {"read only", ReadOnlyHandling, {"Handling 0 false", "Handling 1 false", "Handling 1 true"}, false, true},
      {"read and write",
       ReadWriteHandling,
       {"Handling 0 false", "Handling 1 false", "Handling 1 true", "Handling 0 true"},
       true,
       true},
      // polling_address: writable and not readable.
      {"write only", WriteOnlyHandling, {"Handling 0 false", "Handling 1 false", "Handling 0 true"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto inner = NewVariable();
    // What an earlier request left: the opposite of what is expected now.
    inner->put_Handling(host::kHandlingWrite, !c.write);
    inner->put_Handling(host::kHandlingRead, !c.read);
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(inner, log)};
    c.step(kernel, component_model, obj);
    EXPECT_EQ(Events(), c.calls);
    EXPECT_EQ(inner->get_Handling(host::kHandlingWrite), c.write);
    EXPECT_EQ(inner->get_Handling(host::kHandlingRead), c.read);
  }
}

// ---- Action lists ----

TEST_F(VariableAttrsTest, AnActionListIsBuiltLastToFirstAtTheFrontAndEndsInTheGivenOrder) {
  auto obj = NewVariable();
  // The resulting list must hold the methods in the given order, each with kind 4.
  PostEditActions(obj, {"send_CURROUTPADJSEL1", "TrimmCurrOutp1"});
  EXPECT_EQ(Names(obj->get_PostEditActions()), (std::vector<std::string>{"send_CURROUTPADJSEL1/4", "TrimmCurrOutp1/4"}));

  PreEditActions(obj, {"rd_BATCHINGBATCHNAME1", "rd_BATCHINGBATCHNAME2", "rd_BATCHINGBATCHNAME3",
                       "rd_BATCHINGBATCHNAME4", "rd_BATCHINGBATCHNAME5", "rd_BATCHINGBATCHNAME6"});
  EXPECT_EQ(Names(obj->get_PreEditActions()),
            (std::vector<std::string>{"rd_BATCHINGBATCHNAME1/4", "rd_BATCHINGBATCHNAME2/4", "rd_BATCHINGBATCHNAME3/4",
                                      "rd_BATCHINGBATCHNAME4/4", "rd_BATCHINGBATCHNAME5/4", "rd_BATCHINGBATCHNAME6/4"}));

  // The additions themselves: position 1 (front), last argument 0, the last method first.
  platform::RegisterClass(clsid::ReferenceList,
                          [this] { return Ref<platform::IUnknown>(std::make_shared<RecordingReferenceList>(log)); });
  // From here on, new reference lists record their additions. Because every addition goes to the
  // front, adding TrimmCurrOutp1 and then send_CURROUTPADJSEL1 leaves send_CURROUTPADJSEL1 first,
  // which is the given order.
  PostEditActions(obj, {"send_CURROUTPADJSEL1", "TrimmCurrOutp1"});
  EXPECT_EQ(Events(), (std::vector<std::string>{"Add TrimmCurrOutp1 kind 4 at 1, 0",
                                                "Add send_CURROUTPADJSEL1 kind 4 at 1, 0"}));
}

TEST_F(VariableAttrsTest, EveryActionListSettingHandsOverANewList) {
  auto obj = NewVariable();
  PostReadActions(obj, {"give_update_notice"});
  auto first = obj->get_PostReadActions();
  PostReadActions(obj, {"give_update_notice"});
  auto second = obj->get_PostReadActions();
  // A second setting does not clear and refill the first list; the variable holds a different list
  // object.
  EXPECT_FALSE(first == second);
  EXPECT_EQ(Names(second), std::vector<std::string>{"give_update_notice/4"});
  PostWriteActions(obj, {"a_method", "b_method"});
  EXPECT_EQ(Names(obj->get_PostWriteActions()), (std::vector<std::string>{"a_method/4", "b_method/4"}));
  // Each setter fills its own list only.
  EXPECT_EQ(obj->get_PreEditActions(), nullptr);
  EXPECT_EQ(obj->get_PostEditActions(), nullptr);
}

// ---- Type descriptions ----

TEST_F(VariableAttrsTest, LimitAndScalingConstantsKeepTheirOwnKind) {
  // The cases expect whole numbers up to 30000 to stay Integer, 16777215 (above 32767) to become
  // Long, and fractions and ±1e21 to become Double. Kind and value are checked together.
  struct Case {
    Number number;
    Variant expected;
  };
  const Case cases[] = {
      {Number(0), Variant::Integer(0)},          {Number(100), Variant::Integer(100)},
      {Number(30000), Variant::Integer(30000)},  {Number(15), Variant::Integer(15)},
      {Number(16777215), Variant::Long(16777215)}, {Number(1e21), Variant::Double(1e21)},
      {Number(-1e21), Variant::Double(-1e21)},   {Number(0.01), Variant::Double(0.01)},
      {Number(0.05), Variant::Double(0.05)},     {Number(1000000.0), Variant::Double(1000000.0)},
      {Number(0.00027778), Variant::Double(0.00027778)},
  };
  // Same kind and same value.
  for (const Case& c : cases) EXPECT_TRUE(c.number.value == c.expected) << Describe(c.number.value);
  // The full float range has both ends set, as Doubles -1e21 and 1e21.
  const Range full = FullFloatRange();
  ASSERT_TRUE(full.min && full.max);
  EXPECT_TRUE(full.min->value == Variant::Double(-1e21)) << Describe(full.min->value);
  EXPECT_TRUE(full.max->value == Variant::Double(1e21)) << Describe(full.max->value);
}

TEST_F(VariableAttrsTest, AFloatGetsANewTypeObjectWithDefaultsThenItsOwnFormatLimitsAndScaling) {
  struct Case {
    const char* what;
    FloatSpec spec;
    const char* format;
    const char* min;  // nullptr: not set
    const char* max;
    const char* scaling;
  };
  const Case cases[] = {
      {"plain", {}, "%G", nullptr, nullptr, "Integer 1"},
      {"full range", {"5.4f", FullFloatRange(), {}}, "5.4f", "Double -1e+21", "Double 1e+21", "Integer 1"},
      {"percent", {"5.2f", {Number(0), Number(100)}, {}}, "5.2f", "Integer 0", "Integer 100", "Integer 1"},
      {"open above", {"", {Number(0), Number(1e21)}, {}}, "%G", "Integer 0", "Double 1e+21", "Integer 1"},
      {"own scaling", {".2f", {}, Number(0.00027778)}, ".2f", nullptr, nullptr, "Double 0.00027778"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto obj = NewVariable();
    auto earlier = obj->get_Type();
    // A limit left on the old type object. Rows without limits still expect Empty, which holds
    // only if FloatType hands over a new object.
    earlier->put_MinValue(0, Variant::Integer(-5));  // left by an earlier request
    FloatType(obj, c.spec);
    auto type = obj->get_Type();
    EXPECT_FALSE(type == earlier);
    EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
    EXPECT_EQ(type->get_DisplayFormat(), c.format);
    EXPECT_EQ(type->get_EditFormat(), c.format);
    EXPECT_EQ(type->get_NumericFlag(), 0);
    // HasAttribute tells a NumericFlag set to 0 apart from one never set. The float type must have
    // it set.
    EXPECT_TRUE(type->HasAttribute("NumericFlag"));
    EXPECT_EQ(Describe(type->get_ScalingFactor()), c.scaling);
    // Limits come back in their own kinds. In the "open above" row the minimum is Integer 0 while
    // the maximum is Double 1e+21.
    EXPECT_EQ(Describe(type->get_MinValue(0)), c.min ? c.min : "Empty");
    EXPECT_EQ(Describe(type->get_MaxValue(0)), c.max ? c.max : "Empty");
    // Limits go to range index 0 only.
    EXPECT_TRUE(type->get_MinValue(1).isEmpty());
    EXPECT_TRUE(type->get_MaxValue(1).isEmpty());
  }
}

TEST_F(VariableAttrsTest, EachRequestOfAFloatOrSignedTypeReplacesTheTypeObject) {
  auto obj = NewVariable();
  FloatType(obj, {"5.4f", FullFloatRange(), {}});
  auto first = obj->get_Type();
  FloatType(obj);
  auto second = obj->get_Type();
  EXPECT_FALSE(first == second);
  // The second object holds only what the second request set.
  EXPECT_EQ(second->get_DisplayFormat(), "%G");
  EXPECT_FALSE(second->HasAttribute("MinValue"));

  SignedType(obj);
  auto third = obj->get_Type();
  EXPECT_FALSE(third == second);
  SignedType(obj);
  // Repeating SignedType also replaces the object, rather than reusing the one it made the time
  // before.
  EXPECT_FALSE(obj->get_Type() == third);
}

TEST_F(VariableAttrsTest, ASignedIntegerIsSizeOneWithTheNumericDefaultsAndNoRange) {
  auto inner = NewVariable();
  // The maximum put on the original type object must not appear afterwards, because SignedType
  // hands over a fresh object.
  inner->get_Type()->put_MaxValue(0, Variant::Integer(99));
  Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(inner, log)};
  SignedType(obj);
  // The only call on the variable is "put Type". The type object is never read back through the
  // variable.
  EXPECT_EQ(Events(), std::vector<std::string>{"put Type"});
  auto type = inner->get_Type();
  EXPECT_EQ(type->get_TypeCode(), host::kTypeSigned);
  EXPECT_EQ(type->get_Size(), 1);
  EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
  EXPECT_EQ(type->get_DisplayFormat(), "%G");
  EXPECT_EQ(type->get_EditFormat(), "%G");
  EXPECT_TRUE(type->HasAttribute("NumericFlag"));
  EXPECT_EQ(type->get_NumericFlag(), 0);
  EXPECT_FALSE(type->HasAttribute("MinValue"));
  EXPECT_FALSE(type->HasAttribute("MaxValue"));
}

// Unlike the float and signed cases, these steps fetch the variable's existing type object with a
// single "get Type" and fill it in place. That object's identity stays the same.
TEST_F(VariableAttrsTest, OtherTypesFillTheTypeObjectTheVariableHas) {
  struct Case {
    const char* what;
    std::function<void(const Ref<IHartVariable>&)> step;
    std::int32_t code;
    std::int16_t size;
  };
  const Case cases[] = {
      {"unsigned", [](const Ref<IHartVariable>& v) { UnsignedType(v); }, host::kTypeUnsigned, 1},
      {"unsigned size 3", [](const Ref<IHartVariable>& v) { UnsignedType(v, {3, {}, {}}); }, host::kTypeUnsigned, 3},
      {"ASCII", [](const Ref<IHartVariable>& v) { AsciiType(v, 17); }, host::kTypeAscii, 17},
      {"packed ASCII", [](const Ref<IHartVariable>& v) { PackedAsciiType(v, 32); }, host::kTypePackedAscii, 32},
      {"date", [](const Ref<IHartVariable>& v) { DateType(v, 3); }, host::kTypeDate, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto inner = NewVariable();
    auto before = inner->get_Type();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(inner, log)};
    c.step(obj);
    // The type object the variable has is taken; no new one is handed over.
    EXPECT_EQ(Events(), std::vector<std::string>{"get Type"});
    EXPECT_TRUE(inner->get_Type() == before);
    EXPECT_EQ(before->get_TypeCode(), c.code);
    EXPECT_EQ(before->get_Size(), c.size);
  }
}

TEST_F(VariableAttrsTest, AnUnsignedIntegerSetsItsDefaultsThenItsLimitsAndOwnEditFormat) {
  auto obj = NewVariable();
  UnsignedType(obj, {1, {std::nullopt, Number(15)}, {}});
  auto type = obj->get_Type();
  EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
  EXPECT_EQ(type->get_DisplayFormat(), "%G");
  EXPECT_EQ(type->get_EditFormat(), "%G");
  EXPECT_TRUE(type->HasAttribute("NumericFlag"));
  // With only an upper limit given, no minimum is written at all, not even an empty one.
  EXPECT_FALSE(type->HasAttribute("MinValue"));  // only the upper limit: polling_address
  EXPECT_EQ(Describe(type->get_MaxValue(0)), "Integer 15");

  auto assembly = NewVariable();
  UnsignedType(assembly, {3, {Number(0), Number(16777215)}, "8u"});
  type = assembly->get_Type();
  EXPECT_EQ(type->get_Size(), 3);
  EXPECT_EQ(type->get_DisplayFormat(), "%G");
  // The own edit format replaces only the edit format. The display format keeps the default "%G".
  EXPECT_EQ(type->get_EditFormat(), "8u");
  EXPECT_EQ(Describe(type->get_MinValue(0)), "Integer 0");
  EXPECT_EQ(Describe(type->get_MaxValue(0)), "Long 16777215");
}

// A type description that writes every setting to the event log, with the value's kind.
class RecordingVarType : public IHartVarType {
 public:
  // Every setter writes one log line and every getter returns zero or empty. The exceptions are
  // IndexedArray and ValidIndices, which keep what was put and give it back, so steps that read
  // them back still work. HasAttribute always answers false.
  explicit RecordingVarType(EventLog log) : log_(std::move(log)) {}
  void put_TypeCode(std::int32_t code) override { Note("TypeCode " + std::to_string(code)); }
  std::int32_t get_TypeCode() override { return 0; }
  void put_Size(std::int16_t size) override { Note("Size " + std::to_string(size)); }
  std::int16_t get_Size() override { return 0; }
  void put_NumericFlag(std::int16_t flag) override { Note("NumericFlag " + std::to_string(flag)); }
  std::int16_t get_NumericFlag() override { return 0; }
  void put_ScalingFactor(const Variant& v) override { Note("ScalingFactor " + Describe(v)); }
  Variant get_ScalingFactor() override { return {}; }
  void put_DisplayFormat(const std::string& f) override { Note("DisplayFormat " + f); }
  std::string get_DisplayFormat() override { return {}; }
  void put_EditFormat(const std::string& f) override { Note("EditFormat " + f); }
  std::string get_EditFormat() override { return {}; }
  void put_MinValue(std::int32_t range, const Variant& v) override {
    Note("MinValue " + std::to_string(range) + " " + Describe(v));
  }
  Variant get_MinValue(std::int32_t) override { return {}; }
  void put_MaxValue(std::int32_t range, const Variant& v) override {
    Note("MaxValue " + std::to_string(range) + " " + Describe(v));
  }
  Variant get_MaxValue(std::int32_t) override { return {}; }
  void put_EnumLimit(std::int32_t limit) override { Note("EnumLimit " + std::to_string(limit)); }
  std::int32_t get_EnumLimit() override { return 0; }
  void put_EnumEntry(std::int32_t value, Ref<host::IHartEnumValue>) override {
    Note("EnumEntry " + std::to_string(value));
  }
  Ref<host::IHartEnumValue> get_EnumEntry(std::int32_t) override { return nullptr; }
  std::vector<Ref<host::IHartEnumValue>> EnumEntries() override { return {}; }
  void put_BitLimit(std::int32_t limit) override { Note("BitLimit " + std::to_string(limit)); }
  std::int32_t get_BitLimit() override { return 0; }
  void put_BitEntry(std::int32_t value, Ref<host::IHartBitEnumValue>) override {
    Note("BitEntry " + std::to_string(value));
  }
  Ref<host::IHartBitEnumValue> get_BitEntry(std::int32_t) override { return nullptr; }
  std::vector<Ref<host::IHartBitEnumValue>> BitEntries() override { return {}; }
  void put_IndexedArray(Ref<IHartItemArray> array) override {
    Note("IndexedArray");
    array_ = array;
  }
  Ref<IHartItemArray> get_IndexedArray() override { return array_; }
  void put_ValidIndices(Ref<host::IHartValueList> list) override {
    Note("ValidIndices");
    indices_ = list;
  }
  Ref<host::IHartValueList> get_ValidIndices() override { return indices_; }
  bool HasAttribute(const std::string&) override { return false; }

 private:
  void Note(std::string line) { log_->push_back(std::move(line)); }
  EventLog log_;
  Ref<IHartItemArray> array_;
  Ref<host::IHartValueList> indices_;
};

// The type step, setting by setting: the defaults before the own format, the own format (no "%") for
// display and edit, the limits at range index 0 in their own kinds, the own scaling factor last.
TEST_F(VariableAttrsTest, TheTypeStepSetsItsAttributesInTheirOrder) {
  using Step = std::function<void(const Ref<IHartVariable>&)>;
  struct Case {
    const char* what;
    Step step;
    std::vector<std::string> settings;
  };
  const std::vector<std::string> defaults = {"ScalingFactor Integer 1", "DisplayFormat %G", "EditFormat %G",
                                             "NumericFlag 0"};
  // Builds an expected list: the given variable-level steps first, then the four defaults, then
  // the own settings. For example, the signed row gives "put Type", "TypeCode 2", "Size 1" and
  // then the defaults, with nothing after them.
  auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), defaults.begin(), defaults.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // When the host resolves this array, this hook gives it one element with index 2.
  model->arrays["arrVarParams1SubIdx4"] = [](const Ref<IHartItemArray>& array) {
    array->put_Elements(Elements({{2, Reference("HWBLOCKTABLEENTRY4", 0)}}));
  };
  const Case cases[] = {
      {"float, own format, full range, own scaling",
       [](const Ref<IHartVariable>& v) { FloatType(v, {"5.4f", FullFloatRange(), Number(0.00027778)}); },
       with({"put Type", "TypeCode 0"},
            {"DisplayFormat 5.4f", "EditFormat 5.4f", "MinValue 0 Double -1e+21", "MaxValue 0 Double 1e+21",
             "ScalingFactor Double 0.00027778"})},
      {"float, own range only", [](const Ref<IHartVariable>& v) { FloatType(v, {"", {Number(0), Number(100)}, {}}); },
       with({"put Type", "TypeCode 0"}, {"MinValue 0 Integer 0", "MaxValue 0 Integer 100"})},
      {"signed", [](const Ref<IHartVariable>& v) { SignedType(v); },
       with({"put Type", "TypeCode 2", "Size 1"}, {})},
      {"unsigned, limits, own edit format",
       [](const Ref<IHartVariable>& v) { UnsignedType(v, {3, {Number(0), Number(16777215)}, "8u"}); },
       with({"get Type", "TypeCode 3", "Size 3"},
            {"MinValue 0 Integer 0", "MaxValue 0 Long 16777215", "EditFormat 8u"})},
      {"unsigned, upper limit only",
       [](const Ref<IHartVariable>& v) { UnsignedType(v, {1, {std::nullopt, Number(15)}, {}}); },
       with({"get Type", "TypeCode 3", "Size 1"}, {"MaxValue 0 Integer 15"})},
      {"ASCII", [](const Ref<IHartVariable>& v) { AsciiType(v, 16); }, {"get Type", "TypeCode 7", "Size 16"}},
      {"packed ASCII", [](const Ref<IHartVariable>& v) { PackedAsciiType(v, 8); },
       {"get Type", "TypeCode 8", "Size 8"}},
      {"date", [](const Ref<IHartVariable>& v) { DateType(v, 3); }, {"get Type", "TypeCode 11", "Size 3"}},
      {"index",
       [this](const Ref<IHartVariable>& v) { IndexType(kernel, v, "arrVarParams1SubIdx4"); },
       {"get Type", "TypeCode 6", "Size 2", "ItemArray arrVarParams1SubIdx4", "IndexedArray", "ValidIndices"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Registered again for each case, so any type object the step creates records into the log.
    platform::RegisterClass(clsid::VarType,
                            [this] { return Ref<platform::IUnknown>(std::make_shared<RecordingVarType>(log)); });
    auto inner = NewVariable();
    // The inner variable also holds a recording type, so the rows whose step fills the existing
    // type log their settings too.
    inner->put_Type(Ref<IHartVarType>(std::make_shared<RecordingVarType>(log)));
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(inner, log)};
    // Discards whatever the setup logged, so only the step's own events are compared.
    Events();
    c.step(obj);
    EXPECT_EQ(Events(), c.settings);
  }
}

// The host's variable and array are used here. The elements are given in the order 3, 1, 2, and
// the valid indices must keep that order, not a sorted one.
TEST_F(VariableAttrsTest, AnIndexTypeListsTheValidIndicesInTheOrderTheHostYieldsTheElements) {
  model->arrays["arrVarParams1SubIdx2"] = [](const Ref<IHartItemArray>& array) {
    array->put_Elements(Elements({{3, Reference("HWBLOCKTABLEENTRY2", 0)},
                                  {1, Reference("HWBLOCKTABLEENTRY3", 0)},
                                  {2, Reference("HWBLOCKTABLEENTRY4", 0)}}));
  };
  auto obj = host.FindItem("varIdx12", host::kItemVariable)->AsVariable();
  auto type = obj->get_Type();
  IndexType(kernel, obj, "arrVarParams1SubIdx2");
  EXPECT_TRUE(obj->get_Type() == type);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeIndex);
  EXPECT_EQ(type->get_Size(), 2);
  // The only kernel event is resolving the array by name. The type settings are not logged here,
  // since this type object does not record.
  EXPECT_EQ(Events(), std::vector<std::string>{"ItemArray arrVarParams1SubIdx2"});
  EXPECT_TRUE(type->get_IndexedArray() == host.FindItem("arrVarParams1SubIdx2", host::kItemItemArray)->AsItemArray());
  EXPECT_EQ(Described(type->get_ValidIndices()),
            (std::vector<std::string>{"Integer 3", "Integer 1", "Integer 2"}));

  // A second request hands over a new list and does not add to the first.
  auto first = type->get_ValidIndices();
  IndexType(kernel, obj, "arrVarParams1SubIdx2");
  // The second request must hand over a new list holding 3 entries, not the 6 it would hold if it
  // had added to the first.
  EXPECT_FALSE(type->get_ValidIndices() == first);
  EXPECT_EQ(type->get_ValidIndices()->get_Count(), 3);
}

// A type description that keeps its own copies of the index data, as a host may: the array it gives
// back is the host's copy (here with the element list `held`), and the list of valid indices it gives back
// is a copy of the one it was given. Steps that fill the list they made, or walk the array they resolved,
// leave the host's list empty or take other indices.
class CopyingIndexType : public RecordingVarType {
 public:
  // The `held` list becomes the element list of the array this type gives back. It stands apart
  // from whatever array is actually put.
  CopyingIndexType(EventLog log, Ref<host::IHartElementList> held)
      : RecordingVarType(std::move(log)), held_(std::move(held)) {}
  // Keeps the array it was given for inspection. It gives back a separate array that carries the
  // same reference but the held elements.
  void put_IndexedArray(Ref<IHartItemArray> array) override {
    given_array = array;
    copy_ = CreateInstance<IHartItemArray>(clsid::ItemArray);
    copy_->put_Reference(array->get_Reference());
    copy_->put_Elements(held_);
  }
  Ref<IHartItemArray> get_IndexedArray() override { return copy_; }
  // Copies the entries present when the list is put. Values added to the given list afterwards
  // never reach the list that is read back.
  void put_ValidIndices(Ref<host::IHartValueList> list) override {
    given_indices = list;
    indices_ = CreateInstance<host::IHartValueList>(clsid::ValueList);
    for (std::int32_t i = 0; i < list->get_Count(); ++i) indices_->Add(list->get_Item(i));
  }
  Ref<host::IHartValueList> get_ValidIndices() override { return indices_; }

  Ref<IHartItemArray> given_array;
  Ref<host::IHartValueList> given_indices;

 private:
  Ref<host::IHartElementList> held_;
  Ref<IHartItemArray> copy_;
  Ref<host::IHartValueList> indices_;
};

TEST_F(VariableAttrsTest, AnIndexTypeListsTheElementsOfTheArrayReadBackFromTheTypeIntoTheListReadBack) {
  model->arrays["arrVarParams1SubIdx2"] = [](const Ref<IHartItemArray>& array) {
    array->put_Elements(Elements({{4, Reference("HWBLOCKTABLEENTRY2", 0)}, {2, Reference("HWBLOCKTABLEENTRY3", 0)}}));
  };
  auto type = std::make_shared<CopyingIndexType>(log, Elements({{7, Reference("HWBLOCKTABLEENTRY4", 0)},
                                                                {5, Reference("HWBLOCKTABLEENTRY2", 0)},
                                                                {6, Reference("HWBLOCKTABLEENTRY3", 0)}}));
  auto obj = NewVariable();
  obj->put_Type(Ref<IHartVarType>(type));
  // The expected values 7, 5, 6 come from the array read back from the type, not from the host's
  // elements 4, 2. The given list must have 0 entries, which shows it was put while still empty
  // and was never filled itself.
  IndexType(kernel, obj, "arrVarParams1SubIdx2");
  // The live array went to the type, and a new, empty list.
  EXPECT_TRUE(type->given_array == host.FindItem("arrVarParams1SubIdx2", host::kItemItemArray)->AsItemArray());
  ASSERT_NE(type->given_indices, nullptr);
  EXPECT_EQ(type->given_indices->get_Count(), 0);
  // The type's own list holds the indices of the type's own array, in its order.
  EXPECT_EQ(Described(type->get_ValidIndices()), (std::vector<std::string>{"Integer 7", "Integer 5", "Integer 6"}));
}

// A type description that takes the index data but gives nothing back, where `gives_array` says so.
class WriteOnlyIndexType : public RecordingVarType {
 public:
  WriteOnlyIndexType(EventLog log, bool gives_array) : RecordingVarType(std::move(log)), gives_array_(gives_array) {}
  void put_IndexedArray(Ref<IHartItemArray> array) override { array_ = array; }
  // The array comes back only when gives_array is set. ValidIndices always comes back as nothing.
  Ref<IHartItemArray> get_IndexedArray() override { return gives_array_ ? array_ : nullptr; }
  void put_ValidIndices(Ref<host::IHartValueList>) override {}
  Ref<host::IHartValueList> get_ValidIndices() override { return nullptr; }

 private:
  bool gives_array_;
  Ref<IHartItemArray> array_;
};

// Nothing read back is never used as if it were there: the request ends with E_POINTER.
TEST_F(VariableAttrsTest, AnIndexTypeWhoseDataReadsBackAsNothingRaisesEPointer) {
  model->arrays["arrVarParams1SubIdx2"] = [](const Ref<IHartItemArray>& array) {
    array->put_Elements(Elements({{4, Reference("HWBLOCKTABLEENTRY2", 0)}}));
  };
  for (bool gives_array : {false, true}) {
    // With gives_array false both reads come back as nothing; with true only the list does.
    SCOPED_TRACE(gives_array ? "no list" : "no array");
    auto obj = NewVariable();
    obj->put_Type(Ref<IHartVarType>(std::make_shared<WriteOnlyIndexType>(log, gives_array)));
    try {
      IndexType(kernel, obj, "arrVarParams1SubIdx2");
      ADD_FAILURE() << "no error raised";
    } catch (const platform::HostError& error) {
      // The request stops with a HostError carrying E_POINTER in both cases.
      EXPECT_EQ(error.code(), platform::E_POINTER);
    }
  }
}

TEST_F(VariableAttrsTest, AnIndexIntoAnArrayWithoutElementsHasAnEmptyListOfValidIndices) {
  // The hook gives the array an element list with no entries.
  model->arrays["arrVarParams1SubIdx3"] = [](const Ref<IHartItemArray>& array) { array->put_Elements(Elements({})); };
  auto obj = NewVariable();
  IndexType(kernel, obj, "arrVarParams1SubIdx3");
  auto indices = obj->get_Type()->get_ValidIndices();
  // The type must still get a list that exists and holds no entries.
  ASSERT_NE(indices, nullptr);
  EXPECT_EQ(indices->get_Count(), 0);
}

}  // namespace
}  // namespace tarvelo::frame
