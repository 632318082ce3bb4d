// Builds "auto.bin", the lease inclusion amounts the MACRS engine reads, from its readable
// source: make_auto_bin <source> <auto.bin>.
#include "platform/WholeFile.h"
#include "specialized/depreciation/InclusionSource.h"

#include <fstream>
#include <iostream>
#include <sstream>

// Returns 2 for wrong usage, 1 when the source cannot be read or a std::exception escapes parsing
// or writing, and 0 when auto.bin is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_auto_bin <source> <auto.bin>\n";
        return 2;
    }
    try {
        std::ifstream source(argv[1], std::ios::binary);
        std::ostringstream text;
        text << source.rdbuf();
        // Checked after the copy; a file that failed to open or read leaves the stream false.
        if (!source) {
            std::cerr << "make_auto_bin: cannot read " << argv[1] << "\n";
            return 1;
        }
        // The whole file is parsed before anything is written, so a parse error leaves the target
        // untouched.
        const auto table = quarvex::engines::ParseInclusionSource(text.str());
        quarvex::codec::WriteWholeFile(argv[2], quarvex::engines::InclusionTableBytes(table));
    } catch (const std::exception& error) {
        std::cerr << "make_auto_bin: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
