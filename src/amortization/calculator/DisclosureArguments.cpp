#include "amortization/calculator/DisclosureArguments.h"

#include "amortization/calculator/DisclosureReport.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/report/Format.h"

#include <algorithm>

namespace quarvex::amortization {

namespace {

struct TextArgument {
    std::string_view name;
    std::string DisclosureCreditor::*creditor = nullptr;
    std::string framework::TAccountDetails::*borrower = nullptr;
    std::string DisclosureInfo::*other = nullptr;
    std::size_t maxLength = 40;
    std::string_view help;
    // As the dialog's field takes typed text: a state in upper case, a zip of digits, a phone
    // in its picture.
    framework::AccountEntryRule rule = framework::AccountEntryRule::Plain;
};

const std::vector<TextArgument>& TextArguments() {
    using C = DisclosureCreditor;
    using B = framework::TAccountDetails;
    constexpr auto kUpper = framework::AccountEntryRule::UpperCase;
    constexpr auto kDigits = framework::AccountEntryRule::DigitsOnly;
    constexpr auto kPhone = framework::AccountEntryRule::PhonePicture;
    static const std::vector<TextArgument> arguments = {
        {"Creditor", &C::name, nullptr, nullptr, 35, "the creditor's name"},
        {"LoanOfficer", &C::loanOfficer, nullptr, nullptr, 35, "the loan officer"},
        {"Address1", &C::address1, nullptr, nullptr, 40, "the creditor's address"},
        {"Address2", &C::address2, nullptr, nullptr, 40, "its second line"},
        {"City", &C::city, nullptr, nullptr, 30, "the creditor's city"},
        {"State", &C::state, nullptr, nullptr, 2, "its state", kUpper},
        {"Zip", &C::zip, nullptr, nullptr, 10, "its zip code", kDigits},
        {"Phone1", &C::phone1, nullptr, nullptr, 12, "its phone", kPhone},
        {"Phone2", &C::phone2, nullptr, nullptr, 12, "its second phone", kPhone},
        {"Ext", &C::ext, nullptr, nullptr, 4, "the phone extension"},
        {"Country", &C::country, nullptr, nullptr, 30, "its country"},
        {"BorrowerFirstName", nullptr, &B::firstName, nullptr, 25, "the borrower's first name"},
        {"BorrowerLastName", nullptr, &B::lastName, nullptr, 25, "last name"},
        {"BorrowerAddress1", nullptr, &B::address1, nullptr, 40, "address"},
        {"BorrowerAddress2", nullptr, &B::address2, nullptr, 40, "second line"},
        {"BorrowerCity", nullptr, &B::city, nullptr, 40, "city"},
        {"BorrowerState", nullptr, &B::state, nullptr, 2, "state", kUpper},
        {"BorrowerZip", nullptr, &B::zip, nullptr, 10, "zip code", kDigits},
        {"SecurityAsset", nullptr, nullptr, &DisclosureInfo::securityAsset, 25,
         "the security when SecurityOthers=yes"},
        {"Insurance", nullptr, nullptr, &DisclosureInfo::insurancePremium, 40,
         "the insurance premium"},
    };
    return arguments;
}

struct SwitchArgument {
    std::string_view name;
    bool DisclosureInfo::*field;
    std::string_view help;
};

constexpr SwitchArgument kSwitches[] = {
    {"Itemization", &DisclosureInfo::itemizationWanted,
     "yes when an itemization of the amount financed is wanted; yes unless given"},
    {"Security", &DisclosureInfo::securityGoods,
     "yes when the goods or property being purchased are the security; yes unless given"},
    {"SecurityOthers", &DisclosureInfo::securityOther, "yes when SecurityAsset is security"},
    {"Penalty", &DisclosureInfo::penalty, "yes: may have to pay a penalty on prepayment"},
    {"Refund", &DisclosureInfo::refund, "yes: may be entitled to a refund on prepayment"},
};

struct AmountArgument {
    std::string_view name;
    double DisclosureInfo::*field;
    std::string_view help;
};

constexpr AmountArgument kAmounts[] = {
    {"FilingFees", &DisclosureInfo::filingFees, "filing fees"},
    {"NonFilingInsurance", &DisclosureInfo::nonFilingInsurance, "non-filing insurance"},
    {"LateCharge", &DisclosureInfo::lateCharge, "the late charge: an amount or a percent"},
};

// The largest amount the dialog's "###,###.##" takes.
constexpr double kLargestDisclosureAmount = 999999.99;

constexpr std::string_view kLateChargeKinds[] = {"fixed", "percent"};
constexpr std::string_view kInsuranceKinds[] = {"none", "CreditLife", "CreditDisability",
                                                "CreditLifeDisability"};

} // namespace

std::vector<framework::ArgumentSpec> DisclosureArguments(int firstId) {
    using framework::NamedArgument;
    using Kind = framework::ValueRule::Kind;
    std::vector<framework::ArgumentSpec> arguments;
    int id = firstId;
    for (const TextArgument& a : TextArguments()) {
        arguments.push_back(NamedArgument(id++, a.name,
                                          {.kind = Kind::Text, .maxLength = a.maxLength},
                                          "--disclosure: " + std::string(a.help) + " (text)"));
    }
    for (const SwitchArgument& s : kSwitches) {
        arguments.push_back(NamedArgument(id++, s.name, framework::SwitchRule(),
                                          "--disclosure: " + std::string(s.help)));
    }
    for (const AmountArgument& a : kAmounts) {
        arguments.push_back(NamedArgument(
            id++, a.name,
            framework::NumberRule(0, kLargestDisclosureAmount, "an amount from 0 to 999999.99"),
            "--disclosure: " + std::string(a.help)));
    }
    arguments.push_back(NamedArgument(
        id++, "LateChargeKind",
        {.kind = Kind::Word,
         .words = {std::begin(kLateChargeKinds), std::end(kLateChargeKinds)},
         .what = "fixed or percent"},
        "--disclosure: fixed (an amount) or percent (of the payment); fixed unless given"));
    arguments.push_back(NamedArgument(
        id++, "InsuranceKind",
        {.kind = Kind::Word,
         .words = {std::begin(kInsuranceKinds), std::end(kInsuranceKinds)},
         .what = "none, CreditLife, CreditDisability or CreditLifeDisability"},
        "--disclosure: none, CreditLife, CreditDisability or CreditLifeDisability; CreditLife "
        "unless given"));
    return arguments;
}

void TakeDisclosureArgument(DisclosureInfo& info, int index,
                            const framework::ArgumentValue& value) {
    auto at = static_cast<std::size_t>(index);
    if (at < TextArguments().size()) {
        const TextArgument& a = TextArguments()[at];
        std::string& field = a.creditor   ? info.creditor.*a.creditor
                             : a.borrower ? info.borrower.*a.borrower
                                          : info.*a.other;
        field = framework::ApplyEntryRule({a.name, "", "", nullptr, a.maxLength, a.rule},
                                          std::get<std::string>(value));
        return;
    }
    at -= TextArguments().size();
    if (at < std::size(kSwitches)) {
        info.*kSwitches[at].field = std::get<bool>(value);
        return;
    }
    at -= std::size(kSwitches);
    if (at < std::size(kAmounts)) {
        info.*kAmounts[at].field = std::get<double>(value);
        return;
    }
    at -= std::size(kAmounts);
    const auto code = std::get<std::int64_t>(value);
    if (at == 0) {
        info.lateChargeKind =
            code == 0 ? LateChargeKind::FixedAmount : LateChargeKind::PercentOfPayment;
        return;
    }
    info.creditLife = code == 1;
    info.creditDisability = code == 2;
    info.creditLifeDisability = code == 3;
}

std::string DisclosureSummaryText(const AprDisclosureFigures& figures, const DisclosureInfo& info,
                                  const masks::NumberConventions& conventions) {
    const auto boxes = DisclosureBoxTexts(figures, conventions);
    constexpr std::string_view kCaptions[] = {"ANNUAL PERCENTAGE RATE", "FINANCE CHARGE",
                                              "Amount Financed", "Total of Payments"};
    std::string text = std::string(kDisclosureTitle) + "\r\n\r\n";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        text +=
            report::Format("%-24s %16s\r\n", {std::string(kCaptions[i]), boxes[i]}, conventions);
    }
    text += "\r\nYour payment schedule will be :\r\n";
    for (const TAprPmtRec& line : PrintedPaymentLines(figures.PaymentGroups)) {
        text += report::Format("%8d %16m  %s\r\n",
                               {std::int64_t{line.NumPmts}, line.Amount, line.Description},
                               conventions);
    }
    return text + "\r\n" + LateChargeSentence(info, conventions) + "\r\n";
}

} // namespace quarvex::amortization
