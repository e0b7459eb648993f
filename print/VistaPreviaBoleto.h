// The preview of a slip job before anything is sent: the slips the job would
// print (without asking or showing a message), each drawn by the slip
// renderer over a faint outline of the slip model (every number and star box
// of the five blocks, the reader-mark places, the squares, the header boxes)
// so that the user sees where each cross falls on the real slip. The
// calibration page draws the same outline in black.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "print/Boletos.h"
#include "print/TrabajoImpresion.h"

namespace zorvandia {

// The grey of the outline: light enough that no ink reading takes it for a
// mark, dark enough to be seen on white.
inline constexpr int kGrisContorno = 200;

// Draws the outline of every box of the model (every reader-mark place,
// inked or not) and of the slip itself with the painter's pen, the image's
// top-left corner at `origen` twips. The painter must use twips.
void DibujarCajasBoleto(QPainter& pintor, QPoint origen, const PlantillaBoleto& plantilla);
// The same in the preview's faint grey, one device pixel wide.
void DibujarContornoBoleto(QPainter& pintor, QPoint origen, const PlantillaBoleto& plantilla);

// The slips a job would print, silently: every slip for ModoBoletos::Todos,
// the interval or the one slip when its boxes pass the print checks, none when
// they do not. `disponibles` is the number of bets the job can read.
std::vector<BoletoPlanificado> BoletosVistaPrevia(ModoBoletos modo, const TextosBoletos& textos,
                                                  int32_t boletos, int apuestasPorBoleto,
                                                  int64_t disponibles);

// Slip `boleto` of the job as the printer draws it, over the outline, at
// `pxPorTwip` pixels a twip: pixel (0, 0) is the slip's top-left corner.
QImage ImagenVistaPrevia(const TrabajoBoletos& trabajo, const BoletoPlanificado& boleto,
                         double pxPorTwip);

// The preview's page line: "Boleto 2 (1 de 3)" / "Ticket 2 (1 of 3)" for
// page `pagina` (0-based) of `paginas` showing slip `boleto`, or "Ningún
// boleto que imprimir" / "No tickets to print" when there is no page.
QString TextoPaginaVista(int pagina, int paginas, int32_t boleto, Idioma idioma);

}  // namespace zorvandia
