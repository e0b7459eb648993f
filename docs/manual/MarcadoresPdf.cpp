/*
 * Adds bookmarks and links to a finished PDF by appending an incremental update: it reads the last
 * trailer for the catalog, /Size, /Info and previous xref, then takes the pages from the /Kids
 * array of the catalog's page tree. New outline and link-annotation objects are numbered from the
 * old /Size upward. The catalog and annotated pages are rewritten, and all of these go after the
 * original bytes. A cross-reference section and a trailer whose /Prev points at the old xref close
 * the update. Objects are found by plain text search, and any structure this cannot read returns
 * an empty array with `error` set.
 */
#include "docs/manual/MarcadoresPdf.h"

#include <QMap>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The body of object `numero` (between "obj" and "endobj"), the last one
// written when the file redefines it.
QByteArray Objeto(const QByteArray& pdf, int numero) {
    // The leading newline stops "1 0 obj" from matching inside "11 0 obj"; lastIndexOf picks the
    // latest definition, as appended updates redefine objects further down.
    const QByteArray cabecera = '\n' + QByteArray::number(numero) + " 0 obj";
    const qsizetype inicio = pdf.lastIndexOf(cabecera);
    if (inicio < 0) return {};
    const qsizetype cuerpo = inicio + cabecera.size();
    const qsizetype fin = pdf.indexOf("endobj", cuerpo);
    return fin < 0 ? QByteArray() : pdf.mid(cuerpo, fin - cuerpo).trimmed();
}

// Returns capture group 1 as an integer, or -1 when the pattern does not match, which callers test
// for.
int Entero(const QByteArray& texto, const QString& patron) {
    const auto m = QRegularExpression(patron).match(QString::fromLatin1(texto));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A dictionary with `entradas` added before its closing ">>".
QByteArray ConEntradas(QByteArray dic, const QByteArray& entradas) {
    // The last ">>" is taken as the outer dictionary's end; a body without one comes back
    // unchanged.
    const qsizetype cierre = dic.lastIndexOf(">>");
    if (cierre >= 0) dic.insert(cierre, entradas + '\n');
    return dic;
}

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray TextoPdf(const QString& texto) {
    // Each QChar is one UTF-16 code unit, written high byte first; for example "é" becomes
    // <FEFF00E9>.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : texto) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex() + '>';
}

QByteArray Num(double v) {
    return QByteArray::number(v, 'f', 2);
}

struct Pagina {
    int objeto = 0;
    // 842 points is the A4 height, kept when a page has no readable /MediaBox.
    double alto = 842;
};

}  // namespace

QByteArray AnadirMarcadoresYEnlaces(const QByteArray& pdf, const QList<MarcadorPdf>& marcadores,
                                    const QList<EnlacePdf>& enlaces, QString& error) {
    const qsizetype posTrailer = pdf.lastIndexOf("trailer");
    const qsizetype posXref = pdf.lastIndexOf("startxref");
    if (posTrailer < 0 || posXref < 0) {
        error = u"no trailer"_s;
        return {};
    }
    const QByteArray trailer = pdf.mid(posTrailer, posXref - posTrailer);
    const int raiz = Entero(trailer, uR"(/Root\s+(\d+)\s+0\s+R)"_s);
    const int tamano = Entero(trailer, uR"(/Size\s+(\d+))"_s);
    const int info = Entero(trailer, uR"(/Info\s+(\d+)\s+0\s+R)"_s);
    const int xrefAnterior = Entero(pdf.mid(posXref), uR"(startxref\s+(\d+))"_s);
    const QByteArray catalogo = Objeto(pdf, raiz);
    const QByteArray arbol = Objeto(pdf, Entero(catalogo, uR"(/Pages\s+(\d+)\s+0\s+R)"_s));
    const auto kids =
        QRegularExpression(uR"(/Kids\s*\[([^\]]*)\])"_s).match(QString::fromLatin1(arbol));
    if (raiz < 0 || tamano < 0 || xrefAnterior < 0 || !kids.hasMatch()) {
        error = u"unexpected PDF structure"_s;
        return {};
    }
    QList<Pagina> paginas;
    auto refs = QRegularExpression(uR"((\d+)\s+0\s+R)"_s).globalMatch(kids.captured(1));
    while (refs.hasNext()) {
        Pagina p;
        p.objeto = refs.next().captured(1).toInt();
        // The fourth MediaBox number is the box's top, used as the page height to turn top-down
        // positions into PDF's bottom-up y.
        const auto caja =
            QRegularExpression(uR"(/MediaBox\s*\[\s*[\d.]+\s+[\d.]+\s+[\d.]+\s+([\d.]+))"_s)
                .match(QString::fromLatin1(Objeto(pdf, p.objeto)));
        if (caja.hasMatch()) p.alto = caja.captured(1).toDouble();
        paginas.append(p);
    }

    QMap<int, QByteArray> objetos;  // number -> body, new and rewritten
    // After every allocation, `siguiente` is one past the highest object number, which becomes the
    // new trailer's /Size.
    int siguiente = tamano;
    auto destino = [&](const LugarPdf& d) -> QByteArray {
        // /XYZ with zoom 0 keeps the reader's zoom; y is flipped, so a point 100 below the top of
        // an 842-high page becomes 742.
        const Pagina& p = paginas.at(qBound(0, d.pagina, int(paginas.size()) - 1));
        return '[' + QByteArray::number(p.objeto) + " 0 R /XYZ " + Num(d.punto.x()) + ' ' +
               Num(p.alto - d.punto.y()) + " 0]";
    };
    for (const MarcadorPdf& m : marcadores)
        if (m.destino.pagina < 0 || m.destino.pagina >= paginas.size()) {
            error = u"bookmark outside the document: "_s + m.titulo;
            return {};
        }

    // The outline: chapters under the root, sections under their chapter.
    const int raizMarcadores = siguiente++;
    QList<int> numeros;
    QList<int> padres;
    QList<int> capitulos;
    for (const MarcadorPdf& m : marcadores) {
        const int n = siguiente++;
        numeros.append(n);
        // A level above 1 nests under the latest chapter; one before any chapter becomes a chapter
        // itself. `capitulos` holds indices into `numeros`, not object numbers.
        const bool seccion = m.nivel > 1 && !capitulos.isEmpty();
        padres.append(seccion ? numeros.at(capitulos.constLast()) : raizMarcadores);
        if (!seccion) capitulos.append(int(numeros.size()) - 1);
    }
    // Returns indices in the order of `marcadores`, so siblings keep the document's order for
    // /Prev and /Next.
    auto hijos = [&](int padre) {
        QList<int> h;
        for (qsizetype i = 0; i < numeros.size(); ++i)
            if (padres[i] == padre) h.append(int(i));
        return h;
    };
    auto enlazarHermanos = [&](const QList<int>& h) {
        for (qsizetype k = 0; k < h.size(); ++k) {
            const int i = h[k];
            QByteArray dic = "<< /Title " + TextoPdf(marcadores[i].titulo) + " /Parent " +
                             QByteArray::number(padres[i]) + " 0 R /Dest " +
                             destino(marcadores[i].destino);
            if (k > 0) dic += " /Prev " + QByteArray::number(numeros[h[k - 1]]) + " 0 R";
            if (k + 1 < h.size()) dic += " /Next " + QByteArray::number(numeros[h[k + 1]]) + " 0 R";
            const QList<int> suyos = hijos(numeros[i]);
            // /Count is the number of direct children; being positive, the chapter opens expanded.
            if (!suyos.isEmpty())
                dic += " /First " + QByteArray::number(numeros[suyos.first()]) + " 0 R /Last " +
                       QByteArray::number(numeros[suyos.last()]) + " 0 R /Count " +
                       QByteArray::number(suyos.size());
            objetos[numeros[i]] = dic + " >>";
        }
    };
    const QList<int> primeros = hijos(raizMarcadores);
    enlazarHermanos(primeros);
    for (int c : capitulos) enlazarHermanos(hijos(numeros[c]));
    // The root's /Count is every entry, chapters and sections alike, since all are shown open.
    QByteArray dicRaiz = "<< /Type /Outlines /Count " + QByteArray::number(marcadores.size());
    if (!primeros.isEmpty())
        dicRaiz += " /First " + QByteArray::number(numeros[primeros.first()]) + " 0 R /Last " +
                   QByteArray::number(numeros[primeros.last()]) + " 0 R";
    objetos[raizMarcadores] = dicRaiz + " >>";
    // /PageMode /UseOutlines makes the reader open with the bookmark panel visible.
    objetos[raiz] = ConEntradas(catalogo, "/Outlines " + QByteArray::number(raizMarcadores) +
                                              " 0 R\n/PageMode /UseOutlines");

    // The links, as annotations of their pages.
    QMap<int, QByteArray> anotaciones;  // page index -> " n 0 R ..."
    for (const EnlacePdf& e : enlaces) {
        if (e.pagina < 0 || e.pagina >= paginas.size()) continue;
        const double alto = paginas[e.pagina].alto;
        const int n = siguiente++;
        // The link's rectangle is flipped like the destination: `zona` is in points from the
        // page's top-left corner.
        objetos[n] = "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + Num(e.zona.left()) +
                     ' ' + Num(alto - e.zona.bottom()) + ' ' + Num(e.zona.right()) + ' ' +
                     Num(alto - e.zona.top()) + "] /Dest " + destino(e.destino) + " >>";
        anotaciones[e.pagina] += ' ' + QByteArray::number(n) + " 0 R";
    }
    for (auto it = anotaciones.cbegin(); it != anotaciones.cend(); ++it) {
        const int objeto = paginas[it.key()].objeto;
        QByteArray dic = Objeto(pdf, objeto);
        // 9 is the length of "/Annots [", so the new references go right after the bracket.
        const qsizetype annots = dic.indexOf("/Annots [");
        if (annots >= 0)
            dic.insert(annots + 9, it.value() + ' ');
        else
            dic = ConEntradas(dic, "/Annots [" + it.value() + " ]");
        objetos[objeto] = dic;
    }

    QByteArray salida = pdf;
    if (!salida.endsWith('\n')) salida += '\n';
    QMap<int, qsizetype> posiciones;
    // QMap iterates by object number, and each offset is taken before its object is appended, as
    // the xref needs.
    for (auto it = objetos.cbegin(); it != objetos.cend(); ++it) {
        posiciones[it.key()] = salida.size();
        salida += QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }
    const qsizetype xref = salida.size();
    salida += "xref\n";
    // One one-object subsection per object; " 00000 n \n" keeps each entry at the 20 bytes the
    // format requires.
    for (auto it = posiciones.cbegin(); it != posiciones.cend(); ++it)
        salida += QByteArray::number(it.key()) + " 1\n" +
                  QByteArray::number(it.value()).rightJustified(10, '0') + " 00000 n \n";
    // /Prev chains this section to the old xref, so readers still find every object left
    // unchanged.
    salida += "trailer\n<< /Size " + QByteArray::number(siguiente) + " /Root " +
              QByteArray::number(raiz) + " 0 R";
    if (info >= 0) salida += " /Info " + QByteArray::number(info) + " 0 R";
    salida += " /Prev " + QByteArray::number(xrefAnterior) + " >>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    return salida;
}
