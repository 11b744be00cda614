#include "core/field/field_code.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace vornell {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(kAlphabet.size() == 32);

constexpr int kSeedDigits = kFieldCodeLength - 1;
// Seven digits of five bits hold 35 bits; a 32-bit seed leaves the top three clear, so the
// first digit of every code is 0 to 3.
constexpr int kFirstDigitLimit = 1 << (32 - 5 * (kSeedDigits - 1));

// Arithmetic in the field of 32 elements, modulo x^5 + x^2 + 1. The check weights every
// position by a different power of x; as x has order 31, no two of the eight weights are
// equal and none is zero, so a code whose weighted sum is zero stops being one when any
// single character changes or any two different characters trade places.
constexpr int gfMultiply(int a, int b) {
    int product = 0;
    for (; b != 0; b >>= 1) {
        if ((b & 1) != 0) {
            product ^= a;
        }
        a <<= 1;
        if ((a & 0x20) != 0) {
            a ^= 0x25;
        }
    }
    return product;
}

constexpr int gfPower(int exponent) {
    int value = 1;
    for (int i = 0; i < exponent; ++i) {
        value = gfMultiply(value, 2);
    }
    return value;
}

// The weighted sum of the seven seed digits, and what the check digit must be to bring the
// whole code's sum to zero: weight x^7 times the check cancels it, so the check is the
// sum times x^-7 = x^24.
int checkDigit(const std::array<int, kFieldCodeLength>& digits) {
    int sum = 0;
    for (int i = 0; i < kSeedDigits; ++i) {
        sum ^= gfMultiply(gfPower(i), digits[static_cast<std::size_t>(i)]);
    }
    return gfMultiply(sum, gfPower(31 - kSeedDigits));
}

// The digit a typed character stands for: -1 for a space or dash (ignored), -2 for a
// character no code holds.
int digitOf(char c) {
    if (c == ' ' || c == '-' || c == '\t') {
        return -1;
    }
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    switch (c) {
        case 'O':
            c = '0';
            break;
        case 'I':
        case 'L':
            c = '1';
            break;
        case 'U':
            c = 'V';
            break;
        default:
            break;
    }
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -2 : static_cast<int>(at);
}

// Names the character that no code holds, when it can be shown as it was typed: a byte of a
// wider character or a control character would print as garbage.
std::string notACodeCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u > 32 && u < 127) {
        return QCoreApplication::translate(
                   "vornell::FieldCode", "A field code holds only letters and digits, not \"%1\".")
            .arg(QLatin1Char(c))
            .toStdString();
    }
    return QCoreApplication::translate("vornell::FieldCode",
                                       "A field code holds only letters and digits.")
        .toStdString();
}

}  // namespace

std::string encodeFieldCode(std::uint32_t seed) {
    std::array<int, kFieldCodeLength> digits{};
    for (int i = kSeedDigits - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<int>(seed & 31u);
        seed >>= 5;
    }
    digits[kSeedDigits] = checkDigit(digits);
    std::string code;
    for (const int d : digits) {
        code += kAlphabet[static_cast<std::size_t>(d)];
    }
    return code;
}

bool isBlankFieldCode(std::string_view typed) {
    for (const char c : typed) {
        if (digitOf(c) != -1) {
            return false;
        }
    }
    return true;
}

FieldCodeReading decodeFieldCode(std::string_view typed) {
    std::array<int, kFieldCodeLength> digits{};
    int count = 0;
    for (const char c : typed) {
        const int d = digitOf(c);
        if (d == -2) {
            return {.seed = std::nullopt, .problem = notACodeCharacter(c)};
        }
        if (d >= 0) {
            if (count < kFieldCodeLength) {
                digits[static_cast<std::size_t>(count)] = d;
            }
            ++count;
        }
    }
    if (count == 0) {
        return {
            .seed = std::nullopt,
            .problem = QCoreApplication::translate("vornell::FieldCode", "No field code is typed.")
                           .toStdString()};
    }
    if (count != kFieldCodeLength) {
        return {
            .seed = std::nullopt,
            .problem = QCoreApplication::translate(
                           "vornell::FieldCode", "A field code has 8 characters; this one has %1.")
                           .arg(QLocale().toString(count))
                           .toStdString()};
    }
    if (digits[0] >= kFirstDigitLimit) {
        return {
            .seed = std::nullopt,
            .problem = QCoreApplication::translate("vornell::FieldCode",
                                                   "A field code starts with 0, 1, 2 or 3, not %1.")
                           .arg(QLatin1Char(kAlphabet[static_cast<std::size_t>(digits[0])]))
                           .toStdString()};
    }
    if (checkDigit(digits) != digits[kSeedDigits]) {
        return {.seed = std::nullopt,
                .problem =
                    QCoreApplication::translate("vornell::FieldCode",
                                                "The last character, the check, does not match the "
                                                "others: a character is mistyped.")
                        .toStdString()};
    }
    std::uint32_t seed = 0;
    for (int i = 0; i < kSeedDigits; ++i) {
        seed = (seed << 5) | static_cast<std::uint32_t>(digits[static_cast<std::size_t>(i)]);
    }
    return {.seed = seed, .problem = {}};
}

}  // namespace vornell
