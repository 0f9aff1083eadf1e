// Every registered item leads to procedures of its own: no request for a registered name comes back
// unchanged because its procedure is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/item_names.hpp"
#include "frame/lookup.hpp"

namespace tarvelo::frame {
namespace {

template <std::size_t N>
std::vector<std::string> Missing(const std::array<ItemName, N>& names, bool (*has)(std::string_view)) {
  std::vector<std::string> missing;
  for (const ItemName& item : names) {
    if (!has(item.name)) missing.emplace_back(item.name);
  }
  return missing;
}

TEST(CompletenessTest, EveryRegisteredItemHasItsProcedures) {
  EXPECT_EQ(Missing(kVariableNames, HasVariableProcedures), std::vector<std::string>{});
  EXPECT_EQ(Missing(kCommandNames, HasCommandProcedure), std::vector<std::string>{});
  EXPECT_EQ(Missing(kMenuNames, HasMenuProcedure), std::vector<std::string>{});
  EXPECT_EQ(Missing(kMethodNames, HasMethodProcedures), std::vector<std::string>{});
  EXPECT_EQ(Missing(kRelationNames, HasRelationProcedure), std::vector<std::string>{});
  EXPECT_EQ(Missing(kCollectionNames, HasCollectionProcedure), std::vector<std::string>{});
  EXPECT_EQ(Missing(kArrayNames, HasArrayProcedure), std::vector<std::string>{});
}

}  // namespace
}  // namespace tarvelo::frame
