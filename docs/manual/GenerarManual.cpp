// generar_manual: turns the manual's HTML source into the PDF the program
// opens from its Help menu. Runs during the build, offscreen, after
// capturar_ventanas has pictured every window: the source's <img> names are
// files of that folder, and every window it lists must be pictured in each
// language the manual is written in (Spanish and English for the described
// manual, one language for each of the others). The command line's reference
// is the --help of zorvandia-cli and of each of its subcommands (in the
// manual's language when it has one), put where the source says
// @@LINEA_DE_ORDENES@@.
// Usage: generar_manual SOURCE.html CAPTURES_DIR ZORVANDIA_CLI OUTPUT.pdf [LANG]
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <cstdio>

#include "core/Idioma.h"
#include "core/Version.h"
#include "docs/manual/MaquetaManual.h"
#include "files/EscrituraSegura.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kTamanoMaximoFuente = 4 * 1024 * 1024;

int Fallo(const QString& texto) {
    std::fprintf(stderr, "generar_manual: %s\n", qPrintable(texto));
    return 1;
}

// The --help of the program (no subcommand) and of each subcommand, as HTML.
QString ReferenciaLineaDeOrdenes(const QString& cli, const QString& idioma, QString& error) {
    const QStringList ordenes{QString(),       u"calc"_s,     u"report"_s,     u"check"_s,
                              u"analyze"_s,    u"generate"_s, u"guarantees"_s, u"algebra"_s,
                              u"own-system"_s, u"print"_s,    u"version"_s};
    QString html;
    for (const QString& orden : ordenes) {
        QStringList args;
        if (!idioma.isEmpty()) args << u"--lang"_s << idioma;
        if (!orden.isEmpty()) args << orden;
        args << u"--help"_s;
        QProcess p;
        p.start(cli, args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            error = u"zorvandia-cli "_s + args.join(u' ') + u" failed"_s;
            return {};
        }
        const QString titulo = u"zorvandia-cli "_s + (orden.isEmpty() ? u"--help"_s : orden);
        html += u"<h3>"_s + titulo + u"</h3>\n<pre>"_s +
                QString::fromUtf8(p.readAllStandardOutput()).toHtmlEscaped() + u"</pre>\n"_s;
    }
    return html;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 5 && args.size() != 6) {
        std::fprintf(stderr, "usage: generar_manual SOURCE.html CAPTURES_DIR ZORVANDIA_CLI "
                             "OUTPUT.pdf [LANG]\n");
        return 2;
    }
    // The languages whose pictures the manual must show.
    const QString unIdioma = args.size() == 6 ? args[5] : QString();
    if (!unIdioma.isEmpty() && !IdiomaDeCodigo(unIdioma))
        return Fallo(u"unknown language "_s + unIdioma + u" ("_s + CodigosIdiomas() + u')');
    const QStringList idiomasManual =
        unIdioma.isEmpty() ? QStringList{u"es"_s, u"en"_s} : QStringList{unIdioma};
    QFile fuente(args[1]);
    if (!fuente.open(QIODevice::ReadOnly) || fuente.size() > kTamanoMaximoFuente)
        return Fallo(u"cannot read "_s + args[1]);
    QString html = QString::fromUtf8(fuente.read(kTamanoMaximoFuente));
    QString error;
    const QString referencia = ReferenciaLineaDeOrdenes(args[3], unIdioma, error);
    if (!error.isEmpty()) return Fallo(error);
    html.replace(u"@@LINEA_DE_ORDENES@@"_s, referencia);

    const QDir capturas(args[2]);
    QFile lista(capturas.filePath(u"ventanas.txt"_s));
    if (!lista.open(QIODevice::ReadOnly)) return Fallo(u"no list of windows in "_s + args[2]);
    // Each line: the window's name and its title in every language, in the
    // order of kIdiomas. A caption @@name-xx@@ becomes the title the player
    // sees in language xx.
    QStringList ventanas;
    for (const QString& linea :
         QString::fromUtf8(lista.read(1 << 20)).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList campos = linea.split(u'\t');
        if (campos.size() != qsizetype(kIdiomas.size()) + 1)
            return Fallo(u"bad line in the list of windows: "_s + linea);
        ventanas << campos[0];
        for (std::size_t i = 0; i < kIdiomas.size(); ++i)
            html.replace(u"@@"_s + campos[0] + u'-' + CodigoIdioma(kIdiomas[i]) + u"@@"_s,
                         campos[qsizetype(i) + 1].toHtmlEscaped());
    }
    if (const qsizetype resto = html.indexOf(u"@@frm"_s); resto >= 0)
        return Fallo(u"a caption names no pictured window: "_s + html.mid(resto, 40));

    const QString titulo = NombreYVersion();
    QBuffer pdfQt;
    pdfQt.open(QIODevice::WriteOnly);
    DocumentoManual documento(capturas);
    documento.setDefaultFont(QFont(u"Liberation Sans"_s, 10));
    ResultadoManual resultado;
    {
        QPdfWriter pdf(&pdfQt);
        pdf.setTitle(titulo);
        pdf.setCreator(QString::fromUtf16(kNombrePrograma));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        pdf.setResolution(300);
        resultado = PintarManual(documento, html.replace(u"@@VERSION@@"_s, titulo), pdf, titulo);
    }
    if (!documento.faltan.isEmpty())
        return Fallo(u"pictures not found: "_s + documento.faltan.join(u", "_s));
    for (const QString& v : ventanas)
        for (const QString& idioma : idiomasManual)
            if (!documento.usadas.contains(v + u'-' + idioma + u".png"_s))
                return Fallo(u"the manual does not show "_s + v + u'-' + idioma + u".png"_s);

    const QByteArray bytes =
        AnadirMarcadoresYEnlaces(pdfQt.data(), resultado.marcadores, resultado.enlaces, error);
    if (bytes.isEmpty()) return Fallo(u"bookmarks: "_s + error);
    if (!EscribirSeguro(
            args[4], [&bytes](QIODevice& d) { return EscribirTodo(d, bytes); }, error))
        return Fallo(args[4] + u": "_s + error);
    std::printf("generar_manual: %d pages, %d bookmarks, %d links\n", resultado.paginas,
                int(resultado.marcadores.size()), int(resultado.enlaces.size()));
    return 0;
}
