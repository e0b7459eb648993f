/*
 * Runs print jobs on a paged device, working in twips: slips from a planned range of bets, a
 * calibration sheet with box outlines and rulers, and a text summary. Each job opens a QPainter
 * with Empezar, switches to twips with UnidadesTwips, draws, and closes with Terminar, which turns
 * a failure into an error message. Plan cuts the bets down to those both requested and present,
 * and ApuestasDe slices out each planned slip's bytes. FaltanCajas walks the same plan that
 * ImprimirBoletos prints, so what it checks matches what is drawn.
 */
#include "print/TrabajoImpresion.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include "core/DireccionWeb.h"
#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/EscrituraBase.h"
#include "print/GeometriaBoleto.h"
#include "print/TextosImprimir.h"
#include "print/VistaPreviaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kArribaResumen = 1000;     // twips
constexpr int kIzquierdaResumen = 2000;  // twips
// 9 pt × 20 twips per point = 180 twips.
constexpr int kLetraResumen = 180;       // 9 pt in twips
constexpr int kPlumaCalibracion = 15;    // twips: a fine line a printer still draws

// The messages are fixed English text and are not translated.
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

// 0 is portrait; any other value is landscape.
void OrientarPagina(QPagedPaintDevice& dispositivo, int16_t orientacion) {
    dispositivo.setPageOrientation(orientacion == 0 ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
}

namespace {

std::span<const uint8_t> Apuestas(const TrabajoBoletos& trabajo) {
    // A null bet list becomes an empty span, so the row counts derived from it are zero.
    if (!trabajo.apuestas) return {};
    return *trabajo.apuestas;
}

std::vector<BoletoPlanificado> Plan(const TrabajoBoletos& trabajo, const TramoBoletos& tramo) {
    // Takes the smaller of the requested count and the whole rows present, so slicing never runs
    // past the data. Asking for 10 with 8 rows gives 8.
    const int64_t disponibles =
        std::min<int64_t>(trabajo.apuestasImprimir,
                          static_cast<int64_t>(Apuestas(trabajo).size() / kAnchoApuestaFinal));
    return PlanificarBoletos(tramo, trabajo.apuestasPorBoleto, disponibles);
}

// The bets a planned slip carries.
std::span<const uint8_t> ApuestasDe(const TrabajoBoletos& trabajo, const BoletoPlanificado& b) {
    // b.primera is 1-based, hence the -1. With primera 4 and cuantas 2, the span starts at 3 rows
    // in and is 2 rows long.
    if (b.cuantas == 0) return {};
    return Apuestas(trabajo).subspan(static_cast<size_t>(b.primera - 1) * kAnchoApuestaFinal,
                                     static_cast<size_t>(b.cuantas) * kAnchoApuestaFinal);
}

}  // namespace

QString FaltanCajas(const TrabajoBoletos& trabajo, const TramoBoletos& tramo, Idioma idioma) {
    const PlantillaBoleto& plantilla = *trabajo.aspecto.modelo;
    // Returns the first message in plan order, or an empty string when every mark has a box.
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
    // The margins move every slip by the same amount; negative values shift it up or left.
    const QPoint origen(trabajo.margenIzquierdo, trabajo.margenSuperior);
    for (size_t k = 0; k < plan.size(); ++k) {
        const BoletoPlanificado& b = plan[k];
        // The first slip draws on the page that begin() opened, and each later one asks for a new
        // page. On refusal the painter is closed and the newPage reason is kept.
        if (k > 0 && !dispositivo.newPage()) {
            error = u"the printer refused a new page"_s;
            pintor.end();
            return false;
        }
        DibujarBoleto(pintor, origen, trabajo.aspecto, b.numero, ApuestasDe(trabajo, b));
    }
    return Terminar(pintor, error);
}

namespace {

// A 10 cm ruler from the page's origin along x (horizontal) or y, a tick
// every millimetre, longer every 5 and every 10, the centimetres numbered.
void DibujarRegla(QPainter& pintor, bool horizontal) {
    for (int mm = 0; mm <= 100; ++mm) {
        // Ticks run from 0 to 100 mm: 170 twips long at each centimetre, 110 at each 5 mm, 60
        // otherwise. So mm 25 gets 110.
        const int a = qRound(mm * kTwipsPorMm);
        const int largo = mm % 10 == 0 ? 170 : mm % 5 == 0 ? 110 : 60;
        horizontal ? pintor.drawLine(a, 0, a, largo) : pintor.drawLine(0, a, largo, a);
        // Only centimetres 1 to 10 are numbered; 0 is skipped.
        if (mm % 10 != 0 || mm == 0) continue;
        const QString cm = QString::number(mm / 10);
        horizontal ? pintor.drawText(QPoint(a + 25, 330), cm)
                   : pintor.drawText(QPoint(200, a + 60), cm);
    }
    const int fin = qRound(100 * kTwipsPorMm);
    horizontal ? pintor.drawLine(0, 0, fin, 0) : pintor.drawLine(0, 0, 0, fin);
}

}  // namespace

QStringList LineasCalibracion(const TrabajoBoletos& trabajo, Idioma idioma, const QLocale& locale) {
    // Each margin line carries the raw twips and the unit text. 1000 becomes "1000 twips = 17,6
    // mm" in a Spanish locale.
    auto margen = [&locale](int32_t twips) {
        return QString::number(twips) + u' ' + UnidadMargen(QString::number(twips), locale);
    };
    return {
        En(idioma).translate("TrabajoImpresion", "Calibración: ") + trabajo.aspecto.modelo->nombre,
        En(idioma).translate("TrabajoImpresion", "Margen izquierdo: ") +
            margen(trabajo.margenIzquierdo),
        En(idioma).translate("TrabajoImpresion", "Margen superior: ") +
            margen(trabajo.margenSuperior),
        En(idioma).translate(
            "TrabajoImpresion",
            "Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre "
            "hasta el borde del papel es su desplazamiento.")};
}

bool ImprimirCalibracion(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo,
                         QString& error, Idioma idioma) {
    QPainter pintor;
    if (!Empezar(pintor, dispositivo, error)) return false;
    UnidadesTwips(pintor);
    QPen pluma(Qt::black);
    // kPlumaCalibracion twips wide, so the outlines still show on a printer.
    pluma.setWidth(kPlumaCalibracion);
    pintor.setPen(pluma);
    DibujarCajasBoleto(pintor, QPoint(trabajo.margenIzquierdo, trabajo.margenSuperior),
                       *trabajo.aspecto.modelo);
    const QFont letra = LetraMonoespaciada(kLetraResumen, false);
    pintor.setFont(letra);
    DibujarRegla(pintor, true);
    DibujarRegla(pintor, false);
    // The model and margins used, under the slip's outline.
    const int alto = QFontMetrics(letra).height();
    // The text starts 600 twips below the slip's bottom edge. A negative top margin is clamped to
    // 0 here, so the text is never pulled up.
    int y = qMax(0, trabajo.margenSuperior) + trabajo.aspecto.modelo->alto + 600;
    for (const QString& linea : LineasCalibracion(trabajo, idioma, QLocale())) {
        pintor.drawText(QPoint(600, y), linea);
        y += alto;
    }
    return Terminar(pintor, error);
}

QStringList LineasResumen(const DatosResumen& d, Idioma idioma, const QLocale& locale) {
    QStringList lineas;
    // A heading with the date, followed by an empty line.
    lineas << En(idioma).translate("TrabajoImpresion", "RESUMEN") + u" ("_s + d.fecha + u"): "_s
           << QString();
    lineas << En(idioma).translate("TrabajoImpresion", "Programa : ") + u"ZORVAN "_s +
                  QString::fromUtf16(kVersionPrograma);
    lineas << u"Web .... : "_s + DireccionVisible(d.web);
    lineas << En(idioma).translate("TrabajoImpresion", "Nombre combinación : ") + d.nombre;
    // The combination-type line appears only when the data comes from kOrigenPrincipal.
    if (d.origen == kOrigenPrincipal)
        lineas << En(idioma).translate("TrabajoImpresion", "Combinación ...... : ") +
                      d.tipoCombinacion;
    lineas << En(idioma).translate("TrabajoImpresion", "Tipo de Boleto ... : ") + d.tipoBoleto;
    lineas << En(idioma).translate("TrabajoImpresion", "Apuestas por Boleto: ") +
                  QString::number(d.apuestasPorBoleto);
    lineas << En(idioma).translate("TrabajoImpresion", "Nº de Boletos .... : ") +
                  QString::number(d.boletos);
    lineas << En(idioma).translate("TrabajoImpresion", "Nº de Apuestas ... : ") +
                  QString::number(d.apuestas);
    // The price is derived from the bet count alone.
    lineas << En(idioma).translate("TrabajoImpresion", "Precio ........... : ") +
                  FormatoPrecio(d.apuestas, locale, idioma);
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
        // Each line gets a box one font height tall and twice the slip width wide, so lines stack
        // at a fixed pitch from kArribaResumen.
        pintor.drawText(QRect(kIzquierdaResumen, y, kAnchoBoleto * 2, alto),
                        Qt::AlignLeft | Qt::AlignTop, linea);
        y += alto;
    }
    return Terminar(pintor, error);
}

}  // namespace zorvandia
