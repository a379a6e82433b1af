/*
 * Pins the text helpers to exact results, with most cases taken from the edges: empty parts,
 * malformed bytes, numbers out of range and layouts that are nearly right. Parsers are checked
 * both ways, for the spellings they must accept and for those they must refuse by throwing or,
 * with TryParse, by returning false and leaving the output untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/GuidPrinting.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Regex.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"

namespace engine {
namespace {

TEST(Strings, SplitTrimAndChangeCase) {
    EXPECT_EQ(Strings::Join("|", Strings::Split(",a,,b", ',')), "|a||b");
    // A carriage return with its newline is one break, the empty line is kept, and the final
    // newline adds no line after it.
    EXPECT_EQ(Strings::Join("|", Strings::SplitLines("a\r\n\nb\n")), "a||b");
    EXPECT_EQ(Strings::Trim("\u00A0 é x\t"), "é x");
    // Inserted text is not searched again, otherwise this replacement would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::ToUpper("éж1"), "ÉЖ1");
}

TEST(Strings, ParseOnlyWholeNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    // Too small for a float, this becomes 0 rather than an error, while an integer one past the
    // largest throws.
    EXPECT_EQ(Strings::ParseFloat("1e-60"), 0);
    EXPECT_THROW(Strings::ParseInt("2147483648"), OverflowException);
    for (const char* bad : {"", "1.5", "+-1", "1x"}) EXPECT_THROW(Strings::ParseInt(bad), FormatException) << bad;
}

TEST(Strings, StoredHashesNeverChange) { EXPECT_EQ(Strings::StableHash("abc"), 1099313834); }

TEST(Unicode, KeepsPairsTogetherAndSurvivesBadBytes) {
    const std::string text = "aé😀";
    EXPECT_EQ(Unicode::Utf16Length(text), 4);
    EXPECT_EQ(Unicode::ToUtf8(Unicode::ToUtf16(text)), text);
    // The emoji takes two UTF-16 units, so a limit of 3 would cut through it; it is dropped whole.
    EXPECT_EQ(Unicode::FirstUtf16Units(text, 3), "aé");
    // The first byte promises a continuation that z is not, so it alone is replaced and z
    // survives.
    EXPECT_EQ(Unicode::ToUtf32("\xC3z"), U"\uFFFDz");
    EXPECT_EQ(Unicode::ToUtf16(std::string("a\0\x7F\xC3", 4)), std::u16string(u"a\0\u007F\uFFFD", 4));
    EXPECT_EQ(Unicode::ToUtf8(std::u16string(u"z\xD800", 2)), "z\xEF\xBF\xBD");
}

TEST(Regex, MatchesReplacesAndSplits) {
    const Regex pair(R"((?<key>\w+)=(\d+)?)");
    // A doubled dollar prints one, and $9 stays as written because there is no ninth group. For
    // "b=" the second group took no part and prints as nothing.
    EXPECT_EQ(pair.Replace("é=1 b=", "$2:${key}$$$9[$&]"), "1:é$$9[é=1] :b$$9[b=]");
    EXPECT_FALSE(pair.Match("b=").Group(2).Success());
    // Empty matches must advance by a whole character, or a dash would land between the two bytes
    // of é.
    EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
    // Captured separators join the result; at the semicolon the group is unset and adds nothing.
    EXPECT_EQ(Strings::Join("|", Regex("(,)|;").Split("a,b;c")), "a|,|b|c");
    EXPECT_TRUE(Regex(Regex::Escape("a.(b"), RegexOptions::IgnoreCase).IsMatch("\xFF A.(B"));
    EXPECT_THROW(Regex("("), ArgumentException);
}

TEST(Encoding, AgreesWithTheStandards) {
    using namespace Encoding;
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    // 80 bytes exceed MD5's block of 64, so this covers input of more than one block.
    EXPECT_EQ(Md5Hex(AsBytes(Strings::Repeat("1234567890", 8))), "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(ToHex(AsBytes("\x01\xab\xff")), "01abff");
    EXPECT_EQ(AsText(FromBase64("Zm9v\nYg==")), "foob");
    for (const char* bad : {"YWI", "Y=I=", "Y==="}) EXPECT_THROW(FromBase64(bad), FormatException) << bad;
}

TEST(Guid, ReadsItsLayouts) {
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid);
    EXPECT_EQ(Guid::Parse("{" + Strings::ToUpper(guid.ToString()) + "}"), guid);
    EXPECT_THROW(Guid::Parse("-" + guid.ToString("N")), FormatException);

    const Guid known = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Bytes stand in the order of the printed digits, with no group swapped.
    EXPECT_EQ(known.bytes.front(), 0x0f);
    EXPECT_EQ(known.bytes.back(), 0x0e);
    EXPECT_EQ(known.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(known.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    for (const char* same : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                             "(0f8fad5b-d9cb-469f-a165-70867728950e)", " 0f8fad5b-d9cb-469f-a165-70867728950e\t"}) {
        EXPECT_EQ(Guid::Parse(same), known) << same;
    }
    // In turn: a hyphen one place late, a letter that is no hex digit, one digit too few, and
    // brackets that do not match.
    for (const char* bad : {"0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5bd9cb469fa16570867728950g",
                            "0f8fad5b-d9cb-469f-a165-70867728950", "{0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
        Guid untouched;
        EXPECT_FALSE(Guid::TryParse(bad, untouched)) << bad;
        EXPECT_TRUE(untouched.IsEmpty()) << bad;
    }
}

// Every digit in every place, and the empty identity, which saves hold most, survive both layouts.
TEST(Guid, PrintsAndReadsBackEveryDigitInEveryPlace) {
    Guid ascending;
    Guid descending;
    for (size_t i = 0; i < ascending.bytes.size(); ++i) {
        ascending.bytes[i] = static_cast<uint8_t>(i * 0x11);
        // The high digit falls as the low one rises: f0, e1, d2 and so on to 0f.
        descending.bytes[i] = static_cast<uint8_t>(0xff - i * 0x10 - (15 - i));
    }
    // Starts at 24 characters, so printing has to set the length to 36 as well as the digits.
    std::string reused = "a text of another length";
    for (const Guid& guid : {Guid::EMPTY, ascending, descending, Guid::NewGuid()}) {
        PrintGuidInto(guid, reused);
        EXPECT_EQ(reused, guid.ToString());
        EXPECT_EQ(Guid::Parse(reused), guid) << reused;
        EXPECT_EQ(Guid::Parse(guid.ToString("N")), guid) << reused;
    }
    EXPECT_EQ(ascending.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::EMPTY.ToString("N"), std::string(32, '0'));

    Guid untouched = ascending;
    // The fault sits in the last character, so a parser that wrote bytes out as it went would
    // already have changed the output.
    EXPECT_FALSE(Guid::TryParse("00000000-0000-0000-0000-00000000000g", untouched));
    EXPECT_FALSE(Guid::TryParse("00000000-0000-0000-0000_000000000000", untouched));
    EXPECT_EQ(untouched, ascending);
}

}  // namespace
}  // namespace engine
