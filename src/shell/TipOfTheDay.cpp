#include "shell/TipOfTheDay.h"

#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"
#include "shell/ApplicationOptions.h"

namespace quarvex::shell {

const std::array<std::string_view, kBuiltInTipCount>& BuiltInTips() {
    static const std::array<std::string_view, kBuiltInTipCount> tips = {
        "You can run multiple copies of the same calculator? Just click on the calculator's "
        "button on the main form multiple times.",
        "'Undo' cancels all changes since the last press of the 'Calc' button?",
        "'Reset' sets all values to the program's defaults?",
        "The Loan Comparison Advisor will tell you which loan is a better deal for you? A loan "
        "with a rate of 8 3/4% and 3 points or one with a rate of 8 7/8% and 2.5 points.",
        "We would appreciate hearing about what you like and don't like about this program. That "
        "way, we can make it better!",
        "You will find news about Quarvex! and the latest version on our web site at "
        "https://www.kelvarn.example/quarvex/? The {Help} menu opens it for you.",
        "That if you don't like to use the mouse that's OK? You can easily use your keyboard. See "
        "the help topic \"Program Keys (Getting Around)\" for an explanation.",
        "That a calculator's last position can be saved when it is closed? Just make sure that "
        "from the {Options} menu, that {Save Positions} is checked.",
        "That this 'Tips' box could save more than 16,000 tips?",
        "That no software is bug free? However, unlike many other software publishers, we will "
        "tell you what bugs we know about in our software.",
        "That [F1] opens the help of the field you are in? Each calculator's 'Help' button opens "
        "the page of the whole calculator.",
        "That the amortization calculator keeps your loans, with their whole schedules, in a "
        "database of borrowers? Use 'Save...' and 'Load...' in its {Calc} menu.",
        "That if you speak a language other than English, this program might be available in "
        "that other language?",
        "That the Help topic \"Feature List\" could be the most important topic?",
        "The AboutBox (see About... under the {Help} menu selection) will show you information "
        "about your computer?",
        "You can press [Alt][W] when 2 or more calculators are displayed and you'll be able to "
        "select a calculator from a list of visible calculators?",
        "You can double click on a field to select that field's value and when you start typing, "
        "the current value will be cleared?",
        "A fixed principal amortization method results in a declining payment amount? The first "
        "payment will be the highest one.",
        "A loan Paid-in-Advance (Origination Date = First Payment Date) will require you to pay "
        "less interest than a loan Paid-in-Arrears?",
        "The best way to move the cursor from one input field to another is to use the [Tab] or "
        "[Shift][Tab] keys? Doing this causes the value to be selected which makes it possible "
        "to clear the value just by typing.",
        "When a drop down combobox (such as those that ask for the payment frequency) is "
        "selected, you can change the value using the up or down arrow keys on your keyboard?",
        "Click on any calculator's 'Copy' button to copy the inputs and results to the "
        "clipboard. Then use your applications paste feature to retrieve the results.",
        "Using a calculator's 'Copy' feature, you could paste the input and results into your "
        "email program",
    };
    return tips;
}

std::size_t NextTipIndex(std::size_t index, std::size_t count) {
    return count == 0 || index + 1 >= count ? 0 : index + 1;
}

std::size_t FirstTipIndex(std::size_t count, std::uint32_t random) {
    return count == 0 ? 0 : random % count;
}

bool ReadShowTips(framework::RegIni& store) {
    store.SetCurSubKey(framework::settings_keys::kRootKey);
    return store.ReadBoolean(option_names::kTips, true);
}

void WriteShowTips(framework::RegIni& store, bool show) {
    store.SetCurSubKey(framework::settings_keys::kRootKey);
    store.WriteBoolean(option_names::kTips, show);
}

} // namespace quarvex::shell
