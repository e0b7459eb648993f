/*
 * Builds the about and author texts in the chosen language and moves the about box's star field,
 * where each star drifts right and is respawned on the left once past the width.
 */
#include "ui/AcercaDe.h"

#include <QDate>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "core/Version.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

TextosAcercaDe TextosDeAcercaDe(Idioma idioma, const QString& direccionWeb) {
    // The program date is stored in ISO form and shown as day/month/year; an unparsable value
    // gives an invalid QDate, whose text is empty.
    return {En(idioma).translate("AcercaDe", "Acerca de ..."), NombreYVersion(),
            QDate::fromString(QString::fromUtf16(kFechaPrograma), Qt::ISODate)
                .toString(u"dd/MM/yyyy"_s),
            direccionWeb, En(idioma).translate("AcercaDe", "Ir a ") + direccionWeb};
}

TextosAutor TextosDeAutor(Idioma idioma) {
    return {u"AUTOR"_s, En(idioma).translate("AcercaDe", "El autor de ZORVANDIA"),
            u"Vuelve al Menú anterior"_s};
}

CampoEstrellas::CampoEstrellas(double ancho, double alto, Aleatorio& aleatorio)
    : ancho_(ancho), alto_(alto), aleatorio_(aleatorio), estrellas_(kNumEstrellas) {
    for (Estrella& e : estrellas_) Renacer(e);
}

void CampoEstrellas::Renacer(Estrella& e) {
    e.x = -aleatorio_.Siguiente() * ancho_;
    e.y = aleatorio_.Siguiente() * alto_;
    e.s = aleatorio_.Siguiente() * kTamanoMaximo;
}

void CampoEstrellas::Avanzar() {
    for (Estrella& e : estrellas_) {
        if (e.x < -5) e.x += 10;
        // A star of radius 2 moves 2 / kDivisorVelocidad = 0.5 pixels per step.
        e.x += e.s / kDivisorVelocidad;
        if (e.x > ancho_) Renacer(e);
    }
    ++pasos_;
}

}  // namespace zorvandia
