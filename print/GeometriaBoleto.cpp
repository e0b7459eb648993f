/*
 * Exposes the boxes of the built-in 820 template, and the header's texts, as plain functions for
 * code that does not hold a PlantillaBoleto. Each box lookup reads from PlantillaIncorporada. The
 * text helpers are pure string transforms, and DibujarCabecera prints their results.
 */
#include "print/GeometriaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const PlantillaBoleto& Incorporada() {
    return *PlantillaIncorporada(ModeloBoleto::Sorteo820);
}

}  // namespace

QRect RectanguloNumero(int bloque, int numero) {
    // A box the template lacks yields a null QRect of zero size rather than an empty optional, so
    // callers can only tell it apart through isNull().
    return Incorporada().CajaNumero(bloque, numero).value_or(QRect());
}

QRect RectanguloEstrella(int bloque, int estrella) {
    return Incorporada().CajaEstrella(bloque, estrella).value_or(QRect());
}

QRect RectanguloMarcaLector(int marca) {
    // Mark numbers are 1-based, as in the template's entintadas lists.
    return Incorporada().marcas.at(static_cast<size_t>(marca - 1));
}

QRect CuadradoIzquierdo() {
    return Incorporada().cuadrados.at(0);
}

QRect CuadradoDerecho() {
    return Incorporada().cuadrados.at(1);
}

QRect RectanguloCabeceraNombre() {
    return Incorporada().cabeceraNombre;
}

QRect RectanguloCabeceraBoleto() {
    return Incorporada().cabeceraBoleto;
}

QRect RectanguloCabeceraWeb() {
    return Incorporada().cabeceraWeb;
}

QRect RectanguloCabeceraModelo() {
    return Incorporada().cabeceraModelo;
}

std::vector<int> MarcasLectorDeModelo(ModeloBoleto modelo) {
    return PlantillaIncorporada(modelo)->entintadas;
}

QString TextoTipoBoleto(ModeloBoleto modelo) {
    return PlantillaIncorporada(modelo)->nombre;
}

QString TextoModelo(ModeloBoleto modelo) {
    return PlantillaIncorporada(modelo)->codigo;
}

QString NombreCabecera(const QString& nombre) {
    // A 20-character name "ABCDEFGHIJKLMNOPQRST" becomes "ABCDEFGHIJKLMNOPQR ST"; names of 18
    // characters or fewer pass unchanged.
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
