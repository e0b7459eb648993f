// Reading a file of past draws for the back-test: text, one draw a line,
// "date,n1,n2,n3,n4,n5,s1,s2" with commas or semicolons. The date is free text
// kept for display; numbers are 5 different values of 1..50 and stars 2
// different values of 1..12 (twelve stars have been drawn since 2016; star 12
// matches no bet). A first line that is not a draw is a header and is skipped;
// blank lines are skipped; any other bad line refuses the file with its line
// number.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zorvandia {

inline constexpr int kMaxEstrellaSorteo = 12;

struct Sorteo {
    QString fecha;
    std::array<uint8_t, 5> numeros{};  // as written in the file
    std::array<uint8_t, 2> estrellas{};
};

struct LecturaSorteos {
    std::vector<Sorteo> sorteos;
    int32_t lineaError = 0;  // 1-based line of the first bad line, 0 when none
    QString error;           // empty when the file was read whole
};

// Parses the text of a draw file (UTF-8, optional byte-order mark, CR LF, LF
// or CR line ends). Error texts are in the given language.
LecturaSorteos LeerSorteosTexto(const QByteArray& texto, int16_t idioma);
// Reads the file at `ruta`; an unreadable file is an error on line 0.
LecturaSorteos LeerSorteos(const QString& ruta, int16_t idioma);

}  // namespace zorvandia
