#pragma once

namespace quarvex {

// Opens the help page of a context number; a number with no page opens the contents.
class Help {
public:
    virtual ~Help() = default;
    virtual void ShowContext(int context) = 0;
    // Opens the help's search over all its pages; where there is none, the contents.
    virtual void ShowSearch() { ShowContext(0); }
};

} // namespace quarvex
