#include "docs/manual/MaquetaManual.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kMarcaIndice = u"@@INDICE@@";
// Screenshots are shown at about 110 dots an inch of paper, at most the
// page's width and 55 % of its height.
constexpr double kPuntosPorPulgadaCaptura = 110.0;
constexpr double kDpiPantalla = 96.0;

struct Titulo {
    QString texto;
    int nivel = 1;
    QTextBlock bloque;
};

QList<Titulo> Titulos(const QTextDocument& doc) {
    QList<Titulo> lista;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int nivel = b.blockFormat().headingLevel();
        if (nivel == 1 || nivel == 2) lista.append({b.text().simplified(), nivel, b});
    }
    return lista;
}

void AjustarImagenes(QTextDocument& doc, const QSizeF& pagina, double dpi) {
    QTextCursor c(&doc);
    c.beginEditBlock();  // one layout at the end, not one a change
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            QTextImageFormat formato = f.charFormat().toImageFormat();
            const QImage imagen =
                doc.resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
            if (imagen.isNull()) continue;
            // Qt reads an image's size in pixels of a 96 dpi screen and scales
            // them to the device; the page is in device pixels.
            const double ancho = imagen.width() * kDpiPantalla / kPuntosPorPulgadaCaptura;
            const double alto = imagen.height() * kDpiPantalla / kPuntosPorPulgadaCaptura;
            const double pantalla = kDpiPantalla / dpi;
            const double escala = std::min({1.0, pagina.width() * 0.95 * pantalla / ancho,
                                            pagina.height() * 0.55 * pantalla / alto});
            formato.setWidth(ancho * escala);
            formato.setHeight(alto * escala);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(formato);
        }
    c.endEditBlock();
}

// Replaces the marker paragraph with one line a heading (sections indented):
// its title, a tab, and its page (1-based) from `paginas`, or blank on the
// first pass.
void InsertarIndice(QTextDocument& doc, const QList<Titulo>& titulos, const QList<int>& paginas,
                    double ancho, double dpi) {
    QTextBlock marca;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().trimmed() == QString::fromUtf16(kMarcaIndice)) marca = b;
    if (!marca.isValid()) return;
    QTextCursor c(marca);
    c.beginEditBlock();
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextBlockFormat linea;
    QTextCharFormat parte;
    parte.setFontWeight(QFont::Bold);
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        if (i > 0) c.insertBlock();
        const double sangria = titulos[i].nivel == 1 ? 0 : ancho * 0.04;
        linea.setLeftMargin(sangria);
        linea.setTopMargin(titulos[i].nivel == 1 ? ancho * 0.015 : 0);
        // The tab counts from the indented edge, in pixels of a 96 dpi screen
        // (as image sizes do), while margins are in the device's pixels.
        linea.setTabPositions(
            {QTextOption::Tab((ancho - sangria) * kDpiPantalla / dpi, QTextOption::RightTab)});
        c.setBlockFormat(linea);
        const QString pagina = i < paginas.size() ? QString::number(paginas[i] + 1) : QString();
        c.insertText(titulos[i].texto + u'\t' + pagina,
                     titulos[i].nivel == 1 ? parte : QTextCharFormat());
    }
    c.endEditBlock();
}

}  // namespace

QVariant DocumentoManual::loadResource(int tipo, const QUrl& nombre) {
    if (tipo != QTextDocument::ImageResource) return QTextDocument::loadResource(tipo, nombre);
    const QString fichero = nombre.toString();
    const QImage imagen(capturas_.filePath(fichero));
    if (imagen.isNull()) {
        if (!faltan.contains(fichero)) faltan.append(fichero);
        return {};
    }
    if (!usadas.contains(fichero)) usadas.append(fichero);
    addResource(tipo, nombre, imagen);  // read once, not at every layout
    return imagen;
}

ResultadoManual PintarManual(DocumentoManual& doc, const QString& html,
                             QPagedPaintDevice& dispositivo, const QString& pie) {
    const double dpi = dispositivo.logicalDpiY();
    const double altoPie = dpi * 0.35;
    const QSizeF pagina(dispositivo.width(), dispositivo.height() - altoPie);
    // Laid out again until the table's page numbers agree with the chapters'.
    QList<int> paginas;
    QList<Titulo> titulos;
    for (int pasada = 0; pasada < 4; ++pasada) {
        doc.setHtml(html);
        doc.documentLayout()->setPaintDevice(&dispositivo);
        doc.setPageSize(pagina);
        AjustarImagenes(doc, pagina, dpi);
        InsertarIndice(doc, Titulos(doc), paginas, pagina.width() - dpi * 0.1, dpi);
        // Laid out again whole: after the edits above Qt leaves some blocks
        // with their old, empty layout, which would paint over each other.
        doc.markContentsDirty(0, doc.characterCount());
        doc.documentLayout()->documentSize();
        titulos = Titulos(doc);
        QList<int> nuevas;
        for (const Titulo& t : titulos) {
            const QRectF r = doc.documentLayout()->blockBoundingRect(t.bloque);
            nuevas.append(int(std::floor((r.top() + 1) / pagina.height())));
        }
        if (nuevas == paginas) break;
        paginas = nuevas;
    }

    ResultadoManual r;
    r.paginas = doc.pageCount();
    const double puntos = 72.0 / dpi;
    const QPointF margen = dispositivo.pageLayout().paintRect(QPageLayout::Point).topLeft();
    auto destino = [&](const QRectF& rect) {
        const int p = int(std::floor((rect.top() + 1) / pagina.height()));
        const double y = rect.top() - p * pagina.height();
        return LugarPdf{p, margen + QPointF(0, y * puntos)};
    };
    QList<LugarPdf> destinos;
    for (const Titulo& t : titulos) {
        const LugarPdf d = destino(doc.documentLayout()->blockBoundingRect(t.bloque));
        r.marcadores.append({t.texto, t.nivel, d});
        destinos.append(d);
    }
    // The table's lines are the blocks with a right tab, in the headings' order.
    int i = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && i < destinos.size(); b = b.next()) {
        if (b.blockFormat().tabPositions().isEmpty()) continue;
        const QRectF rect = doc.documentLayout()->blockBoundingRect(b);
        const LugarPdf d = destino(rect);
        r.enlaces.append({d.pagina,
                          QRectF(margen.x() + rect.left() * puntos, d.punto.y(),
                                 rect.width() * puntos, rect.height() * puntos),
                          destinos[i++]});
    }

    QPainter pintor(&dispositivo);
    QFont letraPie = doc.defaultFont();
    letraPie.setPointSizeF(8);
    for (int p = 0; p < r.paginas; ++p) {
        if (p > 0) dispositivo.newPage();
        const QRectF zona(0, p * pagina.height(), pagina.width(), pagina.height());
        pintor.save();
        pintor.translate(0, -zona.top());
        pintor.setClipRect(zona);
        QAbstractTextDocumentLayout::PaintContext contexto;
        // A line touching the page's edge by a pixel belongs to the other page.
        contexto.clip = zona.adjusted(0, 2, 0, -2);
        doc.documentLayout()->draw(&pintor, contexto);
        pintor.restore();
        pintor.setFont(letraPie);
        pintor.drawText(QRectF(0, pagina.height(), pagina.width(), altoPie),
                        Qt::AlignHCenter | Qt::AlignBottom,
                        pie + u" — "_s + QString::number(p + 1));
    }
    return r;
}
