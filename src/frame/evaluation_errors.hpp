// The fixed texts that the evaluation-error log receives when a reference resolved at run time (an
// element of an item array, a member of a collection) finds nothing or an item of the wrong kind. Each
// names the source position of its construct in the device description: the file, the line
// right-aligned in four places, the column right-aligned in three, then the message. The texts of the
// universal description hold doubled backslashes, byte for byte.
#pragma once

#include <string_view>

namespace tarvelo::frame::evaluation_errors {

// A checked construct: the text for "found nothing" and the text for "found an item of the wrong kind".
struct CheckedTexts {
  std::string_view nothing;
  std::string_view wrong_kind;
};

inline constexpr std::string_view kAt694_27 = "11/51/0301x/qv510301x.ddl: 694, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt719_27 = "11/51/0301x/qv510301x.ddl: 719, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt728_27 = "11/51/0301x/qv510301x.ddl: 728, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt763_27 = "11/51/0301x/qv510301x.ddl: 763, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt788_27 = "11/51/0301x/qv510301x.ddl: 788, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt797_27 = "11/51/0301x/qv510301x.ddl: 797, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt832_27 = "11/51/0301x/qv510301x.ddl: 832, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt857_27 = "11/51/0301x/qv510301x.ddl: 857, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt866_27 = "11/51/0301x/qv510301x.ddl: 866, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt901_27 = "11/51/0301x/qv510301x.ddl: 901, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt920_27 = "11/51/0301x/qv510301x.ddl: 920, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt945_27 = "11/51/0301x/qv510301x.ddl: 945, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt954_27 = "11/51/0301x/qv510301x.ddl: 954, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt965_27 = "11/51/0301x/qv510301x.ddl: 965, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt974_27 = "11/51/0301x/qv510301x.ddl: 974, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1009_27 = "11/51/0301x/qv510301x.ddl:1009, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1027_27 = "11/51/0301x/qv510301x.ddl:1027, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1052_27 = "11/51/0301x/qv510301x.ddl:1052, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1061_27 = "11/51/0301x/qv510301x.ddl:1061, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1072_27 = "11/51/0301x/qv510301x.ddl:1072, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt1081_27 = "11/51/0301x/qv510301x.ddl:1081, 27: reference evaluates to Nothing";
inline constexpr std::string_view kAt2203_30 = "11/51/0301x/qv510301x.ddl:2203, 30: reference evaluates to Nothing";
inline constexpr std::string_view kAt2204_30 = "11/51/0301x/qv510301x.ddl:2204, 30: reference evaluates to Nothing";
inline constexpr CheckedTexts kAt15578_40{"11/51/0301x/qv510301x.ddl:15578, 40: reference evaluates to Nothing",
    "11/51/0301x/qv510301x.ddl:15578, 40: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr CheckedTexts kAt15579_40{"11/51/0301x/qv510301x.ddl:15579, 40: reference evaluates to Nothing",
    "11/51/0301x/qv510301x.ddl:15579, 40: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr CheckedTexts kAt15595_32{"11/51/0301x/qv510301x.ddl:15595, 32: reference evaluates to Nothing",
    "11/51/0301x/qv510301x.ddl:15595, 32: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr CheckedTexts kAt15596_40{"11/51/0301x/qv510301x.ddl:15596, 40: reference evaluates to Nothing",
    "11/51/0301x/qv510301x.ddl:15596, 40: reference must evaluate to variables, menus, edit displays, or methods "};
inline constexpr CheckedTexts kUnivPercentRange{"00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference evaluates to Nothing",
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference must evaluate to variable"};
inline constexpr CheckedTexts kUnivAnalogValue{"00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference evaluates to Nothing",
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference must evaluate to variable"};

}  // namespace tarvelo::frame::evaluation_errors
