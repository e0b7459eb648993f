/*
 * Backs the print window with the print settings, the caller's bets and a chosen count of bets per
 * slip: it derives the slip count and the texts the window shows, and turns the window's values
 * into a TrabajoBoletos for printing. Each printing method hands a lambda to the DestinoImpresion,
 * which supplies the paged device and a failure text; an empty text means the user cancelled, and
 * nothing is shown. Margins are validated and written into the shared ConfiguracionImpresion
 * before a slip or calibration print, and Volver also stores the orientation and writes the
 * settings file.
 */
#include "print/LogicaImprimir.h"

#include <QDate>

#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "print/VistaPreviaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

LogicaImprimir::LogicaImprimir(ConfiguracionImpresion& config, EntradaImprimir entrada,
                               Idioma idioma, Plataforma& plataforma, QString web)
    : config_(config),
      entrada_(std::move(entrada)),
      idioma_(idioma),
      plataforma_(plataforma),
      web_(std::move(web)) {}

ValoresImprimir LogicaImprimir::ValoresIniciales() const {
    ValoresImprimir v;
    // Only the main window prefills the name; every other origin starts with it empty.
    v.nombre = entrada_.origen == kOrigenPrincipal ? entrada_.nombreBase.trimmed() : QString();
    v.margenIzquierdo = QString::number(config_.MargenIzquierdo);
    v.margenSuperior = QString::number(config_.MargenSuperior);
    v.orientacion = config_.OrientacionImpresion;
    return v;
}

void LogicaImprimir::ElegirApuestasPorBoleto(int indice) {
    // Combo index 0 means one bet a slip; an index of -1 (no item selected) or one past the last
    // item is clamped into 1..kMaxApuestasPorBoleto.
    apuestasPorBoleto_ = std::clamp(indice + 1, 1, kMaxApuestasPorBoleto);
}

int32_t LogicaImprimir::Boletos() const {
    return NumeroBoletos(entrada_.apuestasImprimir, apuestasPorBoleto_);
}

QString LogicaImprimir::TextoBoletos(const QLocale& locale) const {
    return QString::number(Boletos()) + u" ("_s + FormatoEntero(entrada_.apuestasImprimir, locale) +
           En(idioma_).translate("LogicaImprimir", " Apuestas") + u")"_s;
}

QString LogicaImprimir::TextoPrecio(const QLocale& locale) const {
    return FormatoPrecio(entrada_.apuestasImprimir, locale, idioma_);
}

void LogicaImprimir::GuardarMargenes(ValoresImprimir& v) {
    // The boxes are rewritten first, so the settings hold the value of the validated text the user
    // now sees.
    v.margenIzquierdo = ValidarMargen(v.margenIzquierdo);
    v.margenSuperior = ValidarMargen(v.margenSuperior);
    config_.MargenIzquierdo = ValorMargen(v.margenIzquierdo);
    config_.MargenSuperior = ValorMargen(v.margenSuperior);
}

bool LogicaImprimir::FalloImpresion(const QString& error) {
    if (error.isEmpty()) return false;  // cancelled by the user
    plataforma_.MostrarMensaje(MensajeConMotivo(Msj::ErrorImprimir, idioma_, error), Icono::Error);
    // Always false, so "hecho || FalloImpresion(error)" reports a failed or cancelled print as
    // false.
    return false;
}

bool LogicaImprimir::Imprimir(ValoresImprimir& v, const DestinoImpresion& destino,
                              RechazoTramo& rechazo) {
    const auto tramo =
        PedirTramo(v.modo, v.textos, Boletos(), apuestasPorBoleto_, idioma_, plataforma_, rechazo);
    if (!tramo || !v.papelElegido) return false;
    // The margins are saved even if the model check below then refuses the job.
    GuardarMargenes(v);
    const TrabajoBoletos trabajo = Trabajo(v);
    // Checked before the destination is used, so no device or file is opened for bets the model
    // has no box for.
    if (const QString falta = FaltanCajas(trabajo, *tramo, idioma_); !falta.isEmpty()) {
        plataforma_.MostrarMensaje(falta, Icono::Error);
        return false;
    }
    QString error;
    const bool hecho = destino(
        [&](QPagedPaintDevice& dispositivo, QString& fallo) {
            // The orientation is set on the device inside the lambda, before any slip is drawn.
            OrientarPagina(dispositivo, v.orientacion);
            return ImprimirBoletos(dispositivo, trabajo, *tramo, fallo);
        },
        error);
    return hecho || FalloImpresion(error);
}

bool LogicaImprimir::ImprimirSiguiente(ValoresImprimir& v, const DestinoImpresion& destino,
                                       RechazoTramo& rechazo) {
    const auto siguiente = SiguienteBoleto(v.textos.numero, Boletos(), idioma_, plataforma_);
    if (!siguiente) {
        // Points the window at the slip number box when there is no next slip.
        rechazo = {{}, CampoBoleto::Numero, true};
        return false;
    }
    v.textos.numero = *siguiente;
    // The next slip is printed alone through Imprimir, which checks the range again.
    v.modo = ModoBoletos::Uno;
    return Imprimir(v, destino, rechazo);
}

bool LogicaImprimir::ImprimirCalibracion(ValoresImprimir& v, const DestinoImpresion& destino) {
    // Calibration skips the range check; it needs only a paper type and the validated margins.
    if (!v.papelElegido) return false;
    GuardarMargenes(v);
    const TrabajoBoletos trabajo = Trabajo(v);
    QString error;
    const bool hecho = destino(
        [&](QPagedPaintDevice& dispositivo, QString& fallo) {
            OrientarPagina(dispositivo, v.orientacion);
            return zorvandia::ImprimirCalibracion(dispositivo, trabajo, fallo, idioma_);
        },
        error);
    return hecho || FalloImpresion(error);
}

TrabajoBoletos LogicaImprimir::Trabajo(const ValoresImprimir& v) const {
    return {{v.modelo, v.cabecera, v.marcas, v.estrellas, v.nombre, web_, Boletos()},
            apuestasPorBoleto_,
            ValorMargen(v.margenIzquierdo),
            ValorMargen(v.margenSuperior),
            entrada_.apuestasImprimir,
            entrada_.apuestas};
}

std::vector<BoletoPlanificado> LogicaImprimir::VistaPrevia(const ValoresImprimir& v) const {
    const int64_t disponibles =
        entrada_.apuestas
            ? std::min<int64_t>(
                  entrada_.apuestasImprimir,
                  static_cast<int64_t>(entrada_.apuestas->size() / kAnchoApuestaFinal))
            : 0;
    return BoletosVistaPrevia(v.modo, v.textos, Boletos(), apuestasPorBoleto_, disponibles);
}

DatosResumen LogicaImprimir::Resumen(const ValoresImprimir& v, const QLocale& locale) const {
    // The date is taken when the summary is built, in the locale's short format.
    return {locale.toString(QDate::currentDate(), QLocale::ShortFormat),
            web_,
            v.nombre,
            entrada_.origen,
            entrada_.tipoCombinacion,
            v.modelo->nombre,
            apuestasPorBoleto_,
            Boletos(),
            entrada_.apuestasImprimir};
}

bool LogicaImprimir::ImprimirResumen(const ValoresImprimir& v, const DestinoImpresion& destino,
                                     const QLocale& locale) {
    const QStringList lineas = LineasResumen(Resumen(v, locale), idioma_, locale);
    QString error;
    const bool hecho = destino(
        [&](QPagedPaintDevice& dispositivo, QString& fallo) {
            return zorvandia::ImprimirResumen(dispositivo, lineas, fallo);
        },
        error);
    return hecho || FalloImpresion(error);
}

void LogicaImprimir::Volver(ValoresImprimir& v, const QString& ruta) {
    GuardarMargenes(v);
    // Unlike the print methods, this also stores the orientation; a failed write leaves error
    // unread.
    config_.OrientacionImpresion = v.orientacion;
    QString error;
    GuardarConfiguracionImpresion(ruta, config_, error);
}

}  // namespace zorvandia
