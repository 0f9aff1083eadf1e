// The D/A trim: trim point and meter value, the trim dialog and its cancel path.
#include "current_outputs/trim.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using testing_support::view::EnumValues;
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::Calls;

// The services called, without their arguments; and the full calls that contain `part`.
std::vector<std::string> Services(const ReferenceHost& host) {
  // Cuts each call at its first '(' so only the service name is compared; a call with no '(' is
  // kept whole, since find returns npos and substr then takes the whole string.
  std::vector<std::string> names;
  for (const auto& call : Calls(host)) names.push_back(call.substr(0, call.find('(')));
  return names;
}
// Matches any call that contains `part` as a substring, so a prefix of a call or of its text
// argument is enough, for example "SendCommand(Long 174)".
bool Called(const ReferenceHost& host, const std::string& part) {
  for (const auto& call : Calls(host)) {
    if (call.find(part) != std::string::npos) return true;
  }
  return false;
}

// Fixture for the trim tests: access state 2, output 1 assigned 2 and slots at 255, the
// combination in which the selection tests below find the trim selection valid.
class TrimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(2));
    host.SetValue("CURROUTPASSIGN1", Int(2));
    Slots(host, 255, 255);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Services every trim run begins with: method start, the four status and error actions, an index
// assignment with command 174 and its abort check, then one read of the selection.
const std::vector<std::string> kOpening{"BeginMethod", "SetDeviceStatusAction", "SetCommErrorAction",
                                        "SetXmtrStatusAction", "SetXmtrCommErrorAction", "AssignInteger",
                                        "SendCommand", "Aborted", "IntegerValue"};
// One shown message: its multilingual text resolved, the method's locals declared, the
// acknowledge, then an abort check.
const std::vector<std::string> kDialog{"ResolveText", "SetLocals", "Acknowledge", "Aborted"};

// Concatenates the lists in the order given, so an expected sequence can be built from the shared
// blocks above.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Selection 0 runs only the note: after the opening it shows one dialog and reads the selection
// twice more, and never sends command 175, so nothing is written to the device.
TEST_F(TrimTest, SelectionOffShowsTheNoteOnly) {
  host.SetValue("CURROUTPADJSEL1", Int(0));
  host.ExecuteMethod("TrimmCurrOutp1");
  EXPECT_EQ(Services(host), Join({kOpening, kDialog, {"IntegerValue", "IntegerValue"}}));
  EXPECT_TRUE(Called(host, "SendCommand(Long 174)"));
  EXPECT_FALSE(Called(host, "SendCommand(Long 175)"));
  EXPECT_TRUE(Called(host, "NOTE-Loop may be returned to automatic control"));
}

// Both trim points run on one host; the transcript is cleared per point, and the scripted answer
// is refilled each time because the prompt consumes it.
TEST_F(TrimTest, TrimPointsPresetTheMeterValueAndWriteIt) {
  for (int point : {1, 2}) {
    SCOPED_TRACE(point);
    host.ClearTranscript();
    host.SetValue("CURROUTPADJSEL2", Int(point));
    host.Script().answers = {"20.25"};
    host.ExecuteMethod("TrimmCurrOutp2");
    // A point trim shows the warning, queues return_to_normal as the abort method, shows the
    // connect message, presets the meter value, prompts for it and writes it with command 175.
    const std::vector<std::string> point_steps =
        Join({kDialog, {"AddAbortMethod"}, kDialog, {"AssignFloat", "ResolveText", "SetLocals",
                                                     "GetDeviceVariableValue", "Aborted", "AssignInteger",
                                                     "SendCommand", "Aborted"}});
    // The selection reads sit on different sides of the dialogs: point 1 reads once before the
    // steps and once after, point 2 reads twice before and not after.
    if (point == 1) {
      EXPECT_EQ(Services(host), Join({kOpening, {"IntegerValue"}, point_steps, {"IntegerValue"}}));
    } else {
      EXPECT_EQ(Services(host), Join({kOpening, {"IntegerValue", "IntegerValue"}, point_steps}));
    }
    // Output 2 uses index 3183 for its meter value both when reading and when writing.
    EXPECT_TRUE(Called(host, "AssignInteger(String \"varIdx11\", Integer 3183)"));
    EXPECT_TRUE(Called(host, "SendCommand(Long 175)"));
    EXPECT_TRUE(Called(host, "AddAbortMethod(String \"return_to_normal\""));
    EXPECT_TRUE(Called(host, "WARN-Loop should be removed from automatic control"));
    EXPECT_TRUE(Called(host, "Connect reference meter"));
    EXPECT_TRUE(Called(host, "Enter meter value"));
    // The preset matches the point: 4 for point 1 and 20 for point 2, each written before the
    // prompt so the user edits from the endpoint value.
    EXPECT_TRUE(Called(host, point == 1 ? "AssignFloat(String \"CURROUTPADJVAL2\", Double 4"
                                        : "AssignFloat(String \"CURROUTPADJVAL2\", Double 20"));
  }
}

// The texts below are the full multilingual strings passed to ResolveText; Acknowledge and
// GetDeviceVariableValue receive only the part before the first "|fr|", as the call-by-call test
// shows.
const std::string kNote =
    "NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique"
    "|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
const std::string kWarning =
    "WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique"
    "|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
const std::string kConnect =
    "Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl."
    "|kt|kizyunnno sokuteikini setuzokusimasu";
const std::string kPrompt =
    "Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing"
    "|kt|me-ta-no suutiwo nyuuryokusitekudasai";
// The five locals each trim dialog declares; the note of return_to_normal declares only two of
// them.
const std::string kTrimLocals =
    "SetLocals(String \"status\", String \"disp_string1\", String \"disp_string2\", String \"slen1\", "
    "String \"slen2\")";

std::string Resolve(const std::string& text) { return "ResolveText(String \"" + text + "\")"; }

// The full 4 mA trim of output 1: index 2927 with command 174, two selection reads, the warning,
// and only then the abort method, so a cancel at the warning runs no cleanup. The meter value is
// preset to 4, the answer is read into CURROUTPADJVAL1, and the same index goes out with command
// 175 before a last selection read.
TEST_F(TrimTest, FourMilliampereTrimOfOutputOneCallByCall) {
  host.SetValue("CURROUTPADJSEL1", Int(1));
  host.Script().answers = {"4.02"};
  host.ExecuteMethod("TrimmCurrOutp1");
  const std::vector<std::string> expected{
      "BeginMethod(String \"TrimmCurrOutp1\")",
      "SetDeviceStatusAction(Long 255, Long 0)",
      "SetCommErrorAction(Long 0)",
      "SetXmtrStatusAction(Long 255, Long 0)",
      "SetXmtrCommErrorAction(Long 0)",
      "AssignInteger(String \"varIdx11\", Integer 2927)",
      "SendCommand(Long 174)",
      "Aborted()",
      "IntegerValue(String \"CURROUTPADJSEL1\")",
      "IntegerValue(String \"CURROUTPADJSEL1\")",
      Resolve(kWarning),
      kTrimLocals,
      "Acknowledge(String \"WARN-Loop should be removed from automatic control\", Long 0)",
      "Aborted()",
      "AddAbortMethod(String \"return_to_normal\")",
      Resolve(kConnect),
      kTrimLocals,
      "Acknowledge(String \"Connect reference meter\", Long 0)",
      "Aborted()",
      "AssignFloat(String \"CURROUTPADJVAL1\", Double 4)",
      Resolve(kPrompt),
      kTrimLocals,
      "GetDeviceVariableValue(String \"Enter meter value\", Long 0, String \"CURROUTPADJVAL1\")",
      "Aborted()",
      "AssignInteger(String \"varIdx11\", Integer 2927)",
      "SendCommand(Long 175)",
      "Aborted()",
      "IntegerValue(String \"CURROUTPADJSEL1\")",
  };
  EXPECT_EQ(Calls(host), expected);
  // The typed answer 4.02 replaces the preset 4, so the stored value comes from the prompt, not
  // from the trim point.
  EXPECT_TRUE(platform::Equal(host.GetValue("CURROUTPADJVAL1"), Variant::Double(4.02)));
}

// return_to_normal only shows the note and checks for abort; it sends no command.
TEST_F(TrimTest, ReturnToNormalAndTheWriteMethodCallByCall) {
  host.ExecuteMethod("return_to_normal");
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"return_to_normal\")", Resolve(kNote),
                             "SetLocals(String \"disp_string1\", String \"slen1\")",
                             "Acknowledge(String \"NOTE-Loop may be returned to automatic control\", Long 0)",
                             "Aborted()"}));
  // Each send method writes its output's selection with command 175; its index is one below that
  // output's meter-value index (2926 against 2927, 3182 against 3183, 3438 against 3439).
  const std::pair<const char*, int> writes[] = {
      {"send_CURROUTPADJSEL1", 2926}, {"send_CURROUTPADJSEL2", 3182}, {"send_CURROUTPADJSEL3", 3438}};
  for (const auto& [method, index] : writes) {
    host.ClearTranscript();
    host.ExecuteMethod(method);
    EXPECT_EQ(Calls(host), (std::vector<std::string>{
                               std::string("BeginMethod(String \"") + method + "\")",
                               "AssignInteger(String \"varIdx11\", Integer " + std::to_string(index) + ")",
                               "SendCommand(Long 175)", "Aborted()"}));
  }
}

// Selection 0 keeps each run short; the sixth call must be the index assignment of that output.
TEST_F(TrimTest, MeterValueIndexOfEachOutput) {
  const std::pair<const char*, int> trims[] = {{"1", 2927}, {"2", 3183}, {"3", 3439}};
  for (const auto& [n, index] : trims) {
    host.ClearTranscript();
    host.SetValue(std::string("CURROUTPADJSEL") + n, Int(0));
    host.ExecuteMethod(std::string("TrimmCurrOutp") + n);
    const auto calls = Calls(host);
    // An assertion, not an expectation, so a short transcript stops this loop before calls[5] is
    // read past its end.
    ASSERT_GE(calls.size(), 7u);
    EXPECT_EQ(calls[5], "AssignInteger(String \"varIdx11\", Integer " + std::to_string(index) + ")") << n;
    EXPECT_TRUE(Called(host, Resolve(kNote))) << n;
  }
}

// The third abort check falls after the connect message, when return_to_normal is already queued:
// the host runs it and shows the note, but the prompt and the write with command 175 never come.
TEST_F(TrimTest, CancelAtConnectRunsReturnToNormalAndWritesNothing) {
  host.SetValue("CURROUTPADJSEL3", Int(2));
  host.Script().abort_at = 3;  // initial read, warning, connect
  host.ExecuteMethod("TrimmCurrOutp3");
  EXPECT_FALSE(Called(host, "SendCommand(Long 175)"));
  EXPECT_TRUE(Called(host, "BeginMethod(String \"return_to_normal\")"));
  EXPECT_TRUE(Called(host, "NOTE-Loop may be returned to automatic control"));
  EXPECT_FALSE(Called(host, "Enter meter value"));
}

// A cancel at the second abort check, the warning's, comes before AddAbortMethod, so no cleanup
// runs and the connect message never shows.
TEST_F(TrimTest, CancelBeforeTheAbortMethodIsQueuedEndsAtOnce) {
  host.SetValue("CURROUTPADJSEL1", Int(1));
  host.Script().abort_at = 2;  // at the warning
  host.ExecuteMethod("TrimmCurrOutp1");
  EXPECT_FALSE(Called(host, "return_to_normal"));
  EXPECT_FALSE(Called(host, "Connect reference meter"));
}

// A selection outside 0 to 2 matches no branch: the run ends after the opening and two selection
// reads, with no dialog.
TEST_F(TrimTest, OtherSelectionEndsAfterTheInitialRead) {
  host.SetValue("CURROUTPADJSEL1", Int(3));
  host.ExecuteMethod("TrimmCurrOutp1");
  EXPECT_EQ(Services(host), Join({kOpening, {"IntegerValue", "IntegerValue"}}));
}

// Selection is valid only at access state 2 with the output assigned; the meter value also needs a
// nonzero selection, as the row {2, 2, 0} shows. Slots 68 then hide output 2's selection under the
// same state and assignment.
TEST_F(TrimTest, SelectionAndMeterValueOnlyInServiceAccess) {
  struct Case {
    int state, assign, selection;
    bool selection_valid, value_valid;
  };
  const Case cases[] = {{2, 2, 1, true, true},   {2, 2, 0, true, false},  {1, 2, 1, false, false},
                        {3, 2, 1, false, false}, {2, 0, 1, false, false}, {0, 2, 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.assign) + "/" + std::to_string(c.selection));
    host.SetValue("HMISTATELOCKING", Int(c.state));
    host.SetValue("CURROUTPASSIGN1", Int(c.assign));
    host.SetValue("CURROUTPADJSEL1", Int(c.selection));
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPADJSEL1"), c.selection_valid);
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPADJVAL1"), c.value_valid);
  }
  Slots(host, 68, 68);
  host.SetValue("HMISTATELOCKING", Int(2));
  host.SetValue("CURROUTPASSIGN2", Int(2));
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPADJSEL2"));
}

TEST_F(TrimTest, Attributes) {
  auto selection = host.ComputeVarAttrs("CURROUTPADJSEL1");
  // The post-edit order is write, then trim, so the trim method starts with the chosen selection
  // already in the device.
  EXPECT_EQ(Names(selection->get_PostEditActions()),
            (std::vector<std::string>{"send_CURROUTPADJSEL1", "TrimmCurrOutp1"}));
  EXPECT_EQ(EnumValues(selection), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(selection->get_Type()->get_EnumLimit(), 2);
  auto value = host.ComputeVarAttrs("CURROUTPADJVAL1");
  // The meter value is shown in mA with the format 5.4f.
  EXPECT_EQ(value->get_Unit(), "|en|mA");
  EXPECT_EQ(value->get_Type()->get_DisplayFormat(), "5.4f");
  auto trim = host.ComputeMethodAttrs("TrimmCurrOutp2");
  EXPECT_EQ(trim->get_Label(), "TrimmCurrOutp2");
  EXPECT_EQ(trim->get_Help(),
            "Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference "
            "at the operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet "
            "l'étalonnage d'une sortie analogique sélectionnée par rapport à une référence externe aux limites de "
            "la plage de fonctionnement de la sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die "
            "Einstellung eines gewählten Analogausgangs mit einem Referenznormal an den Endpunkten des analogen "
            "Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu "
            "enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.");
  auto abort_method = host.ComputeMethodAttrs("return_to_normal");
  EXPECT_EQ(abort_method->get_Help(), "");
  // The abort method sets no class flag among 0 to 10, while the trim method sets only flag 8
  // among them.
  for (int f = 0; f < 11; ++f) EXPECT_FALSE(abort_method->get_Classes()->get_Flag(f)) << f;
  for (int f = 0; f < 11; ++f) EXPECT_EQ(trim->get_Classes()->get_Flag(f), f == 8) << f;
  EXPECT_EQ(host.ComputeMethodAttrs("return_to_normal")->get_Label(),
            "Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu");
  // The send method is valid only while online, and its label does not depend on the online state.
  for (int online : {0, 1}) {
    host.SetValue("__KVX__DTM_is_online", Int(online));
    EXPECT_EQ(host.ComputeMethodValidity("send_CURROUTPADJSEL3"), online > 0);
    EXPECT_EQ(host.ComputeMethodAttrs("send_CURROUTPADJSEL3")->get_Label(), "SEND_TO_DEVICE11");
  }
}

}  // namespace
}  // namespace tarvelo::current_outputs
