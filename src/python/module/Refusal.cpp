#include "python/module/Refusal.h"

namespace py = pybind11;

namespace quarvex::python {

void RegisterRefusal() {
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) {
                std::rethrow_exception(thrown);
            }
        } catch (const Refusal& refusal) {
            const py::object error = py::module_::import("quarvex._errors").attr("Error");
            PyErr_SetObject(error.ptr(), py::str(refusal.message).ptr());
        }
    });
}

} // namespace quarvex::python
