#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace quarvex::python {

// What the module refuses as a whole, before any case runs: raised in Python as quarvex.Error
// with the message.
struct Refusal {
    std::string message;
};

// Makes every Refusal thrown by a binding raise quarvex.Error.
void RegisterRefusal();

} // namespace quarvex::python
