#pragma once

#include <pybind11/pybind11.h>

namespace quarvex::python {

// calculators() and fields(stem): what the catalog and the field tables say, no calculation.
void AddCatalogBindings(pybind11::module_& module);

} // namespace quarvex::python
