/*
 * Writes bets as text lines. EscribirListadoApuestas formats each value as two digits and a space
 * into a fixed block, writes the block with EscribirTodo when it fills, and reports progress.
 * TextoListadoApuestas runs it into a memory buffer, and GuardarListadoApuestas runs it through
 * EscribirSeguro to write a file.
 */
#include "files/ListadoApuestas.h"

#include <QBuffer>

#include "core/Estado.h"
#include "files/EscrituraSegura.h"

namespace zorvandia {

bool EscribirListadoApuestas(QIODevice& destino, const std::vector<uint8_t>& apuestas,
                             bool conEstrellas, FinLinea fin, const ProgresoListado& progreso) {
    // Lines are built in a fixed block and written when it fills: memory does
    // not depend on the number of bets, time is linear in the listing.
    constexpr qsizetype kBloque = 256 * 1024;
    // This is the longest line: two digits and a space for each value, plus one byte when CR LF
    // follows. The block holds kBloque plus this much, so a line begun below kBloque always fits.
    constexpr qsizetype kLineaMaxima = 3 * kAnchoApuestaFinal + 1;
    const int columnas = conEstrellas ? kAnchoApuestaFinal : kAnchoApuesta;
    QByteArray bloque(kBloque + kLineaMaxima, Qt::Uninitialized);
    char* const inicio = bloque.data();
    char* p = inicio;
    const int32_t filas = NumFilas(apuestas);
    for (int32_t k = 0; k < filas; ++k) {
        // Each value becomes two digits, so 7 is written as "07".
        for (const uint8_t v : Fila(apuestas, k).Valores().first(size_t(columnas))) {
            *p++ = static_cast<char>('0' + v / 10);
            *p++ = static_cast<char>('0' + v % 10);
            *p++ = ' ';
        }
        // The space after the last value becomes the line end.
        if (fin == FinLinea::CRLF) {
            p[-1] = '\r';
            *p++ = '\n';
        } else {
            p[-1] = '\n';
        }
        // After each flush, progress receives k + 1, the bets written so far; after the last write
        // it receives the total.
        if (p - inicio >= kBloque) {
            if (!EscribirTodo(destino, QByteArray::fromRawData(inicio, p - inicio))) return false;
            p = inicio;
            if (progreso) progreso(k + 1);
        }
    }
    if (p != inicio && !EscribirTodo(destino, QByteArray::fromRawData(inicio, p - inicio)))
        return false;
    if (progreso) progreso(filas);
    return true;
}

QString TextoListadoApuestas(const std::vector<uint8_t>& apuestas, bool conEstrellas,
                             FinLinea fin) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EscribirListadoApuestas(buffer, apuestas, conEstrellas, fin);
    // The bytes are only digits, spaces, CR and LF, so Latin-1 reads them unchanged.
    return QString::fromLatin1(buffer.data());
}

bool GuardarListadoApuestas(const QString& ruta, const std::vector<uint8_t>& apuestas,
                            bool conEstrellas, QString& error, FinLinea fin,
                            const ProgresoListado& progreso) {
    return EscribirSeguro(
        ruta,
        [&](QIODevice& d) {
            return EscribirListadoApuestas(d, apuestas, conEstrellas, fin, progreso);
        },
        error);
}

}  // namespace zorvandia
