/*
 * Draws the preview of a slip job: the box outline of a slip model, the list of slips a job would
 * print, each slip as an image, and the page caption under it. BoletosVistaPrevia resolves the
 * range with TramoDeModo and drops the rejection, so a range that fails the checks just gives no
 * slips and no message. PlanificarBoletos then splits the range into slips. ImagenVistaPrevia
 * paints one slip through DibujarBoleto in twips scaled to pixels, then lays the grey outline from
 * DibujarContornoBoleto over it by multiplying. The calibration page uses DibujarCajasBoleto with
 * its own pen.
 */
#include "print/VistaPreviaBoleto.h"

#include <QPen>
#include <span>

#include "core/Estado.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Shrinks the rectangle by one unit at the right and bottom, because drawRect with a pen covers
// one unit past the rectangle's width and height; the outline then stays on the box's own area.
void Caja(QPainter& pintor, const QRect& r) {
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

// Uses the caller's pen and restores the painter afterwards, so the translation and the empty
// brush do not reach the caller. plantilla.estrellas is read at the same block index as
// plantilla.numeros, so it must hold at least as many blocks.
void DibujarCajasBoleto(QPainter& pintor, QPoint origen, const PlantillaBoleto& plantilla) {
    pintor.save();
    pintor.translate(origen);
    pintor.setBrush(Qt::NoBrush);
    Caja(pintor, QRect(0, 0, plantilla.ancho, plantilla.alto));
    for (size_t b = 0; b < plantilla.numeros.size(); ++b) {
        for (const QRect& r : plantilla.numeros[b]) Caja(pintor, r);
        for (const QRect& r : plantilla.estrellas[b]) Caja(pintor, r);
    }
    for (const QRect& r : plantilla.marcas) Caja(pintor, r);
    for (const QRect& r : plantilla.cuadrados) Caja(pintor, r);
    // The four header boxes are outlined on every preview and calibration page.
    for (const QRect& r : {plantilla.cabeceraNombre, plantilla.cabeceraBoleto,
                           plantilla.cabeceraWeb, plantilla.cabeceraModelo})
        Caja(pintor, r);
    pintor.restore();
}

void DibujarContornoBoleto(QPainter& pintor, QPoint origen, const PlantillaBoleto& plantilla) {
    pintor.save();
    // The same value on each channel gives a neutral grey.
    QPen pluma(QColor(kGrisContorno, kGrisContorno, kGrisContorno));
    pluma.setCosmetic(true);  // one device pixel whatever the scale
    pintor.setPen(pluma);
    DibujarCajasBoleto(pintor, origen, plantilla);
    pintor.restore();
}

// The rejection and the Spanish language passed for it are never read here; only whether a range
// came back matters.
std::vector<BoletoPlanificado> BoletosVistaPrevia(ModoBoletos modo, const TextosBoletos& textos,
                                                  int32_t boletos, int apuestasPorBoleto,
                                                  int64_t disponibles) {
    RechazoTramo rechazo;
    const auto tramo =
        TramoDeModo(modo, textos, boletos, apuestasPorBoleto, Idioma::Espanol, rechazo);
    if (!tramo) return {};
    return PlanificarBoletos(*tramo, apuestasPorBoleto, disponibles);
}

QImage ImagenVistaPrevia(const TrabajoBoletos& trabajo, const BoletoPlanificado& boleto,
                         double pxPorTwip) {
    const PlantillaBoleto& plantilla = *trabajo.aspecto.modelo;
    // The image size is truncated toward zero: a 10000-twip-wide model at 0.05 pixels a twip gives
    // a 500-pixel-wide image. trabajo.aspecto.modelo must not be null.
    QImage imagen(static_cast<int>(plantilla.ancho * pxPorTwip),
                  static_cast<int>(plantilla.alto * pxPorTwip), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.scale(pxPorTwip, pxPorTwip);
    const std::vector<uint8_t> vacio;
    // A job without a bet list is drawn as if the list were empty.
    const std::vector<uint8_t>& apuestas = trabajo.apuestas ? *trabajo.apuestas : vacio;
    // boleto.primera counts bets from 1, so bet 1 starts at byte 0 and bet 3 at 2 *
    // kAnchoApuestaFinal; values below 1 are taken as bet 1.
    const auto desde =
        static_cast<size_t>(std::max<int64_t>(boleto.primera - 1, 0)) * kAnchoApuestaFinal;
    const auto bytes = static_cast<size_t>(boleto.cuantas) * kAnchoApuestaFinal;
    // When the slip's bets run past the end of the list, the slip is drawn with no bets at all
    // rather than with the part that exists.
    const auto filas = desde + bytes <= apuestas.size()
                           ? std::span<const uint8_t>(apuestas).subspan(desde, bytes)
                           : std::span<const uint8_t>();
    DibujarBoleto(pintor, QPoint(0, 0), trabajo.aspecto, boleto.numero, filas);
    // The outline goes under the marks: multiplying by a light grey leaves
    // black black and only tints the white paper.
    pintor.setCompositionMode(QPainter::CompositionMode_Multiply);
    DibujarContornoBoleto(pintor, QPoint(0, 0), plantilla);
    return imagen;
}

// paginas of zero or less gives the empty-job text whatever the other arguments; otherwise the
// 0-based page is shown counting from 1.
QString TextoPaginaVista(int pagina, int paginas, int32_t boleto, Idioma idioma) {
    if (paginas <= 0)
        return En(idioma).translate("VistaPreviaBoleto", "Ningún boleto que imprimir");
    return En(idioma)
        .translate("VistaPreviaBoleto", "Boleto %1 (%2 de %3)")
        .arg(boleto)
        .arg(pagina + 1)
        .arg(paginas);
}

}  // namespace zorvandia
