#pragma once
// Failures travel as exceptions carrying the message the user is shown; the one
// place that catches them is the application's error box (or the start-up report).

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The class name as the start-up error report names it ("EFOpenError", ...).
    virtual const char *className() const { return "Exception"; }
};

#define HORIZEL_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                          \
    public:                                                             \
        using Base::Base;                                               \
        const char *className() const override { return #Name; }        \
    }

HORIZEL_EXCEPTION(EInOutError, Exception);    // "File access denied", ...
HORIZEL_EXCEPTION(EStreamError, Exception);
HORIZEL_EXCEPTION(EFOpenError, EStreamError);   // "Cannot open file %s"
HORIZEL_EXCEPTION(EFCreateError, EStreamError); // "Cannot create file %s"
HORIZEL_EXCEPTION(EWriteError, EStreamError);   // "Stream write error"
HORIZEL_EXCEPTION(EReadError, EStreamError);
HORIZEL_EXCEPTION(EConvertError, Exception);  // "'%s' is not a valid integer value"
HORIZEL_EXCEPTION(EListError, Exception);     // "List index out of bounds"
HORIZEL_EXCEPTION(ERegistryException, Exception);
HORIZEL_EXCEPTION(EOutOfResources, Exception); // "Not enough timers available"

#undef HORIZEL_EXCEPTION
