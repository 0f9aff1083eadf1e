// The device parameter map: the seven arrays from parameter index to variable, element by element.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/parameter_map.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;

using Row = std::pair<std::int32_t, std::string>;

// The seven parameter arrays in a fixed order; the per-index table further down gives its expected
// variables position by position in this same order.
const char* const kArrays[] = {"arrVarParams1SubIdx1", "arrVarParams2SubIdx1", "arrVarParams1SubIdx2",
                               "arrVarParams1SubIdx3", "arrVarParams1SubIdx4", "arrVarParams1SubIdx5",
                               "arrVarParams1SubIdx6"};

// Fixture on a ReferenceHost built from the frame's DDDataModel, so the arrays carry the device's
// real parameter map and not a test double's elements.
class ParameterMapTest : public ::testing::Test {
 protected:
  // Arrays can be found and computed only once the host holds its items, so InitAll runs before
  // each test body.
  void SetUp() override { host.InitAll(); }

  // The elements of an array as the host computes it: (index, variable), in element order.
  std::vector<Row> Rows(const std::string& array) {
    // ComputeArrayAttrs fills the host's array object and returns it; reading its elements
    // straight after gives the list made by this request.
    auto elements = host.ComputeArrayAttrs(array)->get_Elements();
    std::vector<Row> rows;
    // Walks the list by position, so the rows keep the element order the array was built in; each
    // row pairs the element's index with the name its reference carries.
    for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
      auto element = elements->get_Item(i);
      rows.emplace_back(element->get_Index(), element->get_Reference()->get_Name());
    }
    return rows;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Checks each array's size and both ends, which catches a lost, added or shifted element at either
// end of the element list.
TEST_F(ParameterMapTest, EachArrayHasItsCountFirstAndLastElement) {
  struct Case {
    const char* array;
    std::size_t count;
    Row first;
    Row last;
  };
  // E.g. arrVarParams1SubIdx1 has 240 elements running from index 617 to 8045;
  // arrVarParams1SubIdx3 and arrVarParams1SubIdx4 both have 26, from 2 to 10129.
  const Case cases[] = {
      {"arrVarParams1SubIdx1", 240, {617, "MEASVARMASSFLOW"}, {8045, "COMMHARTDEVICEID"}},
      {"arrVarParams2SubIdx1", 212, {9316, "BATCHINGBATCHSELECTOR"}, {12157, "SERVICECORIOLISPROCPARAPRESSURE"}},
      {"arrVarParams1SubIdx2", 27, {2, "HWBLOCKTABLEENTRY2"}, {10129, "VERSIONINFOSUBINPOUTPPRODID2"}},
      {"arrVarParams1SubIdx3", 26, {2, "HWBLOCKTABLEENTRY3"}, {10129, "VERSIONINFOSUBINPOUTPPRODID3"}},
      {"arrVarParams1SubIdx4", 26, {2, "HWBLOCKTABLEENTRY4"}, {10129, "VERSIONINFOSUBINPOUTPPRODID4"}},
      {"arrVarParams1SubIdx5", 19, {668, "MEASVARDEGREESPECFCT5"}, {16493, "BATCHINGPROGRESSNOTEQTY5"}},
      {"arrVarParams1SubIdx6", 19, {668, "MEASVARDEGREESPECFCT6"}, {16493, "BATCHINGPROGRESSNOTEQTY6"}},
  };
  for (const Case& c : cases) {
    // One loop covers all seven arrays, so the trace adds the array's name to each failure.
    SCOPED_TRACE(c.array);
    const auto rows = Rows(c.array);
    // Asserted so that front() and back() are never called on a list of the wrong size, an empty
    // one among them.
    ASSERT_EQ(rows.size(), c.count);
    EXPECT_EQ(rows.front(), c.first);
    EXPECT_EQ(rows.back(), c.last);
  }
}

// Samples at their element positions (1-based), where the order is not ascending or a block changes.
TEST_F(ParameterMapTest, ElementsStandInTheDevicesOrder) {
  struct Case {
    const char* array;
    std::size_t position;
    Row row;
  };
  // Positions are 1-based and placed where the index order is not ascending or a block changes;
  // e.g. element 51 of arrVarParams1SubIdx1 is 1695 and element 52 is 1669.
  const Case cases[] = {
      // measured values: the viscosities follow the density-function values
      {"arrVarParams1SubIdx1", 18, {669, "MEASVARDENSFCTOTHER"}},
      {"arrVarParams1SubIdx1", 19, {631, "MEASVARDYNVISCOSITY"}},
      {"arrVarParams1SubIdx1", 20, {753, "MEASVARKINVISCOSITY"}},
      {"arrVarParams1SubIdx1", 21, {868, "SYSUNITMASSFLOW"}},
      {"arrVarParams1SubIdx1", 31, {899, "SYSUNITPRESSURE"}},
      {"arrVarParams1SubIdx1", 32, {879, "SYSUNITVISCOSITY"}},
      {"arrVarParams1SubIdx1", 34, {888, "SYSUNITARBITRARYMASS"}},
      {"arrVarParams1SubIdx1", 45, {1646, "HMIACCESSCODE"}},
      {"arrVarParams1SubIdx1", 47, {1648, "HMISTATELOCKING"}},
      // local display: 1695 before 1669
      {"arrVarParams1SubIdx1", 50, {1671, "HMIHUNDREDPERCENTVAL"}},
      {"arrVarParams1SubIdx1", 51, {1695, "HMIHUNDREDPERCVALSTDVOLFL"}},
      {"arrVarParams1SubIdx1", 52, {1669, "HMIFORMAT"}},
      {"arrVarParams1SubIdx1", 76, {1692, "HMIDISPLAYMODEMULTINFO"}},
      // totalizers: unit volume (+2) before unit mass (+1); totalizer 2 at base 2148
      {"arrVarParams1SubIdx1", 77, {1892, "TOTASSIGN1"}},
      {"arrVarParams1SubIdx1", 78, {1894, "TOTUNITVOL1"}},
      {"arrVarParams1SubIdx1", 79, {1893, "TOTUNITMASS1"}},
      {"arrVarParams1SubIdx1", 85, {2148, "TOTASSIGN2"}},
      {"arrVarParams1SubIdx1", 100, {2415, "TOTOVERFLOW3"}},
      {"arrVarParams1SubIdx1", 101, {1912, "TOTSUMINVENT"}},
      {"arrVarParams1SubIdx1", 104, {1898, "TOTALLFAILSAFEMODE"}},
      // current outputs: offset +12 is skipped
      {"arrVarParams1SubIdx1", 105, {2916, "CURROUTPASSIGN1"}},
      {"arrVarParams1SubIdx1", 115, {2926, "CURROUTPADJSEL1"}},
      {"arrVarParams1SubIdx1", 117, {2929, "CURROUTPTERMINALNO1"}},
      {"arrVarParams1SubIdx1", 118, {3172, "CURROUTPASSIGN2"}},
      {"arrVarParams1SubIdx1", 128, {3182, "CURROUTPADJSEL2"}},
      {"arrVarParams1SubIdx1", 141, {3438, "CURROUTPADJSEL3"}},
      {"arrVarParams1SubIdx1", 143, {3441, "CURROUTPTERMINALNO3"}},
      // pulse/frequency outputs: rows not in offset order
      {"arrVarParams1SubIdx1", 144, {3940, "PULSEFREQOUTPOPERATIONMODE1"}},
      {"arrVarParams1SubIdx1", 155, {3960, "PULSEOUTPASSIGN1"}},
      {"arrVarParams1SubIdx1", 167, {3986, "STATEOUTPTIMECONST1"}},
      {"arrVarParams1SubIdx1", 168, {3951, "FREQOUTPNOMINALVAL1"}},
      {"arrVarParams1SubIdx1", 174, {4000, "PULSEFREQOUTPTERMINALNO1"}},
      {"arrVarParams1SubIdx1", 175, {4196, "PULSEFREQOUTPOPERATIONMODE2"}},
      {"arrVarParams1SubIdx1", 205, {4256, "PULSEFREQOUTPTERMINALNO2"}},
      // relay outputs, status input, HART communication
      {"arrVarParams1SubIdx1", 206, {4964, "STATERELOUTPASSIGN1"}},
      {"arrVarParams1SubIdx1", 217, {5220, "STATERELOUTPASSIGN2"}},
      {"arrVarParams1SubIdx1", 227, {5230, "STATERELOUTPTERMINALNO2"}},
      {"arrVarParams1SubIdx1", 228, {5988, "STATEINPASSIGN"}},
      {"arrVarParams1SubIdx1", 234, {5994, "STATEINPTERMINALNO"}},
      {"arrVarParams1SubIdx1", 235, {8037, "COMMHARTTAGNAME"}},

      // batching: recipe 1's valve block before the batch sequence
      {"arrVarParams2SubIdx1", 2, {9317, "BATCHINGBATCHNAME1"}},
      {"arrVarParams2SubIdx1", 10, {9325, "BATCHINGINPUTFORMAT1"}},
      {"arrVarParams2SubIdx1", 11, {16484, "BATCHINGOPENVALVE11"}},
      {"arrVarParams2SubIdx1", 12, {16485, "BATCHINGCLOSEVALVE1"}},
      {"arrVarParams2SubIdx1", 20, {16493, "BATCHINGPROGRESSNOTEQTY1"}},
      {"arrVarParams2SubIdx1", 21, {9326, "BATCHINGSTARTSTOP"}},
      {"arrVarParams2SubIdx1", 30, {9345, "BATCHINGBATCHSUMUPPERCENT"}},
      // density functions: 1134 after 1136
      {"arrVarParams2SubIdx1", 31, {1127, "DENSITYPARADENSFUNCTIONASSIGN"}},
      {"arrVarParams2SubIdx1", 39, {1136, "DENSITYPARAEXPCOEFSQR"}},
      {"arrVarParams2SubIdx1", 40, {1134, "DENSITYPARAREFTEMP"}},
      {"arrVarParams2SubIdx1", 49, {1145, "DENSITYPARAFLEXDENSB3"}},
      // advanced diagnostics: blocks of 8, +7 before +6
      {"arrVarParams2SubIdx1", 50, {9574, "MAINTENANCEREFCONDUSER"}},
      {"arrVarParams2SubIdx1", 57, {9581, "MAINTENANCEFACREFVALMASSFLOW"}},
      {"arrVarParams2SubIdx1", 62, {9588, "MAINTENANCEACTDEVMASSFLOW"}},
      {"arrVarParams2SubIdx1", 63, {9587, "MAINTENANCEWARNLEVELMASSFLOW"}},
      {"arrVarParams2SubIdx1", 64, {9589, "MAINTENANCEFACREFVALDENS"}},
      {"arrVarParams2SubIdx1", 92, {9621, "MAINTENANCEFACREFVALELDYNSENS"}},
      {"arrVarParams2SubIdx1", 98, {9627, "MAINTENANCEWARNLEVELELDYNSENS"}},
      // process, system, supervision, version, sensor, service
      {"arrVarParams2SubIdx1", 99, {8292, "PROCPARAASSIGNLOWFLOW"}},
      {"arrVarParams2SubIdx1", 122, {8348, "PROCPARAPRESSURE"}},
      {"arrVarParams2SubIdx1", 123, {8548, "SYSPARAINSTALLEDDIRECTION"}},
      {"arrVarParams2SubIdx1", 140, {9836, "SUPERVISIONOPERATIONHOURS"}},
      {"arrVarParams2SubIdx1", 141, {10087, "VERSIONINFODEVICEPRODID"}},
      {"arrVarParams2SubIdx1", 155, {10107, "VERSIONINFOFCTCHIPHWREV"}},
      {"arrVarParams2SubIdx1", 156, {10106, "VERSIONINFOFCTCHIPHWID"}},
      {"arrVarParams2SubIdx1", 175, {10129, "VERSIONINFOSUBINPOUTPPRODID1"}},
      {"arrVarParams2SubIdx1", 176, {11374, "SENSCORIOLISPARACALFACTOR"}},
      {"arrVarParams2SubIdx1", 200, {11417, "SENSCORIOLISPARAC5ORIG"}},
      {"arrVarParams2SubIdx1", 201, {12142, "SERVICECORIOLISOSCFREQUENCY"}},

      // subindexes 2 to 6: the version data follow the batching indexes up to 16493
      {"arrVarParams1SubIdx2", 2, {659, "MEASVARTARGPERCMASSFLOW2"}},
      {"arrVarParams1SubIdx2", 3, {668, "MEASVARDEGREESPECFCT2"}},
      {"arrVarParams1SubIdx2", 4, {9317, "BATCHINGBATCHNAME2"}},
      {"arrVarParams1SubIdx2", 21, {16493, "BATCHINGPROGRESSNOTEQTY2"}},
      {"arrVarParams1SubIdx2", 22, {10124, "VERSIONINFOSUBINPOUTPTYPE2"}},
      {"arrVarParams1SubIdx3", 2, {668, "MEASVARDEGREESPECFCT3"}},
      {"arrVarParams1SubIdx3", 14, {16487, "BATCHINGCLOSEVALVE23"}},
      {"arrVarParams1SubIdx3", 21, {10124, "VERSIONINFOSUBINPOUTPTYPE3"}},
      {"arrVarParams1SubIdx4", 3, {9317, "BATCHINGBATCHNAME4"}},
      {"arrVarParams1SubIdx4", 20, {16493, "BATCHINGPROGRESSNOTEQTY4"}},
      {"arrVarParams1SubIdx4", 23, {10126, "VERSIONINFOSUBINPOUTPHWID4"}},
      {"arrVarParams1SubIdx5", 2, {9317, "BATCHINGBATCHNAME5"}},
      {"arrVarParams1SubIdx5", 11, {16484, "BATCHINGOPENVALVE15"}},
      {"arrVarParams1SubIdx5", 12, {16486, "BATCHINGOPENVALVE25"}},
      {"arrVarParams1SubIdx6", 10, {9325, "BATCHINGINPUTFORMAT6"}},
      {"arrVarParams1SubIdx6", 16, {16490, "BATCHINGMAXBATCHTIME6"}},
  };
  // Each array is computed once before the loop and kept by name, so the samples read stored rows
  // instead of asking the host again for each case.
  std::map<std::string, std::vector<Row>> arrays;
  for (const char* array : kArrays) arrays[array] = Rows(array);
  for (const Case& c : cases) {
    // The trace names the array and the 1-based position, since many cases share one array.
    SCOPED_TRACE(std::string(c.array) + " element " + std::to_string(c.position));
    const auto& rows = arrays[c.array];
    // Element n sits at rows[n - 1]; the assertion ends the case when the position lies past the
    // array's last element.
    ASSERT_LE(c.position, rows.size());
    EXPECT_EQ(rows[c.position - 1], c.row);
  }
}

// One parameter index at several subindexes: each array holds its own instance, or nothing.
TEST_F(ParameterMapTest, AParameterIndexResolvesToTheInstanceOfEachSubindex) {
  struct Case {
    std::int32_t index;
    // per array, in the order of kArrays; "" where the array does not hold the index
    std::vector<std::string> variables;
  };
  // E.g. index 2 is held only by the subindex 2, 3 and 4 arrays, while 2928, 3954 and 9586 are
  // held by none, their rows being left out of the map.
  const Case cases[] = {
      {9317,
       {"", "BATCHINGBATCHNAME1", "BATCHINGBATCHNAME2", "BATCHINGBATCHNAME3", "BATCHINGBATCHNAME4",
        "BATCHINGBATCHNAME5", "BATCHINGBATCHNAME6"}},
      {2, {"", "", "HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4", "", ""}},
      {659, {"MEASVARTARGPERCMASSFLOW", "", "MEASVARTARGPERCMASSFLOW2", "", "", "", ""}},
      {668,
       {"MEASVARDEGREESPECFCT", "", "MEASVARDEGREESPECFCT2", "MEASVARDEGREESPECFCT3", "MEASVARDEGREESPECFCT4",
        "MEASVARDEGREESPECFCT5", "MEASVARDEGREESPECFCT6"}},
      {16485, {"", "BATCHINGCLOSEVALVE1", "", "", "", "", ""}},
      {10124,
       {"", "VERSIONINFOSUBINPOUTPTYPE1", "VERSIONINFOSUBINPOUTPTYPE2", "VERSIONINFOSUBINPOUTPTYPE3",
        "VERSIONINFOSUBINPOUTPTYPE4", "", ""}},
      {16489,
       {"", "BATCHINGCLOSEVALVE31", "BATCHINGCLOSEVALVE32", "BATCHINGCLOSEVALVE33", "BATCHINGCLOSEVALVE34",
        "BATCHINGCLOSEVALVE35", "BATCHINGCLOSEVALVE36"}},
      {2928, {"", "", "", "", "", "", ""}},  // offset +12 of current output 1
      {3954, {"", "", "", "", "", "", ""}},  // offset +14 of pulse/frequency output 1
      {9586, {"", "", "", "", "", "", ""}},  // offset +5 of the first diagnostics block
  };
  // by_index[a] maps index to variable name for kArrays[a]; a std::map keeps one name per index,
  // which is enough here because a separate test checks that indexes are unique within each array.
  std::vector<std::map<std::int32_t, std::string>> by_index;
  for (const char* array : kArrays) {
    std::map<std::int32_t, std::string> map;
    for (const auto& [index, variable] : Rows(array)) map[index] = variable;
    by_index.push_back(map);
  }
  for (const Case& c : cases) {
    for (std::size_t a = 0; a < by_index.size(); ++a) {
      SCOPED_TRACE(std::string(kArrays[a]) + " index " + std::to_string(c.index));
      // An index the array lacks becomes "", so it compares equal to the table's empty entries and
      // a missing or extra element both fail.
      auto found = by_index[a].find(c.index);
      EXPECT_EQ(found == by_index[a].end() ? "" : found->second, c.variables[a]);
    }
  }
}

// Across the whole map: every element names a registered variable (kind 0) with the empty description and
// help; indexes lie in 2..16493 and are unique in their array; the two subindex-1 arrays share no index;
// no variable stands twice.
TEST_F(ParameterMapTest, TheMapNamesFiveHundredSixtyNineDistinctRegisteredVariables) {
  // Gathers names across all seven arrays; its final size matches the element total only if no
  // variable stands twice anywhere in the map.
  std::set<std::string> variables;
  // Holds the indexes of the two arrays whose names end in SubIdx1, to show that those two never
  // use the same parameter index.
  std::set<std::int32_t> subindex1_indexes;
  std::size_t elements_total = 0;
  for (const char* array : kArrays) {
    SCOPED_TRACE(array);
    auto elements = host.ComputeArrayAttrs(array)->get_Elements();
    // Indexes of this array alone; insert(...).second is false on a repeat, which marks an index
    // given twice.
    std::set<std::int32_t> indexes;
    for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
      auto element = elements->get_Item(i);
      const std::string name = element->get_Reference()->get_Name();
      SCOPED_TRACE(name);
      // Each reference must be of the variable kind and name an item the host really registered as
      // a variable.
      EXPECT_EQ(element->get_Reference()->get_Kind(), host::kItemVariable);
      EXPECT_TRUE(host.FindItem(name, host::kItemVariable));
      EXPECT_EQ(element->get_Description(), "");
      EXPECT_EQ(element->get_Help(), "");
      // Bounds hold for the whole map: the lowest index used is 2 and the highest is 16493.
      EXPECT_GE(element->get_Index(), 2);
      EXPECT_LE(element->get_Index(), 16493);
      EXPECT_TRUE(indexes.insert(element->get_Index()).second) << "index twice: " << element->get_Index();
      variables.insert(name);
      ++elements_total;
    }
    // Only the two SubIdx1 arrays feed the shared set, so an index that a SubIdx1 array shares
    // with the subindex 2 to 6 arrays, such as 668, is allowed.
    if (std::string(array).ends_with("SubIdx1")) {
      for (std::int32_t index : indexes) {
        EXPECT_TRUE(subindex1_indexes.insert(index).second) << "in both subindex-1 arrays: " << index;
      }
    }
  }
  // 240 + 212 + 27 + 26 + 26 + 19 + 19 gives 569 elements over the seven arrays.
  EXPECT_EQ(elements_total, 569u);
  // A set as large as the element count proves that all 569 names differ.
  EXPECT_EQ(variables.size(), 569u);
}

// The map is constant: it is built without the kernel or the component model, sets no help, and a
// second request hands over a new element list with the same elements.
TEST_F(ParameterMapTest, EveryRequestBuildsTheSameFreshListWithoutReadingAnything) {
  // The host's own array object, given a help text so the check below can show the map function
  // leaves help as it is.
  auto obj = host.FindItem("arrVarParams1SubIdx4", host::kItemItemArray)->AsItemArray();
  obj->put_Help("help of the host's object");
  // Empty kernel and component model references: the function has to finish without them, which
  // shows it reads nothing through either.
  const Ref<host::IHartKernel> no_kernel;
  const Ref<host::IHartComponentModel> no_model;
  // Called directly, twice, on the same object, so the two element lists can be compared.
  ComputeArrayAttrs_arrVarParams1SubIdx4(no_kernel, no_model, obj);
  auto first = obj->get_Elements();
  ComputeArrayAttrs_arrVarParams1SubIdx4(no_kernel, no_model, obj);
  auto second = obj->get_Elements();

  EXPECT_EQ(obj->get_Help(), "help of the host's object");
  // Compared by reference: the second call puts in a new list and does not refill the first.
  EXPECT_FALSE(first == second);
  // Asserted so the loop below never indexes past either list's 26 elements.
  ASSERT_EQ(first->get_Count(), 26);
  ASSERT_EQ(second->get_Count(), 26);
  for (std::int32_t i = 0; i < 26; ++i) {
    EXPECT_EQ(first->get_Item(i)->get_Index(), second->get_Item(i)->get_Index());
    EXPECT_EQ(first->get_Item(i)->get_Reference()->get_Name(), second->get_Item(i)->get_Reference()->get_Name());
    // The reference objects themselves are also new on each call, while the index and the name
    // they carry stay the same.
    EXPECT_FALSE(first->get_Item(i)->get_Reference() == second->get_Item(i)->get_Reference());
  }
}

}  // namespace
}  // namespace tarvelo::commands
