#include "print/GeometriaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kAnchoCruz = 135;
constexpr int kAltoCruz = 255;
constexpr int kSeparacionBloques = 1485;
constexpr int kXBloque = 795;

int XBloque(int bloque) {
    return kXBloque + kSeparacionBloques * (bloque - 1);
}

}  // namespace

QRect RectanguloNumero(int bloque, int numero) {
    return {XBloque(bloque) + 210 * ((numero - 1) / 9), 210 + 285 * ((numero - 1) % 9), kAnchoCruz,
            kAltoCruz};
}

QRect RectanguloEstrella(int bloque, int estrella) {
    return {XBloque(bloque) + 420 * ((estrella - 1) / 4), 3045 + 285 * ((estrella - 1) % 4),
            kAnchoCruz, kAltoCruz};
}

QRect RectanguloMarcaLector(int marca) {
    return {150, 120 + 345 * (marca - 1), 75, 240};
}

QRect CuadradoIzquierdo() {
    return {210, 4305, 150, 180};
}

QRect CuadradoDerecho() {
    return {8730, 4305, 150, 180};
}

QRect RectanguloCabeceraNombre() {
    return {1440, 4140, 2055, 255};
}

QRect RectanguloCabeceraBoleto() {
    return {3480, 4140, 2415, 255};
}

QRect RectanguloCabeceraWeb() {
    return {6240, 4140, 1695, 255};
}

QRect RectanguloCabeceraModelo() {
    return {8100, 4140, 495, 255};
}

std::vector<int> MarcasLectorDeModelo(ModeloBoleto modelo) {
    if (modelo == ModeloBoleto::Sorteo820) return {1, 2, 8, 9};
    return {1, 2, 4, 6, 7, 9};
}

QString TextoTipoBoleto(ModeloBoleto modelo) {
    return modelo == ModeloBoleto::Sorteo820 ? u"España: Un sorteo 820"_s : u"España: M+V 830"_s;
}

QString TextoModelo(ModeloBoleto modelo) {
    return modelo == ModeloBoleto::Sorteo820 ? u"D-820"_s : u"S-830"_s;
}

QString NombreCabecera(const QString& nombre) {
    if (nombre.size() <= kLargoNombreCabecera) return nombre;
    return nombre.left(kLargoNombreCabecera) + u' ' + nombre.mid(kLargoNombreCabecera);
}

QString DireccionCabecera(const QString& web) {
    QString texto = web.trimmed();
    const qsizetype esquema = texto.indexOf(u"://"_s);
    if (esquema >= 0) texto = texto.mid(esquema + 3);
    while (texto.endsWith(u'/')) texto.chop(1);
    return texto;
}

QString TextoNumeroBoleto(int32_t boleto, int32_t boletos) {
    return u"Bol.: "_s + QString::number(boleto) + u" de "_s + QString::number(boletos);
}

}  // namespace zorvandia
