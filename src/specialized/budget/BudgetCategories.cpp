/*
 * Holds the fixed tables behind the budget categories: each category's entry field and default
 * prompt by index, the expense group headings, and the order in which prompts are stored in budget
 * files. Each table is a function-local static constexpr array returned by reference, so every
 * call returns the same array and nothing is rebuilt.
 */
#include "specialized/budget/BudgetCategories.h"

namespace quarvex::engines::budget {

const std::array<Category, kCategoryCount>& Categories() {
    // Indexes 0 to 5 are the incomes and 6 to 36 the expenses, in the order of the expense record.
    // The expenses line up with kExpenseGroups: Shelter's places 0 to 6 are indexes 6 to 12, from
    // Mortgage/Rent to Furniture. Savings, expense place 30, is index 36, the last entry. Loan
    // Advances, income place 5, is index 5.
    static constexpr std::array<Category, kCategoryCount> kCategories = {{
        // Income
        {"oedSalaries", "S&alaries?:"},
        {"oedPensions", "Pensions and Allo&wances?:"},
        {"oedInterestIncome", "&Interest Income?:"},
        {"oedRealEstateIncome", "&Real Estate Income?:"},
        {"oedOtherIncome", "Other Inco&me?:"},
        {"oedLoanAdvances", "Loan Ad&vances?:"},
        // Shelter
        {"oedMortgageRent", "&Mortgage/Rent Payments?:"},
        {"oedPropertyTaxes", "Property Ta&xes?:"},
        {"oedHouseInsurance", "House Insurance?:"},
        {"oedUtilities", "Electric, Gas && Water?:"},
        {"oedTelephone", "Telephone?:"},
        {"oedHomeMaintenance", "Home Maintenance?:"},
        {"oedFurniture", "Furniture && Appliances?:"},
        // Transportation
        {"oedCarPayments", "Car Payments?:"},
        {"oedGasOil", "&Gas && Oil?:"},
        {"oedCarInsurance", "Car &Insurance, License etc?:"},
        {"oedCarRepairs", "Car &Repairs && Maintenance?:"},
        {"oedFares", "&Buses, Taxies, Parking etc.:"},
        // Health and personal care
        {"oedHealthInsurance", "He&alth Insurance?:"},
        {"oedMedicines", "Medicines, Glasses etc?:"},
        {"oedDoctorDentist", "Doctor && Dentist Fees?:"},
        {"oedGrooming", "Personal Grooming?:"},
        // Food and clothing
        {"oedGroceries", "Groceries?:"},
        {"oedRestaurants", "Restaurant Meals?:"},
        {"oedClothes", "Clothes && Laundry?:"},
        // Recreation and education
        {"oedVacations", "Vacations && Travel?:"},
        {"oedClubs", "Clubs && Membership Fees?:"},
        {"oedShows", "Movies, Sho&ws, Events etc?:"},
        {"oedEntertaining", "Entertaining?:"},
        {"oedEducation", "Education, Boo&ks etc?:"},
        {"oedChildCare", "Babysitting && Child Care?:"},
        // Other expenses
        {"oedLifeInsurance", "Life Insurance?:"},
        {"oedLoanPayments", "Loan Payments?:"},
        {"oedCharity", "Charitable Gifts?:"},
        {"oedLiquor", "Li&quor && Cigarettes?:"},
        {"oedMiscellaneous", "Miscellaneous?:"},
        {"oedSavings", "Sa&vings, IRAs etc?:"},
    }};
    return kCategories;
}

const std::array<std::string_view, kGroupCount>& GroupHeadings() {
    // There is no income heading: these six cover only the expense groups, from Shelter to Other
    // Expenses.
    static constexpr std::array<std::string_view, kGroupCount> kHeadings = {
        "Shelter",           "Transportation",           "Health and Personal Care",
        "Food and Clothing", "Recreation and Education", "Other Expenses"};
    return kHeadings;
}

const std::array<std::size_t, kCategoryCount>& FilePromptOrder() {
    // Entry k is the category index whose prompt is stored k-th in a file. Only the health group
    // breaks index order: file positions 18 to 21 hold indexes 19, 20, 21, 18. So Health
    // Insurance, index 18, follows Personal Grooming. Each index from 0 to 36 appears exactly
    // once, so the table is a permutation.
    static constexpr std::array<std::size_t, kCategoryCount> kOrder = {
        0,  1,  2,  3,  4,  5,      // incomes
        6,  7,  8,  9,  10, 11, 12, // shelter
        13, 14, 15, 16, 17,         // transportation
        19, 20, 21, 18,             // health: places 14, 15, 16, then 13
        22, 23, 24,                 // food and clothing
        25, 26, 27, 28, 29, 30,     // recreation and education
        31, 32, 33, 34, 35, 36};    // other expenses
    return kOrder;
}

} // namespace quarvex::engines::budget
