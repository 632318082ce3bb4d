#pragma once

#include <libpq-fe.h>

// The PostgreSQL client library, loaded when it is first needed rather than when a program
// starts. Most runs of the command line never reach a server, and loading libpq with all it
// brings (TLS, Kerberos, LDAP) was most of the time such a run took to start.
namespace quarvex::postgres {

// The functions of libpq this layer calls, as loaded.
struct LibPq {
    decltype(&::PQclear) clear;
    decltype(&::PQcmdTuples) cmdTuples;
    decltype(&::PQconnectdbParams) connectdbParams;
    decltype(&::PQconninfo) conninfo;
    decltype(&::PQconninfoFree) conninfoFree;
    decltype(&::PQconninfoParse) conninfoParse;
    decltype(&::PQdb) db;
    decltype(&::PQerrorMessage) errorMessage;
    decltype(&::PQexec) exec;
    decltype(&::PQexecParams) execParams;
    decltype(&::PQfinish) finish;
    decltype(&::PQfreemem) freemem;
    decltype(&::PQgetResult) getResult;
    decltype(&::PQgetisnull) getisnull;
    decltype(&::PQgetlength) getlength;
    decltype(&::PQgetvalue) getvalue;
    decltype(&::PQhost) host;
    decltype(&::PQnfields) nfields;
    decltype(&::PQntuples) ntuples;
    decltype(&::PQport) port;
    decltype(&::PQputCopyData) putCopyData;
    decltype(&::PQputCopyEnd) putCopyEnd;
    decltype(&::PQresultErrorField) resultErrorField;
    decltype(&::PQresultStatus) resultStatus;
    decltype(&::PQserverVersion) serverVersion;
    decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
    decltype(&::PQstatus) status;
};

// libpq, loaded on the first call (once, whichever thread asks first). Raises
// EServerUnavailable, saying what to install, when it cannot be loaded.
const LibPq& Pq();

} // namespace quarvex::postgres
