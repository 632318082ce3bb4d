/*
 * Declares the declining-balance calculator with its field indices, the asset capacity and .dec
 * file size, and the coDecBal engine its Calculate drives.
 */
#pragma once

#include "specialized/depreciation/calculator/TcbDepreciation.h"
#include "specialized/depreciation/coDecBal.h"

namespace quarvex::engines {

// The declining-balance depreciation calculator.
class TcbDecBal : public TcbDepreciation {
public:
    // FileBytes and ParseFile loop from BookValue to InService in this order, so that range must
    // stay consecutive and keep Asset outside it.
    enum Field : std::size_t {
        Asset,
        BookValue,
        SalvageValue,
        RecoveryPeriod,
        Acceleration,
        InService
    };
    static constexpr std::size_t kAssetCapacity = 15;
    // 19 bytes of header and the 3 114 bytes of the record.
    static constexpr std::size_t kFileSize = 3133;

    static const framework::CalculatorSpec& Definition();
    explicit TcbDecBal(framework::BufferContext& context);
    void Calculate() override;

    std::vector<std::uint8_t> FileBytes() const override;

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    coDecBal engine_;
};

} // namespace quarvex::engines
