// generar_manual: turns the manual's HTML source into the PDF the program
// opens from its Help menu. Runs during the build, offscreen; needs Qt Gui only.
// Usage: generar_manual SOURCE.html OUTPUT.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: generar_manual SOURCE.html OUTPUT.pdf\n");
        return 2;
    }
    QFile fuente(args[1]);
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generar_manual: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(fuente.readAll()));

    // The PDF is written whole to a temporary file and only then takes its place.
    QSaveFile salida(args[2]);
    if (!salida.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "generar_manual: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    {
        QPdfWriter pdf(&salida);
        pdf.setTitle(QStringLiteral("ZORVANDIA 3.8"));
        pdf.setCreator(QStringLiteral("ZORVANDIA"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        pdf.setResolution(300);
        documento.print(&pdf);
    }
    if (!salida.commit()) {
        std::fprintf(stderr, "generar_manual: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
