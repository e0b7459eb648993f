// QString values in the failure messages of the gtest tests, as quoted text.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
