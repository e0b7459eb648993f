#include "print/InformeImpreso.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "print/DibujoBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kLetraInforme = 180;      // 9 pt in twips
constexpr int kSeparacionColumnas = 3;  // characters between columns

QString TextoFila(const InformeImpreso& informe, qsizetype i, int anchoNumero) {
    // Rows past the end of marcadas count as unmarked.
    const bool marcada = i < static_cast<qsizetype>(informe.marcadas.size()) && informe.marcadas[i];
    // With 120 rows and row 7 marked this gives "*  7) " followed by the row.
    return (marcada ? u"*"_s : u" "_s) + QString::number(i + 1).rightJustified(anchoNumero) +
           u") "_s + informe.filas[i];
}

bool Marcada(const InformeImpreso& informe, qsizetype i) {
    return i < static_cast<qsizetype>(informe.marcadas.size()) && informe.marcadas[i];
}

}  // namespace

std::vector<PaginaInforme> DisponerInforme(const InformeImpreso& informe, int caracteres,
                                           int lineas, Idioma idioma) {
    // The digits of the highest row number, e.g. 3 for 120 rows, so that every row's number is
    // padded to the same width.
    const int anchoNumero = static_cast<int>(QString::number(informe.filas.size()).size());
    int anchoFila = 1;
    for (qsizetype i = 0; i < informe.filas.size(); ++i)
        anchoFila =
            std::max(anchoFila, static_cast<int>(TextoFila(informe, i, anchoNumero).size()));
    const int columnas =
        std::max(1, (caracteres + kSeparacionColumnas) / (anchoFila + kSeparacionColumnas));
    const int arriba = 2;  // title and an empty line
    // The first page also reserves the header lines and one empty line after them.
    const int arribaPrimera = arriba + static_cast<int>(informe.cabecera.size()) + 1;
    // With 60 lines and 2 header lines, arribaPrimera is 5, so 55 lines times 3 columns hold 165
    // rows.
    const int filasPrimera = std::max(1, lineas - arribaPrimera) * columnas;
    const int filasOtras = std::max(1, lineas - arriba) * columnas;

    // The layout starts with one page so that the header and the title appear even when there are
    // no rows.
    std::vector<PaginaInforme> paginas(1);
    for (qsizetype i = 0; i < informe.cabecera.size(); ++i)
        paginas[0].push_back({0, arriba + static_cast<int>(i), informe.cabecera[i], false});
    qsizetype siguiente = 0;
    while (siguiente < informe.filas.size()) {
        const bool primera = paginas.size() == 1 && siguiente == 0;
        if (!primera) paginas.emplace_back();
        const int desde = primera ? arribaPrimera : arriba;
        // Uses the same floor of 1 as filasPrimera and filasOtras, so k / alto picks the column
        // and k % alto the line. With alto 55, k = 60 lands in column 1 (character 23) at line
        // desde + 5.
        const int alto = lineas - desde > 0 ? lineas - desde : 1;
        const qsizetype cabe = primera ? filasPrimera : filasOtras;
        for (qsizetype k = 0; k < cabe && siguiente < informe.filas.size(); ++k, ++siguiente)
            paginas.back().push_back(
                {static_cast<int>(k / alto) * (anchoFila + kSeparacionColumnas),
                 desde + static_cast<int>(k % alto), TextoFila(informe, siguiente, anchoNumero),
                 Marcada(informe, siguiente)});
    }
    const int total = static_cast<int>(paginas.size());
    for (int p = 0; p < total; ++p) {
        const QString pie =
            En(idioma).translate("InformeImpreso", "página %1 de %2").arg(p + 1).arg(total);
        auto& pagina = paginas[static_cast<size_t>(p)];
        // The title line is added only now because the page total is known only after every row
        // has been placed.
        pagina.insert(pagina.begin(), {0, 0, informe.titulo + u"   ("_s + pie + u')', true});
    }
    return paginas;
}

bool ImprimirInforme(QPagedPaintDevice& dispositivo, const InformeImpreso& informe, Idioma idioma,
                     QString& error) {
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        error = u"the printer could not start the job"_s;
        return false;
    }
    UnidadesTwips(pintor);
    const QFont letra = LetraMonoespaciada(kLetraInforme, false);
    const QFont negrita = LetraMonoespaciada(kLetraInforme, true);
    const QFontMetrics medidas(letra);
    // The advance of '0' serves as every character's width, which holds for the monospaced font.
    const int anchoLetra = std::max(1, medidas.horizontalAdvance(u'0'));
    const int altoLinea = std::max(1, medidas.height());
    // The painter's origin is the printable area's corner; its size in twips.
    const QSizeF area =
        dispositivo.pageLayout().paintRect(QPageLayout::Inch).size() * kTwipsPorPulgada;
    const auto paginas = DisponerInforme(informe, static_cast<int>(area.width()) / anchoLetra,
                                         static_cast<int>(area.height()) / altoLinea, idioma);
    pintor.setPen(Qt::black);
    for (size_t p = 0; p < paginas.size(); ++p) {
        // A new page is requested only between pages, never before the first one.
        if (p > 0 && !dispositivo.newPage()) {
            error = u"the printer refused a new page"_s;
            pintor.end();
            return false;
        }
        for (const TextoColocado& t : paginas[p]) {
            pintor.setFont(t.negrita ? negrita : letra);
            // drawText with a point takes the baseline, so the ascent is added to reach the top of
            // line t.linea.
            pintor.drawText(QPoint(t.columna * anchoLetra, t.linea * altoLinea + medidas.ascent()),
                            t.texto);
        }
    }
    if (pintor.end()) return true;
    error = u"the printer could not finish the job"_s;
    return false;
}

}  // namespace zorvandia
