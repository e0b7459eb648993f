#include "print/DibujoBoleto.h"

#include <QPaintDevice>

#include "core/Estado.h"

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

void DibujarCruz(QPainter& pintor, const QRect& caja) {
    pintor.fillRect(caja, Qt::white);
    pintor.drawText(caja, Qt::AlignCenter, u"X"_s);
}

void DibujarMarcas(QPainter& pintor, ModeloBoleto modelo) {
    for (int marca : MarcasLectorDeModelo(modelo))
        pintor.fillRect(RectanguloMarcaLector(marca), Qt::black);
    pintor.fillRect(CuadradoIzquierdo(), Qt::black);
    pintor.fillRect(CuadradoDerecho(), Qt::black);
}

void DibujarCabecera(QPainter& pintor, const AspectoBoleto& aspecto, int32_t numero) {
    pintor.setFont(LetraMonoespaciada(kLetraBoleto, false));
    pintor.drawText(RectanguloCabeceraNombre(), Qt::AlignLeft | Qt::AlignVCenter,
                    NombreCabecera(aspecto.nombre));
    pintor.drawText(RectanguloCabeceraBoleto(), Qt::AlignCenter,
                    TextoNumeroBoleto(numero, aspecto.boletos));
    pintor.drawText(RectanguloCabeceraWeb(), Qt::AlignCenter, DireccionCabecera(aspecto.web));
    pintor.drawText(RectanguloCabeceraModelo(), Qt::AlignCenter, TextoModelo(aspecto.modelo));
}

void DibujarApuesta(QPainter& pintor, int bloque, std::span<const uint8_t> apuesta,
                    bool estrellas) {
    for (int k = 0; k < kAnchoApuesta; ++k)
        if (apuesta[k] >= 1 && apuesta[k] <= kMaxNumeros)
            DibujarCruz(pintor, RectanguloNumero(bloque, apuesta[k]));
    if (!estrellas) return;
    for (int k = kAnchoApuesta; k < kAnchoApuestaFinal; ++k)
        if (apuesta[k] >= 1 && apuesta[k] <= kEstrellasJuegoClasico)
            DibujarCruz(pintor, RectanguloEstrella(bloque, apuesta[k]));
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
    pintor.scale(dispositivo->logicalDpiX() / double(kTwipsPorPulgada),
                 dispositivo->logicalDpiY() / double(kTwipsPorPulgada));
}

void DibujarBoleto(QPainter& pintor, QPoint origen, const AspectoBoleto& aspecto, int32_t numero,
                   std::span<const uint8_t> apuestas) {
    pintor.save();
    pintor.translate(origen);
    pintor.fillRect(QRect(0, 0, kAnchoBoleto, kAltoBoleto), Qt::white);
    pintor.setPen(Qt::black);
    if (aspecto.marcas) DibujarMarcas(pintor, aspecto.modelo);
    if (aspecto.cabecera) DibujarCabecera(pintor, aspecto, numero);
    pintor.setFont(LetraCruces());
    const size_t bloques = std::min<size_t>(apuestas.size() / kAnchoApuestaFinal, 5);
    for (size_t b = 0; b < bloques; ++b)
        DibujarApuesta(pintor, static_cast<int>(b) + 1,
                       apuestas.subspan(b * kAnchoApuestaFinal, kAnchoApuestaFinal),
                       aspecto.estrellas);
    pintor.restore();
}

}  // namespace zorvandia
