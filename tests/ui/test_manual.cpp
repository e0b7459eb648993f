// The help manual built with the program: both languages' chapters, Spanish
// first; a picture of every window in both languages; bookmarks for the parts
// and chapters and links from the table of contents; the command line's
// reference; and the Help action opens it beside the program or where it was
// installed, without Msj::ErrorFicheroAyuda.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/Instalacion.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "ui/Enlaces.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

const QString kPdf = QString::fromUtf8(ZORVANDIA_MANUAL_PDF);
const QString kCapturas = QString::fromUtf8(ZORVANDIA_CAPTURAS);

// The standard output of a poppler tool run on a manual (the described one
// unless named); empty when it fails.
QString Poppler(const QString& programa, QStringList args, const QString& pdf = kPdf) {
    QProcess p;
    args.prepend(pdf);
    if (programa == u"pdftotext"_s || programa == u"pdftohtml"_s) args.append(u"-"_s);
    p.start(programa, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    // Typographic ligatures (fi, fl) made plain letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The pictured windows: name, then its title in es, en, fr, pt, de.
std::vector<QStringList> Ventanas() {
    QFile f(QDir(kCapturas).filePath(u"ventanas.txt"_s));
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<QStringList> ventanas;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        ventanas.push_back(linea.split(u'\t'));
    return ventanas;
}

bool FaltaPoppler() {
    return QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
           QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty();
}

const QStringList kCapitulosEspanol{u"Manual de usuario"_s,
                                    u"1. Primeros pasos"_s,
                                    u"2. Selección de números y estrellas"_s,
                                    u"3. Los filtros"_s,
                                    u"4. Opciones de reducción"_s,
                                    u"5. Calcular y leer los recuentos"_s,
                                    u"6. Ficheros e informes"_s,
                                    u"7. El escrutador y la prueba con sorteos pasados"_s,
                                    u"El fichero de sorteos"_s,
                                    u"8. Garantías y porcentajes"_s,
                                    u"9. Álgebra de sistemas"_s,
                                    u"10. Sistemas propios"_s,
                                    u"11. Generador de apuestas"_s,
                                    u"12. Análisis"_s,
                                    u"13. El optimizador"_s,
                                    u"14. Imprimir boletos"_s,
                                    u"Calibrar los márgenes"_s,
                                    u"15. Sin impresora: boletos e informes en PDF"_s,
                                    u"16. La línea de órdenes"_s,
                                    u"17. Ayuda, versión y acerca de"_s,
                                    u"18. Solución de problemas"_s};
const QStringList kCapitulosIngles{u"User manual"_s,
                                   u"1. Getting started"_s,
                                   u"2. Selecting numbers and stars"_s,
                                   u"3. Filters"_s,
                                   u"4. Reduction options"_s,
                                   u"5. Calculating and reading the counts"_s,
                                   u"6. Files and reports"_s,
                                   u"7. The checker and the back-test of past draws"_s,
                                   u"The draw file"_s,
                                   u"8. Guarantees and percentages"_s,
                                   u"9. Algebra of systems"_s,
                                   u"10. Own systems"_s,
                                   u"11. Random bet generator"_s,
                                   u"12. Analysis"_s,
                                   u"13. The optimizer"_s,
                                   u"14. Printing slips"_s,
                                   u"Calibrating the margins"_s,
                                   u"15. Without a printer: slips and reports as PDF"_s,
                                   u"16. The command line"_s,
                                   u"17. Help, version and about"_s,
                                   u"18. Troubleshooting"_s};

}  // namespace

TEST(Manual, CapitulosEnEspanolYLuegoEnIngles) {
    ASSERT_TRUE(QFile::exists(kPdf)) << kPdf.toStdString();
    if (FaltaPoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString texto = Poppler(u"pdftotext"_s, {});
    // The parts start after the table of contents, which names them too.
    const qsizetype inicioEspanol = texto.lastIndexOf(kCapitulosEspanol[0] + u'\n');
    const qsizetype inicioIngles = texto.lastIndexOf(kCapitulosIngles[0] + u'\n');
    const qsizetype referencia = texto.lastIndexOf(u"Referencia de zorvandia-cli"_s);
    ASSERT_GT(inicioEspanol, 0);
    ASSERT_GT(inicioIngles, inicioEspanol);
    ASSERT_GT(referencia, inicioIngles);
    for (const QString& t : kCapitulosEspanol) {
        const qsizetype i = texto.indexOf(t, inicioEspanol);
        EXPECT_TRUE(i >= 0 && i < inicioIngles) << t.toStdString();
    }
    for (const QString& t : kCapitulosIngles) {
        const qsizetype i = texto.indexOf(t, inicioIngles);
        EXPECT_TRUE(i >= 0 && i < referencia) << t.toStdString();
    }
    // The reference is the programs' own --help, one section a subcommand.
    for (const char* orden : {"calc", "check", "print", "version"})
        EXPECT_GE(texto.indexOf(u"zorvandia-cli "_s + QString::fromLatin1(orden), referencia), 0)
            << orden;
    EXPECT_GE(texto.indexOf(u"zorvandia-cli calc ["_s, referencia), 0);  // the usage line
    const QString paginas = Poppler(u"pdfinfo"_s, {});
    std::printf("manual: %s\n",
                qPrintable(QRegularExpression(u"Pages:\\s+\\d+"_s).match(paginas).captured()));
}

TEST(Manual, UnaImagenDeCadaVentanaEnLosDosIdiomas) {
    if (FaltaPoppler()) GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    const std::vector<QStringList> ventanas = Ventanas();
    ASSERT_GE(ventanas.size(), 20u) << "the capture list names too few windows";
    // pdfimages -list: one line an image drawn (type "image"; "smask" lines
    // are the transparency of another image).
    qsizetype imagenes = 0;
    for (const QString& linea : Poppler(u"pdfimages"_s, {u"-list"_s}).split(u'\n'))
        if (linea.split(u' ', Qt::SkipEmptyParts).value(2) == u"image"_s) ++imagenes;
    EXPECT_GE(imagenes, 2 * ventanas.size());
    // Captions name each window by the title the player sees, in each
    // language's part, never by its name in the code.
    const QString texto = Poppler(u"pdftotext"_s, {}).simplified();
    const qsizetype inicioIngles = texto.lastIndexOf(u"User manual "_s);
    ASSERT_GT(inicioIngles, 0);
    for (const QStringList& v : ventanas) {
        ASSERT_EQ(v.size(), 6) << v.join(u'|').toStdString();
        const qsizetype es = texto.indexOf(v[1]);
        EXPECT_TRUE(es >= 0 && es < inicioIngles) << "no Spanish caption " << v[1].toStdString();
        EXPECT_GE(texto.indexOf(v[2], inicioIngles), 0)
            << "no English caption " << v[2].toStdString();
        if (v[0].startsWith(u"frm"_s)) {
            EXPECT_FALSE(texto.contains(v[0])) << v[0].toStdString() << " named in the text";
        }
    }
}

TEST(Manual, MarcadoresYEnlacesDelIndice) {
    if (QStandardPaths::findExecutable(u"pdftohtml"_s).isEmpty())
        GTEST_SKIP() << "pdftohtml (poppler-utils) is not installed";
    const QString xml = Poppler(u"pdftohtml"_s, {u"-xml"_s, u"-i"_s, u"-stdout"_s, u"-q"_s});
    const qsizetype esquema = xml.indexOf(u"<outline>"_s);
    ASSERT_GE(esquema, 0) << "no bookmarks";
    // Bookmarks for both parts, with their chapters nested under them.
    for (const QString& t : {u"Manual de usuario"_s, u"13. El optimizador"_s, u"User manual"_s,
                             u"18. Troubleshooting"_s})
        EXPECT_GE(xml.indexOf(u">"_s + t + u"</item>"_s, esquema), 0) << t.toStdString();
    EXPECT_GE(xml.indexOf(u"<outline>"_s, esquema + 1), 0) << "chapters not nested";
    // The table of contents links to pages of the document.
    const qsizetype enlaces = xml.count(QRegularExpression(u"<a href=\"[^\"]*#\\d+\""_s));
    EXPECT_GE(enlaces, kCapitulosEspanol.size() + kCapitulosIngles.size() - 4);
}

TEST(Manual, SeAbreJuntoAlProgramaOInstaladoSinMensaje40) {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(RutaAyuda());
    const QString junto = RutaAyudaJuntoAlPrograma();
    const QString instalado = RutaAyudaInstalada();
    EXPECT_EQ(instalado, QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                                         QString::fromUtf16(kCarpetaDocumentacion) +
                                         u"/ayudaZORVANDIA.pdf"_s));
    QFile::remove(junto);
    QFile::remove(instalado);
    PlataformaGrabadora p;
    EXPECT_FALSE(AbrirAyuda(p, Idioma::Espanol));
    EXPECT_EQ(p.mensajes.size(), 1);

    for (const QString& ruta : {junto, instalado}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
        ASSERT_TRUE(QFile::copy(kPdf, ruta)) << ruta.toStdString();
        p = PlataformaGrabadora{};
        EXPECT_TRUE(AbrirAyuda(p, Idioma::Espanol));
        EXPECT_TRUE(p.mensajes.isEmpty());
        EXPECT_EQ(p.abiertos, QStringList{ruta});
        QFile::remove(ruta);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The manuals of the other languages: each one, from its own source, has
// every chapter of its source in order before the command line's reference
// (which is the command line's help in that language), a picture of every
// window in that language with its title there as the caption, and bookmarks
// for its chapters.
TEST(Manual, CadaIdiomaConSusCapitulosImagenesYMarcadores) {
    if (FaltaPoppler() || QStandardPaths::findExecutable(u"pdftohtml"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const std::vector<QStringList> ventanas = Ventanas();
    ASSERT_GE(ventanas.size(), 20u);
    struct Caso {
        QString codigo;
        int columna;        // of the title in ventanas.txt
        QString ayudaCalc;  // a line of `calc --help` in that language
    };
    const Caso casos[] = {
        {u"fr"_s, 3, u"--numbers"_s}, {u"pt"_s, 4, u"--numbers"_s}, {u"de"_s, 5, u"--numbers"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        const QString pdf =
            QFileInfo(kPdf).dir().filePath(u"ayudaZORVANDIA-"_s + c.codigo + u".pdf"_s);
        ASSERT_TRUE(QFile::exists(pdf));
        QFile fuente(QString::fromUtf8(ZORVANDIA_MANUAL_FUENTES) + u"/ayuda-"_s + c.codigo +
                     u".html"_s);
        ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(fuente.readAll());
        QStringList capitulos;
        const QRegularExpression encabezado(u"<h[12][^>]*>([^<]+)</h[12]>"_s);
        for (const auto& m : encabezado.globalMatch(html)) capitulos << m.captured(1).simplified();
        ASSERT_GE(capitulos.size(), 19);  // the manual, its 18 chapters, the reference

        const QString texto = Poppler(u"pdftotext"_s, {}, pdf);
        // The manual starts after the table of contents, which names it too.
        qsizetype desde = texto.lastIndexOf(capitulos.front() + u'\n');
        ASSERT_GT(desde, 0);
        for (const QString& t : capitulos) {
            const qsizetype i = texto.indexOf(t, desde);
            EXPECT_GE(i, desde) << "chapter out of order or missing: " << t.toStdString();
            if (i >= 0) desde = i;
        }
        EXPECT_GE(texto.indexOf(u"zorvandia-cli calc"_s, desde), 0);
        EXPECT_GE(texto.indexOf(c.ayudaCalc, desde), 0);
        const QString seguido = texto.simplified();
        for (const QStringList& v : ventanas)
            EXPECT_TRUE(seguido.contains(v[c.columna].simplified()))
                << "no caption " << v[c.columna].toStdString();

        qsizetype imagenes = 0;
        for (const QString& linea : Poppler(u"pdfimages"_s, {u"-list"_s}, pdf).split(u'\n'))
            if (linea.split(u' ', Qt::SkipEmptyParts).value(2) == u"image"_s) ++imagenes;
        EXPECT_GE(imagenes, qsizetype(ventanas.size()));

        const QString xml =
            Poppler(u"pdftohtml"_s, {u"-xml"_s, u"-i"_s, u"-stdout"_s, u"-q"_s}, pdf);
        const qsizetype esquema = xml.indexOf(u"<outline>"_s);
        ASSERT_GE(esquema, 0) << "no bookmarks";
        for (const QString& t : {capitulos[0], capitulos[1], capitulos[18]})
            EXPECT_GE(xml.indexOf(u">"_s + t.toHtmlEscaped() + u"</item>"_s, esquema), 0)
                << t.toStdString();
    }
}
