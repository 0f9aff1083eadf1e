// The HART universal identity variables and their two menus, as a host asks for them.
#include "identity/hart_identity.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartMenu;
using host::IHartVariable;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Describe;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// All sixteen universal identity variables. The validity, unit, action and access-state tests loop
// over this list, so a variable missing here goes unchecked by them.
const std::vector<std::string> kVariables = {"manufacturer_id",
                                             "device_type",
                                             "device_id",
                                             "request_preambles",
                                             "universal_revision",
                                             "transmitter_revision",
                                             "software_revision",
                                             "hardware_revision",
                                             "polling_address",
                                             "final_assembly_number",
                                             "tag",
                                             "message",
                                             "descriptor",
                                             "date",
                                             "transfer_function",
                                             "flow_percent_range"};

// Collects the indices of the set class flags among 0 to 12 in ascending order, so flags 2 and 9
// give {2, 9}. Flags above 12 are not seen.
std::vector<int> Classes(const Ref<IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// Each reference becomes "name/kind". A null list gives an empty vector because the list is tested
// before its count is read.
std::vector<std::string> Names(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

// Each item becomes "name/kind", with " [0]" and " [1]" added for its two flags. The menu and its
// item list must not be null.
std::vector<std::string> MenuEntries(const Ref<IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    if (item->get_Flag(0)) text += " [0]";
    if (item->get_Flag(1)) text += " [1]";
    shown.push_back(text);
  }
  return shown;
}

// A text's parts as (tag, content), in order; an untagged first part has the tag "".
std::vector<std::pair<std::string, std::string>> Parts(const std::string& text) {
  // Scans every position up to and including the end, testing for one of five four-character tags.
  // The text between a tag and the next tag or the end becomes one part under that tag. For
  // "A|fr|B", the tag at position 1 closes ("", "A"), and the end closes ("|fr|", "B").
  std::vector<std::pair<std::string, std::string>> parts;
  std::string tag;
  std::size_t begin = 0;
  // at reaches text.size() but never passes it, so compare is never called with a start beyond the
  // string.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    bool is_tag = false;
    for (const char* t : {"|en|", "|de|", "|fr|", "|it|", "|kt|"}) is_tag = is_tag || text.compare(at, 4, t) == 0;
    // Ordinary characters are skipped; only a tag or the end closes the current part.
    if (!is_tag && at < text.size()) continue;
    // A tag at position 0 closes no part, so "|en|X" gives only ("|en|", "X"). An empty text still
    // gives one part, ("", ""), so the result is never empty. Two adjacent tags give a part with
    // empty content.
    if (at > 0 || at == text.size()) parts.emplace_back(tag, text.substr(begin, at - begin));
    if (at == text.size()) break;
    tag = text.substr(at, 4);
    begin = at + 4;
    // Together with the loop's ++at, this moves past all four tag characters, so the tag's own
    // characters are not tested as tag starts.
    at += 3;
  }
  return parts;
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // Takes the event's first word, which is the attribute name. Type accesses are the exception,
    // because their first word is "get" or "put". Every name containing "Actions" becomes one
    // Actions step, so a PostEdit list followed by a PostRead list counts once. Consecutive
    // repeats then collapse, so "Help", "Help", "Label" gives Help, Label.
    std::string step = event.substr(0, event.find(' '));
    if (event == "put Type" || event == "get Type") step = "Type";
    if (step.find("Actions") != std::string::npos) step = "Actions";
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

class HartIdentityTest : public ::testing::Test {
 protected:
  // Each test starts from a freshly initialised host, so handling and validity left by one test do
  // not reach another.
  void SetUp() override { host.InitAll(); }

  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Handling ----

TEST_F(HartIdentityTest, HandlingByAccessState) {
  struct Expected {
    bool read;
    bool write;
  };
  struct Case {
    const char* name;
    Expected locked;    // state 0
    Expected unlocked;  // states 1, 2 and 3
  };
  // Most variables are read-only at every state. Only the four user texts gain write once
  // unlocked.
  const Expected read_only{true, false};
  const Case cases[] = {
      {"tag", read_only, {true, true}},
      {"message", read_only, {true, true}},
      {"descriptor", read_only, {true, true}},
      {"date", read_only, {true, true}},
      {"manufacturer_id", read_only, read_only},
      {"device_type", read_only, read_only},
      {"device_id", read_only, read_only},
      {"request_preambles", read_only, read_only},
      {"universal_revision", read_only, read_only},
      {"transmitter_revision", read_only, read_only},
      {"software_revision", read_only, read_only},
      {"hardware_revision", read_only, read_only},
      {"transfer_function", read_only, read_only},
      // The host writes the polling address and never reads it: write alone.
      {"polling_address", {false, true}, {false, true}},
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at state " + std::to_string(state));
      auto obj = Variable(c.name);
      // What an earlier request left.
      obj->put_Handling(host::kHandlingWrite, !c.locked.write);
      obj->put_Handling(host::kHandlingRead, !c.locked.read);
      host.ComputeVarAttrs(c.name);
      // Only state 0 counts as locked; states 1, 2 and 3 all expect the unlocked handling.
      const Expected& e = state == 0 ? c.locked : c.unlocked;
      EXPECT_EQ(obj->get_Handling(host::kHandlingRead), e.read);
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), e.write);
    }
  }
}

TEST_F(HartIdentityTest, FinalAssemblyNumberAndPercentOfRangeKeepTheHandlingTheObjectHeld) {
  // These two variables take no handling step. Whichever pair of flags the object held, write only
  // or read only, is still there after the request.
  for (const char* name : {"final_assembly_number", "flow_percent_range"}) {
    for (bool write : {true, false}) {
      SCOPED_TRACE(name);
      auto obj = Variable(name);
      obj->put_Handling(host::kHandlingWrite, write);
      obj->put_Handling(host::kHandlingRead, !write);
      host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), write);
      EXPECT_EQ(obj->get_Handling(host::kHandlingRead), !write);
    }
  }
}

// ---- Validity: never set ----

TEST_F(HartIdentityTest, NeitherProcedureTouchesTheValidity) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const std::string& name : kVariables) {
    // Both validity values are tried, so a procedure that set validity to a fixed value would fail
    // one of the two runs.
    for (bool validity : {true, false}) {
      SCOPED_TRACE(name);
      auto obj = Variable(name);
      obj->put_Validity(validity);
      EXPECT_EQ(host.ComputeVarValidity(name), validity);
      host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Validity(), validity);
    }
  }
}

// ---- Classes, types, ranges ----

TEST_F(HartIdentityTest, ClassesTypesSizesRangesAndFormats) {
  struct Case {
    const char* name;
    std::vector<int> classes;
    std::int32_t code;
    std::optional<int> size;
    const char* min;  // Describe() of the limit; "Empty" when none is set
    const char* max;
    const char* display;  // nullptr: no format
    const char* edit;
  };
  // "Empty" means the limit was never set. final_assembly_number's maximum is the only one given
  // as a Long, so its Describe differs from the Integer limits.
  const Case cases[] = {
      {"manufacturer_id", {7}, host::kTypeEnumerated, 1, "Empty", "Empty", nullptr, nullptr},
      {"device_type", {7}, host::kTypeEnumerated, 1, "Empty", "Empty", nullptr, nullptr},
      {"device_id", {7}, host::kTypeUnsigned, 3, "Empty", "Empty", "%G", "%G"},
      {"request_preambles", {7}, host::kTypeUnsigned, 1, "Integer 2", "Integer 20", "%G", "%G"},
      {"universal_revision", {7}, host::kTypeUnsigned, 1, "Empty", "Integer 253", "%G", "%G"},
      {"transmitter_revision", {7}, host::kTypeUnsigned, 1, "Integer 3", "Integer 5", "%G", "%G"},
      {"software_revision", {8}, host::kTypeUnsigned, 1, "Empty", "Integer 253", "%G", "%G"},
      {"hardware_revision", {8}, host::kTypeUnsigned, 1, "Empty", "Empty", "%G", "%G"},
      {"polling_address", {7}, host::kTypeUnsigned, 1, "Empty", "Integer 15", "%G", "%G"},
      // A 32-bit upper limit; edited with "8u" but displayed with "%G".
      {"final_assembly_number", {8}, host::kTypeUnsigned, 3, "Empty", "Long 16777215", "%G", "8u"},
      {"tag", {8}, host::kTypePackedAscii, 8, "Empty", "Empty", nullptr, nullptr},
      {"message", {8}, host::kTypePackedAscii, 32, "Empty", "Empty", nullptr, nullptr},
      {"descriptor", {8}, host::kTypePackedAscii, 16, "Empty", "Empty", nullptr, nullptr},
      {"date", {8}, host::kTypeDate, 3, "Empty", "Empty", nullptr, nullptr},
      {"transfer_function", {4}, host::kTypeEnumerated, 1, "Empty", "Empty", nullptr, nullptr},
      {"flow_percent_range", {2, 9}, host::kTypeFloat, std::nullopt, "Empty", "Empty", ".2f", ".2f"},
  };
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = Variable(c.name);
    // Flag 12 is set first and appears in no expected set, so each procedure must replace the
    // whole class set rather than add to it. flow_percent_range, for example, ends with exactly
    // {2, 9}.
    obj->get_Classes()->put_Flag(12, true);
    auto earlier_type = obj->get_Type();
    host.ComputeVarAttrs(c.name);
    EXPECT_EQ(Classes(obj), c.classes);
    auto type = obj->get_Type();
    // Only the float gets a new type object.
    EXPECT_EQ(type == earlier_type, c.code != host::kTypeFloat);
    EXPECT_EQ(type->get_TypeCode(), c.code);
    // A Size attribute exists exactly when a size is expected. The float has none, so get_Size is
    // read only when it does.
    EXPECT_EQ(type->HasAttribute("Size"), c.size.has_value());
    if (c.size) {
      EXPECT_EQ(type->get_Size(), *c.size);
    }
    EXPECT_EQ(Describe(type->get_MinValue(0)), c.min);
    EXPECT_EQ(Describe(type->get_MaxValue(0)), c.max);
    // Unsigned and float types carry ScalingFactor and NumericFlag, and their formats are compared
    // only then. For the other types the test checks only that no display format exists.
    const bool numeric = c.code == host::kTypeUnsigned || c.code == host::kTypeFloat;
    EXPECT_EQ(type->HasAttribute("ScalingFactor"), numeric);
    EXPECT_EQ(type->HasAttribute("NumericFlag"), numeric);
    EXPECT_EQ(type->HasAttribute("DisplayFormat"), c.display != nullptr);
    if (numeric) {
      EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
      EXPECT_EQ(type->get_NumericFlag(), 0);
      EXPECT_EQ(type->get_DisplayFormat(), c.display);
      EXPECT_EQ(type->get_EditFormat(), c.edit);
    }
  }
}

TEST_F(HartIdentityTest, EnumerationsHoldExactlyTheirOwnEntries) {
  struct Case {
    const char* name;
    std::int32_t limit;
    std::vector<std::string> entries;
  };
  // The limit is compared as given. For manufacturer_id and device_type it equals the value of
  // their single entry. For transfer_function it equals the highest of its three values, 0, 1 and
  // 253.
  const Case cases[] = {
      {"manufacturer_id", 17, {"17 Vorsteg|kt|.b.Vorsteg.e."}},
      {"device_type", 81, {"81 |en|TARVELO47"}},
      {"transfer_function",
       253,
       {"0 Linear|fr|Linéaire|de|Linear|kt|rinia", "1 Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to",
        "253 Spcl|fr|Spécial|de|Sonder|kt|supesyaru"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto type = host.ComputeVarAttrs(c.name)->get_Type();
    EXPECT_EQ(type->get_EnumLimit(), c.limit);
    std::vector<std::string> shown;
    // Each entry must have empty help and is rendered as "value description", so the comparison
    // fixes the values, the descriptions and their order.
    for (const auto& e : type->EnumEntries()) {
      EXPECT_EQ(e->get_Help(), "");
      shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description());
    }
    EXPECT_EQ(shown, c.entries);
  }
}

// ---- Texts ----

TEST_F(HartIdentityTest, LabelsAreJoinedEnglishFrenchGermanJapanese) {
  // Each label is one string: its untagged first text comes first, then the |fr|, |de| and |kt|
  // parts in that order.
  const std::pair<const char*, const char*> cases[] = {
      {"manufacturer_id", "Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-"},
      {"device_type", "Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu"},
      {"device_id", "Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e."},
      {"request_preambles", "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu"},
      {"universal_revision", "Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn"},
      {"transmitter_revision", "Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn"},
      {"software_revision", "Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn"},
      {"hardware_revision", "Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn"},
      {"tag", "Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu"},
      {"message", "Message|fr|Message|de|Nachricht|kt|meltuse-zi"},
      {"descriptor", "Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu"},
      {"date", "Date|fr|Date|de|Datum|kt|hiduke"},
      {"final_assembly_number", "Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou"},
      {"polling_address", "Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu"},
      {"transfer_function", "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"flow_percent_range", "PV % rnge|fr|% échelle VP|de|PV % Meßspanne|kt|.b.PV %.e.rennzi"},
  };
  // The attribute request returns the filled object, so the label is read from its result; the
  // variable's name is streamed on failure.
  for (const auto& [name, label] : cases) EXPECT_EQ(host.ComputeVarAttrs(name)->get_Label(), label) << name;
}

TEST_F(HartIdentityTest, HelpTextsStartWithTheirEnglishPartThenFrenchGermanJapanese) {
  const std::pair<const char*, const char*> cases[] = {
      {"manufacturer_id",
       "Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that "
       "is responsible for the manufacture of this Field Device."},
      {"device_type",
       "Model- References the type of Field Device, usually an advertised model number, that is unique to a single "
       "manufacturer."},
      {"device_id",
       "Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
       "Identification and Device Type. Therefore, this variable cannot be modified by the Host user."},
      {"request_preambles",
       "Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."},
      {"universal_revision",
       "Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to."},
      {"transmitter_revision",
       "Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device "
       "conforms to."},
      {"software_revision",
       "Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in "
       "the Field Device."},
      {"hardware_revision",
       "Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."},
      {"tag",
       "Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
       "way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
       "drawing, or on a Control System. This variable is also used as a type of data link layer address handle."},
      {"message",
       "Message- Text that is associated with the Field Device. This text can be used by the user in any way. There "
       "is no recommended use."},
      {"descriptor",
       "Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. "
       "There is no specific recommended use."},
      {"date",
       "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any "
       "way. There is no specific recommended use."},
      {"final_assembly_number",
       "Final Assembly Number- Number that is used for identification purposes, and is associated with the overall "
       "Field Device."},
      {"polling_address",
       "Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to "
       "control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1)."},
      {"transfer_function",
       "Transfer Function- Defines the transformation function that will be applied from the Field Device Variable "
       "to the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value "
       "representation."},
      {"flow_percent_range",
       "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined "
       "by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are "
       "always in percent."},
  };
  // The help must begin with the exact English text, followed at once by "|fr|". Split with Parts,
  // it must give the tags "", "|fr|", "|de|" and "|kt|" in that order, with no empty content. Only
  // the English text is fixed here; the other parts are checked only for presence, apart from the
  // date's German part below.
  for (const auto& [name, english] : cases) {
    SCOPED_TRACE(name);
    const std::string help = host.ComputeVarAttrs(name)->get_Help();
    const std::string expected_start = std::string(english) + "|fr|";
    // substr on a shorter help returns the whole help, so a help that is too short fails the
    // comparison instead of throwing.
    EXPECT_EQ(help.substr(0, expected_start.size()), expected_start);
    const auto parts = Parts(help);
    std::vector<std::string> tags;
    for (const auto& [tag, content] : parts) {
      tags.push_back(tag);
      EXPECT_FALSE(content.empty()) << "the part " << tag << " is empty";
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"", "|fr|", "|de|", "|kt|"}));
    // Parts returns at least one part for any text, so parts[0] is in range even when the tag
    // check failed.
    EXPECT_EQ(parts[0].second, english);
  }
  // The German part of the date's help is the one given.
  EXPECT_NE(host.ComputeVarAttrs("date")->get_Help().find(
                "|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät gespeichert werden. "
                "Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|"),
            std::string::npos);
}

TEST_F(HartIdentityTest, PercentOfRangeIsInPercent) {
  // Only the percent of range has a unit, a two-part text. Each of the other fifteen variables
  // must end with an empty unit.
  EXPECT_EQ(host.ComputeVarAttrs("flow_percent_range")->get_Unit(), "%|kt|%");
  for (const std::string& name : kVariables) {
    if (name != "flow_percent_range") {
      EXPECT_EQ(host.ComputeVarAttrs(name)->get_Unit(), "") << name;
    }
  }
}

// ---- Actions ----

TEST_F(HartIdentityTest, DeviceTypeMarksTheDeviceOnlineAndTagSyncsTheDevicesTagName) {
  // device_type gets only a post-read action of kind 4, and tag only a post-edit action. For these
  // two, only the lists shown here are checked; the loop below checks all four lists of the
  // remaining fourteen.
  auto device_type = host.ComputeVarAttrs("device_type");
  EXPECT_EQ(Names(device_type->get_PostReadActions()), std::vector<std::string>{"set__KVX__DTM_is_online/4"});
  EXPECT_EQ(device_type->get_PostEditActions(), nullptr);
  auto tag = host.ComputeVarAttrs("tag");
  EXPECT_EQ(Names(tag->get_PostEditActions()), std::vector<std::string>{"sync_tag_with_COMMHARTTAGNAME/4"});
  EXPECT_EQ(tag->get_PostReadActions(), nullptr);
  for (const std::string& name : kVariables) {
    if (name == "device_type" || name == "tag") continue;
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_PreEditActions(), nullptr) << name;
    EXPECT_EQ(obj->get_PostEditActions(), nullptr) << name;
    EXPECT_EQ(obj->get_PostReadActions(), nullptr) << name;
    EXPECT_EQ(obj->get_PostWriteActions(), nullptr) << name;
  }
}

// ---- Step orders: the universal description's own ----

TEST_F(HartIdentityTest, ProceduresTakeTheirStepsInTheUniversalOrders) {
  // The identity order is shared by eight variables, and the user_text order by message,
  // descriptor and date.
  const std::vector<std::string> identity = {"Help", "Label", "Handling", "Classes", "Type"};
  const std::vector<std::string> user_text = {"Help", "Label", "Classes", "Type", "Handling"};
  // device_type adds Actions at the end, while tag puts Actions before Handling.
  // final_assembly_number and flow_percent_range have no Handling step, which matches the test
  // showing they keep the handling they held. transfer_function starts with Handling.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"manufacturer_id", identity},
      {"device_type", {"Help", "Label", "Handling", "Classes", "Type", "Actions"}},
      {"device_id", identity},
      {"request_preambles", identity},
      {"universal_revision", identity},
      {"transmitter_revision", identity},
      {"software_revision", identity},
      {"hardware_revision", identity},
      {"polling_address", identity},
      {"final_assembly_number", {"Help", "Label", "Classes", "Type"}},
      {"tag", {"Help", "Label", "Classes", "Type", "Actions", "Handling"}},
      {"message", user_text},
      {"descriptor", user_text},
      {"date", user_text},
      {"transfer_function", {"Handling", "Label", "Classes", "Help", "Type"}},
      {"flow_percent_range", {"Classes", "Label", "Help", "Unit", "Type"}},
  };
  // One locking state for every run, so the user texts all take the same handling branch.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  auto model = MakeRef<frame::DDDataModel>();
  for (const auto& [item, steps] : cases) {
    SCOPED_TRACE(item);
    EventLog log = NewLog();
    // The wrapper logs each access. The model runs the procedure directly with the host's kernel
    // and component model, so the procedure sees the wrapper.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(item), log)};
    std::string name = item;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    EXPECT_EQ(Steps(*log), steps);
  }
}

TEST_F(HartIdentityTest, OnlyTheUserTextsReadTheAccessState) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const std::string& item : kVariables) {
    SCOPED_TRACE(item);
    // Records which variables an attribute request reads. Only the four user texts, whose handling
    // depends on the state, read HMISTATELOCKING; transfer_function sets handling without reading
    // it. Validity requests read nothing for any variable.
    const std::vector<std::string> reads = TraceVarRequest(host, item, VarAspect::kAttrs, Trace::kReads);
    const bool user_text = item == "tag" || item == "message" || item == "descriptor" || item == "date";
    EXPECT_EQ(reads, user_text ? std::vector<std::string>{"Variable HMISTATELOCKING"} : std::vector<std::string>{});
    EXPECT_TRUE(TraceVarRequest(host, item, VarAspect::kValidity, Trace::kReads).empty());
  }
}

// A kernel that has no access-state variable.
class NoAccessStateKernel : public refhost::KernelWrapper {
 public:
  using KernelWrapper::KernelWrapper;
  // Answers null only for HMISTATELOCKING and passes every other lookup to the wrapped kernel, so
  // a procedure reaches every variable except the access state.
  Ref<IHartVariable> Variable(Ref<host::IHartReference> ref) override {
    if (ref->get_Name() == "HMISTATELOCKING") return nullptr;
    return KernelWrapper::Variable(ref);
  }
};

TEST_F(HartIdentityTest, WithoutAnAccessStateTheRequestFailsWithTheObjectFilledSoFar) {
  // Built over the host's own kernel, so everything except the access state resolves as usual.
  Ref<host::IHartKernel> kernel{std::make_shared<NoAccessStateKernel>(host.Kernel())};
  auto model = MakeRef<frame::DDDataModel>();
  auto obj = Variable("message");
  // Read is preset on, so finding it off afterwards shows the procedure cleared it before failing.
  obj->put_Handling(host::kHandlingRead, true);
  std::string name = "message";
  // message takes the steps Help, Label, Classes, Type and Handling, so the throw comes in the
  // Handling step, after its label and type were already written to the object.
  EXPECT_THROW(model->ComputeVarAttrs(kernel, host.ComponentModel(), name, obj), platform::HostError);
  EXPECT_EQ(obj->get_Label(), "Message|fr|Message|de|Nachricht|kt|meltuse-zi");
  EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypePackedAscii);
  // Handling was cleared before the access state was read, and nothing was set after.
  EXPECT_FALSE(obj->get_Handling(host::kHandlingRead));
  EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
}

// ---- Menus ----

TEST_F(HartIdentityTest, HartOutputAndRevisionMenusFlagTheirEntriesWithFlagZeroOnly) {
  // The HART output menu flags only request_preambles, with flag 0, and polling_address has no
  // flag. Flag 1 is set on no entry of either menu.
  auto hart = host.ComputeMenuAttrs("flow_root_hart");
  EXPECT_EQ(hart->get_Label(), "|en|HART output|de|HART Ausgang");
  EXPECT_EQ(MenuEntries(hart), (std::vector<std::string>{"polling_address/0", "request_preambles/0 [0]"}));
  // The revisions menu lists three of the four revisions, each with flag 0; hardware_revision is
  // not one of its entries.
  auto revisions = host.ComputeMenuAttrs("flow_root_device_revisions");
  EXPECT_EQ(revisions->get_Label(), "Revision #'s");
  EXPECT_EQ(MenuEntries(revisions), (std::vector<std::string>{"universal_revision/0 [0]", "transmitter_revision/0 [0]",
                                                              "software_revision/0 [0]"}));
  // A second request builds a fresh list.
  auto first_list = revisions->get_Items();
  EXPECT_FALSE(host.ComputeMenuAttrs("flow_root_device_revisions")->get_Items() == first_list);
}

}  // namespace
}  // namespace tarvelo::identity
