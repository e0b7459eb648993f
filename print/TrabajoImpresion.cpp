#include "print/TrabajoImpresion.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>

#include "core/DireccionWeb.h"
#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "files/EscrituraBase.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kArribaResumen = 1000;     // twips
constexpr int kIzquierdaResumen = 2000;  // twips
constexpr int kLetraResumen = 180;       // 9 pt in twips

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

bool ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                     const TramoBoletos& tramo, QString& error) {
    const std::vector<uint8_t> vacio;
    const std::vector<uint8_t>& apuestas = trabajo.apuestas ? *trabajo.apuestas : vacio;
    const int64_t disponibles = std::min<int64_t>(
        trabajo.apuestasImprimir, static_cast<int64_t>(apuestas.size() / kAnchoApuestaFinal));
    const auto plan = PlanificarBoletos(tramo, trabajo.apuestasPorBoleto, disponibles);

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
        const auto desde = static_cast<size_t>(b.primera - 1) * kAnchoApuestaFinal;
        const auto bytes = static_cast<size_t>(b.cuantas) * kAnchoApuestaFinal;
        DibujarBoleto(pintor, origen, trabajo.aspecto, b.numero,
                      std::span<const uint8_t>(apuestas).subspan(b.cuantas ? desde : 0, bytes));
    }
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
