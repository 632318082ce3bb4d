#pragma once

#include "engines/leasebuy/calculator/TcbAdvisor.h"
#include "engines/leasebuy/coLeaseBuy.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex::engines {

// The lease-versus-buy advisor's buffer: the four steps' inputs, the narrative and the
// cash-flow table of the last calculation, and the ".lb" file of the inputs.
class TcbadvLeaseBuy : public TcbAdvisor {
public:
    enum Field : std::size_t {
        // 1/4 General information.
        Asset,
        Buyer,
        DiscountRate,
        BusinessUse,
        TaxRate,
        SaleTaxRate,
        PropertyTaxRate,
        PropertyTaxOnPurchase,
        PropertyTaxOnLease,
        // 2/4 Purchase.
        Price,
        SalesTaxRate,
        SalesTaxFinanced,
        DownPayment,
        LoanRate,
        PurchasePayments,
        PurchaseFrequency,
        PurchaseResale,
        PurchaseResaleOverride,
        InterestDeductible,
        // 3/4 Lease.
        LeasePayment,
        LeasePayments,
        LeaseFrequency,
        LeaseSalesTaxRate,
        RefundableDeposit,
        AcquisitionCosts,
        MiscExpense,
        TerminationFee,
        LeaseResale,
        LeaseResaleOverride,
        OptionPrice,
        // 4/4 Business rules.
        Depreciated,
        Life,
        Method,
        Section179,
        AcquisitionWhen,
        SalesTaxWhen,
        Automobile,
        ListedProperty,
        kFieldCount
    };
    static constexpr std::size_t kNameCapacity = 30;
    static constexpr std::size_t kRecordSize = 157;

    static const framework::CalculatorSpec& Definition();
    explicit TcbadvLeaseBuy(framework::BufferContext& context);

    // Runs the analysis; an ELease refusal propagates with the record as it was. A resale
    // value not overridden shows the adjusted basis the analysis found.
    void Calculate() override;
    // One local default of the payment frequency serves both sides.
    void UseLocalDefaults() override;

    const coLeaseBuy& Engine() const { return engine_; }
    const std::vector<std::string>& Narrative() const override { return engine_.Narrative(); }
    // The cash-flow table of the last calculation, one text line per row.
    std::vector<std::string> TableLines() const;

    std::string CopyText() const override;
    std::string OutputFlagText(std::string_view flag) const override;

    std::optional<FileKind> DataFile() const override;
    // The ".lb" file of the inputs; the asset's and buyer's names are not kept, and loading
    // leaves those shown.
    std::vector<std::uint8_t> FileBytes() const override;
    framework::DataRecord ReadFile(std::span<const std::uint8_t> bytes) const override;

protected:
    framework::OutputMembers ResultMembers() const override;

private:
    LeaseBuyInputs Inputs() const;

    coLeaseBuy engine_;
};

} // namespace quarvex::engines
