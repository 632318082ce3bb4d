#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// --pdf through the program as built: its drawing layer is a module beside it, loaded for a
// PDF only.
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int code = -1;
    std::string err;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramPdf : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("quarvex-pdf-module-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The program at `program` writing a loan's printout to `pdf`.
    ProgramRun WritePdf(const fs::path& program, const fs::path& pdf) const {
        const fs::path err = folder_ / "err.txt";
        const std::string command = "QT_QPA_PLATFORM=offscreen QUARVEX_CONFIG_DIR='" +
                                    (folder_ / "config").string() + "' '" + program.string() +
                                    "' loan PV=10000 NumPmts=36 Rate=10 Pmt=0 --pdf '" +
                                    pdf.string() + "' > /dev/null 2> '" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(err)};
    }

    fs::path folder_;
};

TEST_F(ProgramPdf, TheProgramWritesAPdfThroughTheModuleBesideIt) {
    const fs::path pdf = folder_ / "loan.pdf";
    const ProgramRun run = WritePdf(QV_QUARVEX_CALC, pdf);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Read(pdf).substr(0, 5), "%PDF-");
}

TEST_F(ProgramPdf, AProgramWithoutItsModuleSaysSoAndWritesNothing) {
    const fs::path program = folder_ / "quarvex-calc";
    fs::copy_file(QV_QUARVEX_CALC, program);
    const fs::path pdf = folder_ / "loan.pdf";
    const ProgramRun run = WritePdf(program, pdf);
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("quarvex-calc-pdf.so"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cannot be loaded"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
