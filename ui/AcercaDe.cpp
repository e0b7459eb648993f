#include "ui/AcercaDe.h"

#include <QDate>

#include "core/Mensajes.h"
#include "core/Version.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

TextosAcercaDe TextosDeAcercaDe(Idioma idioma, const QString& direccionWeb) {
    return {Texto(idioma, u"Acerca de ..."_s, u"About ..."_s), NombreYVersion(),
            QDate::fromString(QString::fromUtf16(kFechaPrograma), Qt::ISODate)
                .toString(u"dd/MM/yyyy"_s),
            direccionWeb, Texto(idioma, u"Ir a "_s, u"Go to "_s) + direccionWeb};
}

TextosAutor TextosDeAutor(Idioma idioma) {
    return {u"AUTOR"_s, Texto(idioma, u"El autor de ZORVANDIA"_s, u"The author of ZORVANDIA"_s),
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
        e.x += e.s / kDivisorVelocidad;
        if (e.x > ancho_) Renacer(e);
    }
    ++pasos_;
}

}  // namespace zorvandia
