#include "cli/FileOptions.h"

#include <algorithm>
#include <cctype>

namespace quarvex::cli {

namespace {

std::optional<std::filesystem::path>* Slot(std::string_view argument, FileOptions& options) {
    if (argument == "--load") {
        return &options.load;
    }
    if (argument == "--save") {
        return &options.save;
    }
    if (argument == "--pdf") {
        return &options.pdf;
    }
    return nullptr;
}

// "a" or "an" before a description, as it is read out: "an Annuity Schedule", "an IRR", "an
// FV Calculator", "a PV of a Series", "a Net Present Value".
std::string_view ArticleFor(std::string_view description) {
    const std::string_view word = description.substr(0, description.find(' '));
    if (word.empty()) {
        return "a";
    }
    const bool spelledOut = word.size() > 1 && std::all_of(word.begin(), word.end(), [](char c) {
                                return std::isupper(static_cast<unsigned char>(c)) != 0;
                            });
    // Letters whose names begin with a vowel sound when an abbreviation is spelled out.
    const std::string_view vowelSounds = spelledOut ? "AEFHILMNORSX" : "AEIOUaeiou";
    return vowelSounds.find(word.front()) == std::string_view::npos ? "a" : "an";
}

} // namespace

bool TakeFileOption(const std::vector<std::string>& arguments, std::size_t& i,
                    FileOptions& options) {
    const std::string& argument = arguments[i];
    auto* slot = Slot(argument, options);
    if (slot == nullptr) {
        return false;
    }
    if (slot->has_value()) {
        throw framework::EBadArgument(argument + " is given twice");
    }
    if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
        arguments[i + 1].rfind("--", 0) == 0) {
        throw framework::EBadArgument(argument + " takes a file name");
    }
    *slot = arguments[++i];
    return true;
}

void CheckFileOptions(const framework::CalcBuffer& buffer, const FileOptions& options) {
    if ((options.load || options.save) && !buffer.DataFile()) {
        throw framework::EBadArgument(
            std::string(buffer.Spec().stem) +
            " has no data files: --save and --load take a file with the calculators that save "
            "and load one, and an account or loan number with the amortization calculator only");
    }
}

bool LoadDataFile(framework::CalcBuffer& buffer, const std::filesystem::path& file,
                  std::ostream& err) {
    if (buffer.ReadDataFile(file.string())) {
        return true;
    }
    // The calculator has told why ("Version Mismatch"); say which file it was.
    const std::string description = buffer.DataFile()->openDescription;
    err << file.string() << " is not " << ArticleFor(description) << ' ' << description
        << " file\n";
    return false;
}

} // namespace quarvex::cli
