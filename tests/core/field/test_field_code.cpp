/*
 * Checks that a seed and its eight-character field code turn into each other without loss, and
 * that a misread code gives a message instead of a seed. encodeFieldCode writes seven base-32
 * digits and a check character; decodeFieldCode hands back a reading that carries either the seed
 * or the problem. The tests go from exact codes to single typing errors, then to harmless
 * differences of case, grouping and look-alike letters, and last to the wording of the messages.
 * The random seeds come from generators with fixed starts, so a failure comes back on the next
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "core/field/field_code.h"

namespace vornell {
namespace {

// A character's position is its digit value, so C is 12, S is 25 and Z is 31. I, L, O and U are
// left out, which frees them to be read as 1, 1, 0 and V.
constexpr std::string_view kCodeCharacters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The fixed seeds are the ends of the 32-bit range, both sides of 2^31, where a signed conversion
// would go wrong, and one small value.
std::vector<std::uint32_t> seedsToTry() {
    std::vector<std::uint32_t> seeds{0u, 1u, 2147483647u, 2147483648u, 4294967295u, 12345u};
    std::mt19937 pick(20261230u);
    for (int i = 0; i < 2000; ++i) {
        seeds.push_back(static_cast<std::uint32_t>(pick()));
    }
    return seeds;
}

TEST(FieldCode, EverySeedRoundTripsThroughEightReadableCharacters) {
    for (const std::uint32_t seed : seedsToTry()) {
        const std::string code = encodeFieldCode(seed);
        ASSERT_EQ(code.size(), 8u) << seed;
        for (const char c : code) {
            ASSERT_NE(kCodeCharacters.find(c), std::string_view::npos) << code;
        }
        const FieldCodeReading read = decodeFieldCode(code);
        ASSERT_EQ(read.seed, seed) << code << ": " << read.problem;
        EXPECT_TRUE(read.problem.empty());
    }
}

// The seven seed characters are the seed in base 32, most significant first.
TEST(FieldCode, EdgeSeedsHaveTheirBase32Digits) {
    EXPECT_EQ(encodeFieldCode(0u), "00000000");  // an all-zero code checks to zero
    EXPECT_EQ(encodeFieldCode(1u).substr(0, 7), "0000001");
    EXPECT_EQ(encodeFieldCode(12345u).substr(0, 7), "0000C1S");  // 12 x 1024 + 1 x 32 + 25
    // Six characters hold 30 bits, so the first holds only the seed's top two and is at most 3.
    // 2^31 - 1 is thus a 1 and six 31s, and adding one carries all the way to 2000000.
    EXPECT_EQ(encodeFieldCode(2147483647u).substr(0, 7), "1ZZZZZZ");
    EXPECT_EQ(encodeFieldCode(2147483648u).substr(0, 7), "2000000");
    EXPECT_EQ(encodeFieldCode(4294967295u).substr(0, 7), "3ZZZZZZ");
    EXPECT_NE(encodeFieldCode(2147483647u), encodeFieldCode(4294967295u));
}

// A mistyped character or two characters swapped must never read as another field.
TEST(FieldCode, AnyOneMistypeOrSwapIsCaught) {
    std::mt19937 pick(7u);
    for (int n = 0; n < 200; ++n) {
        const std::string code = encodeFieldCode(static_cast<std::uint32_t>(pick()));
        for (std::size_t i = 0; i < code.size(); ++i) {
            // The check character is mistyped too, as i runs over all eight positions.
            for (const char c : kCodeCharacters) {
                if (c == code[i]) {
                    continue;
                }
                std::string typo = code;
                typo[i] = c;
                ASSERT_FALSE(decodeFieldCode(typo).seed) << code << " typed " << typo;
            }
            // The two characters may stand anywhere in the code, not only side by side.
            for (std::size_t j = i + 1; j < code.size(); ++j) {
                // Swapping equal characters gives the same code back, which rightly decodes.
                if (code[i] == code[j]) {
                    continue;
                }
                std::string swapped = code;
                std::swap(swapped[i], swapped[j]);
                ASSERT_FALSE(decodeFieldCode(swapped).seed) << code << " typed " << swapped;
            }
        }
    }
}

// As a person copies a code from a board: lower case, groups, look-alike letters.
TEST(FieldCode, LowerCaseSpacesDashesAndLookAlikesReadAsTheCode) {
    struct Case {
        const char* typed;
        std::uint32_t seed;
    };
    for (const Case& c :
         {Case{"0000c1s4", 12345u}, Case{"0000-C1S4", 12345u}, Case{" 00 00 - c1 s4 ", 12345u},
          Case{"OOOOCIS4", 12345u}, Case{"oooo-cls4", 12345u}, Case{"0000CLS4", 12345u},
          Case{"oOoO0o0o", 0u}}) {
        const FieldCodeReading read = decodeFieldCode(c.typed);
        EXPECT_EQ(read.seed, c.seed) << c.typed << ": " << read.problem;
    }
    // Every code, with its 0, 1 and V written as O, I or L and U, in lower case.
    std::mt19937 pick(11u);
    for (int n = 0; n < 500; ++n) {
        const auto seed = static_cast<std::uint32_t>(pick());
        std::string typed;
        for (const char c : encodeFieldCode(seed)) {
            const char look = c == '0'   ? 'O'
                              : c == '1' ? (n % 2 == 0 ? 'I' : 'L')
                              : c == 'V' ? 'U'
                                         : c;
            typed += static_cast<char>(std::tolower(static_cast<unsigned char>(look)));
            // The length is 4 only once, since the dash itself makes it 5, so a code gets a single
            // dash in its middle.
            if (typed.size() == 4) {
                typed += '-';
            }
        }
        ASSERT_EQ(decodeFieldCode(typed).seed, seed) << typed;
    }
}

// The name becomes the end of the test's name, so it must be unique and hold only letters and
// digits.
struct BadCode {
    const char* name;
    const char* typed;
    const char* problem;
};

class BadCodes : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadCodes, SayWhatIsWrong) {
    const FieldCodeReading read = decodeFieldCode(GetParam().typed);
    EXPECT_FALSE(read.seed);
    EXPECT_EQ(read.problem, GetParam().problem);
}

// Some cases break two rules and so fix which one is reported. "0000_C1S4" has nine characters,
// yet the underscore is named and not the length. A character that can't be shown, such as a line
// break or a byte beyond ASCII, gets the message without the quoted part. A first character of 4
// would mean 4 x 2^30 = 2^32, one more than a seed can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCodes,
    ::testing::Values(
        BadCode{"Empty", "", "No field code is typed."},
        BadCode{"OnlySeparators", " - -", "No field code is typed."},
        BadCode{"TooShort", "0000C1S", "A field code has 8 characters; this one has 7."},
        BadCode{"TooLong", "0000C1S45", "A field code has 8 characters; this one has 9."},
        BadCode{"FarTooLong", "0000C1S40000C1S4",
                "A field code has 8 characters; this one has 16."},
        BadCode{"Punctuation", "0000C1S#",
                "A field code holds only letters and digits, not \"#\"."},
        BadCode{"Underscore", "0000_C1S4",
                "A field code holds only letters and digits, not \"_\"."},
        BadCode{"NotAscii", "0000C1S\xc3\xa9", "A field code holds only letters and digits."},
        BadCode{"ControlCharacter", "0000C1S\n4", "A field code holds only letters and digits."},
        BadCode{"BeyondThirtyTwoBits", "4000C1S4", "A field code starts with 0, 1, 2 or 3, not 4."},
        BadCode{"WrongCheck", "0000C1S5",
                "The last character, the check, does not match the others: a character is "
                "mistyped."},
        BadCode{"SwappedPair", "0000CS14",
                "The last character, the check, does not match the others: a character is "
                "mistyped."}),
    [](const ::testing::TestParamInfo<BadCode>& p) { return std::string(p.param.name); });

// Blank means separators alone, a tab among them. A lone "#" or "0" is no valid code either, but
// something was typed.
TEST(FieldCode, BlankMeansNoCodeTyped) {
    EXPECT_TRUE(isBlankFieldCode(""));
    EXPECT_TRUE(isBlankFieldCode(" - \t"));
    EXPECT_FALSE(isBlankFieldCode(" #"));
    EXPECT_FALSE(isBlankFieldCode("0"));
}

}  // namespace
}  // namespace vornell
