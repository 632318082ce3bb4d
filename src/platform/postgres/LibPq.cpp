#include "platform/postgres/LibPq.h"

#include "platform/postgres/PgErrors.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace quarvex::postgres {
namespace {

// The library's name as the system's loader knows it: the major version of its interface.
constexpr const char* kLibraryName = "libpq.so.5";

struct Loaded {
    std::optional<LibPq> functions;
    std::string failure;
};

template <class Function> bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        loaded.failure = std::string("The PostgreSQL client library (") + kLibraryName +
                         ") cannot be loaded: " + (why != nullptr ? why : "not found") +
                         ". Install it (Debian: libpq5) to use a database server.";
        return loaded;
    }
    LibPq pq{};
    // Kept loaded for the rest of the run: connections may be made at any time.
    const bool complete =
        Resolve(library, "PQclear", pq.clear) && Resolve(library, "PQcmdTuples", pq.cmdTuples) &&
        Resolve(library, "PQconnectdbParams", pq.connectdbParams) &&
        Resolve(library, "PQconninfo", pq.conninfo) &&
        Resolve(library, "PQconninfoFree", pq.conninfoFree) &&
        Resolve(library, "PQconninfoParse", pq.conninfoParse) && Resolve(library, "PQdb", pq.db) &&
        Resolve(library, "PQerrorMessage", pq.errorMessage) &&
        Resolve(library, "PQexec", pq.exec) && Resolve(library, "PQexecParams", pq.execParams) &&
        Resolve(library, "PQfinish", pq.finish) && Resolve(library, "PQfreemem", pq.freemem) &&
        Resolve(library, "PQgetResult", pq.getResult) &&
        Resolve(library, "PQgetisnull", pq.getisnull) &&
        Resolve(library, "PQgetlength", pq.getlength) &&
        Resolve(library, "PQgetvalue", pq.getvalue) && Resolve(library, "PQhost", pq.host) &&
        Resolve(library, "PQnfields", pq.nfields) && Resolve(library, "PQntuples", pq.ntuples) &&
        Resolve(library, "PQport", pq.port) && Resolve(library, "PQputCopyData", pq.putCopyData) &&
        Resolve(library, "PQputCopyEnd", pq.putCopyEnd) &&
        Resolve(library, "PQresultErrorField", pq.resultErrorField) &&
        Resolve(library, "PQresultStatus", pq.resultStatus) &&
        Resolve(library, "PQserverVersion", pq.serverVersion) &&
        Resolve(library, "PQsetNoticeProcessor", pq.setNoticeProcessor) &&
        Resolve(library, "PQstatus", pq.status);
    if (!complete) {
        loaded.failure = std::string("The PostgreSQL client library (") + kLibraryName +
                         ") lacks functions this program needs: it is older than version 10.";
        return loaded;
    }
    loaded.functions = pq;
    return loaded;
}

} // namespace

const LibPq& Pq() {
    static const Loaded loaded = Load();
    if (!loaded.functions) {
        throw EServerUnavailable(loaded.failure);
    }
    return *loaded.functions;
}

} // namespace quarvex::postgres
