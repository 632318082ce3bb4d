#pragma once

#include "framework/codec/EValueOutOfRange.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::testing {

// Loading the file at `path` is refused with the message that names the file and the field
// holding a value out of range ("The file "x.fv" cannot be loaded: the value 150 of "Annual
// Rate? (%):" is out of range. Enter ..."), not with "Version Mismatch".
inline void ExpectValueOutOfRange(const std::function<void()>& load, const std::string& path,
                                  std::string_view field) {
    try {
        load();
        ADD_FAILURE() << path << " was not refused";
    } catch (const codec::EValueOutOfRange& refused) {
        const std::string& text = refused.Message();
        EXPECT_EQ(text.rfind("The file \"" + path + "\" cannot be loaded: the value ", 0), 0u)
            << text;
        EXPECT_NE(text.find(" of \"" + std::string(field) + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(" is out of range. Enter "), std::string::npos) << text;
        EXPECT_EQ(refused.Field(), field);
    }
}

// Loading the file at `path` (`load` returns whether it was taken) is refused: with "Version
// Mismatch" shown when `field` is empty (a file of another kind, or damaged), otherwise with
// the message that names the file and the field. The messages shown are cleared first.
inline void ExpectFileRefused(RecordingMessages& messages, const std::function<bool()>& load,
                              const std::string& path, std::string_view field) {
    messages.shown.clear();
    if (field.empty()) {
        EXPECT_FALSE(load());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Version Mismatch"});
    } else {
        ExpectValueOutOfRange([&] { load(); }, path, field);
        EXPECT_TRUE(messages.shown.empty());
    }
}

} // namespace quarvex::testing
