/*
 * Implements the tarvelo-dd command line. ParseArguments turns the arguments into an Invocation,
 * CheckShape vets the command, its operand count and its options against a per-command table, and
 * Execute builds a ReferenceHost over a new DDDataModel, registers every item, applies the --set
 * and --values sources in the order given, computes all variables and clears the error log and
 * transcript before Dispatch answers the one request. Every invocation failure is thrown as a
 * CliError through Fail or FailUsage and, like a HostError, turned into a message on err and an
 * exit status only in RunCli. ParseSetValue, outside the anonymous namespace, decides whether a
 * --set value is a String, Long or Double.
 */
#include "tool/cli.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <utility>

#include "frame/entry_classes.hpp"
#include "host/hart.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"
#include "tool/json_output.hpp"
#include "tool/menu_tree.hpp"

namespace tarvelo::tool {

namespace {

using platform::Variant;
using refhost::ReferenceHost;

// Printed to out for -h or --help and appended to err after a usage error; the commands and
// options it lists must stay in step with FindShape and ApplyOption, which are what the parser
// actually accepts.
constexpr const char* kUsage = R"(usage: tarvelo-dd COMMAND [ARGUMENTS] [OPTIONS]

Runs the Tarvelo data-model component on the reference host: registers every item, sets the device
values given by the options (every other value is empty), then answers one request as a host would.

Commands:
  info                   the KernelInformation answers (JSON): the device identity, the standard menu
                         entries 1 to 12 and the extension menu entries of indices 0 to 12 ("" where the
                         component offers none)
  items [KIND]           the registered item names in registration order, one per line; KIND is one of
                         variable, command, menu, method, relation, collection, array; without KIND every
                         item as "KIND NAME", kind by kind in that order
  var NAME               the computed attributes of a variable (JSON)
  menu NAME              ... of a menu
  command NAME           ... of a command
  method-attrs NAME      ... of a method
  relation NAME          ... of a refresh relation
  collection NAME        ... of a collection
  array NAME             ... of an item array
  run METHOD             runs a method body; prints the method services called, the device values after
                         the run and the evaluation errors (JSON)
  tree MENU              the menu tree as a host shows it (text): labels in the chosen language, invalid
                         items hidden, values with units, read-only entries marked

Options of every command:
  --set NAME=VALUE       sets variable NAME; VALUE is an integer (stored as Long), a decimal number such
                         as 2.5 or 1e3 (Double) or a quoted string "..." (String); repeatable
  --values FILE          sets the variables of a JSON object of name -> number or string
                         (values are set in the order the options are given)
  -h, --help             prints this text
Options of run:
  --answer TEXT          the user's answer to the next value-entry dialog; repeatable, used in order
  --abort-at N           the user cancels at the N-th query whether the method was aborted (0: never)
  --response-code N      the response code the device returns (0..255)
Options of tree:
  --lang LANGUAGE        en, de, fr or it (default en)

Every JSON object also carries "errors": the evaluation errors the component logged for the request.
Exit status: 0 done, 1 a host call failed, 2 bad command line, name, value or values file,
3 the output could not be written, or an unexpected internal error (a fault of the tool: please
report it with its message).
)";

// A failure of the invocation itself; `show_usage` for mistakes in the command line's shape.
struct CliError {
  std::string message;
  bool show_usage = false;
};

// Both are [[noreturn]], which lets functions such as JsonToValue and RunItems end with a Fail
// call instead of a return; RunCli is the only place a CliError is caught and turned into
// kExitBadInput.
[[noreturn]] void Fail(std::string message) { throw CliError{std::move(message), false}; }
[[noreturn]] void FailUsage(std::string message) { throw CliError{std::move(message), true}; }

// ---- The parsed command line ----

struct ValueSource {
  bool is_file;      // --values FILE, else --set NAME=VALUE
  std::string text;  // the file name or the NAME=VALUE argument
};

// Filled by ParseArguments in argument order: `values` keeps --set and --values interleaved as
// written so they are applied in that order, and `options_seen` records each use of an option for
// CheckShape to vet.
struct Invocation {
  std::string command;
  std::vector<std::string> operands;
  std::vector<ValueSource> values;
  std::vector<std::string> options_seen;
  refhost::MethodScript script;
  std::string language = "en";
  bool help = false;
};

// The item kinds a user names, in the order `items` lists them.
struct KindWord {
  const char* word;
  std::int32_t kind;
};
// The order here is the order in which `items` without KIND prints its groups, and each word is
// matched exactly, case included.
constexpr KindWord kKindWords[] = {
    {"variable", host::kItemVariable}, {"command", host::kItemCommand},          {"menu", host::kItemMenu},
    {"method", host::kItemMethod},     {"relation", host::kItemRefreshRelation}, {"collection", host::kItemCollection},
    {"array", host::kItemItemArray},
};

// A kind outside the table comes back as the generic word "item", which then appears in error
// messages.
const char* KindWordOf(std::int32_t kind) {
  for (const auto& k : kKindWords) {
    if (k.kind == kind) return k.word;
  }
  return "item";
}

// Parses `text` whole as an int from 0 to `max`: from_chars refuses a leading '+' or blank, the
// ptr check refuses trailing text and the range check refuses negatives. For --response-code,
// "255" gives 255, while "256", "-1" and "12ms" all fail.
int ParseCount(const std::string& option, const std::string& text, int max) {
  int value = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0 || value > max) {
    Fail("option " + option + " needs a whole number from 0 to " + std::to_string(max) + ", not '" + text + "'");
  }
  return value;
}

// Only reached with a name from kOptionsWithValue, so no else branch is needed; --set and --values
// are stored unparsed, because checking a name needs the registered items that Execute creates
// later.
void ApplyOption(Invocation& inv, const std::string& option, const std::string& value) {
  if (option == "--set") {
    inv.values.push_back({false, value});
  } else if (option == "--values") {
    inv.values.push_back({true, value});
  } else if (option == "--answer") {
    inv.script.answers.push_back(value);
  } else if (option == "--abort-at") {
    inv.script.abort_at = ParseCount(option, value, std::numeric_limits<int>::max());
  } else if (option == "--response-code") {
    inv.script.response_code = ParseCount(option, value, 255);
  } else if (option == "--lang") {
    if (value != "en" && value != "de" && value != "fr" && value != "it") {
      Fail("option --lang takes en, de, fr or it, not '" + value + "'");
    }
    inv.language = value;
  }
}

// Options may stand before or after the command. An option always takes the next argument as its value,
// so an answer such as "-5" needs no quoting.
Invocation ParseArguments(const std::vector<std::string>& args) {
  // Every option that takes a value, including the per-command ones; -h and --help are matched
  // before this list and take none.
  static const std::vector<std::string> kOptionsWithValue = {"--set",      "--values",        "--answer",
                                                             "--abort-at", "--response-code", "--lang"};
  Invocation inv;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      inv.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      if (std::find(kOptionsWithValue.begin(), kOptionsWithValue.end(), arg) == kOptionsWithValue.end()) {
        FailUsage("unknown option '" + arg + "'");
      }
      // The value is always the next argument whatever it looks like, so "--answer --set" makes
      // "--set" the answer.
      if (i + 1 == args.size()) FailUsage("option " + arg + " needs a value");
      inv.options_seen.push_back(arg);
      ApplyOption(inv, arg, args[++i]);
    } else if (inv.command.empty()) {
      inv.command = arg;
    } else {
      inv.operands.push_back(arg);
    }
  }
  return inv;
}

// ---- Device values ----

void RequireVariable(ReferenceHost& host, const std::string& name, const std::string& where) {
  if (!host.FindItem(name, host::kItemVariable)) Fail(where + ": no variable named '" + name + "' is registered");
}

void ApplyAssignment(ReferenceHost& host, const std::string& assignment) {
  // Splits at the first '=', so the value may itself hold '=': --set 'TAG="a=b"' gives the name
  // TAG and the string a=b. An empty name, as in "=5", or no '=' at all is refused.
  const auto equals = assignment.find('=');
  if (equals == std::string::npos || equals == 0) Fail("--set '" + assignment + "': expected NAME=VALUE");
  const std::string name = assignment.substr(0, equals);
  RequireVariable(host, name, "--set");
  const auto value = ParseSetValue(std::string_view(assignment).substr(equals + 1));
  if (!value) {
    Fail("--set '" + assignment + "': VALUE must be a 32-bit integer, a decimal number or a quoted string \"...\"");
  }
  host.SetValue(name, *value);
}

// Maps one JSON member to a Variant: strings to String, numbers with a fraction or exponent to
// Double, whole numbers to Long after checking they fit 32 bits; booleans, null, arrays and
// objects reach the final Fail.
Variant JsonToValue(const std::string& file, const std::string& name, const json& value) {
  const std::string where = "values file '" + file + "', '" + name + "'";
  if (value.is_string()) return Variant::String(value.get<std::string>());
  if (value.is_number_float()) return Variant::Double(value.get<double>());
  // Unsigned is tested before the signed branch because the parser stores a non-negative integer
  // as unsigned; 3000000000 lands here and is refused as above 2147483647.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Fail(where + ": the integer does not fit 32 bits");
    }
    return Variant::Long(static_cast<std::int32_t>(number));
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
      Fail(where + ": the integer does not fit 32 bits");
    }
    return Variant::Long(static_cast<std::int32_t>(number));
  }
  Fail(where + ": the value must be a number or a string");
}

// The whole content of a values file. Read through the stream's own read, which turns a read error
// (a folder, a failing device) into a failed state; the JSON parser would read the buffer directly
// and let the error escape as an exception.
std::string ReadValuesFile(const std::string& file) {
  std::error_code ec;
  // The error_code form keeps a missing or unreachable path from throwing here; such a path is
  // then reported by the open check below.
  if (std::filesystem::is_directory(file, ec)) Fail("values file '" + file + "' is a directory, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot open values file '" + file + "'");
  std::string content;
  char buffer[4096];
  // A read that reaches end of file fails yet may still have filled part of the buffer, so gcount
  // is checked too; for a 5000-byte file the loop appends 4096 bytes, then 904, then stops.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) Fail("cannot read values file '" + file + "'");
  return content;
}

void ApplyValuesFile(ReferenceHost& host, const std::string& file) {
  // allow_exceptions=false makes a syntax error come back as a discarded value instead of a throw,
  // which the next line turns into a CliError.
  const json values = json::parse(ReadValuesFile(file), nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded()) Fail("values file '" + file + "' is not valid JSON");
  if (!values.is_object()) Fail("values file '" + file + "' must hold one JSON object of name -> value");
  // Each member is checked and set in turn, so the first unregistered name or unusable value ends
  // the whole run through Fail.
  for (const auto& [name, value] : values.items()) {
    RequireVariable(host, name, "values file '" + file + "'");
    host.SetValue(name, JsonToValue(file, name, value));
  }
}

void ApplyValues(ReferenceHost& host, const std::vector<ValueSource>& sources) {
  for (const auto& source : sources) {
    if (source.is_file) {
      ApplyValuesFile(host, source.text);
    } else {
      ApplyAssignment(host, source.text);
    }
  }
}

// ---- Commands ----

void RequireItem(ReferenceHost& host, const std::string& name, std::int32_t kind) {
  if (!host.FindItem(name, kind)) {
    Fail(std::string("no ") + KindWordOf(kind) + " named '" + name + "' is registered");
  }
}

// The item and its errors, as one JSON object.
void PrintWithErrors(ReferenceHost& host, json object, std::ostream& out) {
  // `object` is taken by value, so adding "errors" leaves the caller's copy alone; an "errors"
  // member already in it would be replaced.
  object["errors"] = host.ErrorLog();
  out << Dump(object) << '\n';
}

int RunInfo(ReferenceHost& host, const Invocation&, std::ostream& out) {
  frame::KernelInformation info;
  PrintWithErrors(host, KernelInformationToJson(info), out);
  return kExitOk;
}

void ListItems(ReferenceHost& host, std::int32_t kind, bool with_kind, std::ostream& out) {
  // One pass over the whole registry per call, filtering by kind, so items within a kind keep
  // registration order and the listing without KIND walks the registry once for each of the seven
  // kinds.
  const auto registry = host.Registry();
  for (std::int32_t i = 0; i < registry->get_Count(); ++i) {
    const auto ref = registry->get_ItemAt(i)->get_Reference();
    if (ref->get_Kind() != kind) continue;
    if (with_kind) out << KindWordOf(kind) << ' ';
    out << ref->get_Name() << '\n';
  }
}

int RunItems(ReferenceHost& host, const Invocation& inv, std::ostream& out) {
  if (inv.operands.empty()) {
    for (const auto& k : kKindWords) ListItems(host, k.kind, true, out);
    return kExitOk;
  }
  const std::string& word = inv.operands[0];
  for (const auto& k : kKindWords) {
    if (word == k.word) {
      ListItems(host, k.kind, false, out);
      return kExitOk;
    }
  }
  Fail("unknown item kind '" + word + "' (variable, command, menu, method, relation, collection or array)");
}

int RunMethod(ReferenceHost& host, const Invocation& inv, std::ostream& out) {
  // operands[0] exists because CheckShape required exactly one operand for run; the same holds in
  // RunTree and Dispatch.
  const std::string& name = inv.operands[0];
  RequireItem(host, name, host::kItemMethod);
  // Installed before ExecuteMethod so the run sees this invocation's answers, abort point and
  // response code.
  host.Script() = inv.script;
  host.ExecuteMethod(name);
  const json result = {{"calls", ServiceCallsToJson(host.Transcript())},
                       {"values", ValuesToJson(host.Values())},
                       {"errors", host.ErrorLog()}};
  out << Dump(result) << '\n';
  return kExitOk;
}

// The evaluation errors go to `err`: the tree itself is plain text for a person to read.
int RunTree(ReferenceHost& host, const Invocation& inv, std::ostream& out, std::ostream& err) {
  const std::string& name = inv.operands[0];
  RequireItem(host, name, host::kItemMenu);
  PrintMenuTree(host, name, inv.language, out);
  for (const auto& line : host.ErrorLog()) err << "evaluation error: " << line << '\n';
  return kExitOk;
}

// The commands that print one computed item.
struct ItemCommand {
  const char* command;
  std::int32_t kind;
  std::function<json(ReferenceHost&, const std::string&)> compute;
};

const std::vector<ItemCommand>& ItemCommands() {
  static const std::vector<ItemCommand> commands = {
      {"var", host::kItemVariable,
       [](ReferenceHost& h, const std::string& n) { return VariableToJson(h.ComputeVarAttrs(n)); }},
      {"menu", host::kItemMenu,
       [](ReferenceHost& h, const std::string& n) { return MenuToJson(h.ComputeMenuAttrs(n)); }},
      {"command", host::kItemCommand,
       [](ReferenceHost& h, const std::string& n) { return CommandToJson(h.ComputeCmdAttrs(n)); }},
      {"method-attrs", host::kItemMethod,
       [](ReferenceHost& h, const std::string& n) { return MethodToJson(h.ComputeMethodAttrs(n)); }},
      {"relation", host::kItemRefreshRelation,
       [](ReferenceHost& h, const std::string& n) { return RelationToJson(h.ComputeRefreshSpecifier(n)); }},
      {"collection", host::kItemCollection,
       [](ReferenceHost& h, const std::string& n) { return CollectionToJson(h.ComputeCollectionAttrs(n)); }},
      {"array", host::kItemItemArray,
       [](ReferenceHost& h, const std::string& n) { return ItemArrayToJson(h.ComputeArrayAttrs(n)); }},
  };
  return commands;
}

const ItemCommand* FindItemCommand(const std::string& command) {
  for (const auto& c : ItemCommands()) {
    if (command == c.command) return &c;
  }
  return nullptr;
}

// What each command takes: how many operands and which options beyond --set and --values.
struct CommandShape {
  const char* command;
  std::size_t min_operands;
  std::size_t max_operands;
  std::vector<std::string> own_options;
};

// Besides the operand counts, own_options lists the only options other than --set and --values a
// command accepts; items is the one command whose operand is optional.
const CommandShape* FindShape(const std::string& command) {
  static const std::vector<CommandShape> shapes = {
      {"info", 0, 0, {}},         {"items", 0, 1, {}},
      {"var", 1, 1, {}},          {"menu", 1, 1, {}},
      {"command", 1, 1, {}},      {"method-attrs", 1, 1, {}},
      {"relation", 1, 1, {}},     {"collection", 1, 1, {}},
      {"array", 1, 1, {}},        {"run", 1, 1, {"--answer", "--abort-at", "--response-code"}},
      {"tree", 1, 1, {"--lang"}},
  };
  for (const auto& shape : shapes) {
    if (command == shape.command) return &shape;
  }
  return nullptr;
}

// Runs before any host is built, so a malformed command line fails fast; once it passes, every
// handler can read the operands it needs without checking again.
void CheckShape(const Invocation& inv) {
  if (inv.command.empty()) FailUsage("no command given");
  const CommandShape* shape = FindShape(inv.command);
  if (!shape) FailUsage("unknown command '" + inv.command + "'");
  if (inv.operands.size() < shape->min_operands) FailUsage("command " + inv.command + " needs a name");
  if (inv.operands.size() > shape->max_operands) FailUsage("too many arguments for command " + inv.command);
  // Options are checked in the order seen, so the first misplaced one is reported: "info --lang
  // de" fails on --lang.
  for (const auto& option : inv.options_seen) {
    if (option == "--set" || option == "--values") continue;
    if (std::find(shape->own_options.begin(), shape->own_options.end(), option) == shape->own_options.end()) {
      FailUsage("option " + option + " does not apply to command " + inv.command);
    }
  }
}

int Dispatch(ReferenceHost& host, const Invocation& inv, std::ostream& out, std::ostream& err) {
  if (inv.command == "info") return RunInfo(host, inv, out);
  if (inv.command == "items") return RunItems(host, inv, out);
  if (inv.command == "run") return RunMethod(host, inv, out);
  if (inv.command == "tree") return RunTree(host, inv, out, err);
  // A command that reaches this point passed CheckShape and is none of the four above, so it must
  // have a row in ItemCommands: a shape added without one would leave `item` null here.
  const ItemCommand* item = FindItemCommand(inv.command);
  const std::string& name = inv.operands[0];
  RequireItem(host, name, item->kind);
  PrintWithErrors(host, item->compute(host, name), out);
  return kExitOk;
}

int Execute(const Invocation& inv, std::ostream& out, std::ostream& err) {
  ReferenceHost host(platform::MakeRef<frame::DDDataModel>());
  // Registration first: a name given with --set or --values is checked against what the component
  // registered, as a host would only hold values of registered variables.
  host.InitAll();
  ApplyValues(host, inv.values);
  host.ComputeAllVariables();
  // Only what the request itself logs and calls belongs to its output.
  host.ClearErrorLog();
  host.ClearTranscript();
  return Dispatch(host, inv, out, err);
}

// Formats an HRESULT as eight upper-case hex digits; the cast to unsigned makes a negative code
// print in full, so E_OUTOFMEMORY shows as 0x8007000E.
std::string HexCode(platform::HRESULT code) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << static_cast<std::uint32_t>(code);
  return text.str();
}

// True only for an optional sign, digits with at most one '.', and an optional exponent of 'e' or
// 'E', a sign and at least one digit, where a point or an exponent must be present: "2.5", ".5"
// and "1e3" pass, while "5", "1e", "e5" and "1.2.3" fail.
bool ReadsAsDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  bool exponent = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.' && !point) {
      point = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  if (i < text.size()) {
    exponent = true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
  }
  return point || exponent;
}

bool ReadsAsInteger(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  if (i == text.size()) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Variant> ParseSetValue(std::string_view text) {
  // Text in double quotes becomes a String of what lies between them, taken literally; a single
  // '"' is too short to count and ends as nullopt.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return Variant::String(std::string(text.substr(1, text.size() - 2)));
  }
  // from_chars takes no leading '+'.
  const std::string_view unsigned_text = (!text.empty() && text[0] == '+') ? text.substr(1) : text;
  const char* const begin = unsigned_text.data();
  const char* const end = begin + unsigned_text.size();
  // The shape test runs on the signed text while parsing uses the text without '+': "+42" passes
  // ReadsAsInteger and "42" is parsed to 42.
  if (ReadsAsInteger(text)) {
    std::int32_t number = 0;
    const auto result = std::from_chars(begin, end, number);
    // An integer shape outside 32 bits, such as 3000000000, fails here with result_out_of_range
    // and is not retried as a Double.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return Variant::Long(number);
  }
  // Reached only for text that is not all digits, so "1e3" gives the Double 1000 while "5" never
  // gets here.
  if (ReadsAsDecimal(text)) {
    double number = 0;
    const auto result = std::from_chars(begin, end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return Variant::Double(number);
  }
  return std::nullopt;
}

// A CliError, HostError or other std::exception each maps to its own exit status here; help is
// answered before CheckShape, so -h works even beside a bad command.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const Invocation inv = ParseArguments(args);
    if (inv.help) {
      out << kUsage;
      return kExitOk;
    }
    CheckShape(inv);
    return Execute(inv, out, err);
  } catch (const CliError& e) {
    err << "tarvelo-dd: " << e.message << '\n';
    // Only shape mistakes (unknown command or option, wrong operand count, missing option value)
    // append the usage text; bad names and values get the message alone.
    if (e.show_usage) err << '\n' << kUsage;
    return kExitBadInput;
  } catch (const platform::HostError& e) {
    err << "tarvelo-dd: host error " << HexCode(e.code()) << " from " << e.source() << ": " << e.description() << '\n';
    return kExitHostError;
  } catch (const std::exception& e) {
    // Every expected failure is one of the two above; anything else is a fault of the tool itself.
    err << "tarvelo-dd: unexpected error: " << e.what() << '\n';
    return kExitUnexpected;
  }
}

}  // namespace tarvelo::tool
