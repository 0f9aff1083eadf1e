// The six recipe name readers, run as the batch selector's pre-edit actions.
#include "batching_recipes/recipe_name_methods.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "batching_view.hpp"

namespace tarvelo::batching_recipes {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;
using testing::Set;
using testing_support::Calls;

// Holds one reader method and what the test expects from it: its label, the variable it assigns,
// and the send call as it appears in the transcript.
struct Reader {
  std::string method;
  std::string label;
  std::string index_variable;
  std::string send;
};
// Recipe 1 uses varIdx21 and READ_FROM_DEVICE21; the other recipes use suffix 1k. Recipes 1 and 2
// each send their own command. Recipes 3/4 share one transactional command, as do 5/6, and the
// second argument tells each pair apart.
const std::vector<Reader> kReaders = {
    {"rd_BATCHINGBATCHNAME1", "READ_FROM_DEVICE21", "varIdx21", "SendCommand(Long 176)"},
    {"rd_BATCHINGBATCHNAME2", "READ_FROM_DEVICE12", "varIdx12", "SendCommand(Long 178)"},
    {"rd_BATCHINGBATCHNAME3", "READ_FROM_DEVICE13", "varIdx13", "SendCommandTrans(Long 180, Long 1)"},
    {"rd_BATCHINGBATCHNAME4", "READ_FROM_DEVICE14", "varIdx14", "SendCommandTrans(Long 180, Long 2)"},
    {"rd_BATCHINGBATCHNAME5", "READ_FROM_DEVICE15", "varIdx15", "SendCommandTrans(Long 182, Long 1)"},
    {"rd_BATCHINGBATCHNAME6", "READ_FROM_DEVICE16", "varIdx16", "SendCommandTrans(Long 182, Long 2)"},
};

class RecipeNameMethodsTest : public ::testing::Test {
 protected:
  // Only InitAll runs here, so online state is the only thing each test changes.
  RecipeNameMethodsTest() : host(MakeRef<frame::DDDataModel>()) { host.InitAll(); }
  ReferenceHost host;
};

// Validity follows __KVX__DTM_is_online alone: 0 gives invalid and 1 gives valid. The validity
// procedure and the attributes must agree.
TEST_F(RecipeNameMethodsTest, ValidOnlyOnlineWithTheirLabelAndClassOne) {
  for (int online : {0, 1}) {
    Set(host, "__KVX__DTM_is_online", online);
    for (const Reader& r : kReaders) {
      SCOPED_TRACE(r.method + " online " + std::to_string(online));
      EXPECT_EQ(host.ComputeMethodValidity(r.method), online > 0);
      auto m = host.ComputeMethodAttrs(r.method);
      EXPECT_EQ(m->get_Validity(), online > 0);
      EXPECT_EQ(m->get_Label(), r.label);
      EXPECT_EQ(m->get_Help(), "");
      // Of class flags 0 to 10, only flag 1 may be set.
      for (int flag = 0; flag < 11; ++flag) EXPECT_EQ(m->get_Classes()->get_Flag(flag), flag == 1) << flag;
    }
  }
}

TEST_F(RecipeNameMethodsTest, EachAssignsTheNameIndexToItsOwnIndexVariableThenSends) {
  for (const Reader& r : kReaders) {
    SCOPED_TRACE(r.method);
    // The transcript is cleared for each reader, so it holds one method's calls.
    host.ClearTranscript();
    host.ExecuteMethod(r.method);
    // All six readers assign the same integer and differ only in the variable it goes to.
    EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"" + r.method + "\")",
                                                     "AssignInteger(String \"" + r.index_variable + "\", Integer 9317)",
                                                     r.send, "Aborted()"}));
  }
  // Recipe 4 leaves recipe 3's index variable alone.
  Set(host, "varIdx13", 1);
  host.ExecuteMethod("rd_BATCHINGBATCHNAME4");
  EXPECT_EQ(host.GetValue("varIdx13"), platform::Variant::Integer(1));
}

TEST_F(RecipeNameMethodsTest, CancelledWithNothingQueuedJustEnds) {
  // With the script double's abort_at at 1, the method makes the same three calls. After Aborted()
  // the transcript gains two AbortMethods() calls.
  host.Script().abort_at = 1;
  host.ExecuteMethod("rd_BATCHINGBATCHNAME5");
  EXPECT_EQ(Calls(host),
            (std::vector<std::string>{
                "BeginMethod(String \"rd_BATCHINGBATCHNAME5\")", "AssignInteger(String \"varIdx15\", Integer 9317)",
                "SendCommandTrans(Long 182, Long 1)", "Aborted()", "AbortMethods()", "AbortMethods()"}));
}

}  // namespace
}  // namespace tarvelo::batching_recipes
