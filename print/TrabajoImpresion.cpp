#include "print/TrabajoImpresion.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include "core/DireccionWeb.h"
#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "files/EscrituraBase.h"
#include "print/VistaPreviaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kArribaResumen = 1000;     // twips
constexpr int kIzquierdaResumen = 2000;  // twips
constexpr int kLetraResumen = 180;       // 9 pt in twips
constexpr int kPlumaCalibracion = 15;    // twips: a fine line a printer still draws

bool Empezar(QPainter& pintor, QPagedPaintDevice& dispositivo, QString& error) {
    if (pintor.begin(&dispositivo)) return true;
    error = u"the printer could not start the job"_s;
    return false;
}

bool Terminar(QPainter& pintor, QString& error) {
    if (pintor.end()) return true;
    error = u"the printer could not finish the job"_s;
    return false;
}

}  // namespace

void OrientarPagina(QPagedPaintDevice& dispositivo, int16_t orientacion) {
    dispositivo.setPageOrientation(orientacion == 0 ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
}

namespace {

std::span<const uint8_t> Apuestas(const TrabajoBoletos& trabajo) {
    if (!trabajo.apuestas) return {};
    return *trabajo.apuestas;
}

std::vector<BoletoPlanificado> Plan(const TrabajoBoletos& trabajo, const TramoBoletos& tramo) {
    const int64_t disponibles =
        std::min<int64_t>(trabajo.apuestasImprimir,
                          static_cast<int64_t>(Apuestas(trabajo).size() / kAnchoApuestaFinal));
    return PlanificarBoletos(tramo, trabajo.apuestasPorBoleto, disponibles);
}

// The bets a planned slip carries.
std::span<const uint8_t> ApuestasDe(const TrabajoBoletos& trabajo, const BoletoPlanificado& b) {
    if (b.cuantas == 0) return {};
    return Apuestas(trabajo).subspan(static_cast<size_t>(b.primera - 1) * kAnchoApuestaFinal,
                                     static_cast<size_t>(b.cuantas) * kAnchoApuestaFinal);
}

}  // namespace

QString FaltanCajas(const TrabajoBoletos& trabajo, const TramoBoletos& tramo, Idioma idioma) {
    const PlantillaBoleto& plantilla = *trabajo.aspecto.modelo;
    for (const BoletoPlanificado& b : Plan(trabajo, tramo)) {
        const auto falta = PrimeraSinCaja(plantilla, ApuestasDe(trabajo, b), b.primera,
                                          trabajo.apuestasPorBoleto, trabajo.aspecto.estrellas);
        if (falta) return TextoFaltaCaja(*falta, plantilla.id, idioma);
    }
    return {};
}

bool ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                     const TramoBoletos& tramo, QString& error) {
    const auto plan = Plan(trabajo, tramo);

    QPainter pintor;
    if (!Empezar(pintor, dispositivo, error)) return false;
    UnidadesTwips(pintor);
    const QPoint origen(trabajo.margenIzquierdo, trabajo.margenSuperior);
    for (size_t k = 0; k < plan.size(); ++k) {
        const BoletoPlanificado& b = plan[k];
        if (k > 0 && !dispositivo.newPage()) {
            error = u"the printer refused a new page"_s;
            pintor.end();
            return false;
        }
        DibujarBoleto(pintor, origen, trabajo.aspecto, b.numero, ApuestasDe(trabajo, b));
    }
    return Terminar(pintor, error);
}

bool ImprimirCalibracion(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                         QString& error) {
    QPainter pintor;
    if (!Empezar(pintor, dispositivo, error)) return false;
    UnidadesTwips(pintor);
    QPen pluma(Qt::black);
    pluma.setWidth(kPlumaCalibracion);
    pintor.setPen(pluma);
    DibujarCajasBoleto(pintor, QPoint(trabajo.margenIzquierdo, trabajo.margenSuperior),
                       *trabajo.aspecto.modelo);
    return Terminar(pintor, error);
}

QStringList LineasResumen(const DatosResumen& d, Idioma idioma, const QLocale& locale) {
    auto t = [idioma](const char16_t* es, const char16_t* en) {
        return Texto(idioma, QString::fromUtf16(es), QString::fromUtf16(en));
    };
    QStringList lineas;
    lineas << t(u"RESUMEN", u"SUMMARY") + u" ("_s + d.fecha + u"): "_s << QString();
    lineas << t(u"Programa : ", u"Program  : ") + u"ZORVAN "_s +
                  QString::fromUtf16(kVersionPrograma);
    lineas << u"Web .... : "_s + DireccionVisible(d.web);
    lineas << t(u"Nombre combinación : ", u"File Name ........ : ") + d.nombre;
    if (d.origen == kOrigenPrincipal)
        lineas << t(u"Combinación ...... : ", u"Numbers .......... : ") + d.tipoCombinacion;
    lineas << t(u"Tipo de Boleto ... : ", u"Ticket Type ...... : ") + d.tipoBoleto;
    lineas << t(u"Apuestas por Boleto: ", u"Tickets/X ........ : ") +
                  QString::number(d.apuestasPorBoleto);
    lineas << t(u"Nº de Boletos .... : ", u"Tickets/5 ........ : ") + QString::number(d.boletos);
    lineas << t(u"Nº de Apuestas ... : ", u"Tickets .......... : ") + QString::number(d.apuestas);
    lineas << t(u"Precio ........... : ", u"Prize ............ : ") +
                  FormatoPrecio(d.apuestas, locale);
    return lineas;
}

bool ImprimirResumen(QPagedPaintDevice& dispositivo, const QStringList& lineas, QString& error) {
    QPainter pintor;
    if (!Empezar(pintor, dispositivo, error)) return false;
    UnidadesTwips(pintor);
    const QFont letra = LetraMonoespaciada(kLetraResumen, true);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    const int alto = QFontMetrics(letra).height();
    int y = kArribaResumen;
    for (const QString& linea : lineas) {
        pintor.drawText(QRect(kIzquierdaResumen, y, kAnchoBoleto * 2, alto),
                        Qt::AlignLeft | Qt::AlignTop, linea);
        y += alto;
    }
    return Terminar(pintor, error);
}

}  // namespace zorvandia
