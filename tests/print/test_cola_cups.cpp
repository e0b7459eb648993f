// One slip job through a real printer queue: a private CUPS scheduler with a
// cups-pdf queue (started by the test run, see cups_prueba.sh) receives the
// job from QPrinter, and the PDF that comes out has one page a slip.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <chrono>

#include "print/TrabajoImpresion.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPdf.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

// The scheduler's folder, or the reason why the test cannot run.
QString CarpetaCups(QString& motivo) {
    const QString carpeta = qEnvironmentVariable("ZORVANDIA_CUPS_DIR");
    if (carpeta.isEmpty()) {
        motivo = u"ZORVANDIA_CUPS_DIR is not set (run the test through ctest)"_s;
        return {};
    }
    QFile noDisponible(carpeta + u"/no-disponible"_s);
    if (noDisponible.open(QIODevice::ReadOnly)) {
        motivo = QString::fromUtf8(noDisponible.readAll()).trimmed();
        return {};
    }
    if (!QFile::exists(carpeta + u"/socket"_s))
        motivo = u"the private CUPS scheduler did not start"_s;
    return motivo.isEmpty() ? carpeta : QString();
}

// Waits until the scheduler records the finished job in its page log (the
// "total" line, written once the backend has closed the PDF), woken by the
// changes of the log folder, then returns the PDF. `limite` only bounds a
// failure: a finished job returns as soon as its line is written.
QString EsperarPdf(const QString& carpeta, std::chrono::milliseconds limite) {
    const QString logs = carpeta + u"/logs"_s;
    const QString registro = logs + u"/page_log"_s;
    const auto terminado = [&registro] {
        QFile f(registro);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(" total ");
    };
    QFileSystemWatcher vigia({logs});
    QEventLoop bucle;
    const auto comprobar = [&] {
        if (QFile::exists(registro) && !vigia.files().contains(registro)) vigia.addPath(registro);
        if (terminado()) bucle.quit();
    };
    QObject::connect(&vigia, &QFileSystemWatcher::directoryChanged, &bucle, comprobar);
    QObject::connect(&vigia, &QFileSystemWatcher::fileChanged, &bucle, comprobar);
    QTimer::singleShot(limite, &bucle, &QEventLoop::quit);
    comprobar();
    if (!terminado()) bucle.exec();
    const auto pdfs = QDir(carpeta + u"/salida"_s).entryInfoList({u"*.pdf"_s}, QDir::Files);
    return terminado() && !pdfs.isEmpty() ? pdfs[0].filePath() : QString();
}

TEST(ColaCups, TresBoletosPorLaColaSalenEnTresPaginas) {
    QString motivo = prueba::FaltanHerramientasPdf();
    const QString carpeta = motivo.isEmpty() ? CarpetaCups(motivo) : QString();
    if (!motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    QFile socket(carpeta + u"/socket"_s);
    ASSERT_TRUE(socket.open(QIODevice::ReadOnly));
    // The queue of the private scheduler only; set before Qt asks CUPS anything.
    qputenv("CUPS_SERVER", socket.readAll().trimmed());
    prueba::AsegurarAplicacion();

    const QPrinterInfo info = QPrinterInfo::printerInfo(u"PDF"_s);
    ASSERT_FALSE(info.isNull()) << "queues: "
                                << QPrinterInfo::availablePrinterNames().join(u' ').toStdString();
    QPrinter impresora(info, QPrinter::HighResolution);
    impresora.setDocName(u"zorvandia-prueba"_s);
    OrientarPagina(impresora, 0);

    std::vector<uint8_t> apuestas;
    for (uint8_t i = 1; i <= 11; ++i)
        apuestas.insert(apuestas.end(),
                        {i, uint8_t(i + 1), uint8_t(i + 2), uint8_t(i + 3), uint8_t(i + 4), 1, 2});
    TrabajoBoletos trabajo{{}, 5, 1000, 1000, 11, &apuestas};
    trabajo.aspecto.boletos = NumeroBoletos(11, 5);
    QString error;
    ASSERT_TRUE(ImprimirBoletos(impresora, trabajo, {1, 3, 0}, error)) << error.toStdString();
    EXPECT_NE(impresora.printerState(), QPrinter::Error);

    const QString pdf = EsperarPdf(carpeta, std::chrono::seconds(90));
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF came out of the queue";
    EXPECT_EQ(prueba::PaginasPdf(pdf), 3);
}

}  // namespace
}  // namespace zorvandia
