// tarvelo-dd's command line, run in-process through RunCli, and once as the built program.
#include "tool/cli.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "frame/lookup.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::tool {
namespace {

using Json = nlohmann::json;
using platform::Variant;
using platform::VarType;

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

// Runs the tool in-process through RunCli with string streams, so each call is a fresh run and the
// tests can read both streams without starting a process.
CliResult Cli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

// Splits on newlines with getline, so a final newline gives no empty last line and the line count
// equals the number of printed items; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file in the test's temporary folder holding `content`; returns its path.
std::string WriteTempFile(const std::string& name, const std::string& content) {
  const std::string path = ::testing::TempDir() + "tarvelo_dd_" + name;
  // The temporary ofstream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned; an existing file of that name is overwritten.
  std::ofstream(path) << content;
  return path;
}

// ---- Bad input ----

TEST(CliTest, BadInputExitsWithTwoAndSaysWhy) {
  // Every bad --values file is written once, up front. Each holds one fault: JSON cut off after
  // the colon; an array; a Boolean; an unknown name; 2147483648, one past the largest 32-bit
  // integer; -2147483649, one below the smallest; a null; a list or object as the value; a bare
  // string; and nothing at all.
  const std::string invalid_json = WriteTempFile("invalid.json", "{\"HMILANGUAGE\": ");
  const std::string array_json = WriteTempFile("array.json", "[1, 2]");
  const std::string bool_json = WriteTempFile("bool.json", "{\"HMILANGUAGE\": true}");
  const std::string unknown_json = WriteTempFile("unknown.json", "{\"NO_SUCH_VARIABLE\": 1}");
  const std::string too_big_json = WriteTempFile("too_big.json", "{\"HMILANGUAGE\": 2147483648}");
  const std::string too_small_json = WriteTempFile("too_small.json", "{\"HMILANGUAGE\": -2147483649}");
  const std::string null_json = WriteTempFile("null.json", "{\"HMILANGUAGE\": null}");
  const std::string list_value_json = WriteTempFile("list_value.json", "{\"HMILANGUAGE\": [1]}");
  const std::string object_value_json = WriteTempFile("object_value.json", "{\"HMILANGUAGE\": {\"value\": 1}}");
  const std::string string_json = WriteTempFile("string.json", "\"HMILANGUAGE\"");
  const std::string empty_file = WriteTempFile("empty.json", "");
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  // Each case is run on its own. `what` labels the failure, so one broken case does not hide the
  // others.
  const Case cases[] = {
      {"no command", {}},
      {"unknown command", {"bogus"}},
      {"unknown option", {"info", "--bogus"}},
      {"option without its value", {"info", "--set"}},
      {"--set of an unknown name", {"info", "--set", "NO_SUCH_VARIABLE=1"}},
      {"--set of a name of another kind", {"info", "--set", "flow_root_hart=1"}},
      {"--set without '='", {"info", "--set", "HMILANGUAGE"}},
      {"--set without a name", {"info", "--set", "=1"}},
      {"--set with an empty value", {"info", "--set", "HMILANGUAGE="}},
      {"--set with unquoted text", {"info", "--set", "HMILANGUAGE=abc"}},
      {"--set with an integer beyond 32 bits", {"info", "--set", "HMILANGUAGE=2147483648"}},
      {"unreadable --values file", {"info", "--values", ::testing::TempDir() + "tarvelo_dd_missing/none.json"}},
      {"--values file of invalid JSON", {"info", "--values", invalid_json}},
      {"--values file not holding an object", {"info", "--values", array_json}},
      {"--values file with a Boolean", {"info", "--values", bool_json}},
      {"--values file with an unknown name", {"info", "--values", unknown_json}},
      {"--values file with an integer beyond 32 bits", {"info", "--values", too_big_json}},
      {"--values file with an integer below 32 bits", {"info", "--values", too_small_json}},
      {"--values file with a null", {"info", "--values", null_json}},
      {"--values file with a list as value", {"info", "--values", list_value_json}},
      {"--values file with an object as value", {"info", "--values", object_value_json}},
      {"--values file holding a string", {"info", "--values", string_json}},
      {"empty --values file", {"info", "--values", empty_file}},
      {"--values naming a directory", {"info", "--values", ::testing::TempDir()}},
      {"variable name given to var that is a menu", {"var", "flow_root_hart"}},
      {"menu name that is a variable", {"menu", "HMILANGUAGE"}},
      {"unknown command name", {"command", "no_such_command"}},
      {"method-attrs of a variable", {"method-attrs", "header_status"}},
      {"relation of a menu", {"relation", "flow_root_hart"}},
      {"collection of a variable", {"collection", "HMILANGUAGE"}},
      {"array of a variable", {"array", "HMILANGUAGE"}},
      {"run of a variable", {"run", "HMILANGUAGE"}},
      {"tree of a variable", {"tree", "header_status"}},
      {"names compare exactly", {"var", "hmilanguage"}},
      {"unknown item kind", {"items", "variables"}},
      {"missing name", {"var"}},
      {"too many names", {"var", "HMILANGUAGE", "tag"}},
      {"run option with another command", {"var", "HMILANGUAGE", "--answer", "1"}},
      {"tree option with another command", {"info", "--lang", "de"}},
      {"unknown language", {"tree", "flow_root_hart", "--lang", "es"}},
      {"negative abort point", {"run", "header_status_update", "--abort-at", "-1"}},
      {"response code beyond a byte", {"run", "header_status_update", "--response-code", "256"}},
      {"response code that is no number", {"run", "header_status_update", "--response-code", "x"}},
  };
  // Every case must exit with kExitBadInput, say why under the "tarvelo-dd: " prefix, and write
  // nothing to standard output. So the fault must be found before any output is produced.
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, kExitBadInput) << c.what;
    EXPECT_NE(r.err.find("tarvelo-dd: "), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.what;
  }
}

TEST(CliTest, UsageAccompaniesCommandLineMistakesButNotBadValues) {
  // Usage text follows syntax mistakes only: an unknown command or option. A value that parses
  // badly gets just a message naming the argument as given, such as "HMILANGUAGE=abc".
  EXPECT_NE(Cli({"bogus"}).err.find("usage: tarvelo-dd"), std::string::npos);
  EXPECT_NE(Cli({"info", "--bogus"}).err.find("usage: tarvelo-dd"), std::string::npos);
  const CliResult bad_value = Cli({"info", "--set", "HMILANGUAGE=abc"});
  EXPECT_EQ(bad_value.err.find("usage:"), std::string::npos);
  EXPECT_NE(bad_value.err.find("HMILANGUAGE=abc"), std::string::npos) << bad_value.err;
  const CliResult unknown = Cli({"var", "no_such_variable"});
  EXPECT_NE(unknown.err.find("no_such_variable"), std::string::npos) << unknown.err;
}

TEST(CliTest, MenuEntriesPrintNextToEachOtherInIndexOrder) {
  const CliResult r = Cli({"info"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Compares positions of keys in the raw text. This checks the printed order, which a parsed JSON
  // object would not keep.
  const auto std_menus = r.out.find("\"stdMenuEntries\"");
  const auto ext_menus = r.out.find("\"extMenuEntries\"");
  const auto next = r.out.find("\"manufacturerIcon\"");
  ASSERT_NE(ext_menus, std::string::npos) << r.out;
  EXPECT_LT(std_menus, ext_menus);
  EXPECT_LT(ext_menus, next);
  // Numbers in counting order, not in the text order of their keys ("10" before "2").
  const std::string ext = r.out.substr(ext_menus, next - ext_menus);
  // The quotes make "\"1\"" unable to match inside "\"10\"", so these finds locate the exact keys.
  EXPECT_LT(ext.find("\"2\""), ext.find("\"10\"")) << ext;
  EXPECT_LT(ext.find("\"0\""), ext.find("\"1\"")) << ext;
}

// An exception that is neither bad input nor a host error is a fault of the tool: it still ends as an
// exit code and a message, never as an abort. Output that cannot be written raises one here.
TEST(CliTest, AnUnexpectedExceptionExitsWithThreeAndSaysWhat) {
  // A streambuf with no put area calls overflow for every character, so the first write throws.
  class FailingBuffer : public std::streambuf {
   protected:
    int_type overflow(int_type) override { throw std::runtime_error("the output device is full"); }
  };
  FailingBuffer buffer;
  std::ostream out(&buffer);
  // Without badbit in the exception mask, the ostream would catch the buffer's exception and only
  // set badbit. With it, the stream rethrows the buffer's exception, which RunCli must catch.
  out.exceptions(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(RunCli({"info"}, out, err), kExitUnexpected);
  // The message is the exception's what() text after "unexpected error: ", on one line.
  EXPECT_EQ(err.str(), "tarvelo-dd: unexpected error: the output device is full\n");
}

TEST(CliTest, HelpGoesToStandardOutput) {
  const CliResult r = Cli({"--help"});
  // Asking for help is no error: exit code kExitOk, the usage on standard output, and nothing on
  // standard error.
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_NE(r.out.find("usage: tarvelo-dd"), std::string::npos);
  EXPECT_EQ(r.err, "");
}

TEST(CliTest, HostErrorExitsWithOneAndPrintsCodeSourceAndDescription) {
  // Only one reference host may exist at a time; the tool's own then fails with E_FAIL.
  refhost::ReferenceHost other(platform::MakeRef<frame::DDDataModel>());
  const CliResult r = Cli({"info"});
  EXPECT_EQ(r.code, kExitHostError);
  // The code is printed as hexadecimal HRESULT text.
  EXPECT_NE(r.err.find("0x80004005"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// ---- Value parsing ----

TEST(CliTest, ParseSetValueReadsIntegersDecimalsAndQuotedStrings) {
  struct Case {
    const char* text;
    Variant expected;
  };
  // Integers within 32 bits become Long. A point or an exponent makes a Double even for whole
  // values ("10.0", "1e3", "5."). Double-quoted text becomes a String without its quotes, keeping
  // '=', spaces and digits as written. The smallest integer is written as -2147483647 - 1 because
  // the literal 2147483648 does not fit an int.
  const Case cases[] = {
      {"0", Variant::Long(0)},
      {"-17", Variant::Long(-17)},
      {"+5", Variant::Long(5)},
      {"2147483647", Variant::Long(2147483647)},
      {"-2147483648", Variant::Long(-2147483647 - 1)},
      {"2.5", Variant::Double(2.5)},
      {"-0.5", Variant::Double(-0.5)},
      {"+1.25", Variant::Double(1.25)},
      {"1e3", Variant::Double(1000.0)},
      {"1E-2", Variant::Double(0.01)},
      {"-1e21", Variant::Double(-1e21)},
      {".5", Variant::Double(0.5)},
      {"5.", Variant::Double(5.0)},
      {"10.0", Variant::Double(10.0)},
      {"\"abc\"", Variant::String("abc")},
      {"\"\"", Variant::String("")},
      {"\"a=b \"", Variant::String("a=b ")},
      {"\"12\"", Variant::String("12")},
  };
  for (const auto& c : cases) {
    const auto got = ParseSetValue(c.text);
    // ASSERT ends the test at the first text that fails to parse, so *got below is never read from
    // an empty result.
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_TRUE(*got == c.expected) << c.text << " gave kind " << static_cast<int>(got->type());
  }
}

TEST(CliTest, ParseSetValueRejectsEverythingElse) {
  // Rejected input covers the empty text, bare words, comma decimals, hex, half-quoted strings, a
  // lone sign or point, doubled signs, exponents without digits, leading or trailing spaces, inf
  // and nan. It also covers integers beyond 32 bits: "2147483648" is refused rather than turned
  // into a Double.
  const char* cases[] = {"",    "abc", "1,5", "0x10", "\"abc",      "abc\"",       "\"",  "1e",
                         "e5",  ".",   "-",   "+",    "1.2.3",      " 1",          "1 ",  "inf",
                         "nan", "--1", "+-1", "1e+",  "2147483648", "-2147483649", "True"};
  for (const char* text : cases) EXPECT_FALSE(ParseSetValue(text).has_value()) << "'" << text << "'";
}

// ---- Commands ----

TEST(CliTest, InfoAnswersTheDeviceIdentity) {
  const CliResult r = Cli({"info"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const Json info = Json::parse(r.out);
  EXPECT_EQ(info["manufacturerName"], "Vorsteg");
  EXPECT_EQ(info["deviceName"], "Tarvelo / 47 / V1.04.0x");
  EXPECT_EQ(info["deviceDescription"], "Flow (Coriolis - Mass)");
  EXPECT_EQ(info["localVersion"], " 1.4.188.39");
  EXPECT_EQ(info["serverName"], "KVXQRT_H27640201.dll");
  EXPECT_EQ(info["externalHelpFile"], "");
  EXPECT_TRUE(info["serverPath"].is_string());
  EXPECT_EQ(info["stdMenuEntries"]["1"], "UploadMenuDTM");
  // There are twelve standard entries. The extension entries below are asked for indexes 0 to 12,
  // thirteen in all, and each answers the empty text.
  EXPECT_EQ(info["stdMenuEntries"].size(), 12u);
  // The component offers no extension menu entries: every index asked gives the empty text.
  EXPECT_EQ(info["extMenuEntries"], Json::parse(R"({"0": "", "1": "", "2": "", "3": "", "4": "", "5": "", "6": "",
                                                    "7": "", "8": "", "9": "", "10": "", "11": "", "12": ""})"));
  EXPECT_EQ(info["manufacturerIcon"], Json::parse(R"({"width": 32, "height": 32, "bitsPerPixel": 24})"));
  EXPECT_EQ(info["deviceIcon"], Json::parse(R"({"width": 48, "height": 48, "bitsPerPixel": 24})"));
  EXPECT_EQ(info["errors"], Json::array());
}

TEST(CliTest, ItemsOfOneKindAreNamesInRegistrationOrder) {
  const CliResult r = Cli({"items", "menu"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto lines = Lines(r.out);
  // One bare name per line, with no kind prefix, unlike the output of "items" without a kind.
  ASSERT_EQ(lines.size(), 269u);
  EXPECT_EQ(lines.front(), "flow_root_hart");
  EXPECT_EQ(lines.back(), "menu_Simulation_Output_CH_3");
}

TEST(CliTest, ItemsWithoutKindListEveryItemKindByKind) {
  const CliResult r = Cli({"items"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto lines = Lines(r.out);
  // Lines have the form "kind name". 1096 is the sum of the blocks below: 659 + 23 + 269 + 41 + 58
  // + 36 + 10.
  ASSERT_EQ(lines.size(), 1096u);
  EXPECT_EQ(lines.front(), "variable header_status");
  // Kinds come in this order, each as one block of this many items.
  const std::pair<std::string, std::size_t> blocks[] = {{"variable", 659}, {"command", 23},  {"menu", 269},
                                                        {"method", 41},    {"relation", 58}, {"collection", 36},
                                                        {"array", 10}};
  // `line` runs on across all blocks. Because the counts add up to the line count asserted above,
  // lines[line] never goes past the end. rfind(prefix, 0) == 0 is a starts-with test.
  std::size_t line = 0;
  for (const auto& [kind, count] : blocks) {
    for (std::size_t i = 0; i < count; ++i, ++line) {
      ASSERT_EQ(lines[line].rfind(kind + " ", 0), 0u) << "line " << line << ": " << lines[line];
    }
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "menu flow_root_hart"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "method header_status_update"), lines.end());
}

TEST(CliTest, VarPrintsTheVariableWithItsErrors) {
  const CliResult r = Cli({"var", "header_status"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const Json var = Json::parse(r.out);
  ASSERT_TRUE(var.is_object());
  EXPECT_EQ(var["name"], "header_status");
  EXPECT_EQ(var["errors"], Json::array());
}

TEST(CliTest, EveryItemCommandPrintsAnObjectNamedAfterTheItem) {
  const std::pair<const char*, const char*> cases[] = {
      {"var", "HMILANGUAGE"},
      {"var", "__KVX__LASTCOMMUNICATIONSTATUS"},
      {"menu", "flow_root_hart"},
      {"command", "read_unique_identifier"},
      {"method-attrs", "header_status_update"},
      {"relation", "SYSUNITVOLFLOW_Refresh"},
      {"collection", "off_collection"},
      {"array", "arrVarParams1SubIdx1"},
  };
  // Each item command must print a JSON object whose "name" equals the argument exactly and whose
  // "errors" is an array, even when that array is empty.
  for (const auto& [command, name] : cases) {
    const CliResult r = Cli({command, name});
    ASSERT_EQ(r.code, kExitOk) << command << ' ' << name << ": " << r.err;
    const Json item = Json::parse(r.out);
    EXPECT_EQ(item["name"], name) << command;
    EXPECT_TRUE(item["errors"].is_array()) << command;
  }
}

TEST(CliTest, RunPrintsCallsValuesAndErrors) {
  const CliResult r = Cli({"run", "header_status_update"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const Json run = Json::parse(r.out);
  ASSERT_TRUE(run["calls"].is_array());
  // What a run records depends on whether a procedure body exists for the method. The expected
  // calls are therefore chosen by the same check the test can make.
  if (frame::HasMethodProcedures("header_status_update")) {
    // A body opens its method context first, under the method's name.
    ASSERT_FALSE(run["calls"].empty());
    EXPECT_EQ(run["calls"][0], Json::parse(R"({"service": "BeginMethod", "args": ["header_status_update"]})"));
  } else {
    EXPECT_EQ(run["calls"], Json::array());  // no body built: the request does nothing
  }
  EXPECT_TRUE(run["values"].is_object());
  EXPECT_EQ(run["errors"], Json::array());
}

TEST(CliTest, SetValuesAppearInRunValuesWithTheirKind) {
  // All run options are accepted together. The values must come back with the kind their text
  // gave: integer text as a JSON integer, a decimal as a float, and a quoted text as a string
  // without quotes.
  const CliResult r = Cli({"run", "header_status_update", "--set", "HMILANGUAGE=3", "--set", "tag=\"FT 101\"", "--set",
                           "descriptor=2.5", "--answer", "7", "--abort-at", "2", "--response-code", "16"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const Json values = Json::parse(r.out)["values"];
  EXPECT_EQ(values["HMILANGUAGE"], 3);
  EXPECT_EQ(values["tag"], "FT 101");
  EXPECT_EQ(values["descriptor"], 2.5);
  EXPECT_TRUE(values["HMILANGUAGE"].is_number_integer());
  EXPECT_TRUE(values["descriptor"].is_number_float());
}

TEST(CliTest, ValuesFileAndSetApplyInTheOrderGiven) {
  const std::string file =
      WriteTempFile("values.json", R"({"HMILANGUAGE": 1, "tag": "FROM FILE", "descriptor": -1e21, "message": 4.0})");
  // The --values file and the --set flags are applied left to right, so a later source overwrites
  // an earlier one. Here the file gives HMILANGUAGE 1, and --set then makes it 2.
  const CliResult r = Cli({"run", "header_status_update", "--values", file, "--set", "HMILANGUAGE=2"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const Json values = Json::parse(r.out)["values"];
  EXPECT_EQ(values["HMILANGUAGE"], 2);
  EXPECT_EQ(values["tag"], "FROM FILE");
  EXPECT_EQ(values["descriptor"], -1e21);
  // 4.0 in the file stays a float rather than becoming the integer 4.
  EXPECT_TRUE(values["message"].is_number_float());

  // With the order swapped, the file comes last, and its 1 wins over --set's 2.
  const CliResult reversed = Cli({"run", "header_status_update", "--set", "HMILANGUAGE=2", "--values", file});
  ASSERT_EQ(reversed.code, kExitOk) << reversed.err;
  EXPECT_EQ(Json::parse(reversed.out)["values"]["HMILANGUAGE"], 1);
}

TEST(CliTest, TreeOfARegisteredMenuStartsWithTheMenuItself) {
  const CliResult r = Cli({"tree", "flow_root_hart", "--lang", "de"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  ASSERT_FALSE(lines.front().empty());
  // The first line is the root menu at depth zero, so it carries no indentation.
  EXPECT_NE(lines.front().front(), ' ');
}

// ---- The built program ----

int ExitCodeOf(const std::string& command) {
  // std::system returns a wait status. The result is -1 when the shell did not exit normally, for
  // example when it was killed by a signal.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CliProgramTest, ExitsWithTwoOnABadOption) {
  // 2 is the bad-input exit code. The output is discarded; only the exit code is checked.
  EXPECT_EQ(ExitCodeOf(std::string(TARVELO_DD_PATH) + " info --no-such-option >/dev/null 2>&1"), 2);
}

// The program's exit code and what it wrote to its standard error.
struct ProgramResult {
  int code;
  std::string err;
};

ProgramResult RunProgram(const std::string& arguments) {
  // The redirections apply left to right: standard error is first joined to the pipe, then
  // standard output is sent to /dev/null. So the pipe carries standard error alone.
  FILE* pipe = popen((std::string(TARVELO_DD_PATH) + " " + arguments + " 2>&1 >/dev/null").c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string err;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) err += buffer;
  // pclose waits for the program and returns its wait status, decoded as in ExitCodeOf.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

// Files the stream library cannot read: the program says so and exits with 2 rather than abort.
TEST(CliProgramTest, AValuesFileThatCannotBeReadIsBadInput) {
  const std::string folder = ::testing::TempDir();
  // The path is single-quoted so the shell passes it as one argument.
  const ProgramResult directory = RunProgram("info --values '" + folder + "'");
  EXPECT_EQ(directory.code, 2) << directory.err;
  EXPECT_EQ(directory.err, "tarvelo-dd: values file '" + folder + "' is a directory, not a file\n");

  const std::string missing = folder + "tarvelo_dd_missing/none.json";
  const ProgramResult absent = RunProgram("info --values '" + missing + "'");
  EXPECT_EQ(absent.code, 2) << absent.err;
  EXPECT_EQ(absent.err, "tarvelo-dd: cannot open values file '" + missing + "'\n");

  // /dev/null opens without error but reads as empty, so the failure is reported as invalid JSON
  // rather than as an unopenable file.
  const ProgramResult device = RunProgram("var HMILANGUAGE --values /dev/null");
  EXPECT_EQ(device.code, 2) << device.err;
  EXPECT_EQ(device.err, "tarvelo-dd: values file '/dev/null' is not valid JSON\n");
}

// Output that cannot be written is no success.
TEST(CliProgramTest, OutputThatCannotBeWrittenIsNoSuccess) {
  // Every write to /dev/full fails, so printing the info must end in exit code 3 rather than 0.
  const int status = std::system((std::string(TARVELO_DD_PATH) + " info >/dev/full 2>/dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST(CliProgramTest, PrintsInfoAndExitsWithZero) {
  // Standard error is discarded, and the pipe reads standard output only. The whole output must
  // then parse as one JSON document.
  FILE* pipe = popen((std::string(TARVELO_DD_PATH) + " info 2>/dev/null").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Json::parse(output)["manufacturerName"], "Vorsteg");
}

}  // namespace
}  // namespace tarvelo::tool
