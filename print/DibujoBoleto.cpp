/*
 * Renders one slip onto a QPainter whose units are twips; UnidadesTwips sets that scale from the
 * device's logical DPI. DibujarBoleto saves the painter, moves the origin to the slip's corner and
 * paints the white ground. It then draws the reader marks and header when the AspectoBoleto asks
 * for them, and a cross in each box a bet marks. Restoring the painter leaves the caller's
 * transform, pen and font as they were. All positions come from the PlantillaBoleto that the
 * aspect's model points to.
 */
#include "print/DibujoBoleto.h"

#include <QPaintDevice>

#include "core/Estado.h"
#include "core/Juego.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// 8.25 pt in twips (20 twips a point). Sizes are set in painter units, which
// are twips, so that the text scales with the rest of the slip.
constexpr int kLetraBoleto = 165;

QFont Letra(const QStringList& familias, bool negrita) {
    QFont letra;
    letra.setFamilies(familias);
    letra.setPixelSize(kLetraBoleto);
    letra.setBold(negrita);
    return letra;
}

// Arial, or the metric-compatible Liberation Sans.
QFont LetraCruces() {
    return Letra({u"Arial"_s, u"Liberation Sans"_s}, true);
}

// A number or star the model has no box for comes as an empty optional and is skipped. The box is
// filled white before the centred X, so the cross stands on a blank ground.
void DibujarCruz(QPainter& pintor, const std::optional<QRect>& caja) {
    if (!caja) return;
    pintor.fillRect(*caja, Qt::white);
    pintor.drawText(*caja, Qt::AlignCenter, u"X"_s);
}

void DibujarMarcas(QPainter& pintor, const PlantillaBoleto& plantilla) {
    // The entries of entintadas are 1-based mark numbers, hence marca - 1 as the index into
    // marcas.
    for (int marca : plantilla.entintadas)
        pintor.fillRect(plantilla.marcas.at(static_cast<size_t>(marca - 1)), Qt::black);
    for (const QRect& cuadrado : plantilla.cuadrados) pintor.fillRect(cuadrado, Qt::black);
}

// The header uses the monospaced font; DibujarBoleto switches to the bold cross font only after
// this returns.
void DibujarCabecera(QPainter& pintor, const AspectoBoleto& aspecto, int32_t numero) {
    const PlantillaBoleto& p = *aspecto.modelo;
    pintor.setFont(LetraMonoespaciada(kLetraBoleto, false));
    pintor.drawText(p.cabeceraNombre, Qt::AlignLeft | Qt::AlignVCenter,
                    NombreCabecera(aspecto.nombre));
    pintor.drawText(p.cabeceraBoleto, Qt::AlignCenter, TextoNumeroBoleto(numero, aspecto.boletos));
    pintor.drawText(p.cabeceraWeb, Qt::AlignCenter, DireccionCabecera(aspecto.web));
    pintor.drawText(p.cabeceraModelo, Qt::AlignCenter, p.codigo);
}

void DibujarApuesta(QPainter& pintor, const PlantillaBoleto& plantilla, int bloque,
                    FilaApuesta apuesta, bool estrellas) {
    for (uint8_t n : apuesta.Numeros()) DibujarCruz(pintor, plantilla.CajaNumero(bloque, n));
    // Star crosses are left out when the aspect turns stars off; number crosses are always drawn.
    if (!estrellas) return;
    for (uint8_t s : apuesta.Estrellas()) DibujarCruz(pintor, plantilla.CajaEstrella(bloque, s));
}

}  // namespace

QFont LetraMonoespaciada(int tamano, bool negrita) {
    QFont letra;
    letra.setFamilies({u"Courier New"_s, u"Liberation Mono"_s});
    letra.setStyleHint(QFont::Monospace);
    letra.setPixelSize(tamano);
    letra.setBold(negrita);
    return letra;
}

void UnidadesTwips(QPainter& pintor) {
    const QPaintDevice* dispositivo = pintor.device();
    // Example: on a 600 dpi device the factor is 600 / 1440 ≈ 0.417, so 1440 units (one inch)
    // cover 600 device pixels.
    pintor.scale(dispositivo->logicalDpiX() / double(kTwipsPorPulgada),
                 dispositivo->logicalDpiY() / double(kTwipsPorPulgada));
}

void DibujarBoleto(QPainter& pintor, QPoint origen, const AspectoBoleto& aspecto, int32_t numero,
                   std::span<const uint8_t> apuestas) {
    // Paired with restore at the end, so the translate and the font changes do not leak into the
    // next slip drawn on the same page.
    pintor.save();
    pintor.translate(origen);
    const PlantillaBoleto& plantilla = *aspecto.modelo;
    pintor.fillRect(QRect(0, 0, plantilla.ancho, plantilla.alto), Qt::white);
    pintor.setPen(Qt::black);
    if (aspecto.marcas) DibujarMarcas(pintor, plantilla);
    if (aspecto.cabecera) DibujarCabecera(pintor, aspecto, numero);
    pintor.setFont(LetraCruces());
    // A partial trailing bet is dropped, and the count is capped at the model's blocks. With
    // 7-byte bets, 17 bytes give 2 blocks, and 42 bytes give at most as many blocks as
    // plantilla.numeros holds.
    const size_t bloques =
        std::min<size_t>(apuestas.size() / kAnchoApuestaFinal, plantilla.numeros.size());
    for (size_t b = 0; b < bloques; ++b)
        DibujarApuesta(pintor, plantilla, static_cast<int>(b) + 1,
                       FilaApuesta(apuestas.data() + b * kAnchoApuestaFinal), aspecto.estrellas);
    pintor.restore();
}

}  // namespace zorvandia
