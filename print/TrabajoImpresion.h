// Print jobs on any paged device (a QPrinter on a system queue or a PDF
// writer): the slips of a range, one a page, and the one-page summary of the
// job with its lines in both languages.
#pragma once

#include <QLocale>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "print/Boletos.h"
#include "print/DibujoBoleto.h"

namespace zorvandia {

// Who opened the print window; the bets come from that window's list.
enum OrigenImpresion : int8_t {
    kOrigenPrincipal = 0,
    kOrigenEscrutador = 1,
    kOrigenSistemasPropios = 2
};

// Everything a slip job needs besides the range.
struct TrabajoBoletos {
    AspectoBoleto aspecto;
    int apuestasPorBoleto = kMaxApuestasPorBoleto;
    int32_t margenIzquierdo = 1000;  // twips from the page origin, may be negative
    int32_t margenSuperior = 1000;
    int64_t apuestasImprimir = 0;          // the count the caller asked for
    const std::vector<uint8_t>* apuestas;  // 7 bytes a bet
};

// Portrait for orientation 0 ("Horizontal"), landscape otherwise.
void OrientarPagina(QPagedPaintDevice& dispositivo, int16_t orientacion);

// The bets of the range that the job's model cannot print (a number or a
// printed star without a box): the message naming the first such bet and
// mark, in the language; empty when every bet fits.
QString FaltanCajas(const TrabajoBoletos& trabajo, const TramoBoletos& tramo, Idioma idioma);

// Prints slips tramo.primero..tramo.ultimo, one a page, each image at the
// margins from the page origin. Bets past the end of the list are not printed
// even when the count asked for more. False with the reason on a failure.
bool ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                     const TramoBoletos& tramo, QString& error);

// What the calibration page says under the slip: the model's name, both
// margins in twips and millimetres, and how to read the rulers.
QStringList LineasCalibracion(const TrabajoBoletos& trabajo, Idioma idioma, const QLocale& locale);

// The calibration page: the outline of every box of the job's model in black
// at the job's margins, 10 cm rulers from the page's origin across and down
// (to measure the printer's offset and scale) and LineasCalibracion, one
// page, to hold against a real slip.
bool ImprimirCalibracion(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                         QString& error, Idioma idioma = Idioma::Espanol);

// What the summary page tells.
struct DatosResumen {
    QString fecha;   // the current date as a short date text
    QString web;     // the vendor's web address
    QString nombre;  // the base name box
    int origen = kOrigenPrincipal;
    QString tipoCombinacion;  // the main window's description (origin 0 only)
    QString tipoBoleto;       // the slip model's list text
    int apuestasPorBoleto = kMaxApuestasPorBoleto;
    int32_t boletos = 0;
    int64_t apuestas = 0;
};

QStringList LineasResumen(const DatosResumen& datos, Idioma idioma, const QLocale& locale);

// Prints the lines in bold Courier New 9 pt on one page, from 1000 twips
// below the top and 2000 twips from the left, one under another.
bool ImprimirResumen(QPagedPaintDevice& dispositivo, const QStringList& lineas, QString& error);

}  // namespace zorvandia
