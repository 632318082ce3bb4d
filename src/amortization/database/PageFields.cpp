#include "amortization/database/PageFields.h"

#include "amortization/database/AmortDbTexts.h"
#include "amortization/database/AmortTables.h"
#include "framework/settings/AccountDetails.h"
#include "framework/settings/TextLimits.h"

namespace quarvex::amortization::database {

namespace {

namespace limits = framework::account_limits;
using A = TAccountRec;
using L = TLoanProperties;
using R = EntryRule;

constexpr std::string_view kSSNumberPicture = "###-##-####";

} // namespace

const std::array<AccountField, kAccountFieldCount>& AccountFields() {
    static const std::array<AccountField, kAccountFieldCount> fields = {{
        {texts::kAccountNoPrompt, "oedAccountNo", &A::AccountNo, kAccountNoWidth, R::Plain},
        {texts::kFirstNamePrompt, "oedFirstName", &A::FirstName, limits::kFirstName, R::Plain},
        {texts::kMiddleInitialPrompt, "oedMI", &A::MI, limits::kMiddleInitial, R::UpperCase},
        {texts::kLastNamePrompt, "oedLastName", &A::LastName, limits::kLastName, R::Plain},
        {texts::kBusinessPrompt, "oedBusiness", &A::Business, limits::kBusiness, R::Plain},
        {texts::kAddressPrompt, "oedAddress1", &A::Address1, limits::kAddress, R::Plain},
        {{}, "oedAddress2", &A::Address2, limits::kAddress, R::Plain},
        {texts::kCityPrompt, "oedCity", &A::City, limits::kCity, R::Plain},
        {texts::kStatePrompt, "oedState", &A::State, limits::kState, R::UpperCase},
        {texts::kZipPrompt, "oedZip", &A::Zip, limits::kZip, R::Plain},
        {texts::kCountryPrompt, "oedCountry", &A::Country, limits::kCountry, R::Plain},
        {texts::kPhone1Prompt, "oedPhone1", &A::Phone1, limits::kPhone, R::PhonePicture},
        {texts::kPhone2Prompt, "oedPhone2", &A::Phone2, limits::kPhone, R::PhonePicture},
        {texts::kExtPrompt, "oedExt", &A::Phone2Ext, limits::kDialogPhoneExt, R::Plain},
        {texts::kSSNumberPrompt, "oedSSNumber", &A::SSNumber, kSSNumberPicture.size(),
         R::SSNumberPicture},
        {texts::kCommentPrompt, "oedComment", &A::Comment, 254, R::Plain},
    }};
    return fields;
}

const std::array<LoanPropertyField, kLoanPropertyFieldCount>& LoanPropertyFields() {
    static const std::array<LoanPropertyField, kLoanPropertyFieldCount> fields = {{
        {texts::kCollateralPrompt, "oedCollateral", &L::Collateral, 25, R::Plain},
        {texts::kPropAddressPrompt, "oedPropAddress", &L::PropAddress, 40, R::Plain},
        {texts::kBlockNoPrompt, "oedBlockNo", &L::BlockNo, 8, R::Plain},
        {texts::kLotNoPrompt, "oedLotNo", &L::LotNo, 8, R::Plain},
        {texts::kCityPrompt, "oedPropCity", &L::PropCity, 40, R::Plain},
        {texts::kStatePrompt, "oedPropState", &L::PropState, 2, R::UpperCase},
        {texts::kPropZipPrompt, "oedPropZip", &L::PropZip, 10, R::Plain},
        {texts::kPropCountryPrompt, "oedPropCountry", &L::PropCountry, 40, R::Plain},
        {texts::kOtherCollateralPrompt, "oedOtherCollateral", &L::OtherCollateral, 50, R::Plain},
    }};
    return fields;
}

std::string FormatDigitPicture(std::string_view typed, std::string_view picture) {
    std::string result;
    std::size_t slot = 0;
    for (const char c : typed) {
        if (c < '0' || c > '9') {
            continue;
        }
        while (slot < picture.size() && picture[slot] != '#') {
            result += picture[slot++];
        }
        if (slot == picture.size()) {
            break;
        }
        result += c;
        ++slot;
    }
    return result;
}

std::string ApplyEntryRule(EntryRule rule, std::size_t maxLength, std::string_view typed) {
    std::string text;
    switch (rule) {
    case EntryRule::Plain:
        text = typed;
        break;
    case EntryRule::UpperCase:
        for (const char c : typed) {
            text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        break;
    case EntryRule::PhonePicture:
        text = framework::FormatPhonePicture(typed);
        break;
    case EntryRule::SSNumberPicture:
        text = FormatDigitPicture(typed, kSSNumberPicture);
        break;
    }
    return framework::CutToCharacters(text, maxLength);
}

} // namespace quarvex::amortization::database
