/*
 * Reads a numeric picture into its counts of whole digits and decimals, its sign and currency
 * placement, and the places of its thousands separators, then uses these both to write values and
 * to judge typed text. Format rounds through ToDecimalText, groups the digits with Grouped and
 * dresses the result with AttachCurrency. Read first vets the type with CheckSuits, then sorts
 * typed text into a single Fault. Parse and Refusal turn that fault into a value or a message, and
 * AcceptsPartial applies the same digit and range limits to text still being typed. Range and
 * Shows answer the same question for doubles that come from elsewhere.
 */
#include "framework/masks/NumericPicture.h"

#include "framework/masks/DecimalText.h"
#include "framework/masks/NumberFormat.h"
#include "framework/masks/TypedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarvex::masks {

namespace {

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    // Text of all zeros, or of no digits, leaves an empty view: "007" becomes "7" and "000"
    // becomes "".
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

// The value of typed digits; infinite when they exceed a double.
double ValueOf(const TypedNumber& number) {
    std::string text = number.negative ? "-" : "";
    // Text typed without whole digits is read with a 0 before the point.
    text += number.whole.empty() ? "0" : number.whole;
    if (!number.fraction.empty()) {
        text += "." + number.fraction;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Only the too-large side can be reached: the digits are whole or a few decimals.
        return number.negative ? -HUGE_VAL : HUGE_VAL;
    }
    // A zero comes back as +0.0, -0.0 included, so "-0" carries no sign.
    return value == 0 ? 0.0 : value;
}

// Whether typed digits lie beyond the type's range on their side of zero. Compared as
// decimals, exactly: a double cannot tell the single's largest value from one above it.
bool ExceedsTypeRange(const TypedNumber& number, ValueType type) {
    const NumberRange range = RangeOf(type);
    // The bound is taken as a magnitude on the number's side of zero: 32768 for a negative value
    // of a type from -32768 to 32767, and 32767 for a positive one.
    const double bound = number.negative ? -range.lowest : range.highest;
    const std::string boundDigits = ToDecimalText(bound, 0).whole; // every bound is whole
    const std::string_view whole = WithoutLeadingZeros(number.whole);
    // Once leading zeros are gone, more digits means a larger number, and equal lengths compare as
    // text. "32768" exceeds "32767", but "32767.000" does not, because its fraction is only zeros.
    if (whole.size() != boundDigits.size()) {
        return whole.size() > boundDigits.size();
    }
    if (const int order = whole.compare(boundDigits); order != 0) {
        return order > 0;
    }
    return !WithoutTrailingZeros(number.fraction).empty();
}

// The number of whole digits of a positive type bound (5 for 32767, 39 for a single's
// largest value).
int WholeDigitsOf(double bound) {
    return static_cast<int>(ToDecimalText(std::fabs(bound), 0).whole.size());
}

} // namespace

NumericPicture::NumericPicture(std::string_view picture) : picture_(picture) {
    const auto bad = [&](const char* why) {
        return EBadPicture("The picture \"" + picture_ + "\" " + why + ".");
    };
    // Currency letters are taken only at the two ends. A currency letter between digits reaches
    // the default case below and is refused.
    const auto bodyStart = picture.find_first_not_of("cC$");
    const auto bodyEnd = picture.find_last_not_of("cC$");
    if (bodyStart == std::string_view::npos) {
        throw bad("has no digit positions");
    }
    const std::string markers =
        std::string(picture.substr(0, bodyStart)) + std::string(picture.substr(bodyEnd + 1));
    for (const char marker : markers) {
        // '$' stands for the country's own side. A run such as "CCC" sets the same place each
        // time, so only letters of different kinds clash.
        const auto place = marker == 'c'   ? CurrencyPlace::Left
                           : marker == 'C' ? CurrencyPlace::Right
                                           : CurrencyPlace::Local;
        if (currency_ != CurrencyPlace::None && currency_ != place) {
            throw bad("mixes currency positions");
        }
        currency_ = place;
    }
    bool afterPoint = false;
    std::vector<bool> separatorRightOf; // by whole digit, counted from the left
    for (const char c : picture.substr(bodyStart, bodyEnd + 1 - bodyStart)) {
        switch (c) {
        // '#' counts as a digit and also opens the picture to negative values.
        case '#':
            allowsSign_ = true;
            [[fallthrough]];
        case '9':
        case 'i':
            if (afterPoint) {
                ++decimals_;
            } else {
                ++wholeDigits_;
                separatorRightOf.push_back(false);
            }
            break;
        case ',':
            // A comma must follow a whole digit, and it marks the digit just before it.
            if (afterPoint || separatorRightOf.empty()) {
                throw bad("has a thousands separator outside the whole digits");
            }
            separatorRightOf.back() = true;
            break;
        case '.':
            if (afterPoint) {
                throw bad("has two decimal separators");
            }
            afterPoint = true;
            break;
        default:
            throw bad("has a character that is not part of a number picture");
        }
    }
    // A picture such as "." or "$.$" gets through the loop without a digit and is refused here.
    if (wholeDigits_ + decimals_ == 0) {
        throw bad("has no digit positions");
    }
    // Digit k from the right has a separator on its left when digit k + 1 has one on its right.
    for (int k = 0; k < wholeDigits_; ++k) {
        // For "ii,iii" the comma is right of the second digit from the left, which is digit 2 from
        // the right. So separatorLeftOf_ becomes false, false, true, false, false, and 12345 shows
        // as 12,345. A comma after the last whole digit is never looked at.
        const int fromLeft = wholeDigits_ - 1 - k;
        separatorLeftOf_.push_back(fromLeft > 0 && separatorRightOf[fromLeft - 1]);
    }
    // For "##.####" this is 100 - 0.0001, which is 99.9999 held as the nearest double.
    largestShown_ = std::pow(10.0, wholeDigits_) - std::pow(10.0, -decimals_);
    halfStep_ = 0.5 * std::pow(10.0, -decimals_);
}

bool NumericPicture::Suits(ValueType type) const {
    return IsNumeric(type) && !(IsWholeNumber(type) && decimals_ > 0);
}

void NumericPicture::CheckSuits(ValueType type) const {
    if (!IsNumeric(type)) {
        throw EBadPicture("The picture \"" + picture_ + "\" is for numbers.");
    }
    if (IsWholeNumber(type) && decimals_ > 0) {
        throw EBadPicture("The picture \"" + picture_ + "\" has decimals for a whole number.");
    }
}

std::string NumericPicture::Grouped(std::string_view wholeDigits,
                                    const NumberConventions& conventions) const {
    // Whether the picture groups at all decides whether digits beyond the picture are grouped.
    bool anySeparator = false;
    for (const bool separator : separatorLeftOf_) {
        anySeparator = anySeparator || separator;
    }
    // Past the picture's own digits (a value too wide for it) groups of three continue.
    const auto separatorLeftOf = [&](std::size_t k) {
        // Take "###,###" with 1234567. The 7th digit from the right lies past the picture, so the
        // fallback sees k + 1 = 6 and puts a comma after the 1, giving 1,234,567. The picture's
        // leftmost digit also takes the fallback, which matters only when the value is wider than
        // the picture.
        return k + 1 < separatorLeftOf_.size() ? static_cast<bool>(separatorLeftOf_[k])
                                               : anySeparator && (k + 1) % 3 == 0;
    };
    std::string grouped;
    for (std::size_t i = 0; i < wholeDigits.size(); ++i) {
        const std::size_t k = wholeDigits.size() - 1 - i; // counted from the right
        // No separator ever goes before the first digit.
        if (i > 0 && separatorLeftOf(k)) {
            grouped += conventions.thousandsSeparator;
        }
        grouped += wholeDigits[i];
    }
    return grouped;
}

std::string NumericPicture::Unsigned(std::string_view wholeDigits, std::string_view fraction,
                                     const NumberConventions& conventions) const {
    std::string text = Grouped(wholeDigits, conventions);
    // Without decimal positions no decimal separator is written, whatever fraction is passed in.
    if (decimals_ > 0) {
        text += conventions.decimalSeparator;
        text += fraction;
    }
    return text;
}

std::string NumericPicture::Format(double value, const NumberConventions& conventions) const {
    // Infinities and NaN show as the not-a-number text rather than as digits.
    if (!std::isfinite(value)) {
        return kNotANumberText;
    }
    const DecimalText text = ToDecimalText(value, decimals_);
    const std::string number = Unsigned(text.whole, text.fraction, conventions);
    switch (currency_) {
    case CurrencyPlace::None:
        // Without currency the minus goes directly before the grouped digits.
        return text.negative ? "-" + number : number;
    case CurrencyPlace::Left:
        return AttachCurrency(number, text.negative, true, conventions);
    case CurrencyPlace::Right:
        return AttachCurrency(number, text.negative, false, conventions);
    case CurrencyPlace::Local:
        break;
    }
    // Local currency takes its side from the conventions.
    return AttachCurrency(number, text.negative, conventions.symbolBefore, conventions);
}

bool NumericPicture::AllowsNegative(ValueType type) const {
    // Negatives need both a '#' in the picture and a type whose range goes below zero.
    return allowsSign_ && RangeOf(type).lowest < 0;
}

// One end of the range: the largest number of the picture when its digits are fewer than
// the type's, the type's own bound otherwise.
std::string NumericPicture::Bound(double typeBound, ValueType type,
                                  const NumberConventions& conventions) const {
    const bool negative = typeBound < 0;
    std::string digits;
    std::string fraction(static_cast<std::size_t>(decimals_), '9');
    // "##.####" for a single has 2 whole digits against the bound's 39, so the bound written is
    // 99.9999. "ii,iii" for a 16-bit type has as many digits as 32767, so that bound itself is
    // written, as 32,767.
    if (wholeDigits_ < WholeDigitsOf(typeBound)) {
        // A picture of decimals only, such as ".##", gives 0.99.
        digits = wholeDigits_ == 0 ? "0" : std::string(static_cast<std::size_t>(wholeDigits_), '9');
    } else {
        const DecimalText text = ToDecimalText(typeBound, IsWholeNumber(type) ? 0 : decimals_);
        digits = text.whole;
        fraction = text.fraction;
    }
    // ToDecimalText writes the magnitude, so the minus is added here.
    return (negative ? "-" : "") + Unsigned(digits, fraction, conventions);
}

std::string NumericPicture::RangeMessage(ValueType type,
                                         const NumberConventions& conventions) const {
    const NumberRange range = RangeOf(type);
    // Without negatives the message starts at zero, written with the picture's decimals, such as
    // 0.00.
    const std::string lowest = AllowsNegative(type)
                                   ? Bound(range.lowest, type, conventions)
                                   : Unsigned("0", std::string(decimals_, '0'), conventions);
    const std::string highest = Bound(range.highest, type, conventions);
    return std::string(IsWholeNumber(type) ? "Enter a whole number from "
                                           : "Enter a number from ") +
           lowest + " to " + highest + ".";
}

NumberRange NumericPicture::Range(ValueType type) const {
    const NumberRange typeRange = RangeOf(type);
    const double highest = std::min(largestShown_, typeRange.highest);
    // The lowest value mirrors the highest: "#####" for a type from -32768 to 32767 gives -32767
    // to 32767.
    const double lowest =
        allowsSign_ && typeRange.lowest < 0 ? std::max(-highest, typeRange.lowest) : 0.0;
    return {lowest, highest};
}

bool NumericPicture::Shows(double value, ValueType type) const {
    const NumberRange range = Range(type);
    // Each end is widened by half a step, the amount that still rounds back onto it. With
    // "###.##", values below 999.995 are shown.
    return value > range.lowest - halfStep_ && value < range.highest + halfStep_;
}

NumericPicture::Reading NumericPicture::Read(std::string_view text, ValueType type,
                                             const NumberConventions& conventions) const {
    // Throws EBadPicture for an unsuitable type before any text is looked at.
    CheckSuits(type);
    if (TrimBlanks(text).empty()) {
        return {Fault::None, 0.0};
    }
    const auto number = ReadTypedNumber(text, conventions, false);
    if (!number) {
        return {Fault::NotANumber, 0.0};
    }
    const auto fraction = WithoutTrailingZeros(number->fraction);
    // Decimals are checked first, so "40000.5" in a whole-number field is NotWhole rather than
    // OutOfRange. With no decimal positions any point is refused, even one followed only by zeros,
    // as in "12.0".
    if (static_cast<int>(fraction.size()) > decimals_ || (decimals_ == 0 && number->hasPoint)) {
        return {IsWholeNumber(type) ? Fault::NotWhole : Fault::TooManyDecimals, 0.0};
    }
    const double value = ValueOf(*number);
    // The whole digits, leading zeros aside, must fit in the picture. The value is returned even
    // when it does not fit.
    const bool fits = static_cast<int>(WithoutLeadingZeros(number->whole).size()) <= wholeDigits_ &&
                      (value >= 0 || AllowsNegative(type)) && !ExceedsTypeRange(*number, type);
    return {fits ? Fault::None : Fault::OutOfRange, value};
}

std::string NumericPicture::DecimalsMessage() const {
    // One decimal takes the singular: "Enter a number with at most 1 decimal."
    return decimals_ == 0 ? std::string("Enter a number without decimals.")
                          : "Enter a number with at most " + std::to_string(decimals_) +
                                (decimals_ == 1 ? " decimal." : " decimals.");
}

Parsed<double> NumericPicture::Parse(std::string_view text, ValueType type,
                                     const NumberConventions& conventions) const {
    const Reading reading = Read(text, type, conventions);
    switch (reading.fault) {
    case Fault::None:
        return Parsed<double>::Success(reading.value);
    case Fault::TooManyDecimals:
        return Parsed<double>::Failure(DecimalsMessage());
    case Fault::NotANumber:
    case Fault::NotWhole:
    case Fault::OutOfRange:
        // Only too many decimals gets its own message. Every other fault tells the range.
        break;
    }
    return Parsed<double>::Failure(RangeMessage(type, conventions));
}

std::string NumericPicture::Refusal(std::string_view text, ValueType type,
                                    const NumberConventions& conventions) const {
    const Reading reading = Read(text, type, conventions);
    // The trimmed text is quoted, but a too-many-decimals refusal does not use it.
    const std::string quoted = "\"" + std::string(TrimBlanks(text)) + "\" ";
    switch (reading.fault) {
    case Fault::None:
        return {};
    case Fault::TooManyDecimals:
        return DecimalsMessage();
    case Fault::NotANumber:
        return quoted + "is not a number. " + RangeMessage(type, conventions);
    case Fault::NotWhole:
        return quoted + "is not a whole number. " + RangeMessage(type, conventions);
    case Fault::OutOfRange:
        break;
    }
    return quoted + "is out of range. " + RangeMessage(type, conventions);
}

bool NumericPicture::AcceptsPartial(std::string_view text, ValueType type,
                                    const NumberConventions& conventions) const {
    CheckSuits(type);
    const auto number = ReadTypedNumber(text, conventions, true);
    // A point is refused at once where the picture has no decimal positions, and a minus where the
    // field takes no negative.
    if (!number || (number->negative && !AllowsNegative(type)) ||
        (decimals_ == 0 && number->hasPoint)) {
        return false;
    }
    // These are the same digit limits as in Read, with trailing zeros of the fraction and leading
    // zeros of the whole digits set aside, so "1.50" passes "#.#".
    if (static_cast<int>(WithoutTrailingZeros(number->fraction).size()) > decimals_ ||
        static_cast<int>(WithoutLeadingZeros(number->whole).size()) > wholeDigits_) {
        return false;
    }
    // More typing only moves the value away from zero, so a value already past the type's
    // range can never come back into it.
    return !ExceedsTypeRange(*number, type);
}

} // namespace quarvex::masks
