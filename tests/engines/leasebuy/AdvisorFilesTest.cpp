/*
 * Checks that the lease-or-buy and loan-comparison calculators write their data files byte for
 * byte in a fixed layout, read those bytes back into fresh buffers, and refuse damaged or foreign
 * files without touching their data. Each layout test fills a buffer and builds the expected bytes
 * with a FileLayout, at offsets counted from the end of a kH-byte header. It then hands both to
 * RoundTrip, which writes the file, compares it, overwrites it with the expected bytes and reads
 * them into a new buffer. The refusal test writes each bad file to its own path and checks both
 * the message and the unchanged data record.
 */
#include "engines/leasebuy/calculator/TcbLoanComp.h"
#include "engines/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "framework/codec/WholeFile.h"
#include "support/BufferFixture.h"
#include "support/FileLayout.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace quarvex::engines {
namespace {

using Bytes = std::vector<std::uint8_t>;
using framework::Choice;
using L = TcbadvLeaseBuy;
using P = TcbLoanComp;

// Every record offset below is added to this, so records start at byte 19. The refusal test
// patches byte 18, the last header byte, to turn the lease file's version into 1.0.
constexpr std::size_t kH = 19; // the header before a record

using Layout = testing::FileLayout;

struct AdvisorFiles : ::testing::Test {
    // Supplies the temporary folder, the calculator context and the message sink that the refusal
    // checks read.
    testing::BufferFixture fixture;

    std::string Path(const std::string& name) const { return (fixture.folder / name).string(); }

    // Writes the buffer's file and compares it with the bytes expected, then reads the
    // expected bytes into a fresh buffer (whose names differ) and compares the inputs.
    template <class Buffer>
    void RoundTrip(Buffer& filled, const Bytes& expected, std::span<const std::size_t> unsaved) {
        // The extension comes from the buffer's own data file, so each calculator's file gets its
        // own extension.
        const std::string path = Path("file." + filled.DataFile()->extension);
        filled.WriteDataFile(path);
        EXPECT_EQ(codec::ReadWholeFile(path), expected);
        // The read is tested against the exact expected bytes, so a layout mistake in the writer
        // cannot hide one in the reader.
        codec::WriteWholeFile(path, expected);
        Buffer loaded(fixture.context);
        loaded.InitData();
        // Fields the file does not store are preset to "kept", so a read that wrongly touched them
        // shows up below.
        for (const std::size_t field : unsaved) {
            loaded.Data().Set(field, std::string("kept"));
        }
        ASSERT_TRUE(loaded.ReadDataFile(path));
        for (std::size_t i = 0; i < loaded.Data().Size(); ++i) {
            const bool kept = std::find(unsaved.begin(), unsaved.end(), i) != unsaved.end();
            if (kept) {
                EXPECT_EQ(loaded.Data().template Get<std::string>(i), "kept") << "field " << i;
            } else {
                // Every stored field must come back equal to what the filled buffer held,
                // including fields the test never set.
                EXPECT_EQ(loaded.Data().Value(i), filled.Data().Value(i)) << "field " << i;
            }
        }
    }
};

TEST_F(AdvisorFiles, LeaseBuyLaysOutEveryField) {
    L buffer(fixture.context);
    buffer.InitData();
    auto& d = buffer.Data();
    const auto yes = Choice{1};
    d.Set(L::Asset, std::string("Delivery Van"));
    d.Set(L::Buyer, std::string("Acme"));
    d.Set(L::Depreciated, yes);
    d.Set(L::Life, 5.5f);
    d.Set(L::Method, Choice{2});
    d.Set(L::Section179, 1790.25);
    d.Set(L::AcquisitionWhen, Choice{1});
    d.Set(L::SalesTaxWhen, Choice{2});
    d.Set(L::Automobile, yes);
    d.Set(L::ListedProperty, yes);
    d.Set(L::LeasePayment, 612.5);
    d.Set(L::LeasePayments, std::int16_t{36});
    d.Set(L::LeaseFrequency, Choice{7});
    d.Set(L::LeaseSalesTaxRate, 4.25f);
    d.Set(L::RefundableDeposit, 1000.0);
    d.Set(L::AcquisitionCosts, 1800.0);
    d.Set(L::MiscExpense, 120.0);
    d.Set(L::TerminationFee, 250.0);
    d.Set(L::LeaseResale, 11000.0);
    d.Set(L::LeaseResaleOverride, yes);
    d.Set(L::OptionPrice, 9000.0);
    d.Set(L::Price, 30000.0);
    d.Set(L::SalesTaxRate, 6.0f);
    d.Set(L::SalesTaxFinanced, yes);
    d.Set(L::DownPayment, 5000.0);
    d.Set(L::LoanRate, 7.75f);
    d.Set(L::PurchasePayments, std::int16_t{60});
    d.Set(L::PurchaseFrequency, Choice{7});
    d.Set(L::PurchaseResaleOverride, yes);
    d.Set(L::PurchaseResale, 12500.0);
    d.Set(L::InterestDeductible, 80.0f);
    d.Set(L::DiscountRate, 8.5f);
    d.Set(L::BusinessUse, std::int16_t{90});
    d.Set(L::TaxRate, 31.0f);
    d.Set(L::SaleTaxRate, 20.0f);
    d.Set(L::PropertyTaxRate, 1.5f);
    d.Set(L::PropertyTaxOnPurchase, yes);
    d.Set(L::PropertyTaxOnLease, yes);

    // The record is 157 bytes: the last field is a one-byte flag at offset 156.
    Layout file(kH + 157);
    file.Header("LB", 1, 1);
    const auto at = [](std::size_t offset) {
        return kH + offset;
    };
    // Flags such as Depreciated take one byte. Choices such as Method take four bytes as a 32-bit
    // value, so Life (a 4-byte float at 1) is followed by Method at 5 and Section179 (a double) at
    // 9.
    file.bytes[at(0)] = 1;
    file.Number(at(1), 5.5f);
    file.Number(at(5), std::int32_t{2});
    file.Number(at(9), 1790.25);
    file.Number(at(17), std::int32_t{1});
    file.Number(at(21), std::int32_t{2});
    file.bytes[at(25)] = 1;
    file.bytes[at(26)] = 1;
    file.Number(at(27), 612.5);
    file.Number(at(35), std::int16_t{36});
    file.Number(at(37), std::int32_t{7});
    file.Number(at(41), 4.25f);
    file.Number(at(45), 1000.0);
    file.Number(at(53), 1800.0);
    file.Number(at(61), 120.0);
    file.Number(at(69), 250.0);
    file.Number(at(77), 11000.0);
    file.bytes[at(85)] = 1;
    file.Number(at(86), 9000.0);
    file.Number(at(94), 30000.0);
    file.Number(at(102), 6.0f);
    file.bytes[at(106)] = 1;
    file.Number(at(107), 5000.0);
    file.Number(at(115), 7.75f);
    file.Number(at(119), std::int16_t{60});
    file.Number(at(121), std::int32_t{7});
    file.bytes[at(125)] = 1;
    file.Number(at(126), 12500.0);
    file.Number(at(134), 80.0f);
    file.Number(at(138), 8.5f);
    // BusinessUse is set as a 16-bit value but is laid out as a single byte, so 90 sits at offset
    // 142 and TaxRate starts at 143.
    file.bytes[at(142)] = 90;
    file.Number(at(143), 31.0f);
    file.Number(at(147), 20.0f);
    file.Number(at(151), 1.5f);
    file.bytes[at(155)] = 1;
    file.bytes[at(156)] = 1;
    // Asset and Buyer have no bytes in the layout, so they are passed as unsaved and must still
    // read "kept" afterwards.
    const std::size_t names[] = {L::Asset, L::Buyer};
    RoundTrip(buffer, file.bytes, names);
}

// Builds the expected 5210-byte loan-comparison record, shared by the round trip and by the
// refusal cases that patch it.
Layout LoanCompFile() {
    Layout file(kH + 5210);
    file.Header("pnt", 1, 0);
    const auto at = [](std::size_t offset) {
        return kH + offset;
    };
    // Twelve texts fill 256-byte slots from offset 4, so the last one, "1/1", starts at 4 + 256 ×
    // 11 = 2820 and its slot ends at 3076, where the numbers begin.
    const std::string_view texts[] = {
        "Loan 1",
        "Loan 2",
        "&Amount of loan? ($):",
        "&Term, Number of Periods? (#):",
        "Annual &Interest rate? (%):",
        "Point&s? (#):",
        "Points Paid Ho&w?:",
        "P&roperty sold after how many years? (#)?",
        "This Advisor compares one loan with another. It considers the effect of points...",
        "as well as different terms, rates, payment frequencies and compounding periods.",
        "You may press [F1] at any time for help with any input.",
        "1/1",
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        file.Text(at(4 + 256 * i), texts[i]);
    }
    // Loan 1 and loan 2 values alternate in pairs: doubles for amounts, 16-bit terms, then float
    // rates and points.
    file.Number(at(3076), 1100000.0);
    file.Number(at(3084), 950000.5);
    file.Number(at(3092), std::int16_t{360});
    file.Number(at(3094), std::int16_t{180});
    file.Number(at(3096), 7.0f);
    file.Number(at(3100), 7.5f);
    file.Number(at(3104), 2.0f);
    file.Number(at(3108), 0.5f);
    // Each choice slot spans 264 bytes (3376 − 3112). Its first four bytes hold the position,
    // which the refusal test overwrites with −1. The second argument matches the Choice set on the
    // buffer for PointsHow2 (1), PaymentPeriod2 (7) and Compounding2 (8).
    file.Choice(at(3112), 0, "With First");
    file.Choice(at(3376), 1, "Amortized");
    // YearsUntilSale is two bytes, so the next label's 256-byte slot starts at 3642 and the
    // following choice at 3898 = 3642 + 256.
    file.Number(at(3640), std::int16_t{5});
    file.Text(at(3642), "Pay&ment Period?:");
    file.Choice(at(3898), 5, "Monthly");
    file.Text(at(4162), "Compounding Perio&d?:");
    file.Choice(at(4418), 6, "Monthly");
    file.Choice(at(4682), 7, "Quarterly");
    file.Choice(at(4946), 8, "Quarterly");
    return file;
}

TEST_F(AdvisorFiles, LoanComparisonLaysOutTheWholeRecord) {
    P buffer(fixture.context);
    buffer.InitData();
    auto& d = buffer.Data();
    d.Set(P::Amount1, 1100000.0);
    d.Set(P::Amount2, 950000.5);
    d.Set(P::Term1, std::int16_t{360});
    d.Set(P::Term2, std::int16_t{180});
    d.Set(P::Rate1, 7.0f);
    d.Set(P::Rate2, 7.5f);
    d.Set(P::Points1, 2.0f);
    d.Set(P::Points2, 0.5f);
    d.Set(P::PointsHow2, Choice{1});
    d.Set(P::YearsUntilSale, std::int16_t{5});
    d.Set(P::PaymentPeriod2, Choice{7});
    d.Set(P::Compounding2, Choice{8});
    // No field is unsaved here, so every field, texts included, must read back equal to the filled
    // buffer's.
    RoundTrip(buffer, LoanCompFile().bytes, {});
}

// Another kind of file, a damaged one or one with a value no field can hold shows "Version
// Mismatch" and changes nothing.
TEST_F(AdvisorFiles, RefusedFilesChangeNothing) {
    L lease(fixture.context);
    lease.InitData();
    P loans(fixture.context);
    loans.InitData();
    // The lease buffer's own bytes after InitData give a valid file to damage one byte at a time.
    const Bytes leaseFile = lease.FileBytes();
    const Bytes loanFile = LoanCompFile().bytes;
    // Takes the bytes by value so each case patches its own copy; at() throws rather than writing
    // past the end.
    const auto changed = [](Bytes bytes, std::size_t offset, std::uint8_t value) {
        bytes.at(offset) = value;
        return bytes;
    };
    Bytes shortLease = leaseFile;
    shortLease.pop_back();
    Bytes noChoice = loanFile;
    std::fill_n(noChoice.begin() + kH + 3376, 4, std::uint8_t{0xff}); // position -1
    Bytes negativeCount = loanFile;
    const std::int16_t negative = -3;
    // Writes −3 into loan 1's two term bytes at offset 3092.
    std::memcpy(&negativeCount[kH + 3092], &negative, 2);
    struct Case {
        std::reference_wrapper<framework::CalcBuffer> buffer;
        Bytes bytes;
        // Only the negative-term case names the label expected in the refusal message; the rest
        // leave it empty.
        std::string_view field = {}; // of a value out of range
    };
    const Case files[] = {
        {lease, changed(leaseFile, 18, 0)},                      // version 1.0
        {lease, shortLease},                                     // a byte short
        {lease, changed(leaseFile, kH + 5, 6)},                  // method past the six
        {lease, changed(leaseFile, kH + 17, 3)},                 // "when" past "Last"
        {lease, changed(leaseFile, kH + 37, 10)},                // frequency past "Annually"
        {lease, changed(leaseFile, kH + 25, 2)},                 // a flag neither 0 nor 1
        {loans, changed(loanFile, kH + 3112, 2)},                // points paid how past "Amortized"
        {loans, changed(loanFile, kH + 4946, 12)},               // compounding past "Simple"
        {loans, negativeCount, "Term, Number of Periods? (#):"}, // a term below 0
        {loans, noChoice},                                       // no points-paid choice at all
        {loans, leaseFile},                                      // another kind
    };
    // Serves both as the trace label and as the suffix that gives each bad file its own path.
    int n = 0;
    for (const Case& c : files) {
        SCOPED_TRACE(n);
        framework::CalcBuffer& buffer = c.buffer.get();
        // The record is copied before the read, so the comparison after it proves a refused file
        // changed nothing.
        const framework::DataRecord before = buffer.Data();
        const std::string path = Path("bad" + std::to_string(n++));
        codec::WriteWholeFile(path, c.bytes);
        testing::ExpectFileRefused(
            fixture.messages, [&] { return buffer.ReadDataFile(path); }, path, c.field);
        EXPECT_TRUE(buffer.Data() == before);
    }
}

} // namespace
} // namespace quarvex::engines
