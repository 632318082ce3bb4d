#pragma once

#include "framework/buffer/FieldValue.h"
#include "framework/dates/Calendar.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex::calculators {

inline const std::int32_t kJan2001 = dates::DMYToDayNumber(1, 1, 2001);

struct CashFlowTest : ::testing::Test {
    testing::BufferFixture fixture;

    // An initial amount, then `count` flows of `amount`, monthly from 1 January 2001.
    template <class Buffer> void Fill(Buffer& buffer, double initial, int count, double amount) {
        auto& data = buffer.Data();
        data.Set(Buffer::PV, initial);
        data.Set(Buffer::StartDate, framework::Date{kJan2001});
        data.Set(Buffer::NumPmts, static_cast<std::int16_t>(count + 1));
        buffer.RebuildSeries(data, false);
        for (int i = 0; i < count; ++i) {
            data.Series()[i].amount = amount;
        }
    }

    std::string Path(const std::string& name) const { return (fixture.folder / name).string(); }
};

} // namespace quarvex::calculators
