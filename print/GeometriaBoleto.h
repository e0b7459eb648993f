// Where every mark of the built-in lottery slips lies, in twips from the
// top-left corner of the slip image (9090 x 4635 twips): the crosses of
// numbers and stars in the five bet blocks, the reader marks and squares, and
// the header line with its texts. Models 820 (one draw) and 830 (Tuesday and
// Friday) share these boxes; both are read from their model descriptions.
// Also the texts the header prints.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "print/PlantillaBoleto.h"

namespace zorvandia {

inline constexpr double kTwipsPorMm = 1440.0 / 25.4;  // 1 twip = 1/1440 inch
inline constexpr int kAnchoBoleto = 9090;             // twips, the built-in models' slip image
inline constexpr int kAltoBoleto = 4635;
inline constexpr int kTwipsPorPulgada = 1440;
inline constexpr int kLargoNombreCabecera = 18;  // a space goes after this character

// The boxes of the built-in models.
QRect RectanguloNumero(int bloque, int numero);      // bloque 1..5, numero 1..50
QRect RectanguloEstrella(int bloque, int estrella);  // estrella 1..11
QRect RectanguloMarcaLector(int marca);              // marca 1..10
QRect CuadradoIzquierdo();
QRect CuadradoDerecho();
QRect RectanguloCabeceraNombre();
QRect RectanguloCabeceraBoleto();
QRect RectanguloCabeceraWeb();
QRect RectanguloCabeceraModelo();

// The reader marks a model shows: 1, 2, 8, 9 (820) or 1, 2, 4, 6, 7, 9 (830).
std::vector<int> MarcasLectorDeModelo(ModeloBoleto modelo);
// The slip model as the print window lists it: "España: Un sorteo 820" or
// "España: M+V 830".
QString TextoTipoBoleto(ModeloBoleto modelo);
// "D-820" or "S-830".
QString TextoModelo(ModeloBoleto modelo);
// The base name as the header prints it: a space after its 18th character
// when it is longer than 18.
QString NombreCabecera(const QString& nombre);
// The web address as the header's narrow box shows it: without the scheme
// and the final "/" ("www.kestrova.com").
QString DireccionCabecera(const QString& web);
// "Bol.: " i " de " N.
QString TextoNumeroBoleto(int32_t boleto, int32_t boletos);

}  // namespace zorvandia
