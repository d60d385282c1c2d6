// Form bodies as the client writes them: literal pieces joined with '&', player text encoded,
// some keys with a space before '=', session fields appended after the operation's own.
#include "server/FormFields.h"
#include "server/Refusal.h"

#include <gtest/gtest.h>

namespace farmserver {
namespace {

// Parses small form bodies and checks what the lookups return. The first test covers splitting,
// decoding and key matching by text, the second the plain decimal numbers, and the third the
// narrower range for ids and quantities. Bad numbers must end in a BadRequest refusal and not in a
// default value.
TEST(FormFields, FindsEachValueAsTheClientMeantIt) {
    struct Case {
        const char* body;
        const char* key;
        std::optional<std::string> expected;
    };
    // The rows fix several rules: the first of two equal keys wins, keys are case-sensitive,
    // broken escapes stay as written, and a key without '=' has an empty value, which is not the
    // same as being absent. The last row shows that the split at '=' comes before decoding, so an
    // encoded '=' stays part of the key.
    const std::vector<Case> cases = {
        {"pky=QWZKPLVBNXJYTCD", "pky", "QWZKPLVBNXJYTCD"},
        {"a=1&oldUsername =farmer&b=2", "oldUsername", "farmer"},
        {"codeHandle   =abc", "codeHandle", "abc"},
        {"countrycode =&phoneno=0912", "countrycode", ""},
        {"countrycode =&phoneno=0912", "phoneno", "0912"},
        {"nickname=%E5%B0%8F%E8%BE%B2", "nickname", "小農"},
        {"nickname=Farmer+Joe", "nickname", "Farmer Joe"},
        {"nickname=100%25+sure", "nickname", "100% sure"},
        {"nickname=bad%zzescape%4", "nickname", "bad%zzescape%4"},
        {"uid=7&user_id=7&sess_key=abc", "sess_key", "abc"},
        {"user_id=7&x=1&user_id=8", "user_id", "7"},
        {"flag&x=1", "flag", ""},
        {"&&x=1&&", "x", "1"},
        {"x=1", "X", std::nullopt},
        {"", "x", std::nullopt},
        {"a%3Db=c", "a=b", "c"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.body) + " / " + row.key);
        const FormFields form = FormFields::parse(row.body);
        const auto found = form.find(row.key);
        // Fatal, because the comparison below reads both optionals.
        ASSERT_EQ(found.has_value(), row.expected.has_value());
        if (found) {
            EXPECT_EQ(std::string(*found), *row.expected);
        }
    }
}

TEST(FormFields, NumbersMustBePlainDecimals) {
    const FormFields form = FormFields::parse(
        "a=12&b=-3&c=12abc&d=&e=+4&f=99999999999999999999&g=%31%32&h=2147483647&i=-2147483648&j=2147483648&"
        "k=4294967297&l=-2147483649");
    EXPECT_EQ(form.number("a"), 12);
    EXPECT_EQ(form.number("b"), -3);
    EXPECT_EQ(form.number("g"), 12);
    EXPECT_EQ(form.number("h"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // in front would have a wider type.
    EXPECT_EQ(form.number("i"), -2147483647 - 1);
    // The values j and l lie one step outside the int range, and k would wrap to 1. The plus in e
    // decodes to a space, so it is no sign.
    for (const char* key : {"c", "d", "e", "f", "j", "k", "l", "missing"}) {
        SCOPED_TRACE(key);
        try {
            form.number(key);
            // Reached only when the call did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.code(), RefusalCode::BadRequest);
        }
    }
    // An absent field is no error here, unlike with number() above.
    EXPECT_FALSE(form.optionalNumber("missing").has_value());
}

TEST(FormFields, IdsAndQuantitiesRunFromOneToTheLargestInt) {
    const FormFields form =
        FormFields::parse("one=1&top=2147483647&zero=0&minus=-1&over=2147483648&wrapped=4294967297&text=x");
    EXPECT_EQ(form.positiveInt("one"), 1);
    EXPECT_EQ(form.positiveInt("top"), 2147483647);
    // Zero and minus one are good numbers but not good ids, so this check is stricter than
    // number().
    for (const char* key : {"zero", "minus", "over", "wrapped", "text", "missing"}) {
        SCOPED_TRACE(key);
        try {
            form.positiveInt(key);
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.code(), RefusalCode::BadRequest);
        }
    }
}

}  // namespace
}  // namespace farmserver
