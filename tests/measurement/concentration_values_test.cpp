// The concentration measured values: which exist under which function and mode, their labels, units
// and the read-only float shape every one of them has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using namespace testing_support::view;  // NOLINT
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// kValues lists the eighteen measured values that Valid checks. Its order fixes the order of every
// expected list in these tests.
const std::vector<std::string> kValues = {
    "MEASVARTARGMASSFLOW",      "MEASVARTARGPERCMASSFLOW", "MEASVARTARGVOLFLOW",    "MEASVARTARGPERCVOLFLOW",
    "MEASVARTARGSTDVOLFLOW",    "MEASVARCARRMASSFLOW",     "MEASVARCARRPERCMASSFLOW", "MEASVARCARRVOLFLOW",
    "MEASVARCARRPERCVOLFLOW",   "MEASVARCARRSTDVOLFLOW",   "MEASVARTARGPERCMASSFLOW2", "MEASVARDEGREESPECFCT",
    "MEASVARDEGREESPECFCT2",    "MEASVARDEGREESPECFCT3",   "MEASVARDEGREESPECFCT4", "MEASVARDEGREESPECFCT5",
    "MEASVARDEGREESPECFCT6",    "MEASVARDENSFCTOTHER",
};

class ConcentrationValuesTest : public ::testing::Test {
 protected:
  // The constructor runs InitAll first, then sets the baseline of option 1, function 0, mode 0,
  // locking 1 and flow-unit codes 0. Under that baseline the first case shows that no value is
  // valid.
  ConcentrationValuesTest() : host_(MakeRef<frame::DDDataModel>()) {
    host_.InitAll();
    Set(1, 0, 0);
    host_.SetValue("HMISTATELOCKING", Variant::Integer(1));
    host_.SetValue("SYSUNITMASSFLOW", Variant::Integer(0));
    host_.SetValue("SYSUNITVOLFLOW", Variant::Integer(0));
    host_.SetValue("SYSUNITSTDVOLFLOW", Variant::Integer(0));
  }
  // Set leaves locking and the unit variables alone, so they keep the constructor's values unless
  // a test writes them itself.
  void Set(int option, int function, int mode) {
    host_.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(option)));
    host_.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(static_cast<std::int16_t>(function)));
    host_.SetValue("DENSITYPARAFLEXDENSMODE", Variant::Integer(static_cast<std::int16_t>(mode)));
  }
  // The values valid by the validity procedure; the attributes procedure must agree with it.
  std::vector<std::string> Valid() {
    std::vector<std::string> valid;
    for (const auto& name : kValues) {
      // Each name is evaluated twice: once by the validity procedure and once through the full
      // attribute computation. A disagreement fails the test, and the returned list follows the
      // validity procedure.
      const bool by_validity = host_.ComputeVarValidity(name);
      EXPECT_EQ(host_.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
      if (by_validity) valid.push_back(name);
    }
    return valid;
  }
  ReferenceHost host_;
};

TEST_F(ConcentrationValuesTest, EachFunctionAndModeMakesItsValuesValid) {
  const std::vector<std::string> mass = {"MEASVARTARGMASSFLOW", "MEASVARTARGPERCMASSFLOW", "MEASVARCARRMASSFLOW",
                                         "MEASVARCARRPERCMASSFLOW"};
  const std::vector<std::string> volume = {"MEASVARTARGVOLFLOW", "MEASVARTARGPERCVOLFLOW", "MEASVARCARRVOLFLOW",
                                           "MEASVARCARRPERCVOLFLOW"};
  // all_flows holds the ten flow values in kValues order. All ten become valid under function 1
  // regardless of mode.
  const std::vector<std::string> all_flows = {
      "MEASVARTARGMASSFLOW", "MEASVARTARGPERCMASSFLOW", "MEASVARTARGVOLFLOW",     "MEASVARTARGPERCVOLFLOW",
      "MEASVARTARGSTDVOLFLOW", "MEASVARCARRMASSFLOW",   "MEASVARCARRPERCMASSFLOW", "MEASVARCARRVOLFLOW",
      "MEASVARCARRPERCVOLFLOW", "MEASVARCARRSTDVOLFLOW"};
  struct Case {
    int option, function, mode;
    std::vector<std::string> valid;
  };
  // The mode matters only under function 9. {1, 1, 4} matches {1, 1, 0}, and {1, 8, 5} still
  // yields just the sixth degree value. Under function 9, modes 0 and 2 give the mass flows, 1 and
  // 3 the volume flows, 4 and 5 OTHERS, and 6 nothing.
  const std::vector<Case> cases = {
      {1, 0, 0, {}},
      {1, 1, 0, all_flows},
      {1, 1, 4, all_flows},
      {1, 2, 0, {"MEASVARTARGPERCMASSFLOW2"}},
      {1, 3, 0, {"MEASVARDEGREESPECFCT"}},
      {1, 4, 0, {"MEASVARDEGREESPECFCT2"}},
      {1, 5, 0, {"MEASVARDEGREESPECFCT3"}},
      {1, 6, 0, {"MEASVARDEGREESPECFCT4"}},
      {1, 7, 0, {"MEASVARDEGREESPECFCT5"}},
      {1, 8, 5, {"MEASVARDEGREESPECFCT6"}},
      {1, 9, 0, mass},
      {1, 9, 2, mass},
      {1, 9, 1, volume},
      {1, 9, 3, volume},
      {1, 9, 4, {"MEASVARDENSFCTOTHER"}},
      {1, 9, 5, {"MEASVARDENSFCTOTHER"}},
      {1, 9, 6, {}},
      {1, 10, 0, {}},
      {0, 1, 0, {}},
      {0, 9, 4, {}},
      {0, 3, 0, {}},
  };
  // Set rewrites the three inputs before each case, so the order of the cases does not affect the
  // outcome.
  for (const auto& c : cases) {
    Set(c.option, c.function, c.mode);
    EXPECT_EQ(Valid(), c.valid) << "option " << c.option << ", function " << c.function << ", mode " << c.mode;
  }
}

// Invalid values still get every attribute: here with the option off.
TEST_F(ConcentrationValuesTest, EveryValueIsAReadOnlyFloatWithItsLabelAndUnit) {
  // The option is off here, so every value is invalid. Locking 3 and a customer concentration text
  // are set as well, which shows that labels, units and the type are filled in regardless of
  // validity or access state.
  Set(0, 9, 4);
  host_.SetValue("HMISTATELOCKING", Variant::Integer(3));
  // This text becomes the OTHERS unit below even with the option off, because that unit follows
  // the mode alone.
  host_.SetValue("SYSUNITARBITRARYCONC", Variant::String("Brix-X"));
  struct Case {
    std::string name, label, unit;
  };
  const std::vector<Case> cases = {
      {"MEASVARTARGMASSFLOW", "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET",
       "|en|g/s"},
      {"MEASVARCARRMASSFLOW", "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR",
       "|en|g/s"},
      {"MEASVARTARGVOLFLOW", "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET",
       "|en|cm³/s"},
      {"MEASVARCARRVOLFLOW", "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.",
       "|en|cm³/s"},
      {"MEASVARTARGSTDVOLFLOW", "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG",
       "|en|Nl/s"},
      {"MEASVARCARRSTDVOLFLOW", "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR",
       "|en|Nl/s"},
      {"MEASVARTARGPERCMASSFLOW", "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG",
       "|en|%"},
      {"MEASVARCARRPERCMASSFLOW", "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR",
       "|en|%"},
      {"MEASVARTARGPERCVOLFLOW", "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG",
       "|en|%"},
      {"MEASVARCARRPERCVOLFLOW", "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR",
       "|en|%"},
      {"MEASVARTARGPERCMASSFLOW2", "|en|%-BLACK LIQUOR", "|en|%"},
      {"MEASVARDEGREESPECFCT", "|en|°BAUME", "|en|°BAUM"},
      {"MEASVARDEGREESPECFCT2", "|en|°BAUME", "|en|°BAUM"},
      {"MEASVARDEGREESPECFCT3", "|en|°API", "|en|°API"},
      {"MEASVARDEGREESPECFCT4", "|en|°PLATO", "|en|°PLAT"},
      {"MEASVARDEGREESPECFCT5", "|en|°BALLING", "|en|°BALL"},
      {"MEASVARDEGREESPECFCT6", "|en|°BRIX", "|en|°BRIX"},
      {"MEASVARDENSFCTOTHER", "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI", "Brix-X"},
  };
  // Every value must come out invalid, carry only class flags 2 and 9, have an empty help text and
  // be read-only even at locking 3. Each also needs the same float shape: format 5.4f for display
  // and edit, limits of ±1e21 as Doubles, and an Integer scaling of 1.
  for (const auto& c : cases) {
    auto v = host_.ComputeVarAttrs(c.name);
    EXPECT_FALSE(v->get_Validity()) << c.name;
    EXPECT_EQ(ClassFlags(v), (std::vector<int>{2, 9})) << c.name;
    EXPECT_EQ(v->get_Label(), c.label) << c.name;
    EXPECT_EQ(v->get_Help(), "") << c.name;
    EXPECT_EQ(HandlingWord(v), "r") << c.name;
    EXPECT_EQ(v->get_Unit(), c.unit) << c.name;
    EXPECT_EQ(FloatShape(v), "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0")
        << c.name;
  }
}

TEST_F(ConcentrationValuesTest, FlowUnitsFollowTheirUnitVariablesToTheEndOfEachTable) {
  // Customer mass and volume texts are set so that a code resolving to the customer text can be
  // told apart from a built-in unit or an empty one.
  host_.SetValue("SYSUNITARBITRARYMASS", Variant::String("cwt/h"));
  host_.SetValue("SYSUNITARBITRARYVOL", Variant::String("hl/min"));
  struct Case {
    const char* unit_variable;
    int code;
    const char* name;
    std::string unit;
  };
  // Mass flow codes 24 and 27 both give the customer text, while 28 gives an empty unit; volume
  // codes 87 and 88 and standard-volume codes 15 and 16 behave the same way. The unit is empty
  // just past the last code of each table.
  const std::vector<Case> cases = {
      {"SYSUNITMASSFLOW", 23, "MEASVARTARGMASSFLOW", "|en|ton/d"},
      {"SYSUNITMASSFLOW", 24, "MEASVARCARRMASSFLOW", "cwt/h"},
      {"SYSUNITMASSFLOW", 27, "MEASVARTARGMASSFLOW", "cwt/h"},
      {"SYSUNITMASSFLOW", 28, "MEASVARTARGMASSFLOW", ""},
      {"SYSUNITVOLFLOW", 83, "MEASVARCARRVOLFLOW", "|en|imp.bbl/d PETR."},
      {"SYSUNITVOLFLOW", 87, "MEASVARTARGVOLFLOW", "hl/min"},
      {"SYSUNITVOLFLOW", 88, "MEASVARTARGVOLFLOW", ""},
      {"SYSUNITSTDVOLFLOW", 15, "MEASVARCARRSTDVOLFLOW", "|en|Scf/d"},
      {"SYSUNITSTDVOLFLOW", 16, "MEASVARTARGSTDVOLFLOW", ""},
  };
  for (const auto& c : cases) {
    // Each case writes only its own unit variable, so the other unit variables keep their earlier
    // codes. Because each case reads just the value tied to the variable it sets, those leftover
    // codes do not affect it.
    host_.SetValue(c.unit_variable, Variant::Integer(static_cast<std::int16_t>(c.code)));
    EXPECT_EQ(host_.ComputeVarAttrs(c.name)->get_Unit(), c.unit) << c.name << " at " << c.unit_variable << " " << c.code;
  }
}

// The OTHERS unit follows the mode alone, not the function or the option.
TEST_F(ConcentrationValuesTest, OthersUnitIsTheCustomerConcentrationUnitInTheOtherModes) {
  host_.SetValue("SYSUNITARBITRARYCONC", Variant::String("g/100g"));
  struct Case {
    int option, function, mode;
    bool valid;
    std::string unit;
  };
  // Modes 4 and 5 give the customer text even when the value is invalid, as with function 1 and
  // mode 4. Modes 0, 3 and 6 give an empty unit even under function 9.
  const std::vector<Case> cases = {
      {1, 9, 4, true, "g/100g"}, {1, 9, 5, true, "g/100g"}, {1, 1, 4, false, "g/100g"},
      {1, 9, 0, false, ""},      {1, 9, 3, false, ""},      {1, 9, 6, false, ""},
  };
  for (const auto& c : cases) {
    Set(c.option, c.function, c.mode);
    auto v = host_.ComputeVarAttrs("MEASVARDENSFCTOTHER");
    EXPECT_EQ(v->get_Validity(), c.valid) << "function " << c.function << ", mode " << c.mode;
    EXPECT_EQ(v->get_Unit(), c.unit) << "function " << c.function << ", mode " << c.mode;
  }
}


// The steps in their order, with the kernel reads among them: validity under the condition, classes,
// label, handling, then the unit (empty, one read of the mode, the customer text), then the type.
TEST_F(ConcentrationValuesTest, OthersTakesItsStepsAndReadsInOrder) {
  // Function 9 with mode 5 makes OTHERS valid and makes its unit the customer text.
  Set(1, 9, 5);
  host_.SetValue("SYSUNITARBITRARYCONC", Variant::String("g/100g"));
  const std::string name = "MEASVARDENSFCTOTHER";
  std::vector<std::string> steps;
  // Each traced event is reduced to its first word, except kernel reads, which keep the variable
  // name. "get Type" and "put Type" merge into "Type", and consecutive repeats collapse into one
  // step. That is why the two mode reads of the validity condition show up once below.
  for (const std::string& event : TraceVarRequest(host_, name)) {
    std::string step = event.substr(0, event.find(' '));
    if (step == "Variable") step = event;
    if (event == "put Type" || event == "get Type") step = "Type";
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  // Validity is touched before and after the three condition reads. The unit step then reads the
  // mode once and the customer text, and sets the unit again before the type is set.
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "Validity", "Variable VERSIONINFOFCHIPDENSFCT", "Variable DENSITYPARADENSFUNCTIONASSIGN",
                       "Variable DENSITYPARAFLEXDENSMODE", "Validity", "Classes", "Label", "Handling", "Unit",
                       "Variable DENSITYPARAFLEXDENSMODE", "Variable SYSUNITARBITRARYCONC", "Unit", "Type"}));
  // After the request, the item itself keeps the customer text as its unit.
  EXPECT_EQ(host_.FindItem(name, host::kItemVariable)->AsVariable()->get_Unit(), "g/100g");

  // This trace asks for validity alone and is not collapsed, so the mode appears twice. That
  // matches OtherScale's read list of option, function, mode, mode.
  EXPECT_EQ(TraceVarRequest(host_, name, VarAspect::kValidity),
            (std::vector<std::string>{"Validity true", "Variable VERSIONINFOFCHIPDENSFCT",
                                      "Variable DENSITYPARADENSFUNCTIONASSIGN", "Variable DENSITYPARAFLEXDENSMODE",
                                      "Variable DENSITYPARAFLEXDENSMODE", "Validity true"}));
}

}  // namespace
}  // namespace tarvelo::measurement
