// quarvex._core: the compiled part of the Python package quarvex.
#include "python/module/CatalogBindings.h"
#include "python/module/CommandSeam.h"

PYBIND11_MODULE(_core, module) {
    module.doc() = "Quarvex's calculators, compiled: the catalog, the field tables and the runs.";
    quarvex::python::AddCatalogBindings(module);
    quarvex::python::AddCommandSeam(module);
}
