#include "platform/Temporaries.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Every form of temporary names its process; anything else is not one of ours.
TEST(TemporariesTest, TheProcessOfATemporaryIsReadFromItsName) {
    struct Case {
        std::string_view name;
        pid_t owner;
    };
    const Case cases[] = {
        {".plan.fv.tmp-4242-a1B2c3", 4242},
        {".settings.txt.tmp-7-000000", 7},
        {".Trans.qix.tmp-4242", 4242},
        {".Trans.dbf.pack-4242", 4242},
        {".a.pack-1", 1},
        {".plan.fv.tmp-4242-a1B2c", 0},  // the random part is six characters
        {".plan.fv.tmp-4242-a1B2c%", 0}, // of letters and digits
        {".plan.fv.tmp-4242", 0},        // an atomic save's has it
        {".plan.fv.tmp--a1B2c3", 0},
        {".plan.fv.tmp-04242-a1B2c3", 0},
        {".plan.fv.tmp-1234567890-a1B2c3", 0},
        {"plan.fv.tmp-4242-a1B2c3", 0}, // hidden: a dot first
        {"..qix.tmp-4242", 0},          // a name before the mark
        {".Trans.dbf.tmp-4242", 0},
        {".Trans.dbf.pack-42x", 0},
        {".Trans.dbf", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemporaryOwner(c.name), c.owner) << c.name;
    }
}

TEST(TemporariesTest, ThePatternOfASaveNamesItsProcessAndFitsAFileName) {
    EXPECT_EQ(AtomicTemporaryPattern("plan.fv", 4242), ".plan.fv.tmp-4242-XXXXXX");
    const std::string longest = AtomicTemporaryPattern(std::string(255, 'n'), 4242);
    EXPECT_EQ(longest.size(), 255u);
    EXPECT_TRUE(longest.ends_with(".tmp-4242-XXXXXX"));
    EXPECT_EQ(TemporaryOwner(longest.substr(0, 249) + "a1B2c3"), 4242);
}

} // namespace
} // namespace quarvex
