// The library of systems shipped with the program as own-system sources: for
// 8 to 30 numbers and the guarantees "4 (n-1)", "3 (n-2)" and "2 (n-3)",
// the smallest full-coverage system the optimizer found (how it was made:
// docs/library.md). They are bet files compiled into the program as the
// resources ":/biblioteca/N-G.txt" (N numbers 1..N, G numbers in common with
// any combination of them: the guarantee), every bet with the stars 01 02.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"

namespace zorvandia {

struct SistemaBiblioteca {
    int numeros = 0;   // the system uses the numbers 1..numeros
    int16_t tipo = 0;  // the guarantee, as the reduction's type (kGarantia4..2)
    int32_t apuestas = 0;
    QString ruta;  // the resource, readable as a bet file

    QString Id() const;  // "N-G", as the command line names it
};

// Every system of the library, by numbers then guarantee (highest first).
std::vector<SistemaBiblioteca> SistemasBiblioteca();

// The system named "N-G"; apuestas = 0 when there is none.
SistemaBiblioteca BuscarSistemaBiblioteca(const QString& id);

// One line of the list: "20 números · garantía 3 (n-2) · 24 apuestas" /
// "20 numbers · guarantee 3 (n-2) · 24 tickets" (the count in the user's
// number format).
QString DescripcionSistemaBiblioteca(const SistemaBiblioteca& s, Idioma idioma,
                                     const QLocale& locale);

// The whole list, one system a line: its id, two spaces and its description
// (LF line ends), as `own-system --library` prints it.
QString ListaBiblioteca(Idioma idioma, const QLocale& locale);

}  // namespace zorvandia
