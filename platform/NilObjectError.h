#pragma once

#include <QString>

#include <stdexcept>

// An object that was needed was not there (an empty cell, a date not yet made).
class NilObjectError : public std::logic_error
{
public:
    explicit NilObjectError(const QString &what);
};
