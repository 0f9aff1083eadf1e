// The HART variable arrays: the device-variable codes, the primary and secondary variables found through
// them at the current assignment, and the loop warning; and command 2 reading the primary variable's
// values through them.
#include "commands/variable_arrays.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "command_view.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using host::IHartItemArray;
using host::IHartKernel;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing::Transactions;
using testing::TransactionView;
using testing_support::Elements;
using testing_support::EventLog;
using testing_support::ModelDouble;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::Reference;
using Lines = std::vector<std::string>;

// Help text expected on both transmitter_variables and dynamic_variables, compared verbatim with
// all its language segments, so any changed character in the model's text fails the tests.
constexpr const char* kDeviceVariableHelp =
    "Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    "|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
    "|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
    "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    "eikyousaremasenn.";
// Help expected on element 1 of dynamic_variables; it stays the same whichever collection the
// element resolves to, and also when the element has no reference.
constexpr const char* kPrimaryHelp =
    "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
    "operating modes."
    "|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie "
    "analogique numéro 1 (si elle existe)."
    "|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler "
    "Betriebsart."
    "|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no "
    "dezitaruhyouzidesu.";
// Help expected on element 2 of dynamic_variables, which keeps it even when totsum1_collection
// cannot be found.
constexpr const char* kSecondaryHelp =
    "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal "
    "operating modes."
    "|fr|Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la "
    "sortie analogique numéro 2 (si elle existe)."
    "|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler "
    "Betriebsart."
    "|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no "
    "dezitaruhyouzidesu.";
// Log line expected each time element 1 of dynamic_variables fails to resolve; its text is
// compared exactly.
constexpr const char* kAt2203 = "11/51/0301x/qv510301x.ddl:2203, 30: reference evaluates to Nothing";
// Log line expected when element 2 fails to resolve; the test without totalizer 1 shows it is
// logged after the line for element 1.
constexpr const char* kAt2204 = "11/51/0301x/qv510301x.ddl:2204, 30: reference evaluates to Nothing";

// One element as the host reads it: index, "name/kind" of its reference ("none" without one),
// description and help.
struct ElementView {
  std::int32_t index;
  // Kind is printed as its integer: in these tests collections show as 9 and variables as 0, so
  // "massflow_collection/9" names a collection.
  std::string reference;
  std::string description;
  std::string help;
  // The defaulted comparison checks all four fields, so comparing vectors of views checks element
  // order, indices, references and both texts at once.
  friend bool operator==(const ElementView&, const ElementView&) = default;
};

// Lets googletest print a mismatched element as readable fields in a failure message.
void PrintTo(const ElementView& e, std::ostream* os) {
  *os << e.index << " " << e.reference << " \"" << e.description << "\" \"" << e.help << "\"";
}

// Reads the elements by position from 0 to Count minus 1, so the view keeps the array's own order.
// An element without a reference becomes "none" rather than failing.
std::vector<ElementView> View(const Ref<IHartItemArray>& array) {
  std::vector<ElementView> view;
  auto elements = array->get_Elements();
  for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
    auto e = elements->get_Item(i);
    auto ref = e->get_Reference();
    // For example, a reference named "density_collection" of kind 9 gives "density_collection/9".
    view.push_back({e->get_Index(), ref ? ref->get_Name() + "/" + std::to_string(ref->get_Kind()) : "none",
                    e->get_Description(), e->get_Help()});
  }
  return view;
}

// Expected element 1: the index, description and help are fixed, and only the reference text
// varies with the assignment.
ElementView Pv(const std::string& reference) {
  return {1, reference, "PV|fr|VP|de|PV|kt|.b.PV.e.", kPrimaryHelp};
}
// Expected element 2: index 2 with the description "|en|Tot.1". Its reference is independent of
// the assignment.
ElementView Sv(const std::string& reference) { return {2, reference, "|en|Tot.1", kSecondaryHelp}; }

// Each test gets a fresh host over a real data model. Since host is a member, it is built before
// the constructor body runs InitAll, and InitAll runs before any value is set or computed.
class VariableArraysTest : public ::testing::Test {
 protected:
  VariableArraysTest() { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The expected list is complete and in array order: 36 codes with gaps, for example no 11. Both 52
// and 53 name the same collection, and no element has a description or help.
TEST_F(VariableArraysTest, TransmitterVariablesMapEveryDeviceVariableCodeToItsValueCollection) {
  host.SetValue("CURROUTPASSIGN1", Variant::Integer(2));
  auto array = host.ComputeArrayAttrs("transmitter_variables");
  EXPECT_EQ(array->get_Help(), kDeviceVariableHelp);
  const std::vector<std::pair<std::int32_t, std::string>> expected = {
      {0, "off_collection"},
      {2, "massflow_collection"},
      {5, "volumeflow_collection"},
      {6, "stdvolumeflow_collection"},
      {7, "density_collection"},
      {8, "stddensity_collection"},
      {9, "temperature_collection"},
      {12, "measvartargmassflow_collection"},
      {13, "measvartargpercmassflow_collection"},
      {14, "measvartargvolflow_collection"},
      {15, "measvartargpercvolflow_collection"},
      {16, "measvartargstdvolflow_collection"},
      {17, "measvarcarrmassflow_collection"},
      {18, "measvarcarrpercmassflow_collection"},
      {19, "measvarcarrvolflow_collection"},
      {20, "measvarcarrpercvolflow_collection"},
      {21, "measvarcarrstdvolflow_collection"},
      {22, "measvartargpercmassflow2_collection"},
      {23, "measvardegreespecfct_collection"},
      {24, "measvardegreespecfct2_collection"},
      {25, "measvardegreespecfct3_collection"},
      {26, "measvardegreespecfct4_collection"},
      {27, "measvardegreespecfct5_collection"},
      {28, "measvardegreespecfct6_collection"},
      {29, "measvardensfctother_collection"},
      {52, "batchingbatchsumuppercent_collection"},
      {53, "batchingbatchsumuppercent_collection"},
      {58, "maintenanceactdevmassflow_collection"},
      {59, "maintenanceactdevdens_collection"},
      {60, "maintenanceactdevstddens_collection"},
      {61, "maintenanceactdevtemp_collection"},
      {62, "maintenanceactdevtubedamp_collection"},
      {63, "maintenanceactdeveldynsens_collection"},
      {64, "measvardynviscosity_collection"},
      {65, "measvarkinviscosity_collection"},
      {70, "totsum1_collection"},
  };
  std::vector<ElementView> want;
  // Every expected element is a collection of kind 9 with empty texts. For example, {2,
  // "massflow_collection"} becomes {2, "massflow_collection/9", "", ""}.
  for (const auto& [code, collection] : expected) want.push_back({code, collection + "/9", "", ""});
  EXPECT_EQ(View(array), want);
}

// Five variables of kind 0 at indices 0 to 4, in this order, and the array itself has empty help.
TEST_F(VariableArraysTest, LoopWarningListsFiveVariablesOfCurrentOutput1WithoutHelp) {
  auto array = host.ComputeArrayAttrs("loop_warning_variables");
  EXPECT_EQ(array->get_Help(), "");
  EXPECT_EQ(View(array), (std::vector<ElementView>{{0, "CURROUTPASSIGN1/0", "", ""},
                                                   {1, "CURROUTPASSIGNEDVAL04MA1/0", "", ""},
                                                   {2, "CURROUTPASSIGNEDVAL20MA1/0", "", ""},
                                                   {3, "CURROUTPTIMECONST1/0", "", ""},
                                                   {4, "CURROUTPSIMMODE1/0", "", ""}}));
}

// The cases cover off (0), the two codes sharing one collection (52 and 53) and the last density
// code (29). Element 2 is totsum1_collection in every case.
TEST_F(VariableArraysTest, PrimaryVariableFollowsTheAssignmentOfCurrentOutput1AndSecondaryIsTotalizer1) {
  struct Case {
    std::int16_t assignment;
    const char* collection;
  };
  const Case cases[] = {
      {2, "massflow_collection"},
      {0, "off_collection"},
      {64, "measvardynviscosity_collection"},
      {52, "batchingbatchsumuppercent_collection"},
      {53, "batchingbatchsumuppercent_collection"},
      {29, "measvardensfctother_collection"},
  };
  // One host throughout: each request resolves afresh at the assignment of that moment.
  for (const Case& c : cases) {
    // Tags any failure with the assignment being tried.
    SCOPED_TRACE(c.assignment);
    host.SetValue("CURROUTPASSIGN1", Variant::Integer(c.assignment));
    auto array = host.ComputeArrayAttrs("dynamic_variables");
    EXPECT_EQ(array->get_Help(), kDeviceVariableHelp);
    EXPECT_EQ(View(array),
              (std::vector<ElementView>{Pv(std::string(c.collection) + "/9"), Sv("totsum1_collection/9")}));
    // A code found in transmitter_variables logs nothing.
    EXPECT_TRUE(host.ErrorLog().empty());
  }
}

// Code 11 has no element in transmitter_variables. Element 1 is left without reference and one
// line is logged, while element 2 still resolves.
TEST_F(VariableArraysTest, AnAssignmentWithoutValueCollectionIsLoggedAndLeavesThePrimaryVariableWithoutReference) {
  host.SetValue("CURROUTPASSIGN1", Variant::Integer(11));
  auto array = host.ComputeArrayAttrs("dynamic_variables");
  EXPECT_EQ(View(array), (std::vector<ElementView>{Pv("none"), Sv("totsum1_collection/9")}));
  // Exactly one line: element 2 logs nothing of its own here.
  EXPECT_EQ(host.ErrorLog(), (Lines{kAt2203}));
}

// The assignment is matched against the codes as a value: what equals no code (a fraction, a text that is
// no number, a number beyond 32 bits) is logged and finds nothing, never a rounded or cut-off neighbour.
TEST_F(VariableArraysTest, AnAssignmentThatEqualsNoCodeIsLoggedAndNeverRoundedToANeighbour) {
  // A truncated or rounded lookup would be caught by these cases. 2^32 cut to 32 bits is 0 (off),
  // 2^32 + 2 is 2 (massflow), 1.5 and 2.5 round toward 2, and 6.75 rounds to 7 (density), and all
  // of those are real codes. 2^31 is one past the largest 32-bit signed value.
  const std::pair<const char*, Variant> cases[] = {
      {"text abc", Variant::String("abc")},
      {"Double 1.5", Variant::Double(1.5)},
      {"Double 2.5", Variant::Double(2.5)},
      {"Single 6.75", Variant::Single(6.75f)},
      {"text 7.5", Variant::String("7.5")},
      {"Double 2^31", Variant::Double(2147483648.0)},
      {"Double 2^32", Variant::Double(4294967296.0)},
      {"Double 2^32 + 2", Variant::Double(4294967298.0)},
      {"Null", Variant::Null()},
  };
  for (const auto& [what, value] : cases) {
    SCOPED_TRACE(what);
    // The host is shared across cases, and each case expects exactly one log line, so the log is
    // emptied first.
    host.ClearErrorLog();
    host.SetValue("CURROUTPASSIGN1", value);
    auto array = host.ComputeArrayAttrs("dynamic_variables");
    EXPECT_EQ(View(array), (std::vector<ElementView>{Pv("none"), Sv("totsum1_collection/9")}));
    EXPECT_EQ(host.ErrorLog(), (Lines{kAt2203}));
  }
}

// A whole value of any variant kind matches its code, including text with surrounding blanks. For
// example, " 53 " finds code 53.
TEST_F(VariableArraysTest, AWholeNumberOfAnyKindOrAsTextFindsItsCode) {
  struct Case {
    const char* what;
    Variant value;
    const char* collection;
  };
  const Case cases[] = {
      {"Double 2.0", Variant::Double(2.0), "massflow_collection/9"},
      {"Single 7.0", Variant::Single(7.0f), "density_collection/9"},
      {"Long 64", Variant::Long(64), "measvardynviscosity_collection/9"},
      {"Byte 5", Variant::Byte(5), "volumeflow_collection/9"},
      {"text 9", Variant::String("9"), "temperature_collection/9"},
      {"text 53 with blanks", Variant::String(" 53 "), "batchingbatchsumuppercent_collection/9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.SetValue("CURROUTPASSIGN1", c.value);
    auto array = host.ComputeArrayAttrs("dynamic_variables");
    EXPECT_EQ(View(array), (std::vector<ElementView>{Pv(c.collection), Sv("totsum1_collection/9")}));
    // A successful match logs nothing, whatever the value's kind.
    EXPECT_TRUE(host.ErrorLog().empty());
  }
}

// dynamic_variables computed on the registered object with every kernel call recorded, and with
// transmitter_variables answered by the test where it says so.
class DynamicVariablesKernelTest : public ::testing::Test {
 protected:
  DynamicVariablesKernelTest() { host.InitAll(); }

  // Calls the model double directly instead of the host's ComputeArrayAttrs. The recording kernel,
  // the host's component model and the registered item object go in, so every kernel call the
  // computation makes lands in log.
  Ref<IHartItemArray> Compute() {
    auto obj = host.FindItem("dynamic_variables", host::kItemItemArray)->AsItemArray();
    std::string name = "dynamic_variables";
    return model->ComputeArrayAttrs(kernel, host.ComponentModel(), name, obj);
  }

  // Shared with the host, and the test can replace how a named array is answered through
  // model->arrays.
  std::shared_ptr<ModelDouble> model = std::make_shared<ModelDouble>();
  // Declared after model and before kernel: members initialise in declaration order, and the host
  // needs the model while the kernel wraps host.Kernel().
  ReferenceHost host{model};
  EventLog log = NewLog();
  // Forwards to the host's kernel and appends one line per call to log.
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
};

// Element 1 asks for transmitter_variables, reads the assignment, then asks for the element at
// that value (7). Element 2 asks for the array again and then for element 70, without reading any
// variable.
TEST_F(DynamicVariablesKernelTest, EachElementAsksForTheArrayThenItsCodeThenTheElement) {
  host.SetValue("CURROUTPASSIGN1", Variant::Integer(7));
  auto array = Compute();
  // The array is requested once per element, not once per computation.
  EXPECT_EQ(*log, (Lines{"ItemArray transmitter_variables", "Variable CURROUTPASSIGN1", "ArrayElement 7",
                         "ItemArray transmitter_variables", "ArrayElement 70"}));
  EXPECT_EQ(View(array), (std::vector<ElementView>{Pv("density_collection/9"), Sv("totsum1_collection/9")}));
}

// The value read is passed to the element lookup as it is. The double 1.5 and the text "abc"
// appear in the log unchanged, and no integer conversion happens first.
TEST_F(DynamicVariablesKernelTest, TheAssignmentGoesToTheKernelAsReadUnconverted) {
  host.SetValue("CURROUTPASSIGN1", Variant::Double(1.5));
  Compute();
  host.SetValue("CURROUTPASSIGN1", Variant::String("abc"));
  Compute();
  EXPECT_EQ(*log, (Lines{"ItemArray transmitter_variables", "Variable CURROUTPASSIGN1", "ArrayElement 1.5",
                         "ItemArray transmitter_variables", "ArrayElement 70", "ItemArray transmitter_variables",
                         "Variable CURROUTPASSIGN1", "ArrayElement \"abc\"", "ItemArray transmitter_variables",
                         "ArrayElement 70"}));
  // One line per computation, since each failed assignment leaves element 1 without reference.
  EXPECT_EQ(host.ErrorLog(), (Lines{kAt2203, kAt2203}));
}

// transmitter_variables is answered by the test with only code 2, so assignment 5 and totalizer
// code 70 both find nothing. Both elements end up with no reference, and the two lines are logged
// in element order.
TEST_F(DynamicVariablesKernelTest, WithoutTotalizer1TheSecondaryVariableIsLoggedWithItsOwnText) {
  model->arrays["transmitter_variables"] = [](const Ref<IHartItemArray>& array) {
    // The element's reference is built as a collection, matching the kind the real array uses.
    array->put_Elements(Elements({{2, Reference("massflow_collection", host::kItemCollection)}}));
  };
  host.SetValue("CURROUTPASSIGN1", Variant::Integer(5));
  auto array = Compute();
  EXPECT_EQ(View(array), (std::vector<ElementView>{Pv("none"), Sv("none")}));
  EXPECT_EQ(host.ErrorLog(), (Lines{kAt2203, kAt2204}));
}

// Command 2's single transaction keeps the same four reply names for assignments 2, 9 and 0. The
// last two come through element 1 of dynamic_variables, and no errors are logged.
TEST_F(VariableArraysTest, Command2FindsTheCurrentAndThePercentOfRangeOfTheAssignedValueWithoutErrors) {
  for (std::int16_t assignment : {std::int16_t{2}, std::int16_t{9}, std::int16_t{0}}) {
    SCOPED_TRACE(assignment);
    host.SetValue("CURROUTPASSIGN1", Variant::Integer(assignment));
    auto command = host.ComputeCmdAttrs("read_pv_current_and_percent_range");
    EXPECT_EQ(Transactions(command),
              (std::vector<TransactionView>{
                  {0, {}, {"response_code", "device_status", "CURROUTPNOMINALCURR1", "flow_percent_range"}}}));
    EXPECT_TRUE(host.ErrorLog().empty());
  }
}

// Command 2 reads through element 1 of dynamic_variables: with an assignment that equals no code, that
// element has no reference, so each reply item is logged (after the element's own text, at every
// computation of the array) and left without reference.
TEST_F(VariableArraysTest, Command2WithAnAssignmentThatEqualsNoCodeLeavesBothValuesWithoutReference) {
  // Expected log text for the percent-of-range reply item. The doubled backslashes in the literal
  // leave two backslash characters in each place of the text.
  const std::string percent_range_nothing = "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference evaluates to Nothing";
  // Expected log text for the current reply item, in the same form as the line above.
  const std::string analog_value_nothing = "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference evaluates to Nothing";
  for (const Variant& assignment : {Variant::Double(1.5), Variant::String("abc")}) {
    SCOPED_TRACE(testing_support::Describe(assignment));
    // The log is emptied before each case because the host is shared and the full log is compared.
    host.ClearErrorLog();
    host.SetValue("CURROUTPASSIGN1", assignment);
    auto command = host.ComputeCmdAttrs("read_pv_current_and_percent_range");
    EXPECT_EQ(Transactions(command),
              (std::vector<TransactionView>{{0, {}, {"response_code", "device_status", "none", "none"}}}));
    // The order shows the array computed once per failing reply item. Each computation logs
    // element 1's line followed by two lines for that item, and the percent-of-range item comes
    // before the current item.
    EXPECT_EQ(host.ErrorLog(), (Lines{kAt2203, percent_range_nothing, percent_range_nothing, kAt2203,
                                      analog_value_nothing, analog_value_nothing}));
  }
}

}  // namespace
}  // namespace tarvelo::commands
