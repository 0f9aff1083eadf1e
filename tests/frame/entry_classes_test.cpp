// The two public classes: the identity that KernelInformation answers, the resources of the component's
// file, and the DDDataModel members that pass their object through or register nothing.
#include "frame/entry_classes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/identity_constants.hpp"
#include "frame/name_table.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::HostError;
using platform::MakeRef;
using refhost::ReferenceHost;

// ---- KernelInformation ---------------------------------------------------------------------------

TEST(KernelInformationTest, StdMenuEntryNamesTheMenuOfEachStandardNumber) {
  struct Case {
    std::int32_t menu_id;
    const char* menu;
  };
  const Case cases[] = {
      {1, "UploadMenuDTM"},
      {2, "menu_Print_Offline"},
      {3, "menu_Print_Online"},
      {4, "menuObserveTrend"},
      {5, "menuObserveTrend"},
      {6, "__KVX__status_display"},
      {7, ""},
      {8, ""},
      {9, ""},
      {10, ""},
      {11, "menu_Simulation"},
      {12, "__KVX__connection_menu"},
      {0, ""},
      {-1, ""},
      {13, ""},
      {100, ""},
      {INT32_MIN, ""},
      {INT32_MAX, ""},
  };
  KernelInformation info;
  for (const Case& c : cases) EXPECT_EQ(info.get_StdMenuEntry(c.menu_id), c.menu) << "MenuId " << c.menu_id;

  // Every standard menu but number 6 is a registered menu of the DTM subsystem; number 6 names none.
  for (std::int32_t menu_id : {1, 2, 3, 4, 5, 11, 12}) {
    const int position = kMenuTable.Find(info.get_StdMenuEntry(menu_id));
    ASSERT_GE(position, 0) << "MenuId " << menu_id;
    EXPECT_EQ(kMenuNames[static_cast<std::size_t>(position)].subsystem, 13) << "MenuId " << menu_id;
  }
  EXPECT_LT(kMenuTable.Find(info.get_StdMenuEntry(6)), 0);
}

TEST(KernelInformationTest, IdentityTextsAreTheDevicesConstants) {
  struct Case {
    const char* member;
    std::string (KernelInformation::*get)();
    const char* text;
  };
  const Case cases[] = {
      {"ManufacturerName", &KernelInformation::get_ManufacturerName, "Vorsteg"},
      {"DeviceName", &KernelInformation::get_DeviceName, "Tarvelo / 47 / V1.04.0x"},
      {"DeviceDescription", &KernelInformation::get_DeviceDescription, "Flow (Coriolis - Mass)"},
      {"ExternalHelpFile", &KernelInformation::get_ExternalHelpFile, ""},
      {"ServerName", &KernelInformation::get_ServerName, "KVXQRT_H27640201.dll"},
      {"GetLocalVersion", &KernelInformation::get_GetLocalVersion, " 1.4.188.39"},
  };
  KernelInformation info;
  for (const Case& c : cases) EXPECT_EQ((info.*c.get)(), c.text) << c.member;

  // The leading blank is part of the version text: one blank, then the product version.
  const std::string version = info.get_GetLocalVersion();
  EXPECT_EQ(version.size(), 11u);
  EXPECT_EQ(version.front(), ' ');
}

TEST(KernelInformationTest, OffersNoExtensionMenus) {
  KernelInformation info;
  for (std::int32_t index : {0, 1, 2, -1, 12, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(info.get_ExtMenuEntry(index), "") << "Index " << index;

    // The out-parameters keep exactly what the caller put in, empty or not.
    std::int32_t application_id = 4711;
    std::string name = "caller's name";
    std::string description = "caller's description";
    info.GetExtMenuDescription(index, application_id, name, description);
    EXPECT_EQ(application_id, 4711);
    EXPECT_EQ(name, "caller's name");
    EXPECT_EQ(description, "caller's description");

    application_id = -1;
    name.clear();
    description.clear();
    info.GetExtMenuDescription(index, application_id, name, description);
    EXPECT_EQ(application_id, -1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(description, "");
  }
}

TEST(KernelInformationTest, IconsAreNewTrueColourPicturesOfTheirSize) {
  struct Case {
    const char* member;
    Ref<IPicture> (KernelInformation::*get)();
    std::int32_t size;
  };
  const Case cases[] = {
      {"ManufacturerIcon", &KernelInformation::get_ManufacturerIcon, 32},
      {"DeviceIcon", &KernelInformation::get_DeviceIcon, 48},
  };
  KernelInformation info;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Ref<IPicture> picture = (info.*c.get)();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), c.size);
    EXPECT_EQ(picture->Height(), c.size);
    EXPECT_EQ(picture->BitsPerPixel(), 24);
    EXPECT_EQ(picture->Pixels().size(), static_cast<std::size_t>(c.size) * c.size * 3);
    // The caller owns what it gets: a second call makes another object with the same image.
    Ref<IPicture> again = (info.*c.get)();
    EXPECT_FALSE(picture == again);
    EXPECT_EQ(again->Pixels(), picture->Pixels());
  }
  // The two icons are different images.
  EXPECT_NE(info.get_ManufacturerIcon()->Pixels(), info.get_DeviceIcon()->Pixels());
}

// ---- Resources of the component's file -----------------------------------------------------------

TEST(ResourcesTest, StringAndVersionBlock) {
  EXPECT_EQ(kMakerNameStringId, 1000);
  EXPECT_EQ(kMakerNameString, "VORSTEG");

  EXPECT_EQ(kVersionBlock.company_name, "Vorsteg");
  EXPECT_EQ(kVersionBlock.product_name, "Tarvelo / 47 / V1.04.0x");
  EXPECT_EQ(kVersionBlock.file_version, "1.04.0188");
  EXPECT_EQ(kVersionBlock.product_version, "1.4.188.39");
  EXPECT_EQ(kVersionBlock.internal_name, "KVXQRT_H27640201");
  EXPECT_EQ(kVersionBlock.original_filename, "KVXQRT_H27640201.dll");
  EXPECT_EQ(kVersionBlock.ole_self_register, "");
  EXPECT_EQ(kVersionBlock.numeric_file_version, (std::array<std::uint16_t, 4>{1, 4, 188, 39}));
  EXPECT_EQ(kVersionBlock.numeric_product_version, (std::array<std::uint16_t, 4>{1, 4, 0, 188}));

  // The texts that KernelInformation answers are those of the version block.
  KernelInformation info;
  EXPECT_EQ(info.get_DeviceName(), kVersionBlock.product_name);
  EXPECT_EQ(info.get_ServerName(), kVersionBlock.original_filename);
}

TEST(ResourcesTest, IidResourcesHoldTheLengthThenTheIdentifierBytes) {
  // 16 as a 32-bit little-endian number, then the identifier: its first three fields little-endian,
  // its last eight bytes as written.
  EXPECT_EQ(IidResource(kKernelInformationDefaultIid),
            (std::array<std::uint8_t, 20>{16,   0,    0,    0,    0x23, 0x5C, 0xB2, 0xF8, 0xF2, 0x38,
                                          0xAB, 0x41, 0xAE, 0x67, 0xB2, 0x5F, 0xC6, 0x10, 0xE9, 0xD8}));
  EXPECT_EQ(IidResource(kDDDataModelDefaultIid),
            (std::array<std::uint8_t, 20>{16,   0,    0,    0,    0x58, 0xCE, 0x1F, 0x1C, 0xA0, 0x91,
                                          0xDF, 0x4B, 0x93, 0xEB, 0x80, 0x74, 0x48, 0xB5, 0xD0, 0x66}));
}

// ---- DDDataModel ---------------------------------------------------------------------------------

TEST(DDDataModelTest, CompilerAttributesAreAFreshEmptyCollectionEachCall) {
  DDDataModel model;
  Ref<ICollection> first = model.GetCompilerAttrs();
  Ref<ICollection> second = model.GetCompilerAttrs();
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(first->Count(), 0);
  EXPECT_EQ(second->Count(), 0);
  EXPECT_FALSE(first == second);
  // What a caller does with its collection does not reach the next caller's.
  first->Add(platform::Variant::Long(1), "attribute");
  EXPECT_EQ(model.GetCompilerAttrs()->Count(), 0);
  EXPECT_EQ(second->Count(), 0);
}

class RegisteredModelTest : public ::testing::Test {
 protected:
  Ref<DDDataModel> model = MakeRef<DDDataModel>();
  ReferenceHost host{model};
  void SetUp() override { host.InitAll(); }
};

// The component has no edit displays, unit relations or write-as-one relations: these members hand back
// the object as passed, also for a name that a registered variable carries.
TEST_F(RegisteredModelTest, EditDisplayUnitAndWriteAsOneRequestsReturnTheObjectUnchanged) {
  using PassThrough =
      Ref<IUnknown> (DDDataModel::*)(DDDataModel::KernelArg, DDDataModel::ModelArg, std::string&, Ref<IUnknown>&);
  const std::pair<const char*, PassThrough> members[] = {
      {"ComputeEditDisplayAttrs", &DDDataModel::ComputeEditDisplayAttrs},
      {"ComputeUnitSpecifier", &DDDataModel::ComputeUnitSpecifier},
      {"ComputeWriteAsOneSpecifier", &DDDataModel::ComputeWriteAsOneSpecifier},
  };
  Ref<IHartVariable> language = host.FindItem("HMILANGUAGE", host::kItemVariable)->AsVariable();
  ASSERT_TRUE(language);
  language->put_Label("as passed");
  language->put_Validity(false);

  for (const auto& [member, compute] : members) {
    for (const char* item : {"HMILANGUAGE", "SYSUNITMASSFLOW", "NO_SUCH_ITEM", ""}) {
      SCOPED_TRACE(std::string(member) + " " + item);
      std::string name = item;
      Ref<IUnknown> obj = language;
      Ref<IUnknown> result = (*model.*compute)(host.Kernel(), host.ComponentModel(), name, obj);
      EXPECT_TRUE(result == language);
      EXPECT_TRUE(obj == language);
      EXPECT_EQ(name, item);
      EXPECT_EQ(language->get_Label(), "as passed");
      EXPECT_FALSE(language->get_Validity());

      // Nothing passed in, nothing handed back, and no failure.
      Ref<IUnknown> nothing;
      EXPECT_FALSE((*model.*compute)(host.Kernel(), host.ComponentModel(), name, nothing));
    }
  }
  EXPECT_TRUE(host.Transcript().empty());
  EXPECT_TRUE(host.ErrorLog().empty());
}

// The host may ask for the type alone; the answer is the whole variable, exactly as ComputeVarAttrs gives it.
TEST_F(RegisteredModelTest, ComputeVarTypeFillsTheWholeVariableAsComputeVarAttrsDoes) {
  struct Shown {
    bool valid, read, write;
    std::string label;
    std::vector<int> classes;
    std::int32_t type_code;
    std::int16_t size;
    std::string display_format;
    std::int32_t enum_limit;
    std::vector<std::string> entries;
    bool operator==(const Shown&) const = default;
  };
  auto show = [](const Ref<IHartVariable>& v) {
    Shown shown{v->get_Validity(), v->get_Handling(host::kHandlingRead), v->get_Handling(host::kHandlingWrite),
                v->get_Label(), {}, v->get_Type()->get_TypeCode(), v->get_Type()->get_Size(),
                v->get_Type()->get_DisplayFormat(), v->get_Type()->get_EnumLimit(), {}};
    for (int i = 0; i <= 12; ++i) {
      if (v->get_Classes()->get_Flag(i)) shown.classes.push_back(i);
    }
    for (const auto& e : v->get_Type()->EnumEntries()) {
      shown.entries.push_back(std::to_string(e->get_Value()) + " " + e->get_Description());
    }
    return shown;
  };
  auto fresh = [](const char* item) {
    auto v = platform::CreateInstance<IHartVariable>(host::clsid::Variable);
    auto ref = platform::CreateInstance<host::IHartReference>(host::clsid::Reference);
    ref->Init(item, host::kItemVariable);
    v->put_Reference(ref);
    return v;
  };
  host.SetValue("HMISTATELOCKING", platform::Variant::Integer(1));
  for (const char* item : {"ALARMSELECTCODEDUMMY", "HWBLOCKTABLEENTRY3", "dummy_unit"}) {
    SCOPED_TRACE(item);
    std::string name = item;
    Ref<IHartVariable> by_attrs = fresh(item);
    Ref<IHartVariable> by_type = fresh(item);
    auto same = by_type;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, by_attrs);
    EXPECT_TRUE(model->ComputeVarType(host.Kernel(), host.ComponentModel(), name, by_type) == same);
    EXPECT_TRUE(by_type == same);
    EXPECT_EQ(show(by_type), show(by_attrs));
    EXPECT_FALSE(by_type->get_Label().empty());  // not only the type
  }
  // The alarm selection code in full: valid, class 2, readable and writable, seven entries up to 253.
  std::string name = "ALARMSELECTCODEDUMMY";
  Ref<IHartVariable> alarm = fresh("ALARMSELECTCODEDUMMY");
  model->ComputeVarType(host.Kernel(), host.ComponentModel(), name, alarm);
  const Shown expected{true, true, true, "|en|ALARM SELECT CODE (dummy)", {2}, host::kTypeEnumerated, 1, "",
                       253,
                       {"0 |en|HIGH", "1 |en|LOW", "239 |en|HOLD LAST OUTPUT", "250 |en|NOT USED", "251 |en|NONE",
                        "252 |en|UNKNOWN", "253 |en|SPECIAL"}};
  EXPECT_TRUE(show(alarm) == expected);
}

// The validity lookup reads the validity back from the object, so a missing object is the host's
// error, reported as such and not a crash.
TEST_F(RegisteredModelTest, VariableValidityWithoutAnObjectRaisesANullReferenceError) {
  for (const char* item : {"NO_SUCH_VARIABLE", "HMILANGUAGE"}) {
    std::string name = item;
    Ref<IHartVariable> nothing;
    try {
      model->ComputeVarValidity(host.Kernel(), host.ComponentModel(), name, nothing);
      ADD_FAILURE() << item << ": no error raised";
    } catch (const HostError& error) {
      EXPECT_EQ(error.code(), platform::E_POINTER) << item;
    }
  }
}

TEST_F(RegisteredModelTest, InitEditDisplaysRegistersNothingAndLeavesTheHostListsAlone) {
  auto commands = host.CommandList();
  auto relations = host.RelationList();
  ASSERT_EQ(host.Registry()->get_Count(), 1096);
  ASSERT_EQ(commands->get_Count(), 23);
  ASSERT_EQ(relations->get_Count(), 58);
  auto first_command = commands->get_Item(0);
  auto last_relation = relations->get_Item(57);

  model->InitEditDisplays(host.ComponentModel(), commands, relations);

  EXPECT_EQ(host.Registry()->get_Count(), 1096);
  ASSERT_EQ(commands->get_Count(), 23);
  ASSERT_EQ(relations->get_Count(), 58);
  EXPECT_TRUE(commands->get_Item(0) == first_command);
  EXPECT_TRUE(relations->get_Item(57) == last_relation);
}

}  // namespace
}  // namespace tarvelo::frame
