// The one slip renderer: draws a slip image (opaque white, the model's size)
// with its crosses, reader marks, squares and header on any QPainter whose
// units are twips. The printer, a PDF file and test images all go through it.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>

#include "print/GeometriaBoleto.h"

namespace zorvandia {

// What every slip of a job shows besides its bets.
struct AspectoBoleto {
    ModeloImpreso modelo;   // the built-in 820 unless chosen
    bool cabecera = true;   // header line and slip number
    bool marcas = true;     // reader marks and squares
    bool estrellas = true;  // star crosses
    QString nombre;         // base name of the header (as typed)
    QString web;            // the vendor's web address of the header
    int32_t boletos = 0;    // N, for "Bol.: i de N"
};

// Courier New, or the metric-compatible Liberation Mono, `tamano` painter
// units high: the slip header and the printed reports share it.
QFont LetraMonoespaciada(int tamano, bool negrita);

// Scales the painter so that one unit is one twip of its device.
void UnidadesTwips(QPainter& pintor);

// Draws slip `numero` with its bets (7 bytes a bet: five numbers, two stars,
// 0 for a missing star; one block per bet, at most five) with the image's
// top-left corner at `origen` twips. The painter must use twips. A mark the
// model has no box for is not drawn (jobs refuse such bets before drawing).
void DibujarBoleto(QPainter& pintor, QPoint origen, const AspectoBoleto& aspecto, int32_t numero,
                   std::span<const uint8_t> apuestas);

}  // namespace zorvandia
