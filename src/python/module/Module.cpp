// quarvex._core: the compiled part of the Python package quarvex.
#include "python/module/BatchBindings.h"
#include "python/module/CatalogBindings.h"
#include "python/module/CommandLine.h"
#include "python/module/Refusal.h"

PYBIND11_MODULE(_core, module) {
    module.doc() = "Quarvex's calculators, compiled: the catalog, the field tables and the runs.";
    // Registers Refusal, which run_batch throws for input it cannot use, then adds the catalog,
    // run and run_batch functions.
    quarvex::python::RegisterRefusal();
    quarvex::python::AddCatalogBindings(module);
    quarvex::python::AddCommandLine(module);
    quarvex::python::AddBatchBindings(module);
}
